/*
 * Finds whom a log-in entry names and scores its typing against that user's stored signature. The
 * row is checked for readability first. Its means and deviations are then read into per-word
 * signatures, keeping a pointer to each cell read. After the distance is computed, those same
 * cells are written back in the same order: with the learned values when learning takes the
 * log-in, otherwise each deviation through keepArithmeticValue.
 */
#include "core/auth/Verification.h"

#include "core/auth/EntryForm.h"
#include "core/capture/SignatureArithmetic.h"
#include "core/capture/SignatureLearning.h"
#include "core/capture/TypingSignature.h"

#include <cmath>
#include <vector>

namespace quillet {

namespace {

constexpr int wordsPerRow = 3;

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only ASCII letters are folded, so any other byte must match exactly, and the byte
        // lengths must already be equal.
        const auto lower = [](char c) {
            return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

bool isDefaultAdministrator(const Entry& entry) {
    // All three words are compared with the same constant.
    return equalsIgnoringCase(entry.firstName, defaultAdministratorPassword) &&
           equalsIgnoringCase(entry.lastName, defaultAdministratorPassword) &&
           equalsIgnoringCase(entry.password, defaultAdministratorPassword);
}

// A signature cell: a number, and not the end marker.
std::optional<double> signatureNumber(const UserTable& table, int row, int cell) {
    // A cell index past the row's last cell reads as missing, so an oversized key count makes the
    // row unreadable.
    if (cell > UserTable::cells)
        return std::nullopt;
    const Cell& value = table.cell(row, cell);
    if (value.isEmpty() || UserTable::isEndMarker(value))
        return std::nullopt;
    return value.number();
}

} // namespace

bool signatureIsReadable(const UserTable& table, int row) {
    int cell = UserTable::firstSignatureCell;
    for (int word = 0; word < wordsPerRow; ++word) {
        const std::optional<double> keys = signatureNumber(table, row, cell);
        // The key count must be a whole number from 2 to TimingTable::columns - 1, that is 15, so
        // that its timings fit columns 1..n of a timing table.
        if (!keys || *keys != std::floor(*keys) || *keys < 2 || *keys > TimingTable::columns - 1)
            return false;
        const int cells = wordSignatureCells(static_cast<int>(*keys));
        for (int offset = 1; offset < cells; ++offset) {
            // Each cell after the key count needs a number; an Empty cell, the end marker or a
            // non-numeric string makes the row unreadable.
            if (!signatureNumber(table, row, cell + offset))
                return false;
        }
        cell += cells;
    }
    // Example: words of 5, 6 and 4 keys take 17, 21 and 13 cells, so the end marker must stand 51
    // cells after the first signature cell.
    return cell <= UserTable::cells && UserTable::isEndMarker(table.cell(row, cell));
}

double signatureDistance(UserTable& table, int row, const std::array<TimingTable*, 3>& timings,
                         std::optional<double> learnAtSecurity) {
    std::array<WordSignature, 3> signatures;
    std::array<std::vector<double>, 3> typed;
    std::vector<TypedWord> words;
    std::vector<std::pair<Cell*, Cell*>> pairCells; // the mean's and the deviation's
    // p walks the row in the layout that calcWord wrote. The unchecked number dereferences rely on
    // the row being readable, as the header requires.
    int p = UserTable::firstSignatureCell;
    for (std::size_t word = 0; word < timings.size(); ++word) {
        const int n = static_cast<int>(*table.cell(row, p).number());
        ++p;
        const auto readPairs = [&](std::vector<MeanAndDeviation>& pairs, int count) {
            for (int pair = 0; pair < count; ++pair, p += 2) {
                pairs.push_back({*table.cell(row, p).number(), *table.cell(row, p + 1).number()});
                // The cell addresses are kept in read order so that the write-back below can walk
                // them with a single iterator.
                pairCells.emplace_back(&table.cell(row, p), &table.cell(row, p + 1));
            }
        };
        readPairs(signatures[word].timings, n);
        readPairs(signatures[word].ratios, n - 2);
        // The typed timings come from row 1, columns 1..n, where n is the stored key count of the
        // word.
        for (int j = 1; j <= n; ++j)
            typed[word].push_back(timings[word]->value(1, j));
        words.push_back({signatures[word], typed[word]});
    }

    const double distance = distanceFromSignature(words);
    // Learning is tried only when a security value is given.
    const bool learned = learnAtSecurity && learnFromLogIn(words, distance, *learnAtSecurity);

    // The write-back visits the timings and then the ratios of each word, the order in which
    // readPairs filled pairCells, so each iterator step matches its own cell.
    auto pairCell = pairCells.begin();
    for (std::size_t word = 0; word < timings.size(); ++word) {
        for (const std::vector<MeanAndDeviation>* pairs :
             {&signatures[word].timings, &signatures[word].ratios}) {
            for (const MeanAndDeviation& pair : *pairs) {
                const auto [mean, deviation] = *pairCell++;
                // When the log-in is learned, the pairs in signatures after learnFromLogIn replace
                // the row's means and deviations.
                if (learned) {
                    *mean = pair.mean;
                    *deviation = pair.deviation;
                } else {
                    keepArithmeticValue(*deviation, pair.deviation);
                }
            }
        }
        // The typed timings go back through keepArithmeticValue into the row 1 cells they were
        // read from.
        for (std::size_t j = 1; j <= typed[word].size(); ++j)
            keepArithmeticValue(timings[word]->at(1, static_cast<int>(j)), typed[word][j - 1]);
    }
    return distance;
}

LogInLookup lookUpLogInEntry(const EntryForm& form, const Entry& entry) {
    // The default administrator entry is matched, ignoring case, before any user lookup, so it
    // takes precedence over a user row with the same words.
    if (isDefaultAdministrator(entry))
        return {LogInLookup::Kind::DefaultAdministrator};
    const std::optional<int> row =
        form.userTable().findRow(form.users().registered(), entry.firstName, entry.lastName, entry.password);
    if (!row)
        return {LogInLookup::Kind::NotFound};
    return {LogInLookup::Kind::User, *row};
}

LogInDecision validateSignature(EntryForm& form, std::int16_t a) {
    // A damaged row (from a damaged users file) has no distance; it is not an imposter's attempt.
    if (!signatureIsReadable(form.userTable(), a))
        return LogInDecision::Damaged;
    const SettingsInEffect& settings = form.settingsInEffect();
    // The same security value sets both the learning threshold and the decision.
    const double distance = signatureDistance(
        form.userTable(), a, {&form.timingTable(1), &form.timingTable(2), &form.timingTable(3)},
        settings.learning() ? std::optional(settings.security()) : std::nullopt);
    // The comparison is strict, so a distance equal to the security value is rejected.
    return distance < settings.security() ? LogInDecision::Accepted : LogInDecision::Rejected;
}

} // namespace quillet
