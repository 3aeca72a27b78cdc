#pragma once

#include "desktop/FormBuilder.h"
#include "desktop/FormEvents.h"

#include <QMainWindow>
#include <QPointer>

namespace quillet {

// The window of one screen, built from its controls by their layout roles and
// rendered from the screen's model after every event.
class FormWindow : public QMainWindow {
public:
    FormWindow(Form& form, FormEvents& events);

    Form& form() const { return m_form; }
    // Captions, texts, the progress bar, the slider and the focused control, as the model has them.
    void render();
    QWidget* widgetOf(const Control& control) const;
    // Sizes the window to show all of its controls at their natural width, no
    // larger than the available area given and no wider than the widest given
    // (a frame included); what does not fit then scrolls. The size comes out whole.
    void fitInto(const QRect& available, int widest);
    // The narrowest width that still reads well, for a window made to fit beside another.
    int readableWidth() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form& m_form;
    FormEvents& m_events;
    // While the window copies the screen's state into its widgets.
    bool m_rendering = false;
    BuiltForm m_built;
    // The control that the focus was last moved to and the program did not let have it.
    QPointer<QWidget> m_refusedFocus;
};

} // namespace quillet
