#pragma once

#include "core/capture/TimingTable.h"

#include <cstdint>
#include <optional>

namespace quillet {

enum class KeyOutcome {
    NotCounted,     // Shift, Ctrl or Caps Lock: neither counted nor timed
    Character,      // counted (and timed while recording)
    Enter,          // the word is closed; the focus moves on
    RefusedLength,  // the word already holds 16 keys
    RefusedArrow,   // an arrow key
    RefusedEditing, // Backspace or Delete
};

enum class CloseOutcome { NothingOpen, Closed, RefusedLength };

// Seconds between two counter readings, exactly rounded to 0.0001 s (a half to even).
double roundedSeconds(std::int64_t counts, std::int64_t frequency);
// Seconds between two counter readings, unrounded.
double exactSeconds(std::int64_t counts, std::int64_t frequency);

// The timing of the word being typed in one entry field.
class KeyCapture {
public:
    // The key count at which a word is refused: a word of as many keys as the
    // timing table has columns leaves no column for its word time.
    static constexpr int maximumKeys = TimingTable::columns;

    // One key-down read at counter reading now; recordRow is the timing-table row
    // of the entry when recording is on.
    KeyOutcome keyDown(int keyCode, std::int64_t now, std::optional<int> recordRow, std::int64_t frequency);
    // Closes the open word when the focus moves on to the next control.
    CloseOutcome closeWord(std::optional<int> recordRow, std::int64_t frequency);
    // Forgets the open word (a refusal, Ignore Entry, Exit).
    void reset() { m_keyCount = 0; }

    std::int16_t keyCount() const { return m_keyCount; }
    TimingTable& table() { return m_table; }
    const TimingTable& table() const { return m_table; }

private:
    TimingTable m_table;
    std::int16_t m_keyCount = 0;
    std::int64_t m_firstKeyTime = 0;
    std::int64_t m_lastKeyTime = 0;
};

} // namespace quillet
