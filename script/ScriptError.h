#pragma once

#include <stdexcept>
#include <string>

namespace quillet::script {

// A script line that cannot be carried out; the driver reports it with the line number.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message), m_message(message) {}

    // The whole message: what() ends at the first NUL, and a script word may hold one.
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

// The message as one line of plain text: control characters (a NUL, a line feed)
// are written as escapes such as \0 and \x0a.
std::string printableMessage(const std::string& message);

} // namespace quillet::script
