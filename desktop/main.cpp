#include "core/store/UsersFile.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopProgram.h"
#include "desktop/DisplayCheck.h"
#include "desktop/Logo.h"
#include "platform/FolderLock.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtTextFiles.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int exitCannotStart = 1;
constexpr int exitWrongCommandLine = 2;

// Help and version go to standard output; a text that could not be written whole is a failure.
int printed(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror("quillet: standard output");
        return exitCannotStart;
    }
    return 0;
}

// A reason the program cannot start, once the windows can be shown: the menu has no terminal to read it.
int refuseToStart(const std::string& reason) {
    std::fprintf(stderr, "quillet: %s\n", reason.c_str());
    quillet::buildMessageBox(reason, quillet::Buttons::OK, quillet::Icon::Stop, "Quillet", nullptr)->exec();
    return exitCannotStart;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = quillet::parseDesktopCommandLine(arguments);
    if (const auto* wrong = std::get_if<quillet::CommandLineError>(&parsed)) {
        std::fprintf(stderr, "quillet: %s\n%sTry quillet --help for more.\n", wrong->message.c_str(),
                     quillet::desktopSynopsis().c_str());
        return exitWrongCommandLine;
    }
    const auto& commandLine = *std::get_if<quillet::DesktopCommandLine>(&parsed);
    if (commandLine.action == quillet::DesktopCommandLine::Action::ShowHelp)
        return printed(quillet::desktopUsage());
    if (commandLine.action == quillet::DesktopCommandLine::Action::ShowVersion)
        return printed("quillet " QUILLET_VERSION "\n");

    if (const auto problem = quillet::missingDisplay(argc, argv)) {
        std::fprintf(stderr, "quillet: %s\n", problem->c_str());
        return exitCannotStart;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillet"));
    // Screens are hidden before the next one is shown; the program alone decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(quillet::logoIcon());

    if (commandLine.folder) {
        const auto folder = quillet::expandedFolder(*commandLine.folder, std::getenv("HOME"));
        if (!folder)
            return refuseToStart("the folder " + *commandLine.folder + " cannot be found: HOME is not set");
        if (const quillet::Result<void> entered = quillet::enterFolder(*folder); !entered)
            return refuseToStart(entered.reason());
    }

    // Before anything is read: a second copy in this folder ends without touching its files.
    quillet::FolderLock lock;
    if (const quillet::Result<void> taken = lock.take(); !taken)
        return refuseToStart(taken.reason());
    quillet::removeLeftOverSaves(quillet::usersFileName);

    quillet::QtSettingsStore settings;
    quillet::DesktopProgram desktop(settings, QCoreApplication::applicationDirPath());
    desktop.start();
    return QApplication::exec();
}
