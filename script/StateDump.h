#pragma once

#include "core/base/UserTable.h"
#include "core/capture/TimingTable.h"
#include "core/screens/Program.h"
#include "script/Transcript.h"

#include <string>

namespace quillet::script {

// `dump`: the visible screen, the shared state of the entry screen, the
// administration settings and the user rows in use, one name=value line each.
void dumpState(Program& program, Transcript& transcript);

// `dump timing`: every row of the three timing tables that holds a cell.
void dumpTiming(const Form1& form1, Transcript& transcript);

// The cells of a user row from cell 1 to its last non-Empty cell.
std::string userRowText(const UserTable& table, int row);

// The sixteen cells of a timing-table row.
std::string timingRowText(const TimingTable& table, int row);

} // namespace quillet::script
