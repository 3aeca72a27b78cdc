#pragma once

#include "core/base/Platform.h"

namespace quillet {

// Files relative to the current folder; a replacement goes through a new file
// that is renamed over the old one only when it was written whole (replaceFile).
class QtTextFiles : public TextFiles {
public:
    Result<Content> read(const std::string& fileName, std::size_t maxBytes) override;
    Result<void> replace(const std::string& fileName, const std::string& content) override;
    // A second name for the same file (a hard link) where the file system has
    // them, otherwise a checked copy with no more permissions than the file.
    Result<Keeping> keep(const std::string& fileName, const std::string& copyName) override;
    bool exists(const std::string& fileName) override;
};

// Removes the files that saves of fileName killed half-way left in the current
// folder ("Users.quillet.saving-..."). Only for the copy that holds the folder's
// lock, so that no save of another copy is running. Returns how many went.
int removeLeftOverSaves(const std::string& fileName);

} // namespace quillet
