#include "engine/text/font.h"

#include "engine/platform/files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <array>
#include <unordered_map>

namespace qorva {
namespace {

class Fonts {
public:
    struct Source {
        FT_Face face;
        FT_UInt index;
        float advance;
    };

    Fonts() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker))
            throw std::runtime_error("FreeType could not be started");
        faces = {open("regular"), open("bold")};
        fallback = open("fallback");
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    const Source& find(char32_t code, Weight weight) {
        const auto [entry, isNew] = sources[size_t(weight)].try_emplace(code);
        if (isNew) {
            FT_Face face = faces[size_t(weight)];
            if (FT_Get_Char_Index(face, code) == 0)
                face = fallback;
            const FT_UInt index = FT_Get_Char_Index(face, code);
            FT_Fixed advance = 0;
            FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
            entry->second = {face, index, float(advance) / float(face->units_per_EM)};
        }
        return entry->second;
    }

    FT_Stroker stroker = nullptr;

private:
    FT_Face open(const std::string& name) {
        const auto file = programFolder() / "fonts" / name;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face))
            throw std::runtime_error("The font " + file.string() + " could not be opened");
        return face;
    }

    FT_Library library = nullptr;
    std::array<FT_Face, 2> faces{};
    FT_Face fallback = nullptr;
    std::array<std::unordered_map<char32_t, Source>, 2> sources;
};

Fonts& fonts() {
    static Fonts loaded;
    return loaded;
}

FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

} // namespace

float glyphAdvance(char32_t code, Weight weight) { return fonts().find(code, weight).advance; }

GlyphImage renderGlyph(char32_t code, Weight weight, float pixelSize, float outline) {
    const Fonts::Source& source = fonts().find(code, weight);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Char_Size(source.face, 0, toFixed(pixelSize), 72, 72) ||
        FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(source.face->glyph, &glyph))
        return {};
    if (outline > 0) {
        FT_Stroker_Set(fonts().stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, fonts().stroker, false, true);
    }

    GlyphImage image;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = {Bitmap{int(drawn->bitmap.width), int(drawn->bitmap.rows)}, drawn->left, drawn->top};
        for (int y = 0; y < image.bitmap.height; ++y) {
            for (int x = 0; x < image.bitmap.width; ++x) {
                const uint8_t cover = drawn->bitmap.buffer[y * drawn->bitmap.pitch + x];
                image.bitmap.at(x, image.bitmap.height - 1 - y) = {cover, cover, cover, cover};
            }
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

} // namespace qorva
