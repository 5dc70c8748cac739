/*
 * Checks the way from marked-up UTF-8 to placed glyphs, and the way numbers are written for a
 * culture. parseRichText turns tags into styles on single letters, and layOutText chooses faces,
 * shapes, wraps, shrinks and cuts. Glyph choice is compared with what HarfBuzz gives for the same
 * text and face, while the other layout tests compare sizes, pen positions and glyph order. Most
 * tests of single words use unlimited room, so that fitting does not disturb what they measure.
 */
#include "engine/text/culture.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <hb.h>

namespace qorva {
namespace {

// Joins the code points left after parsing, so a tag that was understood vanishes and one that was
// not stays readable.
std::string shown(std::string_view text, bool literal = false) {
    std::string plain;
    for (const StyledChar& letter : parseRichText(text, literal))
        appendUtf8(plain, letter.code);
    return plain;
}

TEST(RichText, TagsNestAndUnwind) {
    const auto letters = parseRichText("a<color=#f00>b<size=24><color=#00FF00>c</color>d</size></color>e", false);
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[1].color, Color::hex(0xFF0000));
    EXPECT_EQ(letters[2].color, Color::hex(0x00FF00));
    // Closing the green returns to the red around it, not to no colour, while the size opened
    // between them still holds.
    EXPECT_EQ(letters[3].color, Color::hex(0xFF0000));
    EXPECT_EQ(letters[3].size, 24);
    EXPECT_FALSE(letters[4].color || letters[4].size);
}

TEST(RichText, WhatIsMalformedShowsAsWritten) {
    for (const char* text : {"<", "a<b", "<>", "<color=#12>x", "<color=#-12>", "<color=red>", "<size=0>", "<size=-4>",
                             "<size=99999999999>", "<size=24", "<b>bold</b>", "<<br", "ż€😀"})
        EXPECT_EQ(shown(text), text);
    // Closing tags with nothing to close vanish, and a break is found even between stray brackets.
    EXPECT_EQ(shown("</color></size><<br>>"), "<\n>");
    // A cut-off or overlong sequence gives one replacement mark as a whole, not one for each byte:
    // E2 82 becomes one and so does C0 80.
    EXPECT_EQ(shown("a\xFF\xE2\x82z\xC0\x80"), "a\uFFFD\uFFFDz\uFFFD");
    // A surrogate half and longer forms than needed would pass on as broken UTF-8.
    EXPECT_EQ(shown("\xED\xA0\x80x\xE0\x9F\xBF\xF0\x8F\xBF\xBFy"), "\uFFFDx\uFFFD\uFFFDy");
    // In literal mode even well-formed tags are plain text.
    EXPECT_EQ(shown("<br><color=#f00>", true), "<br><color=#f00>");
}

TEST(TextLayout, WrapsThenShrinksThenCutsButNeverSpills) {
    constexpr TextStyle STYLE{.size = 40, .wraps = true};
    constexpr Vec2 ROOM{300, 100};
    const TextLayout wrapped = layOutText("a few words on two lines", STYLE, ROOM);
    EXPECT_EQ(wrapped.shrink, 1);
    // The y axis points up, so a lower pen means a later line.
    EXPECT_LT(wrapped.glyphs.back().pen.y, wrapped.glyphs.front().pen.y);
    EXPECT_LT(layOutText("rather more words than two lines of this size could hold", STYLE, ROOM).shrink, 1);

    for (const bool wraps : {true, false}) {
        // A single word of 5000 letters has no blank to wrap at and is far too long to shrink, so
        // it must end in an ellipsis.
        const TextLayout cut = layOutText(std::string(5000, 'W'), {.size = 40, .wraps = wraps}, ROOM);
        EXPECT_LE(cut.size.x, ROOM.x);
        EXPECT_LE(cut.size.y, ROOM.y + 5);
        EXPECT_EQ(cut.glyphs.back().code, U'…');
    }
    // Room with no width and a negative height still yields one glyph rather than none or an
    // endless search for a fit.
    EXPECT_EQ(layOutText("no room", STYLE, {0, -5}).glyphs.size(), 1u);
}

TEST(TextLayout, HostileTextStaysInItsRoom) {
    constexpr Vec2 ROOM{300, 100};
    std::string nested, lines;
    for (int i = 0; i < 20000; ++i) {
        // The tags are never closed, so the styles pile up 40000 deep.
        nested += "<size=400><color=#fff>";
        lines += "<br>";
    }
    for (const std::string& text : {std::string{"<size=400>HUGE</size> tiny"}, std::string{"<size=400>W"},
                                    nested + "deep", lines + "many lines", std::string(50000, '\xFF')}) {
        // Shortened, since a failure would otherwise print the whole of these long texts.
        SCOPED_TRACE(text.substr(0, 40));
        for (const bool wraps : {true, false}) {
            const TextLayout layout = layOutText(text, {.size = 40, .wraps = wraps}, ROOM);
            EXPECT_LE(layout.size.x, ROOM.x + 0.01f);
            EXPECT_LE(layout.size.y, ROOM.y * 1.3f);
            // A size asked for in a tag is held to the height of the room as well, so 400 becomes
            // at most 100.
            for (const TextLayout::Glyph& glyph : layout.glyphs)
                EXPECT_LE(glyph.size, ROOM.y);
        }
    }
}

std::string utf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters)
        appendUtf8(text, letter);
    return text;
}

// The shaping library's own answer for a text in one face: its glyphs in the order they are drawn.
std::vector<uint32_t> shapedAlone(std::u32string_view letters, FaceId face) {
    hb_blob_t* blob = hb_blob_create_from_file(faceFile(face).c_str());
    hb_face_t* file = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(file);
    hb_buffer_t* buffer = hb_buffer_create();
    const std::string text = utf8(letters);
    hb_buffer_add_utf8(buffer, text.data(), int(text.size()), 0, -1);
    // Joiners and variation selectors would otherwise leave invisible glyphs in the list.
    hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    // Script and direction are read from the text, so it must be in the buffer by now.
    // Right-to-left text then comes out in drawing order, left to right.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<uint32_t> glyphs;
    // After shaping, codepoint holds the glyph's index in the font and no longer a character. The
    // array belongs to the buffer, so it is copied before the buffer is destroyed.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back(infos[i].codepoint);
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(file);
    hb_blob_destroy(blob);
    return glyphs;
}

TEST(TextLayout, ANameInAnyScriptIsDrawnWithGlyphsItsFacesHoldAsTheShaperSetsThem) {
    // Each name in the parts that one face draws, left to right.
    const std::vector<std::vector<std::u32string_view>> names{
        {U"Zoë", U"勇者"}, {U"Ελένη"},    {U"Дмитрий"}, {U"王小明"},
        {U"さくらサクラ"}, {U"김민준"},   {U"مريم"},    {U"דוד"},
        {U"अर्जुन"},         {U"สมชาย"},    {U"🎮👍"},      {U"👨‍👩‍👧🇩🇪👍🏽"},
        {U"Zoe\u0308"},    {U"Ann", U"😀"}};
    for (const auto& parts : names) {
        std::u32string name;
        for (const std::u32string_view part : parts)
            name += part;
        SCOPED_TRACE(utf8(name));
        const TextLayout layout = layOutText(utf8(name), {.size = 40}, Vec2{UNLIMITED_ROOM});
        std::vector<uint32_t> drawn, expected;
        std::vector<FaceId> faces;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            // Glyph 0 is what a font shows for a character it lacks.
            EXPECT_NE(glyph.index, 0u) << "a box for U+" << std::hex << uint32_t(glyph.code);
            drawn.push_back(glyph.index);
            // Notes a face only where it changes, so neighbouring glyphs of one face count as one
            // part.
            if (faces.empty() || faces.back() != glyph.face)
                faces.push_back(glyph.face);
        }
        // Stops the test here on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(faces.size(), parts.size());
        for (size_t i = 0; i < parts.size(); ++i)
            std::ranges::copy(shapedAlone(parts[i], faces[i]), std::back_inserter(expected));
        EXPECT_EQ(drawn, expected);
        // Of the names here, just the emoji parts begin at or above U+1F000, as 😀 does at U+1F600.
        EXPECT_EQ(isColourFace(faces.back()), parts.back().front() >= 0x1F000);
    }
}

TEST(TextLayout, AnEmojiShowsInColourUnlessItIsAskedForAsText) {
    const auto coloured = [](const std::string& text) {
        const TextLayout layout = layOutText(text, {.size = 40}, Vec2{UNLIMITED_ROOM});
        // One glyph also means that a variation selector leaves none of its own.
        return layout.glyphs.size() == 1 && isColourFace(layout.glyphs.front().face);
    };
    // The first five are in colour by default. The last two are text by default and carry the
    // selector U+FE0F, which asks for colour.
    for (const std::string emoji : {"☕", "⚡", "⚽", "⭐", "😀", "❤️", "☺️"})
        EXPECT_TRUE(coloured(emoji)) << emoji;
    for (const std::string letter : {"☺", "❤", "✈", "☕\uFE0E"})
        EXPECT_FALSE(coloured(letter)) << letter;
}

TEST(TextLayout, OutlinedLettersStandApartButJoinedOnesStayJoined) {
    const auto spread = [](const std::string& word) {
        const TextLayout plain = layOutText(word, {.size = 40}, Vec2{UNLIMITED_ROOM});
        const TextLayout outlined = layOutText(word, {.size = 40, .outline = 0.1f}, Vec2{UNLIMITED_ROOM});
        // The last pen moves by all the spacing added between the letters before it.
        return outlined.glyphs.back().pen.x - plain.glyphs.back().pen.x;
    };
    EXPECT_GT(spread("Ann"), 1);
    // Extra spacing would tear the strokes that connect these letters.
    for (const std::string word : {"مريم", "अर्जुन"})
        EXPECT_NEAR(spread(word), 0, 0.01f) << word;
}

TEST(TextLayout, RightToLeftWordsReadInTheirOwnOrderWithinALine) {
    std::u32string seen;
    for (const TextLayout::Glyph& glyph : layOutText("ab אבג cd", {.size = 40}, Vec2{UNLIMITED_ROOM}).glyphs)
        seen += glyph.code;
    // The glyphs come in drawing order, so the Hebrew word appears reversed between the Latin
    // ones. Blanks leave no glyph.
    EXPECT_EQ(utf8(seen), "abגבאcd");
    // A name of its own runs right to left, so the stop after it stands at its left.
    seen.clear();
    for (const TextLayout::Glyph& glyph : layOutText("אבג!", {.size = 40}, Vec2{UNLIMITED_ROOM}).glyphs)
        seen += glyph.code;
    EXPECT_EQ(utf8(seen), "!גבא");
}

TEST(TextLayout, ABlankBetweenWordsIsAsWideInEveryScript) {
    const auto width = [](const std::string& text) {
        return layOutText(text, {.size = 40}, Vec2{UNLIMITED_ROOM}).size.x;
    };
    // What remains after taking off both words is the blank alone, here between Latin words.
    const float blank = width("ab cd") - width("ab") - width("cd");
    for (const std::string word : {"अब", "สวัสดี", "勇者", "김민", "مريم", "דוד", "Ελένη", "🎮"}) {
        SCOPED_TRACE(word);
        EXPECT_NEAR(width(word + " " + word) - 2 * width(word), blank, 0.5f);
    }
}

TEST(Culture, RoundsHalvesAwayFromZeroInItsOwnSeparators) {
    const Culture english, german{",", "."};
    EXPECT_EQ(english.fixed(61.25f, 1), "61.3");
    // As a float, 0.35 lies slightly below the half, so rounding its exact binary value would give
    // -0.3.
    EXPECT_EQ(english.fixed(-0.35f, 1), "-0.4");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(english.fixed(-0.04f, 1), "0.0");
    EXPECT_EQ(german.fixed(2, 1), "2,0");
    EXPECT_EQ(english.grouped(-1234566.5), "-1,234,567");
    EXPECT_EQ(german.grouped(100000), "100.000");
    // At most seven significant digits are written and trailing zeros are dropped: a third gives
    // 0,3333333, and 12.7f, which is stored as 12.6999998, gives 12,7.
    for (const auto& [value, text] : {std::pair{0.f, "0"},
                                      {100.f, "100"},
                                      {2.5f, "2,5"},
                                      {0.1f + 0.2f, "0,3"},
                                      {1.f / 3, "0,3333333"},
                                      {12.7f, "12,7"},
                                      {0.07f, "0,07"},
                                      {99.9f, "99,9"}})
        EXPECT_EQ(german.number(value), text);
}

} // namespace
} // namespace qorva
