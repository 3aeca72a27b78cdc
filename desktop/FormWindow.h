#pragma once

#include "desktop/FormEvents.h"

#include <QMainWindow>

#include <vector>

class QLabel;
class QScrollArea;

namespace quillet {

// The window of one screen, built from its controls top to bottom and rendered
// from the screen's model after every event.
class FormWindow : public QMainWindow {
public:
    FormWindow(Form& form, FormEvents& events);

    Form& form() const { return m_form; }
    // Captions, texts, the progress bar, the slider and the focused control, as the model has them.
    void render();
    QWidget* widgetOf(const Control& control) const;
    // Sizes the window to show all of its controls at their natural width, no
    // larger than the available area given (a frame included); what does not fit
    // then scrolls.
    void fitInto(const QRect& available);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ControlWidget {
        Control* control;
        QWidget* widget;
        // What the view shows beside the control: the slider's level, the progress bar's count.
        QLabel* companion = nullptr;
    };

    void buildMenu();
    void buildControls();
    QWidget* createWidget(Control& control, bool centred);
    QLabel* addCompanion(const Control& control);
    void renderControl(const ControlWidget& entry);

    Form& m_form;
    FormEvents& m_events;
    std::vector<ControlWidget> m_widgets;
    QScrollArea* m_scrollArea = nullptr;
    bool m_rendering = false;
};

} // namespace quillet
