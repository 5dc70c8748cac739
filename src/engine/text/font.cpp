/*
 * Turns text into placed glyphs, and glyphs into bitmaps. shapeText cuts the letters into
 * clusters, picks a face for each, gathers neighbours with the same face and a compatible script
 * into runs, and has HarfBuzz shape each run. renderGlyph then draws a single glyph with FreeType,
 * or scales a stored picture if the face is coloured. Both work on one Fonts object, loaded on
 * first use, whose faces are indexed by FaceId. Its shaping buffer, stroker and FreeType glyph
 * slots are reused by each call, so calls must not overlap.
 */
#include "engine/text/font.h"

#include "engine/platform/files.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <memory>

namespace qorva {
namespace {

// The game's own faces come first, then those for what they lack, in the order they are asked.
constexpr std::array FACE_ROLES{"regular", "bold", "fallback", "cjk", "devanagari", "thai", "emoji"};
// Positions in FACE_ROLES, so the two lists must change together. 0 and 1 are the regular and bold
// faces, which faceFor derives from the weight.
constexpr FaceId FALLBACK = 2, CJK = 3, DEVANAGARI = 4, THAI = 5, EMOJI = 6;

constexpr char32_t ZERO_WIDTH_NON_JOINER = 0x200C, ZERO_WIDTH_JOINER = 0x200D, EMOJI_STYLE = 0xFE0F;
constexpr char32_t TEXT_STYLE = 0xFE0E;
// Of the size: how much bolder a face of one weight is drawn for bold text.
constexpr float EMBOLDEN = 0.04f;

bool within(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

bool isRegionalIndicator(char32_t code) { return within(code, 0x1F1E6, 0x1F1FF); }

// Letters that no face needs to hold: the shaper takes them out.
bool isIgnorable(char32_t code) {
    // The ranges are variation selectors, the emoji and text styles among them. faceFor skips
    // these letters, so a face that lacks a joiner can still take the cluster.
    return code == ZERO_WIDTH_NON_JOINER || code == ZERO_WIDTH_JOINER || within(code, 0xFE00, 0xFE0F) ||
           within(code, 0xE0100, 0xE01EF);
}

bool isMark(char32_t code) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), code)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        return true;
    default:
        return false;
    }
}

hb_script_t scriptOf(char32_t code) { return hb_unicode_script(hb_unicode_funcs_get_default(), code); }

// Digits, punctuation, blanks and many marks belong to no single script, so they can sit in a run
// of any.
bool isCommon(hb_script_t script) { return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED; }

// Enough of a reader's letters to choose a face for each: a base with its marks, joiners and selectors, an emoji
// with its skin tone or tags and what a joiner ties to it, and the two halves of a flag.
std::vector<size_t> clusterStarts(std::u32string_view letters) {
    std::vector<size_t> starts;
    bool openFlag = false;
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t code = letters[i];
        const bool joined = i > 0 && letters[i - 1] == ZERO_WIDTH_JOINER;
        const bool flagHalf = isRegionalIndicator(code) && openFlag;
        const bool extends = isMark(code) || isIgnorable(code) || within(code, 0x1F3FB, 0x1F3FF) ||
                             within(code, 0xE0020, 0xE007F) || code == 0x20E3;
        // The first letter opens a cluster even if it is a mark, so every letter belongs to one
        // and no cluster is empty.
        if (i == 0 || !(extends || joined || flagHalf))
            starts.push_back(i);
        // A second indicator closes the flag, so four in a row start clusters at 0 and 2: two
        // flags, not one long chain.
        openFlag = isRegionalIndicator(code) && !flagHalf;
    }
    return starts;
}

// The letters before the emoji's own plane that show as emoji without asking, as an emoji keyboard types them.
constexpr std::array<std::pair<char32_t, char32_t>, 38> EMOJI_BY_DEFAULT{{
    {0x231A, 0x231B},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},
    {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},   {0x26D4, 0x26D4},
    {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},   {0x26FA, 0x26FA},   {0x26FD, 0x26FD},
    {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},
    {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1E6, 0x1FAFF},
}};

// The text style selector wins over everything else. Without it, U+231A is coloured by the table,
// while U+2764 is not listed and needs the emoji selector after it. The cluster must not be empty.
bool wantsColour(std::u32string_view cluster) {
    if (cluster.find(TEXT_STYLE) != std::u32string_view::npos)
        return false;
    const auto holdsFirst = [&](const auto& range) { return within(cluster.front(), range.first, range.second); };
    return cluster.find(EMOJI_STYLE) != std::u32string_view::npos || std::ranges::any_of(EMOJI_BY_DEFAULT, holdsFirst);
}

struct HbDeleter {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// Opens every face once and owns what shaping and drawing share. FreeType and HarfBuzz each read
// the same file, so a glyph number found by the shaper is valid for the renderer.
class Fonts {
public:
    struct Face {
        FT_Face outlines = nullptr;
        std::unique_ptr<hb_font_t, HbDeleter> shaper;
        float unitsPerEm = 1;
        bool coloured = false;
        std::filesystem::path file;
    };

    Fonts() {
        if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker))
            throw std::runtime_error("FreeType could not be started");
        for (const char* role : FACE_ROLES)
            faces.push_back(open(role));
    }
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() {
        // Faces and stroker belong to the library and must go before it. The HarfBuzz objects are
        // freed after this body, as members.
        for (Face& face : faces)
            FT_Done_Face(face.outlines);
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // FreeType answers 0, the number of the missing glyph, for a letter the face lacks.
    bool holds(FaceId face, char32_t code) const { return FT_Get_Char_Index(faces[face].outlines, code) != 0; }

    FaceId faceFor(std::u32string_view cluster, Weight weight) const {
        const auto own = FaceId(weight == Weight::Bold);
        // One slot fewer than there are roles, because only one of the game's own two faces is
        // asked: bold text does not fall back to the regular face.
        std::array<FaceId, FACE_ROLES.size() - 1> order{own, FALLBACK, CJK, DEVANAGARI, THAI, EMOJI};
        // Moves the last entry to the front, so the emoji face is asked first and the others keep
        // their order.
        if (wantsColour(cluster))
            std::rotate(order.begin(), order.end() - 1, order.end());
        const auto holdsAll = [&](FaceId face) {
            return std::ranges::all_of(cluster, [&](char32_t code) { return isIgnorable(code) || holds(face, code); });
        };
        if (const auto found = std::ranges::find_if(order, holdsAll); found != order.end())
            return *found;
        // No face holds the whole cluster, so its first letter decides. If that is lacking
        // everywhere too, the game's own face shows its missing glyph.
        const auto holdsBase = std::ranges::find_if(order, [&](FaceId face) { return holds(face, cluster.front()); });
        return holdsBase != order.end() ? *holdsBase : own;
    }

    std::vector<Face> faces;
    FT_Stroker stroker = nullptr;
    std::unique_ptr<hb_buffer_t, HbDeleter> buffer{hb_buffer_create()};

private:
    Face open(const std::string& role) {
        const auto file = programFolder() / "fonts" / role;
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face))
            throw std::runtime_error("The font " + file.string() + " could not be opened");
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
        if (!blob)
            throw std::runtime_error("The font " + file.string() + " could not be read");
        hb_face_t* shaped = hb_face_create(blob, 0);
        // HarfBuzz counts references: the face keeps the blob and the font keeps the face. Giving
        // up both references here leaves the font as the sole owner.
        hb_blob_destroy(blob);
        std::unique_ptr<hb_font_t, HbDeleter> font{hb_font_create(shaped)};
        const auto unitsPerEm = float(hb_face_get_upem(shaped));
        hb_face_destroy(shaped);
        // Only a face with colour and no scalable outlines counts as coloured, and is drawn from
        // its stored pictures.
        return {face, std::move(font), unitsPerEm, FT_HAS_COLOR(face) && !FT_IS_SCALABLE(face), file};
    }

    FT_Library library = nullptr;
};

// Loads the faces on the first call. If one cannot be opened, that call throws and the next one
// tries again.
Fonts& fonts() {
    static Fonts loaded;
    return loaded;
}

// FreeType's 26.6 fixed point has 64 units to the pixel: 1.5 becomes 96.
FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

// Shapes one run of a single face and script, and hands its clusters back in the order of the letters.
void shapeRun(std::u32string_view letters, size_t begin, size_t end, FaceId face, bool rightToLeft,
              std::vector<ShapedGlyph>& into) {
    const Fonts::Face& shaper = fonts().faces[face];
    hb_buffer_t* buffer = fonts().buffer.get();
    // Also clears the direction, script and flags left by the previous run.
    hb_buffer_reset(buffer);
    // The whole text goes in with the run marked inside it. The shaper can then see the
    // neighbouring letters as context, and cluster numbers count from the start of the text, as
    // ShapedGlyph::letter requires.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(letters.data()), int(letters.size()), unsigned(begin),
                        int(end - begin));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Takes out the joiners and selectors that isIgnorable allows a face to lack.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Fills in only what is still unset, so the direction above stays. The script comes from the
    // run's first letter that has one, which is why shapeText breaks runs between scripts.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper.shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // Earlier runs may already be in the list, so the reversal below must start here.
    const size_t first = into.size();
    for (unsigned i = 0; i < count; ++i) {
        // The font is given no scale, so HarfBuzz answers in font units. With 1000 units per em,
        // an advance of 600 becomes 0.6.
        const float em = shaper.unitsPerEm;
        into.push_back({face, infos[i].codepoint, infos[i].cluster,
                        Vec2{float(places[i].x_offset), float(places[i].y_offset)} / em,
                        float(places[i].x_advance) / em});
    }
    if (!rightToLeft)
        return;
    // Right to left, the shaper gives the clusters as they are seen: turn them round, each cluster kept whole.
    const auto run = into.begin() + std::ptrdiff_t(first);
    // Glyphs a, b, c for letters 5, 5, 3 first become c, b, a. Turning each cluster back then
    // gives c, a, b: letters in order, and a still drawn before b.
    std::reverse(run, into.end());
    for (auto cluster = run; cluster != into.end();) {
        const auto next =
            std::find_if(cluster, into.end(), [&](const ShapedGlyph& g) { return g.letter != cluster->letter; });
        std::reverse(cluster, next);
        cluster = next;
    }
}

// Each target pixel is the mean of the source pixels it covers. At scale 0.5, target column 1
// averages source columns 2 and 3. When enlarging, the max calls below keep at least one source
// pixel in each block.
Bitmap scaledPicture(const FT_Bitmap& source, float scale) {
    const int width = std::max(1, int(std::ceil(float(source.width) * scale)));
    const int height = std::max(1, int(std::ceil(float(source.rows) * scale)));
    Bitmap scaled{width, height};
    for (int y = 0; y < height; ++y) {
        const int top = int(float(y) / scale), bottom = std::max(top + 1, int(float(y + 1) / scale));
        for (int x = 0; x < width; ++x) {
            const int left = int(float(x) / scale), right = std::max(left + 1, int(float(x + 1) / scale));
            std::array<int, 4> sum{};
            int samples = 0;
            for (int sy = top; sy < std::min(bottom, int(source.rows)); ++sy) {
                for (int sx = left; sx < std::min(right, int(source.width)); ++sx) {
                    // Premultiplied blue, green, red and alpha, top row first.
                    const uint8_t* bgra = source.buffer + sy * source.pitch + sx * 4;
                    sum = {sum[0] + bgra[2], sum[1] + bgra[1], sum[2] + bgra[0], sum[3] + bgra[3]};
                    ++samples;
                }
            }
            const auto mean = [&](int total) { return uint8_t(samples ? total / samples : 0); };
            // Premultiplied colours can be averaged channel by channel. The source starts with its
            // top row and Bitmap with its bottom one, so rows are flipped.
            scaled.at(x, height - 1 - y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
        }
    }
    return scaled;
}

// A picture has no outline to fatten, so its silhouette is grown instead.
Bitmap silhouette(const Bitmap& picture, int grow) {
    // The margin on every side gives the grown shape room.
    Bitmap shape{picture.width + 2 * grow, picture.height + 2 * grow};
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            uint8_t cover = 0;
            for (int dy = -grow; dy <= grow; ++dy)
                for (int dx = -grow; dx <= grow; ++dx) {
                    const int sx = x - grow + dx, sy = y - grow + dy;
                    // Keeps the offsets within a disc, so corners grow round: with grow 2, the
                    // offset (2, 2) is left out as 8 > 4. Each pixel takes the strongest alpha in
                    // reach.
                    if (dx * dx + dy * dy <= grow * grow && sx >= 0 && sy >= 0 && sx < picture.width &&
                        sy < picture.height)
                        cover = std::max(cover, picture.at(sx, sy).a);
                }
            shape.at(x, y) = {cover, cover, cover, cover};
        }
    }
    return shape;
}

GlyphImage renderPicture(FT_Face face, uint32_t index, float pixelSize, float outline) {
    // The order matters: a size must be selected before the glyph is loaded, and the glyph loaded
    // before its pixel mode is read. Any failure gives an empty image.
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face, 0) || FT_Load_Glyph(face, index, FT_LOAD_COLOR) ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};
    // Pictures come in a fixed size, here the face's first. With 128 pixels per em and a wanted
    // size of 32, the scale is 0.25 and a top of 120 becomes 30.
    const float scale = pixelSize / float(face->size->metrics.y_ppem);
    const FT_GlyphSlot slot = face->glyph;
    GlyphImage image{scaledPicture(slot->bitmap, scale), int(std::lround(float(slot->bitmap_left) * scale)),
                     int(std::lround(float(slot->bitmap_top) * scale))};
    if (outline > 0) {
        // Even a thin outline grows the shape by a pixel: 0.3 would round to none.
        const int grow = std::max(1, int(std::lround(outline)));
        // The corner moves out by the margin, so the picture keeps its place: with grow 2, left 1
        // and top 30 become -1 and 32.
        image = {silhouette(image.bitmap, grow), image.left - grow, image.top + grow};
    }
    return image;
}

} // namespace

std::vector<ShapedGlyph> shapeText(std::u32string_view letters, Weight weight, bool rightToLeft) {
    std::vector<ShapedGlyph> glyphs;
    const std::vector<size_t> starts = clusterStarts(letters);
    size_t runBegin = 0;
    FaceId runFace = 0;
    // Common stands for a run whose script is not yet known.
    hb_script_t runScript = HB_SCRIPT_COMMON;
    for (size_t c = 0; c < starts.size(); ++c) {
        const size_t begin = starts[c], end = c + 1 < starts.size() ? starts[c + 1] : letters.size();
        const std::u32string_view cluster = letters.substr(begin, end - begin);
        hb_script_t script = scriptOf(cluster.front());
        FaceId face = fonts().faceFor(cluster, weight);
        // Digits and stops stay with the face before them, so that a run is not broken for them. A blank takes the
        // game's own face, as some faces for other scripts have one as wide as a letter.
        if (c > 0 && isCommon(script) && !wantsColour(cluster) && runFace != EMOJI && cluster.front() != ' ' &&
            fonts().holds(runFace, cluster.front()))
            face = runFace;
        // A run without a script accepts any, and a common cluster fits any run, so only two
        // different real scripts force a break.
        const bool sameScript = isCommon(script) || isCommon(runScript) || script == runScript;
        if (c > 0 && (face != runFace || !sameScript)) {
            // The run ends before this cluster, which opens the next one. For "abγ" the letters 0
            // and 1 are shaped here, and γ starts a run at 2.
            shapeRun(letters, runBegin, begin, runFace, rightToLeft, glyphs);
            runBegin = begin;
            runScript = HB_SCRIPT_COMMON;
        }
        runFace = face;
        // Common clusters leave the script alone, so in "a1γ" the run is still Latin when γ
        // arrives, and ends there.
        if (!isCommon(script))
            runScript = script;
    }
    // No later cluster closes the last run. Empty text returns without loading the fonts.
    if (!letters.empty())
        shapeRun(letters, runBegin, letters.size(), runFace, rightToLeft, glyphs);
    return glyphs;
}

GlyphImage renderGlyph(FaceId face, uint32_t index, Weight weight, float pixelSize, float outline) {
    if (face >= fonts().faces.size())
        return {};
    const Fonts::Face& source = fonts().faces[face];
    if (source.coloured)
        return renderPicture(source.outlines, index, pixelSize, outline);

    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels. Leaving out
    // hinting keeps the outline in proportion to the shaper's unhinted advances, and refusing
    // bitmaps ensures an outline that can be emboldened and stroked.
    if (FT_Set_Char_Size(source.outlines, 0, toFixed(pixelSize), 72, 72) ||
        FT_Load_Glyph(source.outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};
    // The faces for other scripts have one weight, so bold text makes theirs bolder to match its own.
    if (weight == Weight::Bold && face >= FALLBACK)
        FT_Outline_Embolden(&source.outlines->glyph->outline, toFixed(pixelSize * EMBOLDEN));
    // Copies the outline out of the face's slot, so emboldening has to come before this.
    if (FT_Get_Glyph(source.outlines->glyph, &glyph))
        return {};
    if (outline > 0) {
        FT_Stroker_Set(fonts().stroker, toFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps only the outer border, which when filled is the whole letter grown by the radius.
        // The last argument frees the glyph it replaces.
        FT_Glyph_StrokeBorder(&glyph, fonts().stroker, false, true);
    }

    GlyphImage image;
    // On success the bitmap replaces the outline and the outline is freed; on failure the glyph
    // stays as it was. Either way one glyph is left for FT_Done_Glyph.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = {Bitmap{int(drawn->bitmap.width), int(drawn->bitmap.rows)}, drawn->left, drawn->top};
        for (int y = 0; y < image.bitmap.height; ++y) {
            for (int x = 0; x < image.bitmap.width; ++x) {
                const uint8_t cover = drawn->bitmap.buffer[y * drawn->bitmap.pitch + x];
                // Equal channels are premultiplied white, ready for tinting. Rows are flipped here
                // too.
                image.bitmap.at(x, image.bitmap.height - 1 - y) = {cover, cover, cover, cover};
            }
        }
    }
    FT_Done_Glyph(glyph);
    return image;
}

bool joinsLetters(char32_t code) {
    // Letters of common or inherited script, such as digits, give false even inside an Arabic
    // word.
    switch (scriptOf(code)) {
    case HB_SCRIPT_ARABIC:
    case HB_SCRIPT_SYRIAC:
    case HB_SCRIPT_NKO:
    case HB_SCRIPT_MONGOLIAN:
    case HB_SCRIPT_DEVANAGARI:
    case HB_SCRIPT_BENGALI:
    case HB_SCRIPT_GURMUKHI:
        return true;
    default:
        return false;
    }
}

bool isColourFace(FaceId face) { return face < fonts().faces.size() && fonts().faces[face].coloured; }

// Throws std::out_of_range for an unknown face, where isColourFace answers false.
std::filesystem::path faceFile(FaceId face) { return fonts().faces.at(face).file; }

} // namespace qorva
