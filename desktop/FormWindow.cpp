#include "desktop/FormWindow.h"

#include "desktop/FormRenderer.h"
#include "desktop/WindowPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace quillet {

namespace {

// Wide enough for the longest instruction on two lines, in text widths so that it scales with the font.
constexpr int naturalWidthInCharacters = 64;
// The narrowest a window is made to fit beside another one.
constexpr int readableWidthInCharacters = 30;

} // namespace

FormWindow::FormWindow(Form& form, FormEvents& events) : m_form(form), m_events(events) {
    setObjectName(QString::fromStdString(form.name()));
    m_built = buildForm(*this, form, events, m_rendering);
    // The window follows where the focus goes, to tell the program (see eventFilter).
    for (const ControlWidget& entry : m_built.controls) {
        if (entry.control->takesFocus())
            entry.widget->installEventFilter(this);
    }
    render();
}

void FormWindow::fitInto(const QRect& available, int widest) {
    // The native window exists from here on, so that its frame is known where the platform knows it.
    winId();
    QWidget* content = m_built.scrollArea->widget();
    if (content->layout() != nullptr)
        content->layout()->activate();
    const QSize frameExtra = frameGeometry().size() - size();
    const int maximumWidth = std::min(available.width(), widest) - frameExtra.width();
    const int maximumHeight = available.height() - frameExtra.height();
    const int menuHeight = menuWidget() != nullptr ? menuWidget()->sizeHint().height() : 0;
    const qreal ratio = devicePixelRatioF();

    const int natural = content->fontMetrics().averageCharWidth() * naturalWidthInCharacters;
    int width = wholeLength(std::min(std::max(natural, content->minimumSizeHint().width()), maximumWidth),
                            ratio, maximumWidth);
    const int contentHeight = content->heightForWidth(width);
    int height = menuHeight + (contentHeight > 0 ? contentHeight : content->sizeHint().height());
    if (height > maximumHeight) {
        height = maximumHeight;
        width = std::min(width + m_built.scrollArea->verticalScrollBar()->sizeHint().width(), maximumWidth);
    }
    resize(wholeSize(QSize(width, height), ratio, QSize(maximumWidth, maximumHeight)));
}

int FormWindow::readableWidth() const {
    return m_built.scrollArea->widget()->fontMetrics().averageCharWidth() * readableWidthInCharacters;
}

QWidget* FormWindow::widgetOf(const Control& control) const {
    const auto found = std::find_if(m_built.controls.begin(), m_built.controls.end(),
                                    [&](const ControlWidget& entry) { return entry.control == &control; });
    return found == m_built.controls.end() ? nullptr : found->widget;
}

void FormWindow::render() {
    m_rendering = true;
    renderForm(*this, m_form, m_built);
    m_rendering = false;
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The program decides what closing a screen through its frame does.
    event->ignore();
    m_events.close(m_form);
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    Button* cancel = m_form.cancelButton();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancel != nullptr) {
        event->accept();
        m_events.click(m_form, *cancel);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    // The focus ring shows from the start, not only after the first Tab.
    setAttribute(Qt::WA_KeyboardFocusChange);
    QMainWindow::showEvent(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn && !m_rendering) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A window that becomes active again gives back the focus it had; nothing moved.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const auto found =
                std::find_if(m_built.controls.begin(), m_built.controls.end(),
                             [&](const ControlWidget& entry) { return entry.widget == watched; });
            if (found != m_built.controls.end()) {
                m_events.focus(m_form, *found->control);
                m_refusedFocus = m_form.focused() != found->control ? found->widget : nullptr;
            }
        }
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // The press that tried to move the focus to a control which the program refused
        // it (a field keeps it while its value is put back) does not act on the control.
        if (watched == m_refusedFocus) {
            m_refusedFocus = nullptr;
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace quillet
