#include "platform/FileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

std::string savingName(const std::string& path) {
    static std::mt19937_64 generator{std::random_device{}()};
    constexpr const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = path + ".saving-";
    for (int i = 0; i < 8; ++i)
        name += digits[generator() % 36];
    return name;
}

ReplacementResult failure(int error) {
    return {false, std::strerror(error)};
}

} // namespace

int PosixFileSystemCalls::createNew(const std::string& path, int& handle) {
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return handle < 0 ? errno : 0;
}

int PosixFileSystemCalls::write(int handle, const char* data, std::size_t size, std::size_t& written) {
    ssize_t count = 0;
    do
        count = ::write(handle, data, size);
    while (count < 0 && errno == EINTR);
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

void PosixFileSystemCalls::remove(const std::string& path) {
    ::unlink(path.c_str());
}

ReplacementResult replaceFile(FileSystemCalls& calls, const std::string& path, const std::string& content) {
    std::string saving;
    int handle = -1;
    int error = EEXIST;
    // A name left by an earlier, killed save is never reused: another one is drawn.
    for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
        saving = savingName(path);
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
    if (error == 0)
        error = calls.keepPermissions(handle, path);
    if (error == 0)
        error = calls.flush(handle);
    const int closeError = calls.close(handle);
    if (error == 0)
        error = closeError;
    if (error == 0)
        error = calls.rename(saving, path);
    if (error != 0) {
        calls.remove(saving);
        return failure(error);
    }
    return {true, {}};
}

} // namespace quillet
