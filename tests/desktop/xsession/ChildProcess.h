#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillet::xsession {

// A program started by the test, ended (SIGTERM, then SIGKILL) when the object
// goes unless it was waited for.
class ChildProcess {
public:
    struct Options {
        std::string workingFolder;
        std::map<std::string, std::string> environment; // set on top of the parent's
        std::vector<std::string> unsetEnvironment;
        int outputFd = -1;     // a descriptor kept open in the child, or -1
        std::string errorFile; // where standard error goes, when not empty
    };

    ChildProcess(const std::vector<std::string>& command, const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return m_pid; }
    // The exit status once the process has ended within the timeout.
    std::optional<int> waitFor(std::chrono::milliseconds timeout);
    // Ends the process and returns its resource usage.
    rusage terminate();
    const rusage& usage() const { return m_usage; }

private:
    bool reap(int flags);

    pid_t m_pid = -1;
    bool m_running = false;
    int m_status = 0;
    rusage m_usage{};
};

} // namespace quillet::xsession
