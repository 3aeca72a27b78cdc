#include "script/Transcript.h"

namespace quillet::script {

std::string quoted(std::string_view text, LineBreaks lineBreaks) {
    const bool escapeLineBreaks = lineBreaks == LineBreaks::Escaped;
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (c == '\r' && escapeLineBreaks) {
            result += "\\r";
        } else if (c == '\n' && escapeLineBreaks) {
            result += "\\n";
        } else {
            result += c;
        }
    }
    return result + '"';
}

void Transcript::write(std::string_view line) {
    m_out << line << '\n' << std::flush;
}

} // namespace quillet::script
