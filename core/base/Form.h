#pragma once

#include "core/base/Controls.h"
#include "core/base/Platform.h"

#include <string>
#include <vector>

namespace quillet {

enum class FormId { Form1, Form2, Form3, Form4, Form5, About };

// A screen: a window caption, controls in tab order, the input focus, and the
// events a view or the scripted driver forwards to it.
class Form {
public:
    Form(FormId id, std::string name, std::string caption, ScreenHost& host);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form() = default;

    FormId id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption) { m_caption = std::move(caption); }
    bool visible() const { return m_visible; }
    bool loaded() const { return m_loaded; }
    virtual bool hasMenu() const { return false; }

    // Every control, the focusable ones in tab order.
    const std::vector<Control*>& controls() const { return m_controls; }
    Control* find(const std::string& name) const;
    Control* focused() const { return m_focused; }

    // A form is loaded on its first use; its Load event runs then.
    void loadIfNeeded();
    void show();
    void hide();
    void unload();

    // Moves the input focus: LostFocus of the control that had it, then GotFocus.
    // Nothing happens when the control has the focus already.
    void setFocus(Control& control);
    // Moves the focus to the next control in tab order, as Tab does.
    void focusNext();

    // Sets a field's text; a text that differs is a change and runs the Change event.
    void setText(TextBox& box, std::string text);

    // One key-down in a field: the field takes the focus, the key-down handler sees
    // the key first, and a character it takes is then put at the end of the text.
    void keyDown(TextBox& box, int keyCode, const std::string& character);

    // A mouse click: the control takes the focus, then its Click runs (when the
    // control got the focus).
    void clickWithFocus(Button& button);
    // A click on a check box: it takes the focus and turns over.
    void clickWithFocus(CheckBox& box);
    // Sets a check box as the program does, without the focus; a change runs its Click.
    void setChecked(CheckBox& box, bool checked);

    virtual void click(Button& button) = 0;
    // Closing the window through its frame.
    virtual void close() = 0;
    virtual void menuHelp() {}
    virtual void menuAbout() {}

    // Whether the field's text comes from its timed key-downs alone. Any other
    // field is edited freely and hands over its whole new text through setText.
    virtual bool timesKeys(const TextBox&) const { return false; }
    // The button that Escape presses, if any.
    virtual Button* cancelButton() { return nullptr; }

protected:
    void add(Control& control) { m_controls.push_back(&control); }
    virtual void load() {}
    // Returns whether the key goes on to put its character into the field.
    virtual bool onKeyDown(TextBox& box, int keyCode);
    virtual void onGotFocus(Control&) {}
    virtual void onLostFocus(Control&) {}
    virtual void onChange(TextBox&) {}
    // From a LostFocus handler: the focus stays with the control that was losing it,
    // and the control that was to get it gets no GotFocus.
    void keepFocus(Control& control) { m_focused = &control; }
    virtual void onClick(CheckBox&) {}

private:
    FormId m_id;
    std::string m_name;
    std::string m_caption;
    ScreenHost& m_host;
    std::vector<Control*> m_controls;
    Control* m_focused = nullptr;
    bool m_visible = false;
    bool m_loaded = false;
};

} // namespace quillet
