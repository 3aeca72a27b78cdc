/*
 * Loads and saves the users file through m_files, and keeps the outcome of the last load or save
 * in m_loaded and m_loadStatus. save reads that state. Unless the file was last loaded or saved
 * successfully, save first copies any existing file to a backup name, so bytes never read as users
 * data are not overwritten without a copy.
 */
#include "store/UsersFileStore.h"

namespace quillet {

UsersFileStore::LoadResult UsersFileStore::load() {
    LoadResult result;
    const TextFiles::ReadResult file = m_files.read(usersFileName);
    switch (file.status) {
    case TextFiles::ReadResult::Status::Missing:
        result.status = LoadResult::Status::Missing;
        break;
    case TextFiles::ReadResult::Status::Failed:
        result.status = LoadResult::Status::Unreadable;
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

UsersFileStore::SaveResult UsersFileStore::save(const UserTable& table, int userCount) {
    SaveResult result;
    if (!(m_loaded && m_loadStatus == LoadResult::Status::Loaded)) {
        const TextFiles::ReadResult earlier = m_files.read(usersFileName);
        if (earlier.status == TextFiles::ReadResult::Status::Failed) {
            result.reason = "its earlier contents could not be read to be kept: " + earlier.error;
            return result;
        }
        if (earlier.status == TextFiles::ReadResult::Status::Ok) {
            std::string backupName = std::string(usersFileName) + ".bak";
            // The first free name is used: Users.quillet.bak, then Users.quillet.bak2, .bak3 and
            // so on.
            for (int n = 2; m_files.exists(backupName); ++n)
                backupName = std::string(usersFileName) + ".bak" + std::to_string(n);
            const TextFiles::WriteResult backup = m_files.replace(backupName, earlier.content);
            if (!backup.ok) {
                result.reason =
                    "its earlier contents could not be kept as \"" + backupName + "\": " + backup.error;
                return result;
            }
            // Unreadable covers both a failed read and a file that was not a users file. A load
            // that found no file, or no load at all, gives NotLoaded.
            const bool unreadable = m_loaded && m_loadStatus != LoadResult::Status::Missing;
            result.kept = unreadable ? SaveResult::Kept::Unreadable : SaveResult::Kept::NotLoaded;
            result.backupName = backupName;
        }
    }
    const TextFiles::WriteResult written = m_files.replace(usersFileName, usersfile::write(table, userCount));
    // A failed write still reports kept and backupName when a backup was made, but saved stays
    // false.
    if (!written.ok) {
        result.reason = written.error;
        return result;
    }
    result.saved = true;
    // Marking the state Loaded means later saves overwrite the file without another backup.
    m_loaded = true;
    m_loadStatus = LoadResult::Status::Loaded;
    return result;
}

} // namespace quillet
