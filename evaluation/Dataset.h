#pragma once

#include "core/base/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet::eval {

// One typing of the fixed word by one subject.
struct Typing {
    int subject = 0; // index into Dataset::subjects
    int session = 0;
    int repetition = 0;
    int line = 0; // in the file it came from
    // Key-down to key-down intervals of the word, in seconds: K for a word of K + 1 keys.
    std::vector<double> intervals;
    // The CMU benchmark's 31 timing features (hold, down-down, up-down); empty for a generic file.
    std::vector<double> benchmarkFeatures;
};

enum class DataFormat { Benchmark, Generic };

struct Dataset {
    std::string fileName;
    DataFormat format = DataFormat::Generic;
    int intervalCount = 0;
    std::vector<std::string> subjects;
    // Ordered by subject, session and repetition.
    std::vector<Typing> typings;
};

// The CMU keystroke benchmark (recognised by its header; the word is the
// password, its nine intervals DD.period.t ... DD.n.l) or a generic file with
// the header subject,session,rep,dd1,...,ddK. A failure names the file and line.
Result<Dataset> parseDataset(std::string_view content, const std::string& fileName);
Result<Dataset> readDataset(const std::string& fileName);

// A cell of the file as a message quotes it: its first 40 characters and "…"
// when it is longer, so that a cell of any size makes a message of one line.
std::string cellExcerpt(std::string_view cell);

} // namespace quillet::eval
