#pragma once

#include "core/base/Platform.h"
#include "core/base/Result.h"
#include "core/base/UserTable.h"
#include "core/store/UsersFile.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

// The users file "Users.quillet" in the current folder: reading it at start-up,
// and replacing it at the end of a run without ever losing a file that this run
// has not read. Results are returned; the caller tells the user.
class UsersFileStore {
public:
    // The deciphered cells of each user row.
    using Rows = std::vector<std::vector<std::string>>;

    // What a save did besides writing the file.
    struct Saved {
        // Why an earlier users file was kept before it was replaced.
        enum class Kept { Nothing, Unreadable, NotLoaded };
        Kept kept = Kept::Nothing;
        std::string backupName;
    };

    // Kept copies are never removed by the program, so they are bounded: when
    // this many are kept already, a save that would need another is refused.
    static constexpr int mostKeptCopies = 10;

    explicit UsersFileStore(TextFiles& files) : m_files(files) {}

    // The rows of the users file, or no value when there is no users file; a
    // failure when it cannot be read or is no users file.
    Result<std::optional<Rows>> load();
    // Writes user rows 1..userCount. A users file that this run did not load
    // (it declined to, or the file could not be read or was none) is first kept
    // as "Users.quillet.bak" (or .bak2, .bak3, ... .bak10), whatever it holds and
    // however large; when it cannot be kept, nothing is saved. A failure's reason
    // tells why the file was not saved; the earlier file is then as it was.
    Result<Saved> save(const UserTable& table, int userCount);

    // "Users.quillet.bak" for 1, "Users.quillet.bak2" for 2, ...
    static std::string keptCopyName(int number);

private:
    // What the last load found, or that the last save wrote the file.
    enum class Found { NotLoaded, Missing, Failed, Loaded };

    TextFiles& m_files;
    Found m_found = Found::NotLoaded;
};

} // namespace quillet
