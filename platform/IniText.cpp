/*
 * Turns settings entries into INI text. iniText writes each entry as a bracketed section line and
 * a key=value line. Names go through escapedName. Values go through escapedValue, which escapes
 * bytes one at a time and then decides on quotes from the whole escaped result.
 */
#include "platform/IniText.h"

#include "core/base/NumberText.h"

namespace quillet {

namespace {

// Indexed by a value from 0 to 15, one digit of a %XX escape.
constexpr const char* upperHexDigits = "0123456789ABCDEF";

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Section and key names: letters, digits, '_', '-' and '.' as they are, any other byte as %XX.
std::string escapedName(const std::string& name) {
    std::string result;
    for (const char c : name) {
        const auto code = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (plain) {
            result += c;
        } else {
            result += '%';
            // High four bits first: a space (0x20) gives 2 and 0, so "%20"; byte 0xE9 gives "%E9".
            result += upperHexDigits[code / 16];
            result += upperHexDigits[code % 16];
        }
    }
    return result;
}

std::string escapedValue(const std::string& text) {
    // A text that starts with @ would be read as a typed value.
    const std::string value = !text.empty() && text.front() == '@' ? "@" + text : text;
    std::string result;
    bool needsQuotes = false;
    // After a \x or \0 escape, a hexadecimal digit would be read as part of it.
    bool escapeNextIfHexDigit = false;
    for (const char c : value) {
        const auto code = static_cast<unsigned char>(c);
        // Checked for every byte, before any escaping, so one such byte anywhere quotes the whole
        // value.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // Bytes 0x01 then 'A' give a hex escape for each, so that the 'A' is not read as a further
        // digit of the first escape.
        if (escapeNextIfHexDigit && isHexDigit(c)) {
            result += hexEscape(code, HexDigits::Fewest);
            continue;
        }
        escapeNextIfHexDigit = false;
        switch (c) {
        case '\0':
            result += "\\0";
            escapeNextIfHexDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += c;
            break;
        default:
            if (code < 0x20) {
                result += hexEscape(code, HexDigits::Fewest);
                escapeNextIfHexDigit = true;
            } else {
                result += c;
            }
        }
    }
    // Tested on the escaped result. " a" becomes "\" a\"". An empty value stays empty and
    // unquoted.
    if (needsQuotes || (!result.empty() && (result.front() == ' ' || result.back() == ' ')))
        return '"' + result + '"';
    return result;
}

} // namespace

std::string iniText(const std::vector<SettingsEntry>& entries) {
    std::string text;
    for (const SettingsEntry& entry : entries) {
        // Entries after the first start after an extra '\n': two entries give
        // "[s]\nk=v\n\n[t]\nk=v\n".
        if (!text.empty())
            text += '\n';
        text += '[' + escapedName(entry.section) + "]\n";
        text += escapedName(entry.key) + '=' + escapedValue(entry.text) + '\n';
    }
    return text;
}

} // namespace quillet
