#pragma once

#include "evaluation/Evaluation.h"

#include <string>
#include <vector>

namespace quillet::eval {

// The readable tables of one evaluation: the data and protocol, the equal-error
// rates of every detector, the program's detector at each slider position (both
// columns), each subject, and the subjects skipped.
std::string reportText(const Dataset& dataset, const Evaluation& evaluation);

// The equal-error rates of a sweep over N, one line for each N.
std::string sweepText(const std::vector<Evaluation>& sweep);

// Every figure of one or more evaluations, per subject and as mean and SD, one
// figure a row: tries,subject,detector,features,statistic,position,column,security,value.
std::string csvText(const Dataset& dataset, const std::vector<Evaluation>& evaluations);

} // namespace quillet::eval
