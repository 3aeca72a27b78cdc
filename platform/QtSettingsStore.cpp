#include "platform/QtSettingsStore.h"

#include "platform/FileReplacement.h"
#include "platform/IniText.h"

#include <QDir>
#include <QFileInfo>

namespace quillet {

namespace {

// The store belongs to one application, so the application names the file, not a section.
QString keyPath(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Quillet"), QStringLiteral("Quillet"))),
      m_location(m_settings->fileName().toStdString()) {}

QtSettingsStore::QtSettingsStore(const std::string& iniFile)
    : m_settings(std::make_unique<QSettings>(QString::fromStdString(iniFile), QSettings::IniFormat)),
      m_location(iniFile) {}

std::string QtSettingsStore::read(const std::string&, const std::string& section, const std::string& key,
                                  const std::string& defaultText) {
    // Another copy may have saved since the last read: the file is read anew when it changed.
    m_settings->sync();
    return m_settings->value(keyPath(section, key), QString::fromStdString(defaultText))
        .toString()
        .toStdString();
}

Result<void> QtSettingsStore::save(const std::string&, const std::vector<SettingsEntry>& entries) {
    // The user's own store lives in a folder of its own that the first save creates.
    const QString folder = QFileInfo(m_settings->fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return Result<void>::failure("its folder " + folder.toStdString() + " could not be created");
    // Text is kept as Qt keeps it: bytes that are not UTF-8 become U+FFFD before
    // they are written, so that the file reads back exactly as it was written.
    std::vector<SettingsEntry> asQtText = entries;
    for (SettingsEntry& entry : asQtText)
        entry.text = QString::fromStdString(entry.text).toStdString();
    PosixFileSystemCalls calls;
    Result<void> written = replaceFile(calls, m_location, iniText(asQtText));
    if (!written)
        return written;
    // The settings object reads the file anew, so that a later read sees what was saved.
    m_settings->sync();
    return {};
}

} // namespace quillet
