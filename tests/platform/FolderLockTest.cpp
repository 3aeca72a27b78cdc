#include "platform/FolderLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using namespace quillet;

namespace {

// Runs each test in a folder of its own, as the programs run in the current folder.
class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    void writeLockFile(const QByteArray& content, const QDateTime& written = QDateTime::currentDateTime()) {
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("Users.quillet.lock")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    QTemporaryDir m_folder;
    QString m_previous;
};

TEST_F(FolderLockTest, SecondCopyIsRefusedWithTheFirstCopysProcessIdUntilTheFirstEnds) {
    auto first = std::make_unique<FolderLock>();
    ASSERT_EQ(first->take(), std::nullopt);
    EXPECT_TRUE(QFile::exists(QStringLiteral("Users.quillet.lock")));

    FolderLock second;
    const std::optional<std::string> refusal = second.take();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("Quillet is already running in this folder"), std::string::npos) << *refusal;
    EXPECT_NE(refusal->find("as process " + std::to_string(QCoreApplication::applicationPid()) + "."),
              std::string::npos)
        << *refusal;

    first.reset();
    EXPECT_FALSE(QFile::exists(QStringLiteral("Users.quillet.lock")));
    EXPECT_EQ(FolderLock().take(), std::nullopt);
}

TEST_F(FolderLockTest, LockOfACopyThatEndedWithoutRemovingItIsTakenOver) {
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    writeLockFile(QByteArray::number(ended) + "\nquillet\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_EQ(FolderLock().take(), std::nullopt);
}

TEST_F(FolderLockTest, LockHeldOnAnotherMachineIsRefusedWhateverItsAge) {
    writeLockFile("4242\nquillet\nanother-machine.example\n", QDateTime::currentDateTime().addDays(-2));
    const std::optional<std::string> refusal = FolderLock().take();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_NE(refusal->find("as process 4242 on another-machine.example."), std::string::npos) << *refusal;
}

} // namespace
