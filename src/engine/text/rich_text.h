#pragma once

#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorva {

struct StyledChar {
    char32_t code = 0;
    /// Set inside a tag; otherwise the text's own applies.
    std::optional<Color> color = {};
    std::optional<float> size = {};
};

/// Reads <color=#rgb>, <color=#rrggbb>, <size=N>, their closing tags and <br>. Anything else, and with `literal`
/// everything, stays as it is written.
std::vector<StyledChar> parseRichText(std::string_view text, bool literal);

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decodeUtf8(std::string_view text);
void appendUtf8(std::string& text, char32_t code);

} // namespace qorva
