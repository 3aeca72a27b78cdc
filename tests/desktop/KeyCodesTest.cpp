/*
 * Tests virtualKeyCode and insertedCharacter. virtualKeyCode maps a Qt key, its modifiers and its
 * text to a key code, or to nothing. insertedCharacter gives the text a key press puts into a
 * field. The code table covers control keys, letters, digits, keypad keys, punctuation whose Qt
 * values equal other keys' codes, and a letter of another layout. sameCodesAsTheScriptedDriver
 * then checks every printable ASCII character against script::keyStrokeOfWord, so the desktop and
 * scripted paths give the same code.
 */
#include "desktop/KeyCodes.h"
#include "script/KeyStrokes.h"

#include <QtTest>

using quillet::virtualKeyCode;

class KeyCodesTest : public QObject {
    Q_OBJECT

private slots:
    void codeOfEachKind_data();
    void codeOfEachKind();
    void keysWithoutCodeAreNotPassedOn();
    void insertedCharacter_data();
    void insertedCharacter();
    void sameCodesAsTheScriptedDriver();
};

void KeyCodesTest::codeOfEachKind_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    // Modifiers change the code: Key_Period gives 190 but 110 with KeypadModifier, and Key_Plus
    // gives 187 but 107.
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << shift << "" << 16;
    QTest::newRow("Control") << int(Qt::Key_Control) << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
                             << 17;
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << "" << 20;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << 37;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << 38;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << "" << 39;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << 40;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "" << 46;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << 13;
    // Return and keypad Enter both give 13, so either Enter key counts as the same key.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << 13;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << 36;
    QTest::newRow("End") << int(Qt::Key_End) << none << "" << 35;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << 112;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << "" << 123;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << " " << 32;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 9;
    // A letter gets the code of Qt's value for its capital, whatever the case: a gives 65 and
    // Shift+z gives 90.
    QTest::newRow("a") << int(Qt::Key_A) << none << "a" << 65;
    QTest::newRow("Shift+z") << int(Qt::Key_Z) << shift << "Z" << 90;
    QTest::newRow("0") << int(Qt::Key_0) << none << "0" << 48;
    QTest::newRow("9") << int(Qt::Key_9) << none << "9" << 57;
    // A keypad digit has a code of its own: 7 with KeypadModifier gives 103, outside the 48 to 57
    // of the top-row digits.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << "7" << 103;
    // Qt's key values that coincide with other keys' codes.
    QTest::newRow("period, not Delete") << int(Qt::Key_Period) << none << "." << 190;
    // A shifted symbol takes the code of the key it is typed on: ( gives 57, the same as 9, and )
    // gives 48, the same as 0.
    QTest::newRow("percent, not Left") << int(Qt::Key_Percent) << shift << "%" << 53;
    QTest::newRow("ampersand, not Up") << int(Qt::Key_Ampersand) << shift << "&" << 55;
    QTest::newRow("apostrophe, not Right") << int(Qt::Key_Apostrophe) << none << "'" << 222;
    QTest::newRow("left parenthesis, not Down") << int(Qt::Key_ParenLeft) << shift << "(" << 57;
    QTest::newRow("dollar, not Home") << int(Qt::Key_Dollar) << shift << "$" << 52;
    QTest::newRow("hash, not End") << int(Qt::Key_NumberSign) << shift << "#" << 51;
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << 188;
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << 189;
    // Minus and underscore share 189, just as apostrophe and quote share 222.
    QTest::newRow("underscore") << int(Qt::Key_Underscore) << shift << "_" << 189;
    QTest::newRow("exclamation") << int(Qt::Key_Exclam) << shift << "!" << 49;
    QTest::newRow("right parenthesis") << int(Qt::Key_ParenRight) << shift << ")" << 48;
    QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << none << ";" << 186;
    QTest::newRow("plus") << int(Qt::Key_Plus) << shift << "+" << 187;
    QTest::newRow("slash") << int(Qt::Key_Slash) << none << "/" << 191;
    QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << shift << "~" << 192;
    QTest::newRow("brace") << int(Qt::Key_BraceLeft) << shift << "{" << 219;
    QTest::newRow("backslash") << int(Qt::Key_Backslash) << none << "\\" << 220;
    QTest::newRow("quote") << int(Qt::Key_QuoteDbl) << shift << "\"" << 222;
    QTest::newRow("keypad period") << int(Qt::Key_Period) << keypad << "." << 110;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << "+" << 107;
    // A letter that a US keyboard lacks still gets a code, 231, rather than nothing.
    QTest::newRow("letter of another layout") << int(Qt::Key_Eacute) << none << "é" << 231;
}

void KeyCodesTest::codeOfEachKind() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(virtualKeyCode(key, modifiers, text), std::optional<int>(code));
}

void KeyCodesTest::keysWithoutCodeAreNotPassedOn() {
    // Neither a dead key nor an unknown key may yield a code, even with empty text.
    QCOMPARE(virtualKeyCode(Qt::Key_Dead_Acute, {}, QString()), std::nullopt);
    QCOMPARE(virtualKeyCode(Qt::Key_unknown, {}, QString()), std::nullopt);
}

void KeyCodesTest::insertedCharacter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inserted");

    // The last column is what the field should gain. Plain or Shift-only printable text goes in.
    // Return, Home, Ctrl+V and Alt+A insert nothing, even where Qt reports text for them.
    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << "a"
                            << "a";
    QTest::newRow("capital") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
                             << "A";
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << " "
                           << " ";
    QTest::newRow("accented") << int(Qt::Key_Eacute) << Qt::KeyboardModifiers() << "é"
                              << "é";
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "\r"
                            << "";
    QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << ""
                          << "";
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x16"
                            << "";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "a"
                           << "";
}

void KeyCodesTest::insertedCharacter() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, inserted);
    // A real QKeyEvent is built because insertedCharacter reads the key, modifiers and text from
    // the event itself.
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCOMPARE(QString::fromStdString(quillet::insertedCharacter(event)), inserted);
}

QTEST_MAIN(KeyCodesTest)
// Both programs must time and refuse the same keys: every character a US
// keyboard types, and one it does not, gets the same code from the desktop
// program's key events as from the scripted driver's `key` lines.
void KeyCodesTest::sameCodesAsTheScriptedDriver() {
    // The loop starts just after space, whose word Space is checked after it, and ends at tilde,
    // the last printable ASCII character.
    for (char c = ' ' + 1; c <= '~'; ++c) {
        const std::string word(1, c);
        // Qt reports a letter key by its capital whatever the case; every other key by its character.
        const int qtKey = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
        // Shift is set for every character a US keyboard types with Shift: all but lower-case
        // letters, digits and the eleven unshifted marks listed. So A and ! are shifted, while a,
        // 5 and / are not.
        const bool shifted = !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') &&
                             std::string_view("-=[]\\;',./`").find(c) == std::string_view::npos;
        const auto desktop = virtualKeyCode(qtKey, shifted ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        const auto script = quillet::script::keyStrokeOfWord(word);
        // Both sides must yield a code, and the one-character word names any character that fails.
        QVERIFY2(desktop && script, word.c_str());
        QCOMPARE(*desktop, script->keyCode);
    }
    const auto space = virtualKeyCode(Qt::Key_Space, Qt::NoModifier, " ");
    QVERIFY(space);
    QCOMPARE(*space, quillet::script::keyStrokeOfWord("Space")->keyCode);
    // The accented letter of Key_Eacute, given as the same UTF-8 bytes on both sides, must agree
    // as well.
    const auto eacute = virtualKeyCode(Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QVERIFY(eacute);
    QCOMPARE(*eacute, quillet::script::keyStrokeOfWord("\xC3\xA9")->keyCode);
}

#include "KeyCodesTest.moc"
