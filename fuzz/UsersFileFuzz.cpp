// Any bytes as the users file: loaded and saved again by the users-file store,
// the saved file loaded and saved once more. The two saves must be identical,
// each row read from the bytes must come back unchanged, and bytes that are not
// a users file must be kept as the backup before they are replaced.
#include "FuzzCheck.h"
#include "core/store/UsersFileStore.h"
#include "support/FakePorts.h"

#include <cstdint>
#include <optional>
#include <string>

using namespace quillet;

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Saved {
    // Why the load failed; empty when the file loaded.
    std::string loadFailure;
    std::string usersFile;
    std::optional<std::string> backup;
};

// One run: the users file holds content; it is loaded into the user table, as
// at "Enter Program", and the table saved, as at the end of the run.
Saved loadAndSave(const std::string& content) {
    testing::MemoryFiles files;
    files.files[usersFileName] = content;
    UsersFileStore store(files);
    const Result<std::optional<Rows>> loaded = store.load();
    const Rows rows = loaded ? loaded.value().value_or(Rows{}) : Rows{};
    UserTable table;
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t cell = 0; cell < rows[row].size(); ++cell)
            table.cell(static_cast<int>(row + 1), static_cast<int>(cell + 1)) = rows[row][cell];
    const Result<UsersFileStore::Saved> saved = store.save(table, static_cast<int>(rows.size()));
    fuzzCheck(static_cast<bool>(saved), "the users file is saved");
    Saved result{loaded.reason(), files.files[usersFileName], std::nullopt};
    if (saved.value().kept != UsersFileStore::Saved::Kept::Nothing)
        result.backup = files.files.at(saved.value().backupName);
    return result;
}

// A row that reached the end of the file without its marker is saved with all
// its cells, the ones never read being empty.
Rows withoutTrailingEmptyCells(Rows rows) {
    for (std::vector<std::string>& row : rows)
        while (!row.empty() && row.back().empty())
            row.pop_back();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::optional<Rows> rows = usersfile::read(content);
    const Saved first = loadAndSave(content);
    if (!rows) {
        fuzzCheck(first.loadFailure == "it is not a users file",
                  "bytes that are not a users file load as none");
        fuzzCheck(first.backup == content, "a users file that could not be read is kept as the backup");
        fuzzCheck(first.usersFile.empty(), "nothing was loaded from a file that could not be read");
        return 0;
    }
    fuzzCheck(first.loadFailure.empty(), "a users file loads");
    fuzzCheck(!first.backup, "a users file that was loaded needs no backup");
    const std::optional<Rows> savedRows = usersfile::read(first.usersFile);
    fuzzCheck(savedRows.has_value(), "a saved users file can be read");
    fuzzCheck(withoutTrailingEmptyCells(*savedRows) == withoutTrailingEmptyCells(*rows), "no row changed");
    fuzzCheck(loadAndSave(first.usersFile).usersFile == first.usersFile, "the second save equals the first");
    return 0;
}
