#include "desktop/DesktopProgram.h"
#include "desktop/DisplayCheck.h"
#include "desktop/Logo.h"
#include "platform/FolderLock.h"
#include "platform/QtSettingsStore.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    if (const auto problem = quillet::missingDisplay(argc, argv)) {
        std::fprintf(stderr, "quillet: %s\n", problem->c_str());
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillet"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLET_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillet"));
    // Screens are hidden before the next one is shown; the program alone decides when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(quillet::logoIcon());

    // Before anything is read: a second copy in this folder ends without touching its files.
    quillet::FolderLock lock;
    if (const auto refusal = lock.take()) {
        std::fprintf(stderr, "quillet: %s\n", refusal->c_str());
        quillet::buildMessageBox(*refusal, quillet::Buttons::OK, quillet::Icon::Stop, "Quillet", nullptr)
            ->exec();
        return 1;
    }

    quillet::QtSettingsStore settings;
    quillet::DesktopProgram desktop(settings, QCoreApplication::applicationDirPath());
    desktop.start();
    return QApplication::exec();
}
