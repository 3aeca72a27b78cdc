#include "platform/QtTextFiles.h"

#include "platform/FileReplacement.h"
#include "platform/Uninterrupted.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// A handle that is closed when it goes out of scope.
class Handle {
public:
    explicit Handle(int handle) : m_handle(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (m_handle >= 0)
            ::close(m_handle);
    }
    int get() const { return m_handle; }
    // Closes now, so that the close's own failure can be checked.
    int close() {
        const int result = ::close(m_handle);
        m_handle = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_handle;
};

PathStatus::Kind kindOfOpen(int handle, struct stat& found) {
    if (::fstat(handle, &found) != 0)
        return PathStatus::Kind::Missing;
    return kindOfMode(found.st_mode);
}

// Opens for reading without ever waiting: a pipe with no writer or a device
// would otherwise hold the program at the open.
int openToRead(const std::string& fileName) {
    return ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int readSome(int handle, char* data, std::size_t size, std::size_t& got) {
    const ssize_t count = uninterrupted([&] { return ::read(handle, data, size); });
    if (count < 0)
        return errno;
    got = static_cast<std::size_t>(count);
    return 0;
}

int writeAll(int handle, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t count = uninterrupted([&] { return ::write(handle, data, size); });
        if (count < 0)
            return errno;
        if (count == 0)
            return ENOSPC;
        data += count;
        size -= static_cast<std::size_t>(count);
    }
    return 0;
}

std::string notAFile(PathStatus::Kind kind) {
    return std::string("it is ") + kindName(kind) + ", not a regular file";
}

// A copy written whole, flushed and closed, or removed.
int copyFile(int source, const std::string& copyName, mode_t mode) {
    Handle copy(::open(copyName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (copy.get() < 0)
        return errno;
    constexpr std::size_t blockSize = 65536;
    const auto block = std::make_unique<char[]>(blockSize);
    int error = 0;
    for (std::size_t got = 1; error == 0 && got > 0;) {
        error = readSome(source, block.get(), blockSize, got);
        if (error == 0)
            error = writeAll(copy.get(), block.get(), got);
    }
    if (error == 0 && ::fsync(copy.get()) != 0)
        error = errno;
    const int closeError = copy.close();
    if (error == 0)
        error = closeError;
    if (error != 0)
        ::unlink(copyName.c_str());
    return error;
}

} // namespace

Result<TextFiles::Content> QtTextFiles::read(const std::string& fileName, std::size_t maxBytes) {
    Handle file(openToRead(fileName));
    if (file.get() < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return Result<Content>::failure(std::strerror(errno));
    }
    struct stat found {};
    const PathStatus::Kind kind = kindOfOpen(file.get(), found);
    if (kind == PathStatus::Kind::Missing)
        return Result<Content>::failure(std::strerror(errno));
    if (kind != PathStatus::Kind::Regular)
        return Result<Content>::failure(notAFile(kind));
    if (static_cast<std::size_t>(found.st_size) > maxBytes)
        return Result<Content>::failure("it is larger than " + std::to_string(maxBytes) + " bytes");

    // One byte more than allowed tells a file that grew since it was looked at.
    std::string content(maxBytes + 1, '\0');
    std::size_t size = 0;
    for (std::size_t got = 1; got > 0 && size < content.size();) {
        if (const int error = readSome(file.get(), content.data() + size, content.size() - size, got))
            return Result<Content>::failure(std::strerror(error));
        size += got;
    }
    if (size > maxBytes)
        return Result<Content>::failure("it is larger than " + std::to_string(maxBytes) + " bytes");
    content.resize(size);
    return content;
}

Result<void> QtTextFiles::replace(const std::string& fileName, const std::string& content) {
    PosixFileSystemCalls calls;
    return replaceFile(calls, fileName, content);
}

Result<TextFiles::Keeping> QtTextFiles::keep(const std::string& fileName, const std::string& copyName) {
    Handle file(openToRead(fileName));
    if (file.get() < 0) {
        if (errno == ENOENT)
            return Keeping::NoFile;
        return Result<Keeping>::failure(std::strerror(errno));
    }
    struct stat found {};
    const PathStatus::Kind kind = kindOfOpen(file.get(), found);
    if (kind == PathStatus::Kind::Missing)
        return Result<Keeping>::failure(std::strerror(errno));
    if (kind != PathStatus::Kind::Regular)
        return Result<Keeping>::failure(notAFile(kind));
    // The same file under a second name has its very permissions; the link is made
    // to the file at the end of any links, which the save then replaces.
    int error =
        ::linkat(AT_FDCWD, fileName.c_str(), AT_FDCWD, copyName.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    if (error == EEXIST)
        return Result<Keeping>::failure(std::strerror(error));
    if (error != 0)
        error = copyFile(file.get(), copyName, found.st_mode & (S_IRUSR | S_IWUSR));
    if (error != 0)
        return Result<Keeping>::failure(std::strerror(error));
    PosixFileSystemCalls().syncFolder(".");
    return Keeping::Kept;
}

bool QtTextFiles::exists(const std::string& fileName) {
    struct stat found {};
    return ::lstat(fileName.c_str(), &found) == 0;
}

int removeLeftOverSaves(const std::string& fileName) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir("."), ::closedir);
    if (!folder)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string name = entry->d_name;
        struct stat found {};
        // Only a regular file of this very name form: never a folder, and no link is followed.
        if (isLeftOverSave(name, fileName) && ::lstat(name.c_str(), &found) == 0 && S_ISREG(found.st_mode) &&
            ::unlink(name.c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace quillet
