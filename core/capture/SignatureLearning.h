#pragma once

#include "core/capture/SignatureArithmetic.h"

#include <cstddef>
#include <span>

namespace quillet {

// What a user's signature learns from an accepted log-in. Each mean and standard
// deviation moves toward the typed value as an exponentially weighted mean and
// variance do: m' = m + w (x - m), s'^2 = (1 - w) (s^2 + w (x - m)^2), the weight
// w standing for a window of 2 / w - 1 typings. Only an accepted log-in that lies
// well inside the signature is learned: the mean of its squared z-scores, which
// does not depend on the number of keys, at most `meanSquaredZ`. The weight and
// the level were chosen by replaying the CMU benchmark in quillet-eval (README).
struct LearningRule {
    double weight;
    double meanSquaredZ;
};

inline constexpr LearningRule learningRule{0.2, 2.5};

// The distance below which a log-in over `terms` z-scores is learned, at a
// security value: 10 sqrt(meanSquaredZ / terms), and never above the security value.
double learningLevel(std::size_t terms, double security, const LearningRule& rule = learningRule);

// After an accepted log-in at `distance` (its typed words as the distance saw
// them): moves the signatures toward the typing when the distance lies below the
// learning level. A signature whose standard deviation would become 0 or whose
// numbers would not all be finite keeps every number it had. Whether it learned.
bool learnFromLogIn(std::span<const TypedWord> words, double distance, double security,
                    const LearningRule& rule = learningRule);

} // namespace quillet
