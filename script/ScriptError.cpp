/*
 * Renders an error message as one line of printable text by escaping its control bytes.
 */
#include "script/ScriptError.h"

#include "core/base/NumberText.h"

namespace quillet::script {

std::string printableMessage(const std::string& message) {
    std::string printable;
    for (const char c : message) {
        const auto code = static_cast<unsigned char>(c);
        // NUL gets a short escape, other bytes below 0x20 and DEL get two-digit hex escapes, and
        // bytes from 0x80 up pass through unchanged, so UTF-8 survives.
        if (code == 0) {
            printable += "\\0";
        } else if (code < 0x20 || code == 0x7f) {
            printable += hexEscape(code, HexDigits::Two);
        } else {
            printable += c;
        }
    }
    return printable;
}

} // namespace quillet::script
