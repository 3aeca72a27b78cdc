/*
 * Reads a comma-separated file of typings into a Dataset. The first line picks the layout: either
 * the exact CMU benchmark header or the generic subject,session,rep,dd1,...,ddK header. Each later
 * non-blank line is split into cells and checked against that layout. Its subject is mapped to an
 * index in order of first appearance, session and repetition are read as whole numbers, and every
 * timing cell is parsed as a number, with the down-down intervals required to be above 0. finish
 * then sorts the typings and rejects any subject, session and repetition seen twice. readDataset
 * only loads the file into memory and hands it to parseDataset.
 */
#include "evaluation/Dataset.h"

#include "core/base/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <tuple>

namespace quillet::eval {

namespace {

// The benchmark's keys in the order typed: the password .tie5Roanl and Return.
constexpr const char* benchmarkKeys[] = {"period", "t", "i", "e", "five",  "Shift.r",
                                         "o",      "a", "n", "l", "Return"};
// Only the first 10 keys give intervals, so the benchmark word has 9, DD.period.t through DD.n.l.
constexpr int benchmarkWordKeys = 10; // Return closes the entry; it is not part of the word
constexpr int leadingCells = 3;       // subject, session, repetition

// For 11 keys this makes 3 leading cells, then H, DD and UD for each of the 10 pairs, then
// H.Return: 34 cells, 31 of them timings.
std::vector<std::string> benchmarkHeader() {
    std::vector<std::string> header{"subject", "sessionIndex", "rep"};
    const int keys = static_cast<int>(std::size(benchmarkKeys));
    for (int key = 0; key + 1 < keys; ++key) {
        const std::string pair = std::string(benchmarkKeys[key]) + "." + benchmarkKeys[key + 1];
        header.push_back(std::string("H.") + benchmarkKeys[key]);
        header.push_back("DD." + pair);
        header.push_back("UD." + pair);
    }
    header.push_back(std::string("H.") + benchmarkKeys[keys - 1]);
    return header;
}

// The cell of the down-down interval from key k to key k + 1 in a benchmark row.
std::size_t benchmarkIntervalCell(int key) {
    // The row is subject, sessionIndex, rep, H.period, DD.period.t, UD.period.t, H.t, and so on,
    // so key 0 gives cell 4 (DD.period.t) and key 1 gives cell 7 (DD.t.i).
    return static_cast<std::size_t>(leadingCells) + 1 + 3 * static_cast<std::size_t>(key);
}

// Always returns at least one cell: an empty line gives one empty cell, and a trailing comma gives
// a trailing empty cell; quotes get no special treatment.
std::vector<std::string_view> splitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t begin = 0;
    while (true) {
        const std::size_t comma = line.find(',', begin);
        cells.push_back(
            line.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin));
        if (comma == std::string_view::npos)
            return cells;
        begin = comma + 1;
    }
}

// Only spaces and tabs are removed, not other whitespace.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<double> parseSeconds(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    // from_chars accepts no leading '+'; the end check makes the whole trimmed text count, so
    // "1.2s" fails, and isfinite rejects the inf and nan it would otherwise accept.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// header holds the expected cell names, used both to check a row's cell count and to name a cell
// in messages; intervalCells holds the row indices of the down-down intervals.
struct Layout {
    DataFormat format;
    std::vector<std::string> header;
    std::vector<std::size_t> intervalCells;
};

// The generic header: subject,session,rep,dd1,...,ddK for a word of 2 to 15 keys.
std::optional<Layout> genericLayout(const std::vector<std::string_view>& cells) {
    constexpr int longestWord = 15;
    const int intervals = static_cast<int>(cells.size()) - leadingCells;
    // 1 to 14 intervals, that is words of 2 to 15 keys; a header of 3 or fewer cells fails here.
    if (intervals < 1 || intervals > longestWord - 1)
        return std::nullopt;
    Layout layout{DataFormat::Generic, {"subject", "session", "rep"}, {}};
    for (int interval = 1; interval <= intervals; ++interval) {
        layout.header.push_back("dd" + std::to_string(interval));
        layout.intervalCells.push_back(static_cast<std::size_t>(leadingCells + interval - 1));
    }
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        // Cells are compared after trimming, so "subject, session ,rep,dd1" matches with one
        // interval in cell 3.
        if (trimmed(cells[cell]) != layout.header[cell])
            return std::nullopt;
    }
    return layout;
}

std::optional<Layout> layoutOf(std::string_view headerLine) {
    const std::vector<std::string_view> cells = splitCells(headerLine);
    const std::vector<std::string> benchmark = benchmarkHeader();
    // The four-iterator form also requires equal length; cells are compared untrimmed here, so a
    // benchmark header with spaces falls through to the generic check and fails there.
    if (std::equal(cells.begin(), cells.end(), benchmark.begin(), benchmark.end())) {
        Layout layout{DataFormat::Benchmark, benchmark, {}};
        for (int key = 0; key + 1 < benchmarkWordKeys; ++key)
            layout.intervalCells.push_back(benchmarkIntervalCell(key));
        return layout;
    }
    return genericLayout(cells);
}

class Parser {
public:
    explicit Parser(const std::string& fileName) : m_fileName(fileName) {}

    std::string at(int line, const std::string& message) const {
        return m_fileName + ":" + std::to_string(line) + ": " + message;
    }

    Result<Dataset> parse(std::string_view content) {
        Dataset dataset;
        dataset.fileName = m_fileName;
        std::optional<Layout> layout;
        // std::less<> lets find take the trimmed string_view without first building a string.
        std::map<std::string, int, std::less<>> subjectIndex;
        int lineNumber = 0;
        std::size_t begin = 0;
        // A last line without a newline is still read, and a trailing newline adds no empty line
        // because begin then equals the size.
        while (begin < content.size()) {
            std::size_t end = content.find('\n', begin);
            if (end == std::string_view::npos)
                end = content.size();
            std::string_view line = content.substr(begin, end - begin);
            begin = end + 1;
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            // The first line is always the header, even if blank, so a file starting with an empty
            // line fails with the header message.
            if (!layout) {
                layout = layoutOf(line);
                if (!layout)
                    return Result<Dataset>::failure(
                        at(lineNumber, "the header is neither the CMU keystroke benchmark's "
                                       "(subject,sessionIndex,rep,H.period,DD.period.t,...) nor "
                                       "subject,session,rep,dd1,...,ddK for a word of 2 to 15 keys"));
                dataset.format = layout->format;
                dataset.intervalCount = static_cast<int>(layout->intervalCells.size());
                continue;
            }
            // Blank lines after the header, including those of only spaces or tabs, are skipped
            // and need no cells.
            if (trimmed(line).empty())
                continue;
            const std::vector<std::string_view> cells = splitCells(line);
            if (cells.size() != layout->header.size())
                return Result<Dataset>::failure(at(lineNumber, std::to_string(cells.size()) +
                                                                   " cells, but the header has " +
                                                                   std::to_string(layout->header.size())));
            Typing typing;
            typing.line = lineNumber;
            const std::string_view subject = trimmed(cells[0]);
            if (subject.empty())
                return Result<Dataset>::failure(at(lineNumber, "the subject is empty"));
            auto found = subjectIndex.find(subject);
            if (found == subjectIndex.end()) {
                // A new subject's index is the current size of subjects, so indices follow the
                // order of first appearance.
                found = subjectIndex.emplace(std::string(subject), static_cast<int>(dataset.subjects.size()))
                            .first;
                dataset.subjects.emplace_back(subject);
            }
            typing.subject = found->second;
            // Cell 1 is the session and cell 2 the repetition; a failure message names the
            // header's own cell name.
            for (auto [cell, target] : {std::pair{1, &typing.session}, std::pair{2, &typing.repetition}}) {
                const std::optional<int> number =
                    parseWholeNumber(trimmed(cells[static_cast<std::size_t>(cell)]), 1);
                if (!number)
                    return Result<Dataset>::failure(
                        at(lineNumber, layout->header[static_cast<std::size_t>(cell)] + " \"" +
                                           cellExcerpt(cells[static_cast<std::size_t>(cell)]) +
                                           "\" is not a whole number from 1 up"));
                *target = *number;
            }
            std::vector<double> numbers;
            // Every timing cell must parse, hold and up-down included, though only the intervals
            // are checked for sign, so a negative up-down is kept.
            for (std::size_t cell = leadingCells; cell < cells.size(); ++cell) {
                const std::optional<double> number = parseSeconds(cells[cell]);
                if (!number)
                    return Result<Dataset>::failure(
                        at(lineNumber,
                           layout->header[cell] + " \"" + cellExcerpt(cells[cell]) + "\" is not a number"));
                numbers.push_back(*number);
            }
            for (std::size_t cell : layout->intervalCells) {
                // numbers starts at the first timing cell, so a row index is shifted back by the 3
                // leading cells.
                const double interval = numbers[cell - leadingCells];
                if (interval <= 0)
                    return Result<Dataset>::failure(
                        at(lineNumber, layout->header[cell] + " is " + cellExcerpt(cells[cell]) +
                                           ": an interval between two key-downs must be "
                                           "longer than 0 s"));
                typing.intervals.push_back(interval);
            }
            // Only the benchmark keeps all its numbers; in a generic row they are exactly the
            // intervals already stored.
            if (layout->format == DataFormat::Benchmark)
                typing.benchmarkFeatures = std::move(numbers);
            dataset.typings.push_back(std::move(typing));
        }
        // Reached only when the content is empty, since any content makes at least one line that
        // sets the layout or fails.
        if (!layout)
            return Result<Dataset>::failure(m_fileName + ": the file is empty");
        if (dataset.typings.empty())
            return Result<Dataset>::failure(m_fileName + ": no typings after the header");
        return finish(std::move(dataset));
    }

private:
    // Sorting by subject, session, repetition and then line puts duplicates next to each other,
    // with the earlier file line first, so the message cites the later line and names the earlier
    // one.
    Result<Dataset> finish(Dataset dataset) const {
        const auto key = [](const Typing& typing) {
            return std::tuple(typing.subject, typing.session, typing.repetition, typing.line);
        };
        std::sort(dataset.typings.begin(), dataset.typings.end(),
                  [&](const Typing& a, const Typing& b) { return key(a) < key(b); });
        for (std::size_t i = 1; i < dataset.typings.size(); ++i) {
            const Typing& earlier = dataset.typings[i - 1];
            const Typing& later = dataset.typings[i];
            if (earlier.subject == later.subject && earlier.session == later.session &&
                earlier.repetition == later.repetition)
                return Result<Dataset>::failure(
                    at(later.line,
                       "subject " + cellExcerpt(dataset.subjects[static_cast<std::size_t>(later.subject)]) +
                           ", session " + std::to_string(later.session) + ", repetition " +
                           std::to_string(later.repetition) + " was already on line " +
                           std::to_string(earlier.line)));
        }
        return dataset;
    }

    std::string m_fileName;
};

} // namespace

// Counts UTF-8 characters by their lead bytes. The cut falls before the first byte of the 41st
// character, so a multibyte character is never split. A cell of exactly 40 characters comes back
// whole.
std::string cellExcerpt(std::string_view cell) {
    constexpr int longest = 40;
    int characters = 0;
    for (std::size_t at = 0; at < cell.size(); ++at) {
        // A character of UTF-8 starts at any byte but a continuation byte.
        const bool starts = (static_cast<unsigned char>(cell[at]) & 0xC0) != 0x80;
        if (starts && ++characters > longest)
            return std::string(cell.substr(0, at)) + "…";
    }
    return std::string(cell);
}

Result<Dataset> parseDataset(std::string_view content, const std::string& fileName) {
    return Parser(fileName).parse(content);
}

Result<Dataset> readDataset(const std::string& fileName) {
    std::error_code error;
    // The error_code overload does not throw; if the check fails, the path is treated as not a
    // folder and opening decides.
    if (std::filesystem::is_directory(fileName, error))
        return Result<Dataset>::failure(fileName + ": is a folder, not a file");
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return Result<Dataset>::failure(fileName + ": cannot be opened: " + std::strerror(errno));
    std::string content;
    char buffer[1 << 16];
    // The loop reads 64 KiB chunks; the last, partial read sets the stream's fail state but still
    // has gcount above 0, so its bytes are appended.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
        content.append(buffer, static_cast<std::size_t>(file.gcount()));
    // Only bad marks a read error; the fail and eof states left by reaching the end are expected.
    if (file.bad())
        return Result<Dataset>::failure(fileName + ": cannot be read: " + std::strerror(errno));
    return parseDataset(content, fileName);
}

} // namespace quillet::eval
