#pragma once

#include <QString>

#include <string>

namespace quillet {

// What a screen reader says a button or the slider does, by screen and control
// name ("Form4", "Command1"); empty for a control it has nothing to add to.
QString accessibleDescription(const std::string& formName, const std::string& controlName);

} // namespace quillet
