#pragma once

#include "platform/FileReplacement.h"

#include <cerrno>
#include <map>
#include <string>

namespace quillet::testing {

// The file-system calls of a replacement over files in memory. A call can be
// made to fail as a full disk does: the Nth write, the flush, the close or the
// rename, each with ENOSPC (the rename with EISDIR, as over a folder).
class MemoryFileSystem : public FileSystemCalls {
public:
    int createNew(const std::string& path, int& handle) override {
        if (files.count(path) != 0)
            return EEXIST;
        files[path] = "";
        handle = ++m_lastHandle;
        m_open[handle] = path;
        return 0;
    }
    int write(int handle, const char* data, std::size_t size, std::size_t& written) override {
        if (++writes == failingWrite)
            return ENOSPC;
        // A disk that fills up takes part of a block first.
        written = writes + 1 == failingWrite && size > 1 ? size / 2 : size;
        files[m_open.at(handle)].append(data, written);
        return 0;
    }
    int flush(int) override { return failFlush ? ENOSPC : 0; }
    int close(int handle) override {
        m_open.erase(handle);
        return failClose ? ENOSPC : 0;
    }
    int keepPermissions(int, const std::string&) override { return 0; }
    int rename(const std::string& from, const std::string& to) override {
        if (failRename)
            return EISDIR;
        files[to] = files.at(from);
        files.erase(from);
        return 0;
    }
    void remove(const std::string& path) override { files.erase(path); }

    bool allClosed() const { return m_open.empty(); }

    std::map<std::string, std::string> files;
    int writes = 0;
    int failingWrite = 0;
    bool failFlush = false;
    bool failClose = false;
    bool failRename = false;

private:
    int m_lastHandle = 2;
    std::map<int, std::string> m_open;
};

} // namespace quillet::testing
