// The smallest Qt Widgets program with one window, the yardstick for Quillet's
// start-up time and memory.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("A minimal Qt Widgets program"));
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    return QApplication::exec();
}
