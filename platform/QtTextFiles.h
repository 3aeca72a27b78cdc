#pragma once

#include "shell/base/Platform.h"

namespace quillet {

// Files relative to the current folder; a replacement goes through a new file
// that is renamed over the old one only when it was written whole (replaceFile).
class QtTextFiles : public TextFiles {
public:
    ReadResult read(const std::string& fileName) override;
    WriteResult replace(const std::string& fileName, const std::string& content) override;
    bool exists(const std::string& fileName) override;
};

} // namespace quillet
