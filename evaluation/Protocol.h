#pragma once

#include "core/base/Result.h"
#include "evaluation/Dataset.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::eval {

// Which typings of a subject one part of the protocol takes: a range of
// sessions and, within them, a range of repetitions, or the first or last N
// typings (N being the number of training typings, the program's Tries).
struct Selection {
    enum class Take { All, Range, First, Last };
    int firstSession = 1;
    int lastSession = 1;
    Take take = Take::All;
    int firstRepetition = 0;
    int lastRepetition = 0;
};

// SESSIONS[:REPETITIONS], SESSIONS being S or S-T and REPETITIONS R, R-Q,
// first or last; for example 1:first, 4:last, 5-8, 1:1-5.
Result<Selection> parseSelection(std::string_view text);
std::string selectionText(const Selection& selection);
// In words, for titles: "the first N typings of session 1", "sessions 5 to 8";
// `count` stands for N.
std::string selectionDescription(const Selection& selection, const std::string& count = "N");

// The typings of one subject, ordered by session and repetition, that a
// selection takes; first and last take `count` of them (fewer when there are not as many).
std::vector<const Typing*> selectTypings(const Selection& selection, std::span<const Typing> subjectTypings,
                                         int count);

// By default, a subject trains on the first N typings of session 1 (a
// registration on the first day), is tested on sessions 5 to 8 (days later), and
// every other subject tries repetitions 1 to 5 of session 1 as an impostor.
struct Protocol {
    Selection training{1, 1, Selection::Take::First};
    Selection genuine{5, 8, Selection::Take::All};
    Selection impostor{1, 1, Selection::Take::Range, 1, 5};
};

// A replay's genuine log-ins by default: every later session, 2 to 8.
inline constexpr Selection replayGenuine{2, 8, Selection::Take::All};

} // namespace quillet::eval
