#pragma once

#include "desktop/FormEvents.h"

#include <QString>

#include <vector>

class QLabel;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace quillet {

// A control's widget, and what the window shows beside it: the slider's level,
// the progress bar's count.
struct ControlWidget {
    Control* control;
    QWidget* widget;
    QLabel* companion = nullptr;
};

// What the window of a screen is built of.
struct BuiltForm {
    // One for each control, in the screen's order.
    std::vector<ControlWidget> controls;
    // Holds the controls. Its scroll bars appear only where the monitor cannot
    // hold the window at the size the controls need.
    QScrollArea* scrollArea = nullptr;
    // The letters of the menu bar's mnemonics, which the buttons leave to it.
    QString menuLetters;
};

// Builds the window of a screen: its menu, a widget for each control laid out by
// the control's layout role, the labels that name controls, and the tab order.
// What the person at the widgets does goes to the events. A field, the slider and
// a check box tell of what the window sets in them as of an edit: while
// `rendering` is true, that is not passed on.
BuiltForm buildForm(QMainWindow& window, Form& form, FormEvents& events, const bool& rendering);

} // namespace quillet
