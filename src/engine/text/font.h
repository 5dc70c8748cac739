#pragma once

#include "engine/render/bitmap.h"

namespace qorva {

enum class Weight { Regular, Bold };

struct GlyphImage {
    Bitmap bitmap;
    /// From the pen to the bitmap's top left corner, y up.
    int left = 0, top = 0;
};

/// As a fraction of the font size.
float glyphAdvance(char32_t code, Weight weight);

/// A white glyph, fattened by `outline` pixels on every side.
GlyphImage renderGlyph(char32_t code, Weight weight, float pixelSize, float outline);

} // namespace qorva
