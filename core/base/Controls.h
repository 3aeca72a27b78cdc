#pragma once

#include <string>

namespace quillet {

class Form;
class Label;

enum class ControlKind { Label, TextBox, Button, ProgressBar, Slider, Picture, CheckBox };

// Where a view puts a control among the others of its screen. Controls go down the
// window in the screen's order, consecutive buttons side by side in one row.
enum class LayoutRole {
    // On a line of its own.
    Plain,
    // On a line of its own, centred.
    Centred,
    // The screen's title: larger, bold and centred.
    Heading,
    // A line across the window; it shows no caption.
    Separator,
    // Beside the field it names (the field's label), in a column of such labels, so
    // that the fields of consecutive ones line up.
    FieldLabel,
    // The scale around a slider, in the run of controls with the slider: the values
    // of its ends above them, and what those ends mean below them.
    ScaleLowEndValue,
    ScaleHighEndValue,
    ScaleLowEndMeaning,
    ScaleHighEndMeaning,
};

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
    LayoutRole layoutRole() const { return m_layoutRole; }

    // What a screen reader says of the control: its caption, else the caption of
    // the label that names it, else a name of its own; and what it does, where its
    // name does not tell.
    const Label* label() const { return m_label; }
    const std::string& accessibleName() const { return m_accessibleName; }
    const std::string& accessibleDescription() const { return m_accessibleDescription; }

protected:
    void setLayoutRole(LayoutRole role) { m_layoutRole = role; }
    void setLabel(const Label& label) { m_label = &label; }
    void setAccessibleName(std::string name) { m_accessibleName = std::move(name); }
    void setAccessibleDescription(std::string description) {
        m_accessibleDescription = std::move(description);
    }

private:
    ControlKind m_kind;
    std::string m_name;
    std::string m_caption;
    std::string m_toolTip;
    LayoutRole m_layoutRole = LayoutRole::Plain;
    const Label* m_label = nullptr;
    std::string m_accessibleName;
    std::string m_accessibleDescription;
};

class Label : public Control {
public:
    explicit Label(std::string name, std::string caption = {}, LayoutRole role = LayoutRole::Plain)
        : Control(ControlKind::Label, std::move(name), std::move(caption)) {
        setLayoutRole(role);
    }
};

class Button : public Control {
public:
    Button(std::string name, std::string caption, std::string description = {})
        : Control(ControlKind::Button, std::move(name), std::move(caption)) {
        setAccessibleDescription(std::move(description));
    }
};

class Picture : public Control {
public:
    explicit Picture(std::string name, std::string accessibleName = {})
        : Control(ControlKind::Picture, std::move(name)) {
        setAccessibleName(std::move(accessibleName));
    }
};

// A text field. Its text changes only through its form, which runs the Change event.
class TextBox : public Control {
public:
    TextBox(std::string name, std::string toolTip = {}, char passwordChar = 0)
        : Control(ControlKind::TextBox, std::move(name), {}, std::move(toolTip)),
          m_passwordChar(passwordChar) {}
    // A field named by the label that stands beside it.
    TextBox(std::string name, const Label& label, std::string toolTip = {}, char passwordChar = 0)
        : TextBox(std::move(name), std::move(toolTip), passwordChar) {
        setLabel(label);
    }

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
    explicit ProgressBar(std::string name, std::string accessibleName = {})
        : Control(ControlKind::ProgressBar, std::move(name)) {
        setAccessibleName(std::move(accessibleName));
    }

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
    Slider(std::string name, const Label& label, int minimum, int maximum, std::string toolTip,
           std::string description)
        : Control(ControlKind::Slider, std::move(name), {}, std::move(toolTip)), m_minimum(minimum),
          m_maximum(maximum) {
        setLabel(label);
        setAccessibleDescription(std::move(description));
    }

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
    CheckBox(std::string name, std::string caption, std::string description = {})
        : Control(ControlKind::CheckBox, std::move(name), std::move(caption)) {
        setAccessibleDescription(std::move(description));
    }

    bool checked() const { return m_checked; }

private:
    friend class Form;
    bool m_checked = false;
};

} // namespace quillet
