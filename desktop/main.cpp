#include "desktop/DesktopProgram.h"
#include "desktop/DisplayCheck.h"
#include "desktop/Logo.h"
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

    quillet::QtSettingsStore settings;
    quillet::DesktopProgram desktop(settings, QCoreApplication::applicationDirPath());
    desktop.start();
    return QApplication::exec();
}
