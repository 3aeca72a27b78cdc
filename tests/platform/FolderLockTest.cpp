#include "platform/FolderLock.h"

#include "support/TinyDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quillet;

namespace {

const char* const lockFileName = "Users.quillet.lock";

bool mentions(const Result<void>& taken, const std::string& text) {
    return !taken && taken.reason().find(text) != std::string::npos;
}

// The id of a process that has ended.
pid_t endedProcessId() {
    const pid_t ended = fork();
    if (ended == 0)
        _exit(0);
    waitpid(ended, nullptr, 0);
    return ended;
}

// Runs each test in a folder of its own, as the programs run in the current folder.
class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    static void writeLockFile(const QByteArray& content) {
        QFile file(QString::fromLatin1(lockFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }
    static QByteArray lockFileText() {
        QFile file(QString::fromLatin1(lockFileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }

    QTemporaryDir m_folder;
    QString m_previous;
};

TEST_F(FolderLockTest, SecondCopyIsRefusedWithTheFirstCopysProcessIdUntilTheFirstEnds) {
    auto first = std::make_unique<FolderLock>();
    ASSERT_TRUE(first->take());
    EXPECT_TRUE(lockFileText().startsWith(QByteArray::number(QCoreApplication::applicationPid()) + "\n"));

    // The second open of the lock file is a copy of its own, even in this process.
    const Result<void> refusal = FolderLock().take();
    EXPECT_TRUE(mentions(refusal, "Quillet is already running in this folder")) << refusal.reason();
    EXPECT_TRUE(mentions(refusal, "as process " + std::to_string(QCoreApplication::applicationPid()) + "."))
        << refusal.reason();

    first.reset();
    EXPECT_TRUE(FolderLock().take());
}

// What a copy that was killed, or lost its power, left in the file does not
// matter: only a live holder does.
TEST_F(FolderLockTest, LockFileThatNoLiveProcessHoldsIsTakenOverWhateverItHolds) {
    const pid_t ended = endedProcessId();
    const QByteArray contents[] = {"",
                                   "garbage",
                                   "0",
                                   "\n\n\n",
                                   QByteArray(100000, 'x'),
                                   QByteArray::number(ended) + "\nquillet\n",
                                   "4242\nquillet\nanother-machine.example\n"};
    const QByteArray ours = QByteArray::number(QCoreApplication::applicationPid()) + "\nquillet\n";
    for (const QByteArray& content : contents) {
        writeLockFile(content);
        FolderLock lock;
        EXPECT_TRUE(lock.take()) << content.left(40).toStdString();
        EXPECT_TRUE(lockFileText().startsWith(ours)) << lockFileText().left(40).toStdString();
        EXPECT_LT(lockFileText().size(), 300) << "what was there before is cut off";
    }
}

// The system lets go of the lock when the holder ends, even by SIGKILL.
TEST_F(FolderLockTest, LockHeldByALiveProcessIsRefusedWithItsIdUntilItIsKilled) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock;
        const char taken = lock.take() ? 'y' : 'n';
        if (::write(ready[1], &taken, 1) != 1)
            _exit(1);
        ::pause();
        _exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(taken, 'y');

    const Result<void> refusal = FolderLock().take();
    EXPECT_TRUE(mentions(refusal, "as process " + std::to_string(holder) + ".")) << refusal.reason();

    ::kill(holder, SIGKILL);
    ASSERT_EQ(waitpid(holder, nullptr, 0), holder);
    EXPECT_TRUE(FolderLock().take());
}

// The lock held by another open of the file, with what its holder wrote in it:
// the refusal names the holder as the file does. A copy on another machine that
// shares the folder holds it through the file system, and its lines name it; a
// holder that has not written its id yet, or could not (a full disk), or whose
// file names a process that has ended, is another copy.
TEST_F(FolderLockTest, TheRefusalNamesTheHolderAsItsFileDoes) {
    const struct {
        QByteArray content;
        const char* holder;
    } holders[] = {
        {"4242\nquillet\nanother-machine.example\n", "as process 4242 on another-machine.example."},
        {"", "as another copy."},
        {"0\n", "as another copy."},
        {QByteArray::number(endedProcessId()) + "\nquillet\n", "as another copy."}};
    for (const auto& held : holders) {
        writeLockFile(held.content);
        const int handle = ::open(lockFileName, O_RDONLY | O_CLOEXEC);
        ASSERT_GE(handle, 0);
        ASSERT_EQ(::flock(handle, LOCK_EX | LOCK_NB), 0);
        const Result<void> refusal = FolderLock().take();
        ::close(handle);
        EXPECT_TRUE(mentions(refusal, held.holder)) << refusal.reason();
    }
}

TEST_F(FolderLockTest, ALockFileThatCannotBeOpenedIsRefusedWithTheReason) {
    ASSERT_TRUE(QDir().mkdir(QString::fromLatin1(lockFileName)));
    EXPECT_TRUE(mentions(FolderLock().take(), "Users.quillet.lock: Is a directory."));
    ASSERT_TRUE(QDir().rmdir(QString::fromLatin1(lockFileName)));

    // Never written through a link: it could point at the users file.
    ASSERT_EQ(::symlink("Users.quillet", lockFileName), 0);
    EXPECT_TRUE(mentions(FolderLock().take(), "Users.quillet.lock: Too many levels of symbolic links."));
    EXPECT_FALSE(QFile::exists(QStringLiteral("Users.quillet")));
    ASSERT_EQ(::unlink(lockFileName), 0);

    ASSERT_EQ(::mkfifo(lockFileName, 0600), 0);
    EXPECT_TRUE(mentions(FolderLock().take(), "Users.quillet.lock: it is not a regular file."));
}

// As another account would meet it: a folder it may not write in.
TEST_F(FolderLockTest, AFolderThatRefusesTheLockFileIsNamedWithTheReason) {
    ASSERT_EQ(::chmod(m_folder.path().toLocal8Bit().constData(), 0555), 0);
    int message[2];
    ASSERT_EQ(::pipe(message), 0);
    const pid_t copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        ::close(message[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            _exit(2);
        const Result<void> taken = FolderLock().take();
        const std::string refusal = taken ? "taken" : taken.reason();
        _exit(::write(message[1], refusal.data(), refusal.size()) == static_cast<ssize_t>(refusal.size())
                  ? 0
                  : 1);
    }
    ::close(message[1]);
    std::string refusal;
    char buffer[512];
    for (ssize_t size; (size = ::read(message[0], buffer, sizeof buffer)) > 0;)
        refusal.append(buffer, static_cast<std::size_t>(size));
    ::close(message[0]);
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    ::chmod(m_folder.path().toLocal8Bit().constData(), 0700);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy could not become another account";
    EXPECT_EQ(refusal,
              "Quillet cannot create its lock file " +
                  QDir::toNativeSeparators(QDir::current().absoluteFilePath(lockFileName)).toStdString() +
                  ": Permission denied. Start it in a folder where it may write.");
}

// A disk with no free block: the lock is still taken, in a lock file that is
// there or a new one, so that the run goes on and the save says what is wrong.
TEST(FolderLockOnAFullDisk, TheLockIsTakenAndAnotherCopyIsStillRefused) {
    quillet::testing::TinyDisk disk("64k");
    if (!disk.mounted())
        GTEST_SKIP() << disk.whyNot;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(disk.path)));
    for (const bool lockFileThere : {false, true}) {
        if (lockFileThere) {
            QFile file(QString::fromLatin1(lockFileName));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write("garbage left by a crash\n"), 24);
        }
        disk.fillLeaving(0);
        {
            FolderLock lock;
            EXPECT_TRUE(lock.take()) << (lockFileThere ? "an existing lock file" : "a new lock file");
            const Result<void> refusal = FolderLock().take();
            EXPECT_TRUE(mentions(refusal, "Quillet is already running in this folder")) << refusal.reason();
        }
        ::unlink(lockFileName);
        ::unlink((disk.path + "/filler").c_str());
    }
    QDir::setCurrent(previous);
}

} // namespace
