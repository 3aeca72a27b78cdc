#pragma once

#include "desktop/FormEvents.h"

#include <QMainWindow>

#include <vector>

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

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ControlWidget {
        Control* control;
        QWidget* widget;
    };

    void buildMenu();
    void buildControls();
    QWidget* createWidget(Control& control, bool centred);
    void renderControl(const Control& control, QWidget& widget);

    Form& m_form;
    FormEvents& m_events;
    std::vector<ControlWidget> m_widgets;
    bool m_rendering = false;
};

} // namespace quillet
