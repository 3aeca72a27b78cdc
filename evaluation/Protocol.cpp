/*
 * Parses protocol selections such as "1:first" or "5-8", prints them back in the same syntax or in
 * words, and applies them to one subject's typings. parseSelection splits the text at the colon
 * and reads the session part with range. The repetition part is read either as "first" or "last"
 * or with range again. selectionText and selectionDescription switch on the same Take value, so a
 * new Take needs a case in both. selectTypings filters by session and repetition range, then trims
 * to `count` for the first/last takes.
 */
#include "evaluation/Protocol.h"

#include "core/base/NumberText.h"

#include <optional>
#include <utility>

namespace quillet::eval {

namespace {

// R or R-Q, from 1 up and in order.
std::optional<std::pair<int, int>> range(std::string_view text) {
    // With no dash, substr(0, npos) is the whole text and last is set to first, so "3" gives (3,
    // 3) and "2-5" gives (2, 5). "5-2" fails the last < first check.
    const std::size_t dash = text.find('-');
    const std::optional<int> first = parseWholeNumber(text.substr(0, dash), 1);
    const std::optional<int> last =
        dash == std::string_view::npos ? first : parseWholeNumber(text.substr(dash + 1), 1);
    if (!first || !last || *last < *first)
        return std::nullopt;
    return std::pair{*first, *last};
}

// Inverse of range: (3, 3) prints as "3" and (2, 5) as "2-5", so printed text parses back to the
// same pair.
std::string rangeText(int first, int last) {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

} // namespace

Result<Selection> parseSelection(std::string_view text) {
    const auto wrong = [&] {
        return Result<Selection>::failure(
            "\"" + std::string(text) +
            "\" is not SESSIONS[:REPETITIONS] (sessions S or S-T; repetitions R, R-Q, first or last)");
    };
    // Without a colon the whole text is the session range and take keeps its default All, so "5-8"
    // selects every typing of sessions 5 to 8.
    const std::size_t colon = text.find(':');
    const std::optional<std::pair<int, int>> sessions = range(text.substr(0, colon));
    if (!sessions)
        return wrong();
    // The two-member initialiser leaves take at All and both repetitions at 0; they are
    // overwritten only when a repetition part follows.
    Selection selection{sessions->first, sessions->second};
    if (colon == std::string_view::npos)
        return selection;
    const std::string_view repetitions = text.substr(colon + 1);
    // The words are tested before range, which would reject them as numbers.
    if (repetitions == "first") {
        selection.take = Selection::Take::First;
    } else if (repetitions == "last") {
        selection.take = Selection::Take::Last;
    } else {
        const std::optional<std::pair<int, int>> chosen = range(repetitions);
        if (!chosen)
            return wrong();
        selection.take = Selection::Take::Range;
        selection.firstRepetition = chosen->first;
        selection.lastRepetition = chosen->second;
    }
    return selection;
}

std::string selectionText(const Selection& selection) {
    std::string sessions = rangeText(selection.firstSession, selection.lastSession);
    switch (selection.take) {
    case Selection::Take::All:
        return sessions;
    case Selection::Take::Range:
        return sessions + ":" + rangeText(selection.firstRepetition, selection.lastRepetition);
    case Selection::Take::First:
        return sessions + ":first";
    case Selection::Take::Last:
        return sessions + ":last";
    }
    // Reached only for a Take value outside the four enumerators.
    return sessions;
}

std::string selectionDescription(const Selection& selection, const std::string& count) {
    const bool one = selection.firstSession == selection.lastSession;
    std::string sessions = (one ? "session " : "sessions ") + std::to_string(selection.firstSession) +
                           (one ? "" : " to " + std::to_string(selection.lastSession));
    switch (selection.take) {
    case Selection::Take::All:
        return sessions;
    case Selection::Take::Range:
        return (selection.firstRepetition == selection.lastRepetition
                    ? "repetition " + std::to_string(selection.firstRepetition)
                    : "repetitions " + std::to_string(selection.firstRepetition) + " to " +
                          std::to_string(selection.lastRepetition)) +
               " of " + sessions;
    case Selection::Take::First:
        return "the first " + count + " typings of " + sessions;
    case Selection::Take::Last:
        return "the last " + count + " typings of " + sessions;
    }
    return sessions;
}

std::vector<const Typing*> selectTypings(const Selection& selection, std::span<const Typing> subjectTypings,
                                         int count) {
    std::vector<const Typing*> selected;
    // Input order is kept, so "first" and "last" mean first and last in the order given, which the
    // header requires to be by session and repetition.
    for (const Typing& typing : subjectTypings) {
        if (typing.session < selection.firstSession || typing.session > selection.lastSession)
            continue;
        if (selection.take == Selection::Take::Range &&
            (typing.repetition < selection.firstRepetition || typing.repetition > selection.lastRepetition))
            continue;
        selected.push_back(&typing);
    }
    const auto wanted = static_cast<std::size_t>(count);
    // With Last and count 3, ten matches are cut by erasing the first seven. With fewer matches
    // than count, all of them are kept.
    if (selection.take == Selection::Take::First && selected.size() > wanted)
        selected.resize(wanted);
    if (selection.take == Selection::Take::Last && selected.size() > wanted)
        selected.erase(selected.begin(), selected.end() - static_cast<std::ptrdiff_t>(wanted));
    return selected;
}

} // namespace quillet::eval
