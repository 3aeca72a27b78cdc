#pragma once

#include "core/base/Platform.h"
#include "core/base/UserTable.h"
#include "core/store/UsersFile.h"

#include <string>
#include <vector>

namespace quillet {

// The users file "Users.quillet" in the current folder: reading it at start-up,
// and replacing it at the end of a run without ever losing a file that this run
// has not read. Results are returned; the caller tells the user.
class UsersFileStore {
public:
    struct LoadResult {
        enum class Status { Loaded, Missing, Unreadable, NotAUsersFile };
        Status status = Status::Missing;
        // The deciphered cells of each user row, when loaded.
        std::vector<std::vector<std::string>> rows;
        std::string reason;
    };

    struct SaveResult {
        // Why an earlier users file was kept before it was replaced.
        enum class Kept { Nothing, Unreadable, NotLoaded };
        bool saved = false;
        // Why the file was not saved; the earlier file is then as it was.
        std::string reason;
        Kept kept = Kept::Nothing;
        std::string backupName;
    };

    // Kept copies are never removed by the program, so they are bounded: when
    // this many are kept already, a save that would need another is refused.
    static constexpr int mostKeptCopies = 10;

    explicit UsersFileStore(TextFiles& files) : m_files(files) {}

    [[nodiscard]] LoadResult load();
    // Writes user rows 1..userCount. A users file that this run did not load
    // (it declined to, or the file could not be read or was none) is first kept
    // as "Users.quillet.bak" (or .bak2, .bak3, ... .bak10), whatever it holds and
    // however large; when it cannot be kept, nothing is saved.
    [[nodiscard]] SaveResult save(const UserTable& table, int userCount);

    // "Users.quillet.bak" for 1, "Users.quillet.bak2" for 2, ...
    static std::string keptCopyName(int number);

private:
    TextFiles& m_files;
    LoadResult::Status m_loadStatus = LoadResult::Status::Missing;
    bool m_loaded = false;
};

} // namespace quillet
