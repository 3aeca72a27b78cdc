/*
 * Decides whether a --settings path would write over the users file or one of its companion files
 * in the current folder, returning a refusal message or nothing. It checks in two ways. First it
 * compares device and inode with every companion-named file in the folder, which catches hard
 * links and other names for the same file. Then it follows the path's links and checks the name,
 * which catches a target that does not exist yet.
 */
#include "script/SettingsPath.h"

#include "core/store/UsersFile.h"

#include <filesystem>
#include <sys/stat.h>

namespace quillet::script {

namespace {

namespace fs = std::filesystem;

// What a file of the current folder is to the users file, by its name.
std::optional<std::string> roleOf(const std::string& name) {
    const std::string users = usersFileName;
    if (name == users)
        return "the users file";
    if (name == users + ".lock")
        return "the lock file of the users file";
    // These are prefix matches, so any name that starts with the users file name followed by .bak
    // counts, whatever follows it.
    if (name.starts_with(users + ".bak"))
        return "a kept copy of the users file";
    if (name.starts_with(users + ".saving-"))
        return "a users file being saved";
    return std::nullopt;
}

// The path with every link followed, the last one included even when what it
// points to does not exist yet (a save would create that file).
fs::path resolvedName(const fs::path& path) {
    std::error_code error;
    fs::path resolved = fs::absolute(path, error);
    // At most 40 hops, so a loop of links ends; a relative target is taken from the link's own
    // folder.
    for (int hop = 0; hop < 40 && fs::is_symlink(resolved, error); ++hop) {
        const fs::path target = fs::read_symlink(resolved, error);
        if (error)
            break;
        resolved = target.is_absolute() ? target : resolved.parent_path() / target;
    }
    // weakly_canonical resolves dot parts and links in the folders even when the last part does
    // not exist.
    return fs::weakly_canonical(resolved, error);
}

std::string refusal(const std::string& settingsPath, const std::string& name, const std::string& role) {
    return "--settings " + settingsPath + " is " + name + ", " + role +
           " in this folder: the settings would overwrite it. Name another file.";
}

} // namespace

std::optional<std::string> settingsPathRefusal(const std::string& settingsPath) {
    std::error_code error;
    struct stat settings {};
    // The identity check runs only when the settings file exists; otherwise only the name check
    // below applies.
    if (::stat(settingsPath.c_str(), &settings) == 0) {
        for (fs::directory_iterator entry(".", error), end; !error && entry != end; entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            const std::optional<std::string> role = roleOf(name);
            struct stat other {};
            // Only names with a users-file role are compared, and a listing error ends the scan
            // without refusing.
            if (role && ::stat(name.c_str(), &other) == 0 && other.st_dev == settings.st_dev &&
                other.st_ino == settings.st_ino)
                return refusal(settingsPath, name, *role);
        }
    }
    const fs::path resolved = resolvedName(settingsPath);
    // The current folder is canonicalised the same way as the settings path, so equal folders
    // compare equal; only a file directly in this folder is refused.
    if (resolved.parent_path() == fs::weakly_canonical(fs::current_path(error), error)) {
        const std::string name = resolved.filename().string();
        if (const std::optional<std::string> role = roleOf(name))
            return refusal(settingsPath, name, *role);
    }
    return std::nullopt;
}

} // namespace quillet::script
