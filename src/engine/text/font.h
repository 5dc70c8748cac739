#pragma once

#include "engine/math.h"
#include "engine/render/bitmap.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace qorva {

enum class Weight { Regular, Bold };

/// One of the faces the game draws with.
using FaceId = uint16_t;

struct GlyphImage {
    Bitmap bitmap;
    /// From the pen to the bitmap's top left corner, y up.
    int left = 0, top = 0;
};

/// A glyph as the shaper placed it; lengths are fractions of the font size.
struct ShapedGlyph {
    FaceId face = 0;
    /// The glyph's number in its face.
    uint32_t index = 0;
    /// The first of the letters it stands for, counted from the start of the shaped text.
    uint32_t letter = 0;
    Vec2 offset{0};
    float advance = 0;
};

/// Shapes letters that share one direction, each cluster in the first face that holds it all: the game's own face
/// for its weight, then the faces for the scripts and emoji it lacks. Clusters come in the order of the letters,
/// and each cluster's glyphs in the order they are drawn.
std::vector<ShapedGlyph> shapeText(std::u32string_view letters, Weight weight, bool rightToLeft);

/// A white glyph, fattened by `outline` pixels on every side; a face of coloured pictures gives them as they are,
/// or their white silhouette when outlined.
GlyphImage renderGlyph(FaceId face, uint32_t index, Weight weight, float pixelSize, float outline);

/// Whether the letter's script draws a word's letters as one stroke, as Arabic and Devanagari do.
bool joinsLetters(char32_t code);

/// Whether the face's glyphs are coloured pictures, drawn untinted.
bool isColourFace(FaceId face);

std::filesystem::path faceFile(FaceId face);

} // namespace qorva
