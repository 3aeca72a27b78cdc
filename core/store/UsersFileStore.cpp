/*
 * Reads the users file at start-up and replaces it on save, with m_found carrying what load saw
 * into save: a file that this run did not load successfully is first kept under the first free
 * numbered backup name.
 */
#include "core/store/UsersFileStore.h"

namespace quillet {

Result<std::optional<UsersFileStore::Rows>> UsersFileStore::load() {
    using Loaded = Result<std::optional<Rows>>;
    // The size cap bounds what is read; an empty value means there is no file, which is not a
    // failure.
    const Result<TextFiles::Content> file = m_files.read(usersFileName, largestUsersFile);
    if (!file) {
        m_found = Found::Failed;
        return Loaded::failure(file.reason());
    }
    if (!file.value()) {
        m_found = Found::Missing;
        return std::nullopt;
    }
    std::optional<Rows> rows = usersfile::read(*file.value());
    if (!rows) {
        m_found = Found::Failed;
        return Loaded::failure("it is not a users file");
    }
    m_found = Found::Loaded;
    return rows;
}

std::string UsersFileStore::keptCopyName(int number) {
    return std::string(usersFileName) + ".bak" + (number == 1 ? "" : std::to_string(number));
}

Result<UsersFileStore::Saved> UsersFileStore::save(const UserTable& table, int userCount) {
    Saved saved;
    // Once a load or a save succeeds, m_found is Loaded and later saves overwrite the file without
    // another copy.
    if (m_found != Found::Loaded && m_files.exists(usersFileName)) {
        int number = 1;
        // The first free number is taken, so with .bak and .bak2 present the copy becomes .bak3,
        // and a gap left by a moved copy is reused.
        while (number <= mostKeptCopies && m_files.exists(keptCopyName(number)))
            ++number;
        if (number > mostKeptCopies) {
            return Result<Saved>::failure(std::to_string(mostKeptCopies) +
                                          " earlier users files are kept already, as \"" + keptCopyName(1) +
                                          "\" to \"" + keptCopyName(mostKeptCopies) +
                                          "\"; move some of them elsewhere, and the users can be saved");
        }
        const std::string backupName = keptCopyName(number);
        const Result<TextFiles::Keeping> kept = m_files.keep(usersFileName, backupName);
        if (!kept)
            return Result<Saved>::failure("its earlier contents could not be kept as \"" + backupName +
                                          "\": " + kept.reason());
        // Only an outcome of Kept records the backup in the result.
        if (kept.value() == TextFiles::Keeping::Kept) {
            saved.kept = m_found == Found::Failed ? Saved::Kept::Unreadable : Saved::Kept::NotLoaded;
            saved.backupName = backupName;
        }
    }
    const Result<void> written = m_files.replace(usersFileName, usersfile::write(table, userCount));
    if (!written)
        return Result<Saved>::failure(written.reason());
    m_found = Found::Loaded;
    return saved;
}

} // namespace quillet
