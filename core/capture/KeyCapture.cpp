/*
 * Times the word open in one entry field. keyDown counts each key and, while a record row is
 * given, stores in that timing-table row the interval since the previous key. Enter or closeWord
 * then stores the word time in the column after the last interval and the key count in column 0:
 * Enter rounds the word time to 0.0001 s, while closeWord leaves it unrounded. Every refusal, and
 * every close, calls reset, so the next key starts a new word.
 */
#include "core/capture/KeyCapture.h"

#include "core/base/KeyCodes.h"

namespace quillet {

double roundedSeconds(std::int64_t counts, std::int64_t frequency) {
    // A counter that cannot tell time records 0 rather than dividing by zero.
    if (frequency <= 0)
        return 0.0;
    // Whole units of 0.0001 s in exact integer arithmetic: whole seconds and the
    // remainder apart, so that the product cannot overflow.
    std::int64_t seconds = counts / frequency;
    std::int64_t rest = counts % frequency;
    // Integer division truncates toward zero, so a negative count leaves a negative remainder;
    // borrowing one second brings rest back into 0..frequency-1.
    if (rest < 0) {
        rest += frequency;
        --seconds;
    }
    // With frequency 10,000,000 and counts 12,345,678: seconds 1, rest 2,345,678, units 12,345,
    // leftover 6,780,000, twice that above the frequency, so 1.2346 s.
    std::int64_t units = seconds * 10000 + rest * 10000 / frequency;
    const std::int64_t twiceRemainder = rest * 10000 % frequency * 2;
    if (twiceRemainder > frequency || (twiceRemainder == frequency && units % 2 != 0))
        ++units;
    return static_cast<double>(units) / 10000.0;
}

double exactSeconds(std::int64_t counts, std::int64_t frequency) {
    if (frequency <= 0)
        return 0.0;
    return static_cast<double>(counts) / static_cast<double>(frequency);
}

KeyOutcome KeyCapture::keyDown(int keyCode, std::int64_t now, std::optional<int> recordRow,
                               std::int64_t frequency) {
    if (keyCode == key::Shift || keyCode == key::Control || keyCode == key::CapsLock)
        return KeyOutcome::NotCounted;
    // The length check comes first, so once maximumKeys keys are counted, any counted key, Enter
    // included, is refused and the word dropped.
    if (m_keyCount >= maximumKeys) {
        reset();
        return KeyOutcome::RefusedLength;
    }
    if (keyCode >= key::Left && keyCode <= key::Down) {
        reset();
        return KeyOutcome::RefusedArrow;
    }
    if (keyCode == key::Backspace || keyCode == key::Delete) {
        reset();
        return KeyOutcome::RefusedEditing;
    }
    if (keyCode == key::Enter) {
        if (recordRow) {
            // The key count is also the column after the last interval: with three keys, the
            // intervals sit in columns 1 and 2 and the word time in column 3.
            m_table.at(*recordRow, m_keyCount) = roundedSeconds(m_lastKeyTime - m_firstKeyTime, frequency);
            m_table.at(*recordRow, 0) = m_keyCount;
        }
        reset();
        return KeyOutcome::Enter;
    }
    if (recordRow) {
        if (m_keyCount == 0) {
            m_firstKeyTime = now;
        } else {
            m_table.at(*recordRow, m_keyCount) = roundedSeconds(now - m_lastKeyTime, frequency);
        }
        m_lastKeyTime = now;
    }
    ++m_keyCount;
    return KeyOutcome::Character;
}

CloseOutcome KeyCapture::closeWord(std::optional<int> recordRow, std::int64_t frequency) {
    if (m_keyCount == 0)
        return CloseOutcome::NothingOpen;
    // A word of 16 keys has no column for its word time.
    if (m_keyCount >= maximumKeys) {
        reset();
        return CloseOutcome::RefusedLength;
    }
    if (recordRow) {
        m_table.at(*recordRow, m_keyCount) = exactSeconds(m_lastKeyTime - m_firstKeyTime, frequency);
        m_table.at(*recordRow, 0) = m_keyCount;
    }
    reset();
    return CloseOutcome::Closed;
}

} // namespace quillet
