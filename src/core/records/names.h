#pragma once

#include <string_view>

namespace qorva {

/// The most letters of the names that players give, as the fields take them and the server checks them.
inline constexpr size_t LONGEST_USERNAME = 16, LONGEST_MAP_NAME = 40;

/// What each of those letters may take in bytes, so that marks cannot pile up on a letter without end: enough for
/// a family of four with skin tones.
inline constexpr size_t NAME_BYTES_PER_LETTER = 48;

/// Counts what a reader sees as one letter as one: a base with its marks, an emoji sequence, a flag.
size_t countLetters(std::string_view text);

/// Whether the letter at `at` is a zero-width joiner that ties two emoji into one, as in a family: the one
/// invisible letter that a name keeps.
bool joinsEmoji(std::u32string_view letters, size_t at);

} // namespace qorva
