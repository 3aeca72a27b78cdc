#include "platform/QtSettingsStore.h"

namespace quillet {

namespace {

// The store belongs to one application, so the application names the file, not a section.
QString keyPath(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("Quillet"), QStringLiteral("Quillet"))) {}

QtSettingsStore::QtSettingsStore(const std::string& iniFile)
    : m_settings(std::make_unique<QSettings>(QString::fromStdString(iniFile), QSettings::IniFormat)) {}

std::string QtSettingsStore::read(const std::string&, const std::string& section, const std::string& key,
                                  const std::string& defaultText) {
    return m_settings->value(keyPath(section, key), QString::fromStdString(defaultText))
        .toString()
        .toStdString();
}

void QtSettingsStore::save(const std::string&, const std::string& section, const std::string& key,
                           const std::string& text) {
    m_settings->setValue(keyPath(section, key), QString::fromStdString(text));
    m_settings->sync();
}

} // namespace quillet
