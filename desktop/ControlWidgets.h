#pragma once

#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace quillet {

// A text field whose text comes only from typed keys: each key press goes to the
// handler (which passes it to the program) and never edits the field itself.
// Paste, drag and drop, middle-click selection and input-method text would bypass
// the key timing, so the field refuses them.
class TypedField : public QLineEdit {
public:
    using KeyHandler = std::function<void(const QKeyEvent&)>;

    explicit TypedField(KeyHandler onKeyPress, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    KeyHandler m_onKeyPress;
};

// A command button that Return and Enter press, as on the platform's forms, with
// room around its caption that grows with the font.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace quillet
