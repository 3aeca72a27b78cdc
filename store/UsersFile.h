#pragma once

#include "shell/base/UserTable.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

inline constexpr const char* usersFileName = "Users.quillet";

// The users file: one quoted, enciphered cell a line (CR LF), each user row
// closed by its end marker, the rows one after the other.
namespace usersfile {

// The file's bytes for user rows 1..count. The table is not changed: copies of
// the cells are enciphered.
std::string write(const UserTable& table, int count);

// The deciphered rows of a users file, each the cells up to and including its
// marker (or 200 cells, or up to the end of the file); nothing when the bytes
// are not a users file: a line that is not one quoted field, or more than 30 rows.
std::optional<std::vector<std::vector<std::string>>> read(const std::string& content);

} // namespace usersfile

} // namespace quillet
