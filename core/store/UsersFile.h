#pragma once

#include "core/base/UserTable.h"
#include "core/store/CellCipher.h"

#include <cstddef>

#include <optional>
#include <string>
#include <vector>

namespace quillet {

inline constexpr const char* usersFileName = "Users.quillet";

// The longest cell a save writes: a name or password longer than the key phrase
// cannot be registered, and a number's text (at most 15 significant digits, a
// sign, a point and an exponent) is shorter.
inline constexpr std::size_t longestCell = keyPhraseLength;
// The largest users file: 30 rows of 200 cells, each a line of two quotes, the
// cell and CR LF, and one empty line after the last.
inline constexpr std::size_t largestUsersFile =
    static_cast<std::size_t>(UserTable::rows) * UserTable::cells * (longestCell + 4) + 2;

// The users file: one quoted, enciphered cell a line (CR LF), each user row
// closed by its end marker, the rows one after the other.
namespace usersfile {

// The file's bytes for user rows 1..count. The table is not changed: copies of
// the cells are enciphered.
std::string write(const UserTable& table, int count);

// The deciphered rows of a users file, each the cells up to and including its
// marker (or 200 cells, or up to the end of the file); nothing when the bytes
// are not a users file: a line that is not one quoted field, a cell longer than
// a save writes, or more than 30 rows. One empty line at the end is allowed, as
// is a last line without its CR LF.
std::optional<std::vector<std::vector<std::string>>> read(const std::string& content);

} // namespace usersfile

} // namespace quillet
