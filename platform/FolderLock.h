#pragma once

#include "core/base/Result.h"

#include <string>

namespace quillet {

// One copy of Quillet per folder: the lock file Users.quillet.lock beside the
// users file, locked by the system (flock) while the object lives. Two copies in
// one folder would each save the users file and the later save would drop what
// the other registered. The system lets go of the lock when the process ends,
// however it ends, so a lock file that no live process holds is taken over
// whatever it contains. The file stays behind: an existing lock file needs no
// free block, so that Quillet still starts on a full disk.
class FolderLock {
public:
    // The lock of the current folder.
    FolderLock();
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock. A failure's reason is for the person starting the program:
    // another copy holds it (with its process id, which the holder writes into the
    // file for that message only), or the system's reason why the lock file could
    // not be opened or locked.
    Result<void> take();

private:
    std::string m_path;
    int m_handle = -1;
};

} // namespace quillet
