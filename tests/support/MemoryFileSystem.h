#pragma once

#include "platform/FileReplacement.h"

#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quillet::testing {

// The file-system calls of a replacement over files in memory. A call can be
// made to fail as a full disk does: the Nth write, the flush, the close or the
// rename, each with ENOSPC (the rename with EISDIR, as over a folder). Paths in
// others stand for what is not a regular file, each with its status (a folder,
// a device, a link); a link's end is found in files or others. Every call is
// recorded in order in calls.
class MemoryFileSystem : public FileSystemCalls {
public:
    int status(const std::string& path, PathStatus& status) override {
        record("status " + path);
        status = PathStatus{};
        if (const auto other = others.find(path); other != others.end()) {
            status = other->second;
            if (status.kind == PathStatus::Kind::Link)
                status.endKind = endOf(path);
        } else if (files.count(path) != 0) {
            status.kind = PathStatus::Kind::Regular;
            status.writable = readOnly.count(path) == 0;
        }
        return 0;
    }
    int createNew(const std::string& path, int& handle) override {
        record("create " + path.substr(0, path.rfind(".saving-")) + ".saving-*");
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
        record("rename to " + to);
        if (failRename)
            return EISDIR;
        files[to] = files.at(from);
        files.erase(from);
        return 0;
    }
    int syncFolder(const std::string& folder) override {
        record("sync folder " + folder);
        return 0;
    }
    void remove(const std::string& path) override { files.erase(path); }

    bool allClosed() const { return m_open.empty(); }

    std::map<std::string, std::string> files;
    std::map<std::string, PathStatus> others;
    std::set<std::string> readOnly;
    std::vector<std::string> calls;
    int writes = 0;
    int failingWrite = 0;
    bool failFlush = false;
    bool failClose = false;
    bool failRename = false;

private:
    void record(const std::string& call) { calls.push_back(call); }
    PathStatus::Kind endOf(std::string path) {
        for (int links = 0; links < 40; ++links) {
            const auto other = others.find(path);
            if (other == others.end())
                return files.count(path) != 0 ? PathStatus::Kind::Regular : PathStatus::Kind::Missing;
            if (other->second.kind != PathStatus::Kind::Link)
                return other->second.kind;
            path = other->second.linkTarget;
        }
        return PathStatus::Kind::Missing;
    }

    int m_lastHandle = 2;
    std::map<int, std::string> m_open;
};

} // namespace quillet::testing
