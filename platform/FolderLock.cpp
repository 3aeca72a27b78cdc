#include "platform/FolderLock.h"
#include "platform/Uninterrupted.h"

#include "core/store/UsersFile.h"

#include <QDir>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet {

namespace {

// What a holder writes into the lock file: its process id, the program and its
// machine, one a line (the layout of the lock files of earlier versions).
std::string holderText() {
    return std::to_string(::getpid()) + "\nquillet\n" + QSysInfo::machineHostName().toStdString() + "\n";
}

// The holder as the lock file names it, for the refusal. A holder that has not
// written its own id yet leaves an empty file, or one that names a process of
// this machine that has ended: then it is just another copy.
std::string holderOf(int handle) {
    char buffer[256];
    const ssize_t size = ::pread(handle, buffer, sizeof buffer, 0);
    const std::string text(buffer, size > 0 ? static_cast<std::size_t>(size) : 0);
    const std::size_t firstEnd = text.find('\n');
    const std::string idText = text.substr(0, firstEnd);
    const bool isId = !idText.empty() && idText.size() <= 9 &&
                      idText.find_first_not_of("0123456789") == std::string::npos && std::stol(idText) > 0;
    if (!isId)
        return "another copy";
    std::string host;
    const std::size_t secondEnd = firstEnd == std::string::npos ? firstEnd : text.find('\n', firstEnd + 1);
    if (secondEnd != std::string::npos)
        host = text.substr(secondEnd + 1, text.find('\n', secondEnd + 1) - secondEnd - 1);
    const bool here = host.empty() || host == QSysInfo::machineHostName().toStdString();
    if (here && ::kill(static_cast<pid_t>(std::stol(idText)), 0) != 0 && errno == ESRCH)
        return "another copy";
    return "process " + idText + (here ? "" : " on " + host);
}

bool folderForbids(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

FolderLock::FolderLock()
    : m_path(QDir::current()
                 .absoluteFilePath(QString::fromLatin1(usersFileName) + QStringLiteral(".lock"))
                 .toStdString()) {}

FolderLock::~FolderLock() {
    // Closing the file lets go of the lock; the file stays for the next copy.
    if (m_handle >= 0)
        ::close(m_handle);
}

Result<void> FolderLock::take() {
    if (m_handle >= 0)
        return {};
    const std::string lockFile = QDir::toNativeSeparators(QString::fromStdString(m_path)).toStdString();
    // Private, and never through a link or into a device: the holder writes into it.
    const int handle = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (handle < 0) {
        const int error = errno;
        return Result<void>::failure(
            "Quillet cannot create its lock file " + lockFile + ": " + std::strerror(error) + "." +
            (folderForbids(error) ? " Start it in a folder where it may write." : ""));
    }
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return Result<void>::failure("Quillet cannot use its lock file " + lockFile +
                                     ": it is not a regular file.");
    }
    const int locked = uninterrupted([&] { return ::flock(handle, LOCK_EX | LOCK_NB); });
    if (locked != 0) {
        const int error = errno;
        if (error != EWOULDBLOCK) {
            ::close(handle);
            return Result<void>::failure("Quillet cannot lock its lock file " + lockFile + ": " +
                                         std::strerror(error) + ".");
        }
        const std::string holder = holderOf(handle);
        ::close(handle);
        const std::string folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
        return Result<void>::failure(
            "Quillet is already running in this folder (" + folder + "), as " + holder +
            ". Two copies in one folder would overwrite each other's users file: use the "
            "one that is running, or close it first.");
    }
    m_handle = handle;
    // The id is information for a refused copy only. Written over the old text,
    // it needs no new block; where it cannot be written (a full disk), the file
    // is emptied so that it names no ended process. Either way the copy runs on.
    const std::string text = holderText();
    const auto size = static_cast<ssize_t>(text.size());
    const bool written =
        ::pwrite(handle, text.data(), text.size(), 0) == size && ::ftruncate(handle, size) == 0;
    [[maybe_unused]] const bool named = written || ::ftruncate(handle, 0) == 0;
    return {};
}

} // namespace quillet
