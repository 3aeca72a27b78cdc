#pragma once

#include <QLockFile>

#include <optional>
#include <string>

namespace quillet {

// One copy of Quillet per folder: a lock file beside the users file, held while
// the object lives. Two copies in one folder would each save the users file and
// the later save would drop what the other registered. A lock that a copy left
// behind when it ended without removing it (a crash) is taken over.
class FolderLock {
public:
    // The lock of the current folder.
    FolderLock();

    // Takes the lock. Returns why it could not be taken, for the person starting
    // the program: another copy holds it (with its process id), or the folder
    // does not let the lock file be written.
    std::optional<std::string> take();

private:
    QLockFile m_lock;
};

} // namespace quillet
