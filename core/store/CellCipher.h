#pragma once

#include <cstddef>
#include <string>

namespace quillet {

// The fixed key phrase of the users file cipher. A name or password may be no
// longer than it, so that the cipher shifts every character.
inline constexpr const char* keyPhrase = "Jbjfsknzczc jc kvm dwbbkvsw";
inline constexpr std::size_t keyPhraseLength = std::char_traits<char>::length(keyPhrase);

// Character p of a text is shifted by the code of character p of the key phrase,
// modulo 255. Texts are single-byte codes; positions beyond the key phrase, which
// no stored cell reaches, are left as they are.
std::string encipherBytes(const std::string& bytes);
std::string decipherBytes(const std::string& bytes);

// Why a name or password cannot be kept in the users file, if it cannot.
enum class StorableText { Yes, TooLong, BadCharacter };
StorableText storableInUsersFile(const std::string& utf8);

} // namespace quillet
