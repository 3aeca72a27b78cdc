/*
 * Checks the INI settings store on real files in a temporary folder. A save writes every entry as
 * a section holding one key, in the order given, and leaves no other file beside it. A read sees
 * what the file holds now, not what was read before. Any text comes back through QSettings as it
 * was saved, and a save that fails names its cause while the old file stays as it was. The
 * SettingsFile fixture gives each test its own QTemporaryDir. The real-disk test skips when no
 * read-only disk can be mounted.
 */
#include "platform/QtSettingsStore.h"
#include "support/TinyDisk.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace quillet;
using quillet::testing::TinyDisk;

namespace {

// Section, key and text for each entry; the saved file must show them in this order, with "08"
// keeping its leading zero.
const std::vector<SettingsEntry> fourSettings{{"Form4.tries", "Text", "12"},
                                              {"Form4.shutdown", "Text", "08"},
                                              {"Form4.warning", "Text", "4"},
                                              {"Form4.Slider1", "Value", "7"}};

// A file that cannot be opened gives "(unreadable)", which no expected text equals, so the
// comparison fails instead of the test stopping.
std::string fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(unreadable)";
}

class SettingsFile : public ::testing::Test {
protected:
    // Joins a name to this test's own temporary folder, which QTemporaryDir removes when the
    // fixture goes.
    std::string path(const char* name) const { return QDir(m_folder.path()).filePath(name).toStdString(); }
    QTemporaryDir m_folder;
};

} // namespace

// A blank line separates sections and none follows the last. The folder list includes hidden
// files, so it shows that no temporary or lock file stayed beside settings.ini.
TEST_F(SettingsFile, TheFourSettingsAreWrittenAsOneFileInTheirOrder) {
    QtSettingsStore store(path("settings.ini"));
    const Result<void> saved = store.save("Quillet", fourSettings);
    ASSERT_TRUE(saved) << saved.reason();
    EXPECT_EQ(fileText(QString::fromStdString(path("settings.ini"))),
              "[Form4.tries]\nText=12\n\n[Form4.shutdown]\nText=08\n\n[Form4.warning]\nText=4\n\n"
              "[Form4.Slider1]\nValue=7\n");
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
    // The key exists, so its saved "08" comes back and the default "8" does not.
    EXPECT_EQ(store.read("Quillet", "Form4.shutdown", "Text", "8"), "08");
}

// Another copy of the program, sharing the file, saved after this one read it:
// a read gives what stands in the file now.
TEST_F(SettingsFile, AReadGivesWhatAnotherCopySavedSinceTheLastRead) {
    QtSettingsStore store(path("settings.ini"));
    ASSERT_TRUE(store.save("Quillet", fourSettings));
    EXPECT_EQ(store.read("Quillet", "Form4.warning", "Text", "4"), "4");
    {
        // Rewrites the file behind the store's back, as another copy of the program would, keeping
        // only one section.
        QFile file(QString::fromStdString(path("settings.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Form4.warning]\nText=6\n");
        file.close();
        // Later than the save above, whatever the clock's grain.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(2), QFileDevice::FileModificationTime));
    }
    // The new text is read. A key that the rewritten file lacks falls back to its default rather
    // than to the "12" that was saved before.
    EXPECT_EQ(store.read("Quillet", "Form4.warning", "Text", "4"), "6");
    EXPECT_EQ(store.read("Quillet", "Form4.tries", "Text", "8"), "8");
}

// Each text is saved alone and read back by QSettings itself. The store's escaping must therefore
// match QSettings' own for blanks at the ends, separators, quotes, backslashes, a leading @,
// control bytes, a NUL byte, non-ASCII bytes and INI-like text such as # and [x].
TEST_F(SettingsFile, AnyTextReadsBackThroughQSettingsAsItWasSaved) {
    const std::string texts[] = {
        "",
        " 8",
        "8 ",
        "a;b",
        "a,b",
        "a=b",
        "\"quoted\"",
        "back\\slash",
        "@x",
        "@@",
        "line\r\nfeed",
        "tab\there",
        std::string{'\x01', 'f'},
        "Zo\xC3\xAB",
        "\x7f",
        "#x",
        "[x]",
        "x\\",
        std::string("nul\0a", 5),
        "%41",
        "  ",
        "\\x41",
    };
    for (const std::string& text : texts) {
        const std::string file = path("roundtrip.ini");
        // Removed first, so each text is judged by a file that holds it alone.
        QFile::remove(QString::fromStdString(file));
        QtSettingsStore store(file);
        ASSERT_TRUE(store.save("Quillet", {{"Form4.warning", "Text", text}}));
        QSettings reader(QString::fromStdString(file), QSettings::IniFormat);
        // On a mismatch the saved file's text is printed, to show how it was written.
        EXPECT_EQ(reader.value("Form4.warning/Text").toString().toStdString(), text)
            << fileText(QString::fromStdString(file));
    }
}

// A folder standing where the file should be and a path beneath a plain file both fail. The reason
// is matched as a part because it may say more, and location() still gives the path asked for.
TEST_F(SettingsFile, ASaveThatCannotBeDoneSaysWhereAndWhyAndKeepsTheOldTexts) {
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("a-folder"));
    QFile plainFile(QString::fromStdString(path("a-file")));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    const std::pair<std::string, std::string> cases[] = {
        {path("a-folder"), "it is a folder, not a regular file"},
        {path("a-file") + "/settings.ini", "could not be created"},
    };
    for (const auto& [file, reason] : cases) {
        QtSettingsStore store(file);
        const Result<void> saved = store.save("Quillet", fourSettings);
        EXPECT_FALSE(saved) << file;
        EXPECT_EQ(store.location(), file);
        EXPECT_NE(saved.reason().find(reason), std::string::npos) << saved.reason();
    }
    // The folder that stood in the way is still empty, so the failed save put nothing inside it.
    EXPECT_EQ(QDir(m_folder.path() + "/a-folder").entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{});
}

// Uses small mounted file systems. A read-only one refuses with the system's own message, and on a
// full one the save fails while the file keeps its earlier bytes.
TEST(SettingsOnARealDisk, AFolderThatCannotBeWrittenAndAFullDiskKeepTheOldTexts) {
    TinyDisk readOnly("64k", TinyDisk::Access::ReadOnly);
    if (!readOnly.mounted())
        GTEST_SKIP() << readOnly.whyNot;
    const Result<void> refused =
        QtSettingsStore(readOnly.path + "/settings.ini").save("Quillet", fourSettings);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason(), "Read-only file system");

    TinyDisk disk("64k");
    ASSERT_TRUE(disk.mounted()) << disk.whyNot;
    const std::string file = disk.path + "/settings.ini";
    ASSERT_TRUE(QtSettingsStore(file).save("Quillet", fourSettings));
    const std::string before = fileText(QString::fromStdString(file));
    // Leaves no room for the next save, which must fail with the system's own message.
    disk.fillLeaving(0);
    std::vector<SettingsEntry> changed = fourSettings;
    // One text is changed, so an untouched file afterwards shows that the save did not go through.
    changed[0].text = "3";
    const Result<void> full = QtSettingsStore(file).save("Quillet", changed);
    EXPECT_FALSE(full);
    EXPECT_EQ(full.reason(), "No space left on device");
    EXPECT_EQ(fileText(QString::fromStdString(file)), before);
    // Only the filler and the settings file remain, so no half-written file is left behind.
    EXPECT_EQ(QDir(QString::fromStdString(disk.path)).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"filler", "settings.ini"}));
}
