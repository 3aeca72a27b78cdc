#pragma once

#include "core/base/Platform.h"

#include <QSettings>

#include <memory>

namespace quillet {

// The settings store in an INI file: the user's own (XDG configuration folder,
// organisation and application "Quillet") or a file named by the caller. Each
// section of the program is a section of the file. QSettings reads it; a save
// writes the whole file anew through replaceFile, so that it holds all the new
// texts or all the old ones, and takes no lock that a killed save could leave.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(const std::string& iniFile);

    // The text as it stands in the file at this moment.
    std::string read(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& defaultText) override;
    Result<void> save(const std::string& application, const std::vector<SettingsEntry>& entries) override;
    std::string location() const override { return m_location; }

private:
    std::unique_ptr<QSettings> m_settings;
    // The file as the user named it, or the user's own store's full path.
    std::string m_location;
};

} // namespace quillet
