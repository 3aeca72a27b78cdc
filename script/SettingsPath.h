#pragma once

#include <optional>
#include <string>

namespace quillet::script {

// Why the settings file named on the command line must not be written: it is
// the users file of the current folder, its lock file or one of its companions
// (a kept copy, a users file being saved), which a save of the settings would
// replace. Compared as the same file (device and inode) where the path exists,
// and by its name with links and folders resolved where it does not yet.
// Nothing when it is another file.
std::optional<std::string> settingsPathRefusal(const std::string& settingsPath);

} // namespace quillet::script
