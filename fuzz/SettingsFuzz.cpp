// Any bytes as the settings: up to the first NUL the settings file as it is
// stored, then, separated by NULs, texts put into Tries, shutdown and warning.
// The loaded settings must be ones the screen can hold, and what a save writes
// must read back as the texts that were saved.
#include "FuzzCheck.h"
#include "core/screens/Program.h"
#include "platform/QtSettingsStore.h"
#include "support/FakePorts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <string>

using namespace quillet;

namespace {

std::vector<std::string> partsAtNul(const std::string& input) {
    std::vector<std::string> parts(1);
    for (const char c : input) {
        if (c == '\0')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

bool holdsAValue(const TextBox& box, const SettingField& setting) {
    return box.text().empty() || acceptableText(box.text(), setting);
}

// The settings store of the file, remembering what the program asked it to save.
class RecordingStore : public SettingsStore {
public:
    explicit RecordingStore(const std::string& iniFile) : m_store(iniFile) {}
    std::string read(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& defaultText) override {
        return m_store.read(application, section, key, defaultText);
    }
    Result<void> save(const std::string& application, const std::vector<SettingsEntry>& entries) override {
        saved = entries;
        return m_store.save(application, entries);
    }
    std::string location() const override { return m_store.location(); }
    std::vector<SettingsEntry> saved;

private:
    QtSettingsStore m_store;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where there is a tmpfs for it: a save flushes the file to the disk.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/quillet-fuzz-settings-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/quillet-fuzz-settings-XXXXXX"));
    // QSettings keeps what it read of a file until its size or time changes, and
    // a file written again within the same millisecond may keep both: each
    // input and each read-back gets a file name of its own.
    static int inputNumber = 0;
    const QString number = QString::number(++inputNumber);
    const std::string iniFile = QDir(folder.path()).filePath(number + QStringLiteral(".ini")).toStdString();
    const std::string savedFile =
        QDir(folder.path()).filePath(number + QStringLiteral(".saved.ini")).toStdString();
    const std::vector<std::string> parts = partsAtNul(std::string(reinterpret_cast<const char*>(data), size));
    {
        QFile file(QString::fromStdString(iniFile));
        fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the settings file can be written");
        fuzzCheck(file.write(parts[0].data(), static_cast<qint64>(parts[0].size())) ==
                      static_cast<qint64>(parts[0].size()),
                  "the settings file is written whole");
    }

    RecordingStore settings(iniFile);
    testing::QueuedAnswers answers;
    testing::ManualCounter counter;
    testing::MemoryFiles files;
    testing::RecordingHelp help;
    testing::RecordingEnd end;
    testing::NoScreens screens;
    Platform platform{answers, counter, settings, files, help, end, screens};
    Program program(platform);
    program.start();
    AdministrationScreen& form4 = program.form4();
    fuzzCheck(holdsAValue(form4.Tries, triesSetting) && holdsAValue(form4.shutdown, shutdownSetting) &&
                  holdsAValue(form4.warning, warningSetting),
              "a stored text the screen cannot hold loads as the default");
    fuzzCheck(form4.Slider1.position() >= 1 && form4.Slider1.position() <= 10,
              "the slider stands from 1 to 10");
    answers.queue(Answer::No);
    program.click(program.form5(), program.form5().Enter);
    fuzzCheck(program.form1().security() ==
                  securityLevel(form4.Slider1.position(), SecurityColumn::UsersMenu),
              "the security level follows the slider");

    TextBox* fields[] = {&form4.Tries, &form4.shutdown, &form4.warning};
    for (std::size_t i = 1; i < parts.size() && i <= 3; ++i)
        program.setText(form4, *fields[i - 1], parts[i]);
    form4.saveSettings();
    fuzzCheck(answers.shown.empty() || answers.shown.back().title != "Settings Error",
              "the settings were saved");

    fuzzCheck(std::rename(iniFile.c_str(), savedFile.c_str()) == 0, "the saved settings file is there");
    QtSettingsStore reread(savedFile);
    fuzzCheck(settings.saved.size() == 5, "the five settings are saved together");
    const SettingField* textSettings[] = {&triesSetting, &shutdownSetting, &warningSetting};
    for (std::size_t i = 0; i < 3; ++i)
        fuzzCheck(settings.saved[i].text.empty() || acceptableText(settings.saved[i].text, *textSettings[i]),
                  "only a text the screen can hold is saved");
    for (const SettingsEntry& entry : settings.saved) {
        // The store keeps text as Qt does: bytes that are not UTF-8 read back replaced.
        const std::string expected = QString::fromStdString(entry.text).toStdString();
        fuzzCheck(reread.read(settingsApplication, entry.section, entry.key, "missing") == expected,
                  "a saved text reads back as it was");
    }
    std::remove(savedFile.c_str());
    return 0;
}
