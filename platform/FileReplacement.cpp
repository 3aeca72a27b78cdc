#include "platform/FileReplacement.h"
#include "platform/Uninterrupted.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

constexpr const char* savingInfix = ".saving-";
constexpr std::size_t savingSuffixLength = 8;
constexpr const char* suffixDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
// As many links as the system itself follows before it gives up (ELOOP).
constexpr int mostLinksFollowed = 40;

std::string savingName(const std::string& path) {
    static std::mt19937_64 generator{std::random_device{}()};
    std::string name = path + savingInfix;
    for (std::size_t i = 0; i < savingSuffixLength; ++i)
        name += suffixDigits[generator() % 36];
    return name;
}

Result<void> failure(int error) {
    return Result<void>::failure(std::strerror(error));
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A relative link names a path from the folder the link is in.
std::string linkEnd(const std::string& linkPath, const std::string& linkTarget) {
    if (!linkTarget.empty() && linkTarget.front() == '/')
        return linkTarget;
    const std::size_t slash = linkPath.rfind('/');
    return slash == std::string::npos ? linkTarget : linkPath.substr(0, slash + 1) + linkTarget;
}

struct Resolved {
    std::string path;
    PathStatus status;
    std::string refusal;
    int error = 0;
};

// The file that a replacement of path writes: path itself, or the end of the
// links that start there.
Resolved resolve(FileSystemCalls& calls, const std::string& path) {
    Resolved resolved{path, {}, {}, 0};
    for (int links = 0;; ++links) {
        resolved.error = calls.status(resolved.path, resolved.status);
        if (resolved.error != 0)
            return resolved;
        const PathStatus& status = resolved.status;
        if (status.kind != PathStatus::Kind::Link)
            break;
        const std::string quoted = "\"" + status.linkTarget + "\"";
        if (links == mostLinksFollowed) {
            resolved.error = ELOOP;
            return resolved;
        }
        if (!status.linkTrusted) {
            resolved.refusal = "it is a link to " + quoted + " that another user made";
            return resolved;
        }
        if (status.endKind == PathStatus::Kind::Missing) {
            resolved.refusal = "it is a link to " + quoted + ", which leads to no file";
            return resolved;
        }
        if (status.endKind != PathStatus::Kind::Regular) {
            resolved.refusal = "it is a link to " + quoted + ", which leads to " + kindName(status.endKind) +
                               ", not to a regular file";
            return resolved;
        }
        resolved.path = linkEnd(resolved.path, status.linkTarget);
    }
    const PathStatus& status = resolved.status;
    // A link of the system's own (/proc/self/fd/N) can name a file by a name
    // that is no path: it is never taken for a new file to make.
    if (status.kind == PathStatus::Kind::Missing && resolved.path != path)
        resolved.refusal = "it is a link to \"" + resolved.path + "\", which leads to no file";
    else if (status.kind == PathStatus::Kind::Regular && !status.writable)
        resolved.refusal = "it is read-only";
    else if (status.kind != PathStatus::Kind::Regular && status.kind != PathStatus::Kind::Missing)
        resolved.refusal = std::string("it is ") + kindName(status.kind) + ", not a regular file";
    return resolved;
}

} // namespace

const char* kindName(PathStatus::Kind kind) {
    switch (kind) {
    case PathStatus::Kind::Missing:
        return "nothing";
    case PathStatus::Kind::Regular:
        return "a regular file";
    case PathStatus::Kind::Folder:
        return "a folder";
    case PathStatus::Kind::Device:
        return "a device";
    case PathStatus::Kind::Pipe:
        return "a pipe";
    case PathStatus::Kind::Socket:
        return "a socket";
    case PathStatus::Kind::Link:
        return "a link";
    }
    return "unknown";
}

PathStatus::Kind kindOfMode(unsigned mode) {
    if (S_ISREG(mode))
        return PathStatus::Kind::Regular;
    if (S_ISDIR(mode))
        return PathStatus::Kind::Folder;
    if (S_ISFIFO(mode))
        return PathStatus::Kind::Pipe;
    if (S_ISSOCK(mode))
        return PathStatus::Kind::Socket;
    if (S_ISLNK(mode))
        return PathStatus::Kind::Link;
    return PathStatus::Kind::Device;
}

bool isLeftOverSave(const std::string& name, const std::string& replacedName) {
    const std::string prefix = replacedName + savingInfix;
    return name.size() == prefix.size() + savingSuffixLength && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of(suffixDigits, prefix.size()) == std::string::npos;
}

int PosixFileSystemCalls::status(const std::string& path, PathStatus& status) {
    struct stat found {};
    status = PathStatus{};
    if (::lstat(path.c_str(), &found) != 0)
        return errno == ENOENT ? 0 : errno;
    status.kind = kindOfMode(found.st_mode);
    if (status.kind == PathStatus::Kind::Regular)
        // The owner's write permission counts even for root, who could write anyway.
        status.writable =
            (found.st_mode & S_IWUSR) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    if (status.kind != PathStatus::Kind::Link)
        return 0;

    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0)
        return errno;
    target.resize(static_cast<std::size_t>(length));
    status.linkTarget = target;
    struct stat end {};
    if (::stat(path.c_str(), &end) == 0)
        status.endKind = kindOfMode(end.st_mode);
    else if (errno != ENOENT)
        return errno;
    struct stat folder {};
    if (::stat(folderOf(path).c_str(), &folder) != 0)
        return errno;
    status.linkTrusted = found.st_uid == ::geteuid() || found.st_uid == folder.st_uid;
    return 0;
}

int PosixFileSystemCalls::createNew(const std::string& path, int& handle) {
    // Private from the first byte, whatever the umask: never readable by others.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    return handle < 0 ? errno : 0;
}

int PosixFileSystemCalls::write(int handle, const char* data, std::size_t size, std::size_t& written) {
    const ssize_t count = uninterrupted([&] { return ::write(handle, data, size); });
    if (count < 0)
        return errno;
    written = static_cast<std::size_t>(count);
    return 0;
}

int PosixFileSystemCalls::flush(int handle) {
    return ::fsync(handle) == 0 ? 0 : errno;
}

int PosixFileSystemCalls::close(int handle) {
    return ::close(handle) == 0 ? 0 : errno;
}

int PosixFileSystemCalls::keepPermissions(int handle, const std::string& replacedPath) {
    struct stat replaced {};
    if (::stat(replacedPath.c_str(), &replaced) != 0)
        return errno == ENOENT ? 0 : errno;
    return ::fchmod(handle, replaced.st_mode & 07777) == 0 ? 0 : errno;
}

int PosixFileSystemCalls::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileSystemCalls::syncFolder(const std::string& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return errno;
    const int error = ::fsync(handle) == 0 ? 0 : errno;
    ::close(handle);
    return error;
}

void PosixFileSystemCalls::remove(const std::string& path) {
    ::unlink(path.c_str());
}

Result<void> replaceFile(FileSystemCalls& calls, const std::string& path, const std::string& content) {
    const Resolved target = resolve(calls, path);
    if (target.error != 0)
        return failure(target.error);
    if (!target.refusal.empty())
        return Result<void>::failure(target.refusal);

    std::string saving;
    int handle = -1;
    int error = EEXIST;
    // A name left by an earlier, killed save is never reused: another one is drawn.
    for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
        saving = savingName(target.path);
        error = calls.createNew(saving, handle);
    }
    if (error != 0)
        return failure(error);

    std::size_t done = 0;
    while (error == 0 && done < content.size()) {
        std::size_t written = 0;
        error = calls.write(handle, content.data() + done,
                            std::min(replacementBlockSize, content.size() - done), written);
        // A write that takes nothing and reports no error would loop for ever.
        if (error == 0 && written == 0)
            error = ENOSPC;
        done += written;
    }
    // The replaced file's permissions are the owner's choice; they are given only
    // now, when the new file holds what the old one will show a moment later.
    if (error == 0)
        error = calls.keepPermissions(handle, target.path);
    if (error == 0)
        error = calls.flush(handle);
    const int closeError = calls.close(handle);
    if (error == 0)
        error = closeError;
    if (error == 0)
        error = calls.rename(saving, target.path);
    if (error != 0) {
        calls.remove(saving);
        return failure(error);
    }
    // The new file is in place and reads back; a folder that cannot be synced
    // (some file systems cannot) leaves only the power cut's risk, not a failure.
    calls.syncFolder(folderOf(target.path));
    return {};
}

} // namespace quillet
