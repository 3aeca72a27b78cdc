/*
 * Checks the cell cipher, which shifts each byte by the matching key-phrase character modulo 255.
 * Also checks which names the users file can hold, and the Windows-1252 mapping to and from UTF-8.
 */
#include "core/store/CellCipher.h"
#include "core/store/Windows1252.h"

#include <gtest/gtest.h>

using namespace quillet;

TEST(CellCipher, ShiftsEachCharacterByTheKeyPhraseModulo255) {
    // 'A' (65) + 'J' (74) = 139; 'z' (122) + 'b' (98) = 220; 0xFF + 'j' (106) = 361 -> 106.
    EXPECT_EQ(encipherBytes("Az\xFF"), std::string("\x8B\xDC\x6A"));
    EXPECT_EQ(decipherBytes("\x8B\xDC"), "Az");
    // Code 255 is 0 modulo 255, so enciphering and then deciphering it gives a zero byte.
    EXPECT_EQ(decipherBytes(encipherBytes("\xFF")), std::string(1, '\0'));
}

TEST(CellCipher, RoundTripsEveryCodeButTheLast) {
    // Each code stops short of 255 and is tried at each key-phrase position, since each position
    // shifts by a different key character.
    for (int code = 0; code < 255; ++code) {
        for (std::size_t position = 0; position < keyPhraseLength; ++position) {
            std::string text(position + 1, 'a');
            text[position] = static_cast<char>(code);
            ASSERT_EQ(decipherBytes(encipherBytes(text)), text) << code << " at " << position;
        }
    }
}

TEST(CellCipher, TellsWhichNamesTheUsersFileCannotKeep) {
    const std::pair<const char*, StorableText> cases[] = {
        {"Ann", StorableText::Yes},
        {"O'Brien-Smith", StorableText::Yes},
        {"Zoë", StorableText::Yes},
        {"ÿes", StorableText::BadCharacter},                     // code 255 comes back as 0
        {"日本", StorableText::BadCharacter},                    // not in the single-byte set
        {"\xD8\xD8", StorableText::BadCharacter},                // not UTF-8 at all
        {"abcdefghijklmnopqrstuvwxyzab", StorableText::TooLong}, // 28 characters
    };
    // Names are refused for a code that does not round-trip, a character outside the single-byte
    // set, bytes that are not UTF-8, or too great a length.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(storableInUsersFile(text), expected) << text;
    // A character whose enciphered code is a quote (34): 34 + 255 - 'J' (74) = 215, the character ×.
    EXPECT_EQ(storableInUsersFile("×a"), StorableText::BadCharacter);
    // Check of that sum: 215 + 74 = 289, and 289 - 255 = 34.
    EXPECT_EQ(encipherBytes("\xD7"), "\"");
}

TEST(Windows1252, MapsTheHighRangeBothWays) {
    EXPECT_EQ(toWindows1252("€Zoë"), std::string("\x80Zo\xEB"));
    // Byte 0x81 comes back as U+0081 (C2 81), which toWindows1252 maps back to 0x81.
    EXPECT_EQ(fromWindows1252("\x80Zo\xEB\x81"), "€Zoë\xC2\x81");
    EXPECT_EQ(toWindows1252("\xC2\x81"), std::string("\x81"));
    EXPECT_EQ(toWindows1252("日"), std::nullopt);
    // Every byte from 0 to 255 round-trips through UTF-8.
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(toWindows1252(fromWindows1252(byte)), byte) << code;
    }
}
