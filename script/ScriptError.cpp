#include "script/ScriptError.h"

namespace quillet::script {

std::string printableMessage(const std::string& message) {
    constexpr const char* hexDigits = "0123456789abcdef";
    std::string printable;
    for (const char c : message) {
        const auto code = static_cast<unsigned char>(c);
        if (code == 0) {
            printable += "\\0";
        } else if (code < 0x20 || code == 0x7f) {
            printable += "\\x";
            printable += hexDigits[code / 16];
            printable += hexDigits[code % 16];
        } else {
            printable += c;
        }
    }
    return printable;
}

} // namespace quillet::script
