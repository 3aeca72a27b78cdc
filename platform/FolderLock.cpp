#include "platform/FolderLock.h"

#include "store/UsersFile.h"

#include <QDir>
#include <QSysInfo>

namespace quillet {

namespace {

QString lockFilePath() {
    return QDir::current().absoluteFilePath(QString::fromLatin1(usersFileName) + QStringLiteral(".lock"));
}

} // namespace

FolderLock::FolderLock() : m_lock(lockFilePath()) {
    // A lock is stale only when its process has ended, however long a copy runs.
    m_lock.setStaleLockTime(0);
}

std::optional<std::string> FolderLock::take() {
    if (m_lock.tryLock())
        return std::nullopt;
    const std::string folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    const std::string lockFile = QDir::toNativeSeparators(lockFilePath()).toStdString();
    switch (m_lock.error()) {
    case QLockFile::LockFailedError: {
        qint64 processId = 0;
        QString host;
        QString application;
        std::string holder = "another copy";
        if (m_lock.getLockInfo(&processId, &host, &application)) {
            holder = "process " + std::to_string(processId);
            if (!host.isEmpty() && host != QSysInfo::machineHostName())
                holder += " on " + host.toStdString();
        }
        return "Quillet is already running in this folder (" + folder + "), as " + holder +
               ". Two copies in one folder would overwrite each other's users file: use the one that is "
               "running, or close it first.";
    }
    case QLockFile::PermissionError:
        return "Quillet cannot create its lock file " + lockFile +
               ": permission denied. Start it in a folder where it may write.";
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return "Quillet cannot create its lock file " + lockFile + ".";
}

} // namespace quillet
