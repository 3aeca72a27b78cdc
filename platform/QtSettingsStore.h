#pragma once

#include "shell/base/Platform.h"

#include <QSettings>

#include <memory>

namespace quillet {

// The settings store in an INI file: the user's own (XDG configuration folder,
// organisation and application "Quillet") or a file named by the caller. Each
// section of the program is a section of the file.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(const std::string& iniFile);

    std::string read(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& defaultText) override;
    void save(const std::string& application, const std::string& section, const std::string& key,
              const std::string& text) override;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quillet
