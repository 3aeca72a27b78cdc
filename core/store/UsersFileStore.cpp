#include "core/store/UsersFileStore.h"

namespace quillet {

UsersFileStore::LoadResult UsersFileStore::load() {
    LoadResult result;
    const TextFiles::ReadResult file = m_files.read(usersFileName, largestUsersFile);
    switch (file.status) {
    case TextFiles::ReadResult::Status::Missing:
        result.status = LoadResult::Status::Missing;
        break;
    case TextFiles::ReadResult::Status::Failed:
        result.status = LoadResult::Status::Unreadable;
        result.reason = file.error;
        break;
    case TextFiles::ReadResult::Status::NotAFile:
    case TextFiles::ReadResult::Status::TooLarge:
        result.status = LoadResult::Status::NotAUsersFile;
        result.reason = file.error;
        break;
    case TextFiles::ReadResult::Status::Ok:
        if (auto rows = usersfile::read(file.content)) {
            result.status = LoadResult::Status::Loaded;
            result.rows = std::move(*rows);
        } else {
            result.status = LoadResult::Status::NotAUsersFile;
            result.reason = "it is not a users file";
        }
        break;
    }
    m_loadStatus = result.status;
    m_loaded = true;
    return result;
}

std::string UsersFileStore::keptCopyName(int number) {
    return std::string(usersFileName) + ".bak" + (number == 1 ? "" : std::to_string(number));
}

UsersFileStore::SaveResult UsersFileStore::save(const UserTable& table, int userCount) {
    SaveResult result;
    if (!(m_loaded && m_loadStatus == LoadResult::Status::Loaded) && m_files.exists(usersFileName)) {
        int number = 1;
        while (number <= mostKeptCopies && m_files.exists(keptCopyName(number)))
            ++number;
        if (number > mostKeptCopies) {
            result.reason = std::to_string(mostKeptCopies) + " earlier users files are kept already, as \"" +
                            keptCopyName(1) + "\" to \"" + keptCopyName(mostKeptCopies) +
                            "\"; move some of them elsewhere, and the users can be saved";
            return result;
        }
        const std::string backupName = keptCopyName(number);
        const TextFiles::KeepResult kept = m_files.keep(usersFileName, backupName);
        if (kept.status == TextFiles::KeepResult::Status::Failed) {
            result.reason = "its earlier contents could not be kept as \"" + backupName + "\": " + kept.error;
            return result;
        }
        if (kept.status == TextFiles::KeepResult::Status::Kept) {
            const bool unreadable = m_loaded && m_loadStatus != LoadResult::Status::Missing;
            result.kept = unreadable ? SaveResult::Kept::Unreadable : SaveResult::Kept::NotLoaded;
            result.backupName = backupName;
        }
    }
    const TextFiles::WriteResult written = m_files.replace(usersFileName, usersfile::write(table, userCount));
    if (!written.ok) {
        result.reason = written.error;
        return result;
    }
    result.saved = true;
    m_loaded = true;
    m_loadStatus = LoadResult::Status::Loaded;
    return result;
}

} // namespace quillet
