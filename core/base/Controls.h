#pragma once

#include <string>

namespace quillet {

class Form;

enum class ControlKind { Label, TextBox, Button, ProgressBar, Slider, Picture, CheckBox };

// Controls are plain models: a view renders them, the forms change them.
class Control {
public:
    Control(ControlKind kind, std::string name, std::string caption = {}, std::string toolTip = {})
        : m_kind(kind), m_name(std::move(name)), m_caption(std::move(caption)),
          m_toolTip(std::move(toolTip)) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string caption) { m_caption = std::move(caption); }
    const std::string& toolTip() const { return m_toolTip; }
    // Whether Tab and clicks give it the input focus.
    bool takesFocus() const {
        return m_kind == ControlKind::TextBox || m_kind == ControlKind::Button ||
               m_kind == ControlKind::Slider || m_kind == ControlKind::CheckBox;
    }

private:
    ControlKind m_kind;
    std::string m_name;
    std::string m_caption;
    std::string m_toolTip;
};

class Label : public Control {
public:
    explicit Label(std::string name, std::string caption = {})
        : Control(ControlKind::Label, std::move(name), std::move(caption)) {}
};

class Button : public Control {
public:
    Button(std::string name, std::string caption)
        : Control(ControlKind::Button, std::move(name), std::move(caption)) {}
};

class Picture : public Control {
public:
    explicit Picture(std::string name) : Control(ControlKind::Picture, std::move(name)) {}
};

// A text field. Its text changes only through its form, which runs the Change event.
class TextBox : public Control {
public:
    TextBox(std::string name, std::string toolTip = {}, char passwordChar = 0)
        : Control(ControlKind::TextBox, std::move(name), {}, std::move(toolTip)),
          m_passwordChar(passwordChar) {}

    const std::string& text() const { return m_text; }
    // The character shown in place of each typed one, or 0 to show the text.
    char passwordChar() const { return m_passwordChar; }

private:
    friend class Form;
    std::string m_text;
    char m_passwordChar;
};

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name) : Control(ControlKind::ProgressBar, std::move(name)) {}

    int value() const { return m_value; }
    int maximum() const { return m_maximum; }
    bool visible() const { return m_visible; }
    void setValue(int value) { m_value = value; }
    void setMaximum(int maximum) { m_maximum = maximum; }
    void setVisible(bool visible) { m_visible = visible; }

private:
    int m_value = 0;
    int m_maximum = 100;
    bool m_visible = false;
};

class Slider : public Control {
public:
    Slider(std::string name, int minimum, int maximum, std::string toolTip)
        : Control(ControlKind::Slider, std::move(name), {}, std::move(toolTip)), m_minimum(minimum),
          m_maximum(maximum) {}

    int position() const { return m_position; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setPosition(int position) { m_position = position; }

private:
    int m_minimum;
    int m_maximum;
    int m_position = 0;
};

// A check box with its caption beside it. It changes only through its form,
// which runs the Click event.
class CheckBox : public Control {
public:
    CheckBox(std::string name, std::string caption)
        : Control(ControlKind::CheckBox, std::move(name), std::move(caption)) {}

    bool checked() const { return m_checked; }

private:
    friend class Form;
    bool m_checked = false;
};

} // namespace quillet
