#include "desktop/QtMessageBox.h"

#include "desktop/WindowPlacement.h"

#include <QGridLayout>
#include <QPointer>

namespace quillet {

namespace {

// What a title bar needs: the title in bold, and room for the window's icon and
// the buttons of the frame, a line's height each.
int widthForTitle(const QWidget& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
}

// A message box that opens centred over the screen that caused it, or on the
// primary monitor when there is none. It is placed once its size is known, just
// before it appears, so that no window manager has to guess.
class PlacedMessageBox : public QMessageBox {
public:
    explicit PlacedMessageBox(QWidget* screen)
        : QMessageBox(screen != nullptr && screen->isVisible() ? screen : nullptr), m_screen(screen) {}

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        const QRect anchor = anchorOf(m_screen.data());
        if (anchor.isValid())
            centreWindowOn(*this, anchor);
    }

private:
    QPointer<QWidget> m_screen;
};

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

std::unique_ptr<QMessageBox> buildMessageBox(const std::string& prompt, Buttons buttons, Icon icon,
                                             const std::string& title, QWidget* screen) {
    auto box = std::make_unique<PlacedMessageBox>(screen);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(QString::fromStdString(title));
    // Prompts join their lines with CR LF; a label breaks lines at LF alone.
    box->setText(QString::fromStdString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setTextFormat(Qt::PlainText);
    box->setIcon(qtIcon(icon));
    if (buttons == Buttons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
    }
    // The box sizes itself from its layout: a row as wide as a title bar needs keeps
    // a window manager from cutting the title. Added last, as the box lays itself
    // out again when its parts change.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(widthForTitle(*box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

Answer answerOf(const QMessageBox& box, Buttons buttons) {
    if (buttons == Buttons::OK)
        return Answer::OK;
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

Answer QtMessageBox::show(const std::string& prompt, Buttons buttons, Icon icon, const std::string& title) {
    const QPointer<QWidget> screen = m_prepareScreen();
    const auto box = buildMessageBox(prompt, buttons, icon, title, screen);
    box->exec();
    // The keyboard goes back to the screen behind the box, also where no window manager gives it back.
    if (screen != nullptr && screen->isVisible())
        screen->activateWindow();
    return answerOf(*box, buttons);
}

} // namespace quillet
