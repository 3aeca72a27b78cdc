#include "core/base/Form.h"

#include "core/base/KeyCodes.h"

#include <algorithm>

namespace quillet {

Form::Form(FormId id, std::string name, std::string caption, ScreenHost& host)
    : m_id(id), m_name(std::move(name)), m_caption(std::move(caption)), m_host(host) {}

Control* Form::find(const std::string& name) const {
    const auto found = std::find_if(m_controls.begin(), m_controls.end(),
                                    [&](const Control* control) { return control->name() == name; });
    return found == m_controls.end() ? nullptr : *found;
}

void Form::loadIfNeeded() {
    if (m_loaded)
        return;
    m_loaded = true;
    load();
}

void Form::show() {
    loadIfNeeded();
    m_visible = true;
    // A form shown without a focused control gives the focus to the first one in tab order.
    if (m_focused == nullptr) {
        const auto first = std::find_if(m_controls.begin(), m_controls.end(),
                                        [](const Control* c) { return c->takesFocus(); });
        if (first != m_controls.end())
            setFocus(**first);
    }
    m_host.shown(*this);
}

void Form::hide() {
    if (!m_visible)
        return;
    m_visible = false;
    m_host.hidden(*this);
}

void Form::unload() {
    m_visible = false;
    m_loaded = false;
    m_focused = nullptr;
    m_host.unloaded(*this);
}

void Form::setFocus(Control& control) {
    if (m_focused == &control)
        return;
    Control* previous = m_focused;
    m_focused = &control;
    if (previous != nullptr)
        onLostFocus(*previous);
    // LostFocus may have kept the focus where it was.
    if (m_focused == &control)
        onGotFocus(control);
}

void Form::focusNext() {
    std::vector<Control*> order;
    std::copy_if(m_controls.begin(), m_controls.end(), std::back_inserter(order),
                 [](const Control* c) { return c->takesFocus(); });
    if (order.empty())
        return;
    const auto current = std::find(order.begin(), order.end(), m_focused);
    const auto next = (current == order.end() || current + 1 == order.end()) ? order.begin() : current + 1;
    setFocus(**next);
}

void Form::setText(TextBox& box, std::string text) {
    if (box.m_text == text)
        return;
    box.m_text = std::move(text);
    onChange(box);
}

bool Form::onKeyDown(TextBox& box, int keyCode) {
    // A field without a key-down handler of its own: Backspace takes back the last character.
    if (keyCode == key::Backspace && !box.text().empty()) {
        std::string text = box.text();
        std::size_t end = text.size();
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
        text.resize(end);
        setText(box, std::move(text));
    }
    return true;
}

void Form::keyDown(TextBox& box, int keyCode, const std::string& character) {
    setFocus(box);
    // A field that could not take the focus does not get the key either.
    if (m_focused != &box)
        return;
    if (keyCode == key::Tab) {
        focusNext();
        return;
    }
    if (onKeyDown(box, keyCode) && !character.empty())
        setText(box, box.text() + character);
}

void Form::clickWithFocus(Button& button) {
    setFocus(button);
    // Where the focus stayed in a field that refused its value, the click does not happen.
    if (m_focused == &button)
        click(button);
}

void Form::clickWithFocus(CheckBox& box) {
    setFocus(box);
    setChecked(box, !box.checked());
}

void Form::setChecked(CheckBox& box, bool checked) {
    if (box.m_checked == checked)
        return;
    box.m_checked = checked;
    onClick(box);
}

} // namespace quillet
