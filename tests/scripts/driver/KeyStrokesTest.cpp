/*
 * Checks how script words and texts become key strokes. Each printable ASCII character gets the
 * code of the key that types it on a US keyboard, shifted or not, and carries itself as text. A
 * named key gets its code and no text, except Space. A character no such key makes gets
 * key::InjectedCharacter. Other words, and texts with control characters or badly formed UTF-8,
 * give nothing.
 */
#include "script/KeyStrokes.h"
#include "core/base/KeyCodes.h"

#include <gtest/gtest.h>

using namespace quillet::script;

// Upper and lower case share a key, as does each digit with the symbol above it and each pair of
// punctuation marks.
TEST(KeyStrokes, TypesEachCharacterWithItsKeyOnAUsKeyboard) {
    const std::pair<const char*, int> cases[] = {
        {"a", 65},
        {"A", 65},
        {"z", 90},
        {"Z", 90},
        {"0", 48},
        {"9", 57},
        {")", 48},
        {"!", 49},
        {"@", 50},
        {"#", 51},
        {"$", 52},
        {"%", 53},
        {"^", 54},
        {"&", 55},
        {"*", 56},
        {"(", 57},
        {"-", 189},
        {"_", 189},
        {"=", 187},
        {"+", 187},
        {"[", 219},
        {"{", 219},
        {"]", 221},
        {"}", 221},
        {"\\", 220},
        {"|", 220},
        {";", 186},
        {":", 186},
        {"'", 222},
        {"\"", 222},
        {",", 188},
        {"<", 188},
        {".", 190},
        {">", 190},
        {"/", 191},
        {"?", 191},
        {"`", 192},
        {"~", 192},
        // No key of a US keyboard makes these: they arrive as injected text.
        {"\xC3\xA9", quillet::key::InjectedCharacter},
        {"\xE2\x82\xAC", quillet::key::InjectedCharacter},
        {"\xF0\x9F\x98\x80", quillet::key::InjectedCharacter},
    };
    for (const auto& [character, keyCode] : cases)
        EXPECT_EQ(keyStrokeOfWord(character), (KeyStroke{keyCode, character})) << character;
}

// Names match only this exact spelling. Space is the one named key that also types its character.
TEST(KeyStrokes, NamedKeysPutNoCharacterExceptSpace) {
    const std::pair<const char*, int> cases[] = {
        {"Enter", 13}, {"Tab", 9},    {"Shift", 16}, {"Ctrl", 17},     {"CapsLock", 20}, {"Left", 37},
        {"Up", 38},    {"Right", 39}, {"Down", 40},  {"Backspace", 8}, {"Delete", 46},   {"Home", 36},
        {"End", 35},   {"Esc", 27},   {"F1", 112},   {"F9", 120},      {"F12", 123},
    };
    for (const auto& [name, keyCode] : cases)
        EXPECT_EQ(keyStrokeOfWord(name), (KeyStroke{keyCode, ""})) << name;
    EXPECT_EQ(keyStrokeOfWord("Space"), (KeyStroke{32, " "}));
}

// Refused: an empty word, a blank, a name in the wrong case, two characters, function keys outside
// F1 to F12, control characters, a lone first byte of a longer character, and a whole character
// followed by more.
TEST(KeyStrokes, RefusesWordsThatAreNeitherAKeyNameNorOneCharacter) {
    for (const char* word :
         {"", " ", "enter", "ENTER", "ab", "F13", "F0", "\t", "\x7F", "\x01", "\xC3", "\xC3\xA9x"})
        EXPECT_EQ(keyStrokeOfWord(word), std::nullopt) << word;
}

// A text is typed one character at a time, and a character of several bytes stays whole. An empty
// text gives an empty list, not a refusal.
TEST(KeyStrokes, TypesATextOneCharacterAtATime) {
    const std::vector<KeyStroke> expected{
        {90, "Z"}, {79, "o"}, {quillet::key::InjectedCharacter, "\xC3\xAB"}, {32, " "}, {49, "1"}};
    EXPECT_EQ(keyStrokesOfText("Zo\xC3\xAB 1"), expected);
    EXPECT_EQ(keyStrokesOfText(""), std::vector<KeyStroke>{});
    // A key name inside a text is just its letters.
    EXPECT_EQ(keyStrokesOfText("Up"), (std::vector<KeyStroke>{{85, "U"}, {80, "p"}}));
}

// The whole text is refused, not cut short, when any part is a control character or bytes that are
// not well-formed UTF-8, including a character cut off at the end.
TEST(KeyStrokes, RefusesTextsWithControlCharactersOrBrokenUtf8) {
    for (const char* text : {"a\tb", "a\rb", "\xFF", "\xC0\xAF", "\xED\xA0\x80", "ab\xE2\x82"})
        EXPECT_EQ(keyStrokesOfText(text), std::nullopt) << text;
}
