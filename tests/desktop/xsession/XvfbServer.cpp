/*
 * Starts an Xvfb server and learns which display it chose by reading the number Xvfb writes to a
 * pipe. The constructor throws if no number arrives, and the ChildProcess kept in m_process stays
 * alive with the object.
 */
#include "XvfbServer.h"

#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace quillet::xsession {

XvfbServer::XvfbServer(int width, int height) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    // -displayfd makes Xvfb take the first free display and write its number when it is ready.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    ChildProcess::Options options;
    options.outputFd = pipeEnds[1];
    m_process = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", screen,
                                 "-nolisten", "tcp", "-noreset"},
        options);
    // The parent closes its copy of the write end, so read returns 0 if Xvfb exits without
    // writing, instead of waiting on an end that is still open here.
    close(pipeEnds[1]);

    std::string number;
    pollfd ready{pipeEnds[0], POLLIN, 0};
    // Each wait lasts at most 10 s; a timeout or a poll error ends the loop with whatever has been
    // read so far.
    while (poll(&ready, 1, 10000) > 0) {
        char buffer[16];
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        number.append(buffer, static_cast<std::size_t>(count));
        if (number.find('\n') != std::string::npos)
            break;
    }
    close(pipeEnds[0]);
    // Trailing newline and spaces are dropped, so a written "5\n" becomes the display ":5".
    while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
        number.pop_back();
    if (number.empty())
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    m_display = ":" + number;
}

} // namespace quillet::xsession
