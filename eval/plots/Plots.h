#pragma once

#include "eval/Evaluation.h"
#include "eval/Result.h"

#include <string>
#include <vector>

namespace quillet::eval {

// Writes the plots of an evaluation into a folder (created when missing), each
// as PNG and SVG: far-frr (FAR and FRR against the security value, the slider
// positions marked), det (FRR against FAR on probit axes, the slider positions
// as points) and, for a sweep, eer-by-tries. Needs a QApplication. Returns the
// files written, or why one could not be.
Result<std::vector<std::string>> writePlots(const std::string& folder, const Dataset& dataset,
                                            const Evaluation& evaluation,
                                            const std::vector<Evaluation>& sweep);

} // namespace quillet::eval
