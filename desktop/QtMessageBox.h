#pragma once

#include "core/base/Platform.h"

#include <QMessageBox>

#include <functional>
#include <memory>

namespace quillet {

// The message box as the program asks for it: exact title, text, buttons and icon,
// application-modal, centred over the window of the screen that causes it (or on
// the primary monitor without one).
std::unique_ptr<QMessageBox> buildMessageBox(const std::string& prompt, Buttons buttons, Icon icon,
                                             const std::string& title, QWidget* screen);

// The answer of a box that closed with the given button; a Yes/No box closed
// through its frame or Escape answers No.
Answer answerOf(const QMessageBox& box, Buttons buttons);

// The program's message box port over QMessageBox. Before each box the screen
// behind it is brought up to date; the box is centred over that screen.
class QtMessageBox : public MessageBox {
public:
    // Renders the screens and returns the window of the one that causes the box (or none).
    using PrepareScreen = std::function<QWidget*()>;

    explicit QtMessageBox(PrepareScreen prepareScreen) : m_prepareScreen(std::move(prepareScreen)) {}

    Answer show(const std::string& prompt, Buttons buttons, Icon icon, const std::string& title) override;

private:
    PrepareScreen m_prepareScreen;
};

} // namespace quillet
