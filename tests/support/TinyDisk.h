#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <system_error>
#include <unistd.h>

namespace quillet::testing {

// A real file system of a few pages (a tmpfs) on a fresh folder, for a disk
// that fills up or one that cannot be written at all. Mounting needs root:
// where it fails, mounted() is false and whyNot says why, for the test to skip.
class TinyDisk {
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit TinyDisk(const char* size, Access access = Access::ReadWrite) {
        char folder[] = "/tmp/quillet-tiny-disk-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            whyNot = std::string("no folder to mount on: ") + std::strerror(errno);
            return;
        }
        path = folder;
        const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
        const std::string options = std::string("size=") + size + ",mode=0777";
        if (::mount("tmpfs", folder, "tmpfs", flags, options.c_str()) != 0)
            whyNot = std::string("a tmpfs could not be mounted (this needs root): ") + std::strerror(errno);
        else
            m_mounted = true;
    }
    ~TinyDisk() {
        if (m_mounted)
            ::umount2(path.c_str(), MNT_DETACH);
        if (!path.empty())
            ::rmdir(path.c_str());
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool mounted() const { return m_mounted; }

    // Fills the disk with a file of its own and then frees pages of it, so that
    // about that many pages remain for whatever comes next.
    void fillLeaving(int freePages) const {
        const std::string filler = path + "/filler";
        const int handle = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (handle < 0)
            return;
        const std::string block(4096, '\0');
        off_t size = 0;
        while (true) {
            const ssize_t written = ::write(handle, block.data(), block.size());
            if (written <= 0)
                break;
            size += written;
        }
        const off_t freed = off_t{freePages} * 4096;
        const bool shortened = ::ftruncate(handle, size > freed ? size - freed : 0) == 0;
        const int error = errno;
        ::close(handle);
        // Without the pages freed, the test would not run into the full disk it means.
        if (!shortened)
            throw std::system_error(error, std::generic_category(),
                                    "the filler of " + path + " was not shortened");
    }

    std::string path;
    std::string whyNot;

private:
    bool m_mounted = false;
};

} // namespace quillet::testing
