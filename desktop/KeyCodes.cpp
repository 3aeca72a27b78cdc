#include "desktop/KeyCodes.h"

#include "core/base/KeyCodes.h"

#include <unordered_map>

namespace quillet {

namespace {

// Keys that type no character, by the core's names. Qt's key values are not
// virtual-key codes (Qt::Key_Period is 46, the code of Delete), so no key value
// is passed on as it is.
const std::unordered_map<int, int>& namedKeys() {
    static const std::unordered_map<int, int> table{
        {Qt::Key_Backspace, key::Backspace},
        {Qt::Key_Tab, key::Tab},
        {Qt::Key_Backtab, key::Tab},
        {Qt::Key_Clear, key::Clear},
        {Qt::Key_Return, key::Enter},
        {Qt::Key_Enter, key::Enter},
        {Qt::Key_Shift, key::Shift},
        {Qt::Key_Control, key::Control},
        {Qt::Key_Alt, key::Alt},
        {Qt::Key_AltGr, key::Alt},
        {Qt::Key_Pause, key::Pause},
        {Qt::Key_CapsLock, key::CapsLock},
        {Qt::Key_Escape, key::Escape},
        {Qt::Key_PageUp, key::PageUp},
        {Qt::Key_PageDown, key::PageDown},
        {Qt::Key_End, key::End},
        {Qt::Key_Home, key::Home},
        {Qt::Key_Left, key::Left},
        {Qt::Key_Up, key::Up},
        {Qt::Key_Right, key::Right},
        {Qt::Key_Down, key::Down},
        {Qt::Key_Print, key::PrintScreen},
        {Qt::Key_Insert, key::Insert},
        {Qt::Key_Delete, key::Delete},
        {Qt::Key_Help, key::Help},
        {Qt::Key_Meta, key::LeftWindows},
        {Qt::Key_Super_L, key::LeftWindows},
        {Qt::Key_Super_R, key::RightWindows},
        {Qt::Key_Menu, key::Applications},
        {Qt::Key_NumLock, key::NumLock},
        {Qt::Key_ScrollLock, key::ScrollLock},
        {Qt::Key_VolumeMute, key::VolumeMute},
        {Qt::Key_VolumeDown, key::VolumeDown},
        {Qt::Key_VolumeUp, key::VolumeUp},
        {Qt::Key_MediaNext, key::MediaNext},
        {Qt::Key_MediaPrevious, key::MediaPrevious},
        {Qt::Key_MediaStop, key::MediaStop},
        {Qt::Key_MediaTogglePlayPause, key::MediaPlayPause},
        {Qt::Key_MediaPlay, key::MediaPlayPause},
    };
    return table;
}

// Keys of the numeric keypad that have codes of their own.
const std::unordered_map<int, int>& keypadKeys() {
    static const std::unordered_map<int, int> table{
        {Qt::Key_Asterisk, key::KeypadMultiply}, {Qt::Key_Plus, key::KeypadAdd},
        {Qt::Key_Minus, key::KeypadSubtract},    {Qt::Key_Period, key::KeypadDecimal},
        {Qt::Key_Comma, key::KeypadDecimal},     {Qt::Key_Slash, key::KeypadDivide},
    };
    return table;
}

std::optional<int> lookUp(const std::unordered_map<int, int>& table, int qtKey) {
    const auto found = table.find(qtKey);
    if (found == table.end())
        return std::nullopt;
    return found->second;
}

} // namespace

std::optional<int> virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return key::Keypad0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return key::F1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        if (const auto code = lookUp(keypadKeys(), qtKey))
            return code;
    }
    // The keys of printable ASCII characters have Qt key values equal to the
    // character's code (capitals for letters): the core's US keyboard table names them.
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde)
        return usKeyboardCode(static_cast<char>(qtKey));
    if (const auto code = lookUp(namedKeys(), qtKey))
        return code;
    // Letters of other alphabets and layouts still reach the field as characters.
    if (!text.isEmpty() && text.front().isPrint())
        return key::InjectedCharacter;
    return std::nullopt;
}

std::optional<int> virtualKeyCode(const QKeyEvent& event) {
    return virtualKeyCode(event.key(), event.modifiers(), event.text());
}

std::string insertedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = event.text();
    for (const QChar character : text) {
        if (!character.isPrint())
            return {};
    }
    return text.toStdString();
}

} // namespace quillet
