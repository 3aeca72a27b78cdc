// Loaded with LD_PRELOAD into quillet-script by the fault tests. From the moment
// a file whose name starts with QUILLET_KILL_WATCH is created (the new file of a
// save, "Users.quillet.saving-..."), it counts every call that opens, writes,
// flushes, closes, renames or removes a file, and kills the process with SIGKILL
// right before the call numbered QUILLET_KILL_AT.
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Once set, this flag is never cleared, so counting goes on for the rest of the process.
bool watching = false;
long callsSinceCreation = 0;

// Read once on the first call; an absent variable gives 0, which the counter never reaches because
// it is at least 1 when compared, so the process is never killed.
long killAt() {
    static const long at = [] {
        const char* text = std::getenv("QUILLET_KILL_AT");
        return text == nullptr ? 0L : std::atol(text);
    }();
    return at;
}

// Counts before the real call runs: killing at n lets calls 1 to n-1 finish and stops call n
// before it starts. The creating open itself is call 1, because it runs watchCreation first.
void point() {
    if (watching && ++callsSinceCreation == killAt())
        ::kill(::getpid(), SIGKILL);
}

// Only an open that may create a file can start the watch, and the name is matched by its last
// path component against the start of QUILLET_KILL_WATCH.
void watchCreation(const char* path, int flags) {
    const char* watch = std::getenv("QUILLET_KILL_WATCH");
    if (watching || (flags & O_CREAT) == 0 || watch == nullptr)
        return;
    const char* slash = std::strrchr(path, '/');
    const char* name = slash == nullptr ? path : slash + 1;
    watching = std::strncmp(name, watch, std::strlen(watch)) == 0;
}

// RTLD_NEXT skips this shim and finds the next definition in lookup order, so the real call runs
// after the count.
template <typename Function> Function real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// The mode is read only when O_CREAT or O_TMPFILE is set, since only then does the caller pass it;
// it is read as unsigned because a variadic mode_t is promoted.
mode_t modeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, unsigned)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    watchCreation(path, flags);
    point();
    // Resolved on the first call and kept in a static, so dlsym runs once per function.
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    watchCreation(path, flags);
    point();
    static const auto next = real<int (*)(const char*, int, ...)>("open64");
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    watchCreation(path, flags);
    point();
    static const auto next = real<int (*)(int, const char*, int, ...)>("openat");
    return next(folder, path, flags, mode);
}

// Every write counts, whatever the handle, not just writes to the watched file.
ssize_t write(int handle, const void* data, size_t size) {
    point();
    static const auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    return next(handle, data, size);
}

int fsync(int handle) {
    point();
    static const auto next = real<int (*)(int)>("fsync");
    return next(handle);
}

int fchmod(int handle, mode_t mode) {
    point();
    static const auto next = real<int (*)(int, mode_t)>("fchmod");
    return next(handle, mode);
}

int close(int handle) {
    point();
    static const auto next = real<int (*)(int)>("close");
    return next(handle);
}

int rename(const char* from, const char* to) {
    point();
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

int unlink(const char* path) {
    point();
    static const auto next = real<int (*)(const char*)>("unlink");
    return next(path);
}

} // extern "C"
