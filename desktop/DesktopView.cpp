#include "desktop/DesktopView.h"

#include <QScreen>

namespace quillet {

template <typename Handler> void DesktopView::forward(Handler&& handler) {
    // A modal message box runs a nested event loop inside a handler; the program
    // handles one event at a time, so what arrives meanwhile is not passed on.
    if (m_program == nullptr || m_handling)
        return;
    m_handling = true;
    handler(*m_program);
    m_handling = false;
    renderAll();
}

void DesktopView::click(Form& form, Button& button) {
    forward([&](Program& program) { program.click(form, button); });
}

void DesktopView::keyDown(Form& form, TextBox& box, int keyCode, const std::string& character) {
    forward([&](Program& program) { program.keyDown(form, box, keyCode, character); });
}

void DesktopView::focus(Form& form, Control& control) {
    forward([&](Program& program) { program.focus(form, control); });
}

void DesktopView::slide(int position) {
    forward([&](Program& program) { program.slide(position); });
}

void DesktopView::menuHelp(Form& form) {
    forward([&](Program& program) { program.menuHelp(form); });
}

void DesktopView::menuAbout(Form& form) {
    forward([&](Program& program) { program.menuAbout(form); });
}

void DesktopView::close(Form& form) {
    forward([&](Program& program) { program.close(form); });
}

FormWindow& DesktopView::windowFor(Form& form) {
    std::unique_ptr<FormWindow>& window = m_windows[&form];
    if (!window) {
        window = std::make_unique<FormWindow>(form, *this);
        window->adjustSize();
    }
    return *window;
}

FormWindow* DesktopView::window(const Form& form) const {
    const auto found = m_windows.find(&form);
    return found == m_windows.end() ? nullptr : found->second.get();
}

void DesktopView::placeBesideScreen(FormWindow& window) {
    Form* screen = m_program != nullptr ? m_program->visibleScreen() : nullptr;
    const FormWindow* screenWindow = screen != nullptr ? this->window(*screen) : nullptr;
    if (screenWindow == nullptr || !screenWindow->isVisible())
        return;
    const QRect frame = screenWindow->frameGeometry();
    QPoint position(frame.right() + 12, frame.top());
    // Beside the screen when it fits on the monitor, over its right part otherwise.
    if (const QScreen* monitor = screenWindow->screen()) {
        const QRect available = monitor->availableGeometry();
        if (position.x() + window.width() > available.right())
            position.setX(std::max(available.left(), available.right() - window.width()));
    }
    window.move(position);
}

void DesktopView::shown(Form& form) {
    FormWindow& window = windowFor(form);
    window.render();
    if (form.id() == FormId::About)
        placeBesideScreen(window);
    window.show();
    window.raise();
    // Without a window manager nothing else gives the new window the keyboard.
    window.activateWindow();
}

void DesktopView::hidden(Form& form) {
    FormWindow* window = this->window(form);
    if (window == nullptr)
        return;
    const bool hadKeyboard = window->isActiveWindow();
    window->hide();
    // The about box closing gives the keyboard back to the screen beside it.
    Form* screen = m_program != nullptr ? m_program->visibleScreen() : nullptr;
    FormWindow* screenWindow = screen != nullptr ? this->window(*screen) : nullptr;
    if (hadKeyboard && screenWindow != nullptr && screenWindow->isVisible())
        screenWindow->activateWindow();
}

void DesktopView::unloaded(Form& form) {
    hidden(form);
}

void DesktopView::renderAll() {
    for (const auto& [form, window] : m_windows)
        window->render();
}

QWidget* DesktopView::prepareMessageBox() {
    renderAll();
    Form* screen = m_program != nullptr ? m_program->visibleScreen() : nullptr;
    return screen != nullptr ? window(*screen) : nullptr;
}

} // namespace quillet
