/*
 * Holds a picture in memory as rows of premultiplied pixels, the form in which sprites are painted
 * and the atlas is filled.
 */
#pragma once

#include "engine/math.h"

#include <string>
#include <vector>

namespace qorva {

/// Colour multiplied by alpha.
struct Pixel {
    // Four bytes in this order: they are copied whole into RGBA surfaces and read as a vertex
    // attribute.
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel from(Color color) {
        // Adding a half rounds to the nearest byte: 0.5 becomes 128.
        const auto byte = [](float value) { return uint8_t(clamp01(value) * 255 + 0.5f); }; // NOLINT: never negative
        return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
    }
    bool operator==(const Pixel&) const = default;
};

/// Row 0 is the bottom row.
struct Bitmap {
    Bitmap() = default;
    // Starts fully transparent.
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(size_t(columns) * size_t(rows)) {}

    Pixel& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

std::string encodePng(const Bitmap& bitmap);

} // namespace qorva
