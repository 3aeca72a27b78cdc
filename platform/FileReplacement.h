#pragma once

#include <cstddef>
#include <string>

namespace quillet {

// The few file-system calls that replacing a file takes. Each returns 0 or the
// error number (errno) of its failure, so that a test can make any of them fail.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    // Creates a file that must not exist yet, open for writing.
    virtual int createNew(const std::string& path, int& handle) = 0;
    // Writes at most size bytes; written tells how many went out.
    virtual int write(int handle, const char* data, std::size_t size, std::size_t& written) = 0;
    // Forces what was written onto the disk.
    virtual int flush(int handle) = 0;
    virtual int close(int handle) = 0;
    // Gives the new file the permissions of the file it replaces, when there is one.
    virtual int keepPermissions(int handle, const std::string& replacedPath) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The calls of the operating system.
class PosixFileSystemCalls : public FileSystemCalls {
public:
    int createNew(const std::string& path, int& handle) override;
    int write(int handle, const char* data, std::size_t size, std::size_t& written) override;
    int flush(int handle) override;
    int close(int handle) override;
    int keepPermissions(int handle, const std::string& replacedPath) override;
    int rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;
};

struct ReplacementResult {
    bool ok = false;
    // Why it failed, as the operating system puts it ("No space left on device").
    std::string error;
};

// Blocks of this size go to the file one write at a time.
inline constexpr std::size_t replacementBlockSize = 4096;

// Replaces the file at path by content, all or nothing: the content goes to a new
// file beside it (path + ".saving-" + a random suffix, a name nothing reads),
// every write, the flush to the disk and the close are checked, and only then is
// it renamed over path. On any failure the new file is removed and path is left
// as it was.
[[nodiscard]] ReplacementResult replaceFile(FileSystemCalls& calls, const std::string& path,
                                            const std::string& content);

} // namespace quillet
