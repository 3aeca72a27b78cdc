#pragma once

#include <optional>
#include <string>

namespace quillet {

// Character codes of the single-byte character set (Windows-1252) for the UTF-8
// text the program holds. The five codes the set leaves undefined stand for the
// control characters of the same number, so that every code has a character.
std::optional<std::string> toWindows1252(const std::string& utf8);
std::string fromWindows1252(const std::string& bytes);

} // namespace quillet
