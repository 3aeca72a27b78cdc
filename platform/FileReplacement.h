#pragma once

#include "core/base/Result.h"

#include <cstddef>
#include <string>

namespace quillet {

// What stands at a path, as the system tells it without following a link.
struct PathStatus {
    enum class Kind { Missing, Regular, Folder, Device, Pipe, Socket, Link };
    Kind kind = Kind::Missing;
    // A regular file that this user may write: its owner has not made it
    // read-only and its permissions let this user write it.
    bool writable = true;
    // A link: what it names, and what stands at its end when every link is followed.
    std::string linkTarget;
    Kind endKind = Kind::Missing;
    // A link is followed only when this user or the owner of its folder made it,
    // as the system itself follows links in shared folders.
    bool linkTrusted = true;
};

// The few file-system calls that replacing a file takes. Each returns 0 or the
// error number (errno) of its failure, so that a test can make any of them fail.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual int status(const std::string& path, PathStatus& status) = 0;
    // Creates a file that must not exist yet, open for writing, readable and
    // writable by its owner only.
    virtual int createNew(const std::string& path, int& handle) = 0;
    // Writes at most size bytes; written tells how many went out.
    virtual int write(int handle, const char* data, std::size_t size, std::size_t& written) = 0;
    // Forces what was written onto the disk.
    virtual int flush(int handle) = 0;
    virtual int close(int handle) = 0;
    // Gives the new file the permissions of the file it replaces, when there is one.
    virtual int keepPermissions(int handle, const std::string& replacedPath) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    // Forces the folder's list of names onto the disk, so that a rename survives a power cut.
    virtual int syncFolder(const std::string& folder) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The calls of the operating system.
class PosixFileSystemCalls : public FileSystemCalls {
public:
    int status(const std::string& path, PathStatus& status) override;
    int createNew(const std::string& path, int& handle) override;
    int write(int handle, const char* data, std::size_t size, std::size_t& written) override;
    int flush(int handle) override;
    int close(int handle) override;
    int keepPermissions(int handle, const std::string& replacedPath) override;
    int rename(const std::string& from, const std::string& to) override;
    int syncFolder(const std::string& folder) override;
    void remove(const std::string& path) override;
};

// Blocks of this size go to the file one write at a time.
inline constexpr std::size_t replacementBlockSize = 4096;

// Replaces the file at path by content, all or nothing: the content goes to a new
// file beside it (path + ".saving-" + a random suffix, a name nothing reads),
// private to its owner from its first byte; every write, the flush to the disk
// and the close are checked, and only then is it given the replaced file's
// permissions and renamed over path, and the folder synced. On any failure the
// new file is removed and path is left as it was.
//
// Only a regular file is replaced: a folder, device, pipe or socket at path is
// refused and left alone, and so is a file that is read-only. A link is followed
// to the file at its end, which is replaced in its own folder in the same way,
// so that the link goes on naming the new file; a link that leads nowhere, or
// to anything but a regular file, is refused.
//
// A failure's reason is the operating system's ("No space left on device"), or
// why the path was left alone ("it is a device, not a regular file").
Result<void> replaceFile(FileSystemCalls& calls, const std::string& path, const std::string& content);

// A file that replaceFile leaves behind only when it is killed half-way, such
// as "Users.quillet.saving-0a1b2c3d" for "Users.quillet".
bool isLeftOverSave(const std::string& name, const std::string& replacedName);

// The kind of a path from the mode the system gives it (st_mode).
PathStatus::Kind kindOfMode(unsigned mode);

// What a kind of path is called in a message ("a device").
const char* kindName(PathStatus::Kind kind);

} // namespace quillet
