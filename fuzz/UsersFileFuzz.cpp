// Any bytes as the users file: loaded at "Enter Program" and saved again, the
// saved file loaded and saved once more. The two saves must be identical, each
// row read from the bytes must come back unchanged, and bytes that are not a
// users file must be kept as the backup before they are replaced.
#include "FuzzCheck.h"
#include "shell/Program.h"
#include "store/UsersFile.h"
#include "unit/FakePlatform.h"

#include <cstdint>
#include <string>

using namespace quillet;
using quillet::testing::FakePlatform;

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Saved {
    std::string usersFile;
    std::optional<std::string> backup;
};

// One run: the users file holds content, the offer to load it is taken, and the
// users are saved as at the end of the run.
Saved loadAndSave(const std::string& content) {
    FakePlatform fake;
    fake.files.files[usersFileName] = content;
    Platform platform = fake.platform();
    Program program(platform);
    fake.answers.queue(Answer::Yes);
    program.start();
    program.click(program.form5(), program.form5().Enter);
    program.form1().updateFile();
    Saved saved{fake.files.files[usersFileName], std::nullopt};
    const auto backup = fake.files.files.find(std::string(usersFileName) + ".bak");
    if (backup != fake.files.files.end())
        saved.backup = backup->second;
    return saved;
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
        fuzzCheck(first.backup == content, "a users file that could not be read is kept as the backup");
        fuzzCheck(first.usersFile.empty(), "nothing was loaded from a file that could not be read");
        return 0;
    }
    const std::optional<Rows> savedRows = usersfile::read(first.usersFile);
    fuzzCheck(savedRows.has_value(), "a saved users file can be read");
    fuzzCheck(withoutTrailingEmptyCells(*savedRows) == withoutTrailingEmptyCells(*rows), "no row changed");
    fuzzCheck(!first.backup, "a users file that was read needs no backup");
    fuzzCheck(loadAndSave(first.usersFile).usersFile == first.usersFile, "the second save equals the first");
    return 0;
}
