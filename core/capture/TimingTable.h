#pragma once

#include "core/base/Grid.h"

namespace quillet {

// The timing table of one entry field: rows 1..15 of recorded entries by
// columns 0..15 (key count, key-to-key intervals, word time).
class TimingTable : public Grid<15, 16, 0> {};

} // namespace quillet
