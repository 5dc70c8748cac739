/*
 * Tests on the letters of a name: one function counts grapheme clusters in UTF-8 text, the other
 * finds a zero-width joiner standing between two emoji.
 */
#include "core/records/names.h"

#include <unigbrk.h>

#include <vector>

namespace qorva {
namespace {

bool within(char32_t letter, char32_t first, char32_t last) { return letter >= first && letter <= last; }

bool isPictograph(char32_t letter) {
    return within(letter, 0x2600, 0x27BF) || within(letter, 0x2B00, 0x2BFF) || within(letter, 0x1F000, 0x1FAFF);
}

// What may stand between a pictograph and its joiner: the emoji style and a skin tone.
bool endsPictograph(char32_t letter) {
    return isPictograph(letter) || letter == 0xFE0F || within(letter, 0x1F3FB, 0x1F3FF);
}

} // namespace

size_t countLetters(std::string_view text) {
    std::vector<char> breaks(text.size());
    u8_grapheme_breaks(reinterpret_cast<const uint8_t*>(text.data()), text.size(), breaks.data());
    // The library writes 1 at each byte that starts a cluster and 0 at the rest, so an empty text
    // counts 0.
    return size_t(std::count(breaks.begin(), breaks.end(), 1));
}

bool joinsEmoji(std::u32string_view letters, size_t at) {
    return at > 0 && at + 1 < letters.size() && letters[at] == 0x200D && endsPictograph(letters[at - 1]) &&
           isPictograph(letters[at + 1]);
}

} // namespace qorva
