/*
 * Starts a test program with fork and execvpe, and later waits for it or ends it. Its arguments,
 * environment and error file name are built as strings and pointer arrays before fork, so the
 * child only calls chdir, open, dup2, close, execvpe and _exit. reap records exit status and
 * resource usage together. waitFor polls reap, terminate escalates from SIGTERM to SIGKILL, and
 * the destructor calls terminate for a child still running.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <thread>

namespace quillet::xsession {

namespace {

// The parent's environment with the changes applied, built before fork: only
// async-signal-safe calls may follow fork in a process with threads.
std::vector<std::string> childEnvironment(const ChildProcess::Options& options) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const std::string& name : options.unsetEnvironment)
        variables.erase(name);
    for (const auto& [name, value] : options.environment)
        variables[name] = value;
    std::vector<std::string> result;
    // The map keeps one value per name, in name order.
    for (const auto& [name, value] : variables)
        result.push_back(name + "=" + value);
    return result;
}

// The pointers point into texts, which must stay alive and unchanged until exec; the closing null
// ends the list as exec expects.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Options& options) {
    std::vector<std::string> argumentTexts = command;
    std::vector<std::string> environmentTexts = childEnvironment(options);
    const std::string errorFile = options.errorFile;
    const std::vector<char*> arguments = pointers(argumentTexts);
    const std::vector<char*> environment = pointers(environmentTexts);

    m_pid = fork();
    if (m_pid < 0)
        throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        // Status 126 marks a set-up failure, apart from 127, an exec that did not start.
        if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0)
            _exit(126);
        if (!errorFile.empty()) {
            const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, STDERR_FILENO) < 0)
                _exit(126);
            close(fd);
        }
        // Descriptors other than the standard ones and the one handed over are closed.
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != options.outputFd)
                close(fd);
        }
        execvpe(arguments[0], arguments.data(), environment.data());
        // execvpe returns only when it fails.
        _exit(127);
    }
    m_running = true;
}

ChildProcess::~ChildProcess() {
    if (m_running)
        terminate();
}

bool ChildProcess::reap(int flags) {
    // wait4 fills both status and usage; with WNOHANG it returns 0 while the child still runs.
    const pid_t result = wait4(m_pid, &m_status, flags, &m_usage);
    if (result == m_pid) {
        m_running = false;
        return true;
    }
    return false;
}

std::optional<int> ChildProcess::waitFor(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (m_running) {
        if (reap(WNOHANG))
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(m_status))
        return WEXITSTATUS(m_status);
    // A signal end maps to 128 plus the signal, so SIGKILL, 9, gives 137.
    return 128 + WTERMSIG(m_status);
}

rusage ChildProcess::terminate() {
    if (m_running) {
        kill(m_pid, SIGTERM);
        // Waits up to three seconds after SIGTERM, then sends SIGKILL and blocks until the child
        // is reaped.
        if (!waitFor(std::chrono::seconds(3))) {
            kill(m_pid, SIGKILL);
            reap(0);
        }
    }
    // For a child already reaped, this is the usage recorded at that time.
    return m_usage;
}

} // namespace quillet::xsession
