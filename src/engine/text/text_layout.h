#pragma once

#include "engine/math.h"
#include "engine/text/font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qorva {

struct TextStyle {
    float size = 32;
    Color color = {};
    Weight weight = Weight::Regular;
    /// Where the text sits in its rectangle: one of `anchor`.
    Vec2 align{0.5f, 0.5f};
    bool wraps = false;
    /// As a fraction of the size.
    float outline = 0;
    Color outlineColor{0, 0, 0};
    /// Shows tags instead of obeying them: for what players have typed.
    bool literal = false;

    template <class T> constexpr TextStyle with(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    constexpr TextStyle sized(float value) const { return with(&TextStyle::size, value); }
    constexpr TextStyle colored(Color value) const { return with(&TextStyle::color, value); }
    constexpr TextStyle aligned(Vec2 value) const { return with(&TextStyle::align, value); }
    constexpr TextStyle bold() const { return with(&TextStyle::weight, Weight::Bold); }
    constexpr TextStyle wrapped() const { return with(&TextStyle::wraps, true); }
    constexpr TextStyle verbatim() const { return with(&TextStyle::literal, true); }
};

struct TextLayout {
    struct Glyph {
        /// The first of the letters it stands for.
        char32_t code = 0;
        FaceId face = 0;
        /// Its number in the face.
        uint32_t index = 0;
        /// The start of its baseline, from the block's bottom left corner.
        Vec2 pen{0};
        float size = 0;
        std::optional<Color> color = {};
    };
    std::vector<Glyph> glyphs;
    Vec2 size{0};
    /// Below 1 when the text had to shrink to fit.
    float shrink = 1;
    /// Whether its first paragraph runs right to left.
    bool rightToLeft = false;
};

inline constexpr float UNLIMITED_ROOM = 1e6f;

/// Sets a text at the largest size up to its style's that fits `room`; what still does not fit is cut off with "…".
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 room);

} // namespace qorva
