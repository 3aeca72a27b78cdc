/*
 * Keeps one window per form, created on first show and only hidden afterwards, and routes each
 * window event through forward, which drops events arriving while one is handled and renders the
 * visible windows after each one. A window is sized and placed only while it is not yet visible:
 * the about box opens beside the current screen, and any other screen is centred on the last
 * screen shown, which m_lastScreen records.
 */
#include "desktop/DesktopView.h"

#include "desktop/WindowPlacement.h"

namespace quillet {

// The flag is set around the handler, so an event from a nested loop sees it true and is dropped
// rather than queued. renderShown runs after the flag is cleared.
template <typename Handler> void DesktopView::forward(Handler&& handler) {
    // A modal message box runs a nested event loop inside a handler; the program
    // handles one event at a time, so what arrives meanwhile is not passed on.
    if (m_program == nullptr || m_handling)
        return;
    m_handling = true;
    handler(*m_program);
    m_handling = false;
    renderShown();
}

void DesktopView::click(Form& form, Button& button) {
    forward([&](Program& program) { program.click(form, button); });
}

void DesktopView::click(Form& form, CheckBox& box) {
    forward([&](Program& program) { program.click(form, box); });
}

void DesktopView::keyDown(Form& form, TextBox& box, int keyCode, const std::string& character) {
    forward([&](Program& program) { program.keyDown(form, box, keyCode, character); });
}

void DesktopView::edit(Form& form, TextBox& box, const std::string& text) {
    forward([&](Program& program) { program.setText(form, box, text); });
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
    // operator[] inserts an empty entry for a new form, which is filled here, so each form gets
    // exactly one window.
    std::unique_ptr<FormWindow>& window = m_windows[&form];
    if (!window)
        window = std::make_unique<FormWindow>(form, *this);
    return *window;
}

FormWindow* DesktopView::window(const Form& form) const {
    const auto found = m_windows.find(&form);
    return found == m_windows.end() ? nullptr : found->second.get();
}

FormWindow* DesktopView::screenWindow() const {
    const Form* screen = m_program != nullptr ? m_program->visibleScreen() : nullptr;
    if (screen == nullptr)
        screen = m_lastScreen;
    return screen != nullptr ? window(*screen) : nullptr;
}

QRect DesktopView::lastScreenFrame() const {
    return anchorOf(m_lastScreen != nullptr ? window(*m_lastScreen) : nullptr);
}

void DesktopView::shown(Form& form) {
    FormWindow& window = windowFor(form);
    window.render();
    // Sizing and placing happen only on the way from hidden to visible, so a window already on
    // screen keeps where the person moved it.
    if (!window.isVisible()) {
        if (form.id() == FormId::About) {
            const FormWindow* screen = screenWindow();
            const QRect anchor = screen != nullptr ? screen->frameGeometry() : lastScreenFrame();
            const QRect available = availableAreaAround(anchor);
            // Narrowed to open beside the screen where that still reads well, else over it.
            const int room = roomBeside(anchor, available);
            // For example, 300 pixels free beside the screen and a readable width of 400 fit the
            // box to the whole available width, so it opens over the screen instead.
            window.fitInto(available, room >= window.readableWidth() ? room : available.width());
            placeWindowBeside(window, anchor);
        } else {
            const QRect anchor = lastScreenFrame();
            const QRect available = availableAreaAround(anchor);
            window.fitInto(available, available.width());
            centreWindowOn(window, anchor);
        }
    }
    // The about box is never recorded, so the next screen still centres on the last real screen
    // and not on the box.
    if (form.id() != FormId::About)
        m_lastScreen = &form;
    window.show();
    window.raise();
    // Without a window manager nothing else gives the new window the keyboard.
    window.activateWindow();
}

void DesktopView::hidden(Form& form) {
    FormWindow* window = this->window(form);
    if (window == nullptr)
        return;
    // Read before hide, since a hidden window no longer holds the activation.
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

void DesktopView::renderShown() {
    for (const auto& [form, window] : m_windows)
        if (window->isVisible())
            window->render();
}

QWidget* DesktopView::prepareMessageBox() {
    // Rendered first, so the window behind the box shows the state that led to the message.
    renderShown();
    return screenWindow();
}

} // namespace quillet
