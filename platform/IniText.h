#pragma once

#include "core/base/Platform.h"

#include <string>
#include <vector>

namespace quillet {

// The text of an INI settings file holding these entries, one section each in
// their order, written as QSettings writes and reads its INI format: a value
// with a character that would end or split it is quoted, control characters,
// quotes and backslashes are escaped, and a value that starts with @ gets a
// second one, so that every text reads back as it was.
std::string iniText(const std::vector<SettingsEntry>& entries);

} // namespace quillet
