#include "engine/text/text_layout.h"

#include "engine/text/rich_text.h"

#include <fribidi.h>

#include <numeric>

namespace qorva {
namespace {

constexpr float LINE_HEIGHT = 1.16f;
// Puts the capitals in the middle of their line.
constexpr float BASELINE_HEIGHT = 0.245f;
constexpr float SHRINK_STEP = 0.95f, SMALLEST_SIZE = 17, SHRINK_LIMIT = 0.01f;
// How much of a line's height its letters take.
constexpr float LETTER_HEIGHT = 0.9f;
constexpr char32_t ELLIPSIS = 0x2026;
// Of the outline's width.
constexpr float OUTLINE_SPACING = 0.2f;

struct Line {
    size_t begin = 0, end = 0;
    float width = 0, size = 0;
};

/// What breaks and measures as one: a cluster of the shaper, or a line break.
struct Unit {
    size_t letter = 0;
    char32_t code = 0;
    size_t firstGlyph = 0, glyphCount = 0;
    /// As fractions of the size: its glyphs' advance, and the room left after it.
    float advance = 0, spacing = 0;
    /// Odd levels run right to left.
    FriBidiLevel level = 0, paragraphLevel = 0;
};

/// The embedding levels of every letter, one paragraph at a time, each taking its direction from its first letter
/// with one.
std::vector<FriBidiLevel> directionLevels(const std::vector<StyledChar>& letters, std::vector<FriBidiLevel>& bases) {
    std::vector<FriBidiLevel> levels(letters.size(), 0);
    bases.assign(letters.size(), 0);
    std::vector<FriBidiChar> codes;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    for (size_t begin = 0; begin < letters.size();) {
        size_t end = begin;
        while (end < letters.size() && letters[end].code != '\n')
            ++end;
        codes.clear();
        for (size_t i = begin; i < end; ++i)
            codes.push_back(letters[i].code);
        const auto length = FriBidiStrIndex(codes.size());
        types.resize(codes.size());
        brackets.resize(codes.size());
        fribidi_get_bidi_types(codes.data(), length, types.data());
        fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
        FriBidiParType direction = FRIBIDI_PAR_ON;
        const auto paragraph = levels.begin() + std::ptrdiff_t(begin);
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, &*paragraph) == 0)
            std::fill_n(paragraph, codes.size(), 0);
        const FriBidiLevel base = direction == FRIBIDI_PAR_RTL ? 1 : 0;
        std::fill_n(bases.begin() + std::ptrdiff_t(begin), std::min(end + 1, letters.size()) - begin, base);
        begin = end + 1;
    }
    return levels;
}

class Setter {
public:
    Setter(std::string_view text, const TextStyle& look, Vec2 available)
        : letters(parseRichText(text, look.literal)), style(look), room(available) {
        shape();
    }

    TextLayout set() {
        while (!breakLines() && style.size * shrink * SHRINK_STEP >= SMALLEST_SIZE)
            shrink *= SHRINK_STEP;
        // A line that is too tall for the room by itself cannot be cut off, so it goes on shrinking rather than spill.
        while (room.y > 0 && lines.front().size > room.y && shrink > SHRINK_LIMIT) {
            shrink *= SHRINK_STEP;
            breakLines();
        }
        cutOverflow();

        TextLayout layout{{}, blockSize(), shrink, !units.empty() && units.front().paragraphLevel % 2 == 1};
        float top = layout.size.y;
        for (const Line& line : lines) {
            top -= line.size * LINE_HEIGHT;
            Vec2 pen{(layout.size.x - line.width) * style.align.x, top + line.size * BASELINE_HEIGHT};
            for (const size_t i : visualOrder(line)) {
                const Unit& unit = units[i];
                const float size = sizeOf(i);
                for (size_t g = unit.firstGlyph; g < unit.firstGlyph + unit.glyphCount && unit.code != ' '; ++g) {
                    const ShapedGlyph& glyph = glyphs[g];
                    layout.glyphs.push_back({unit.code, glyph.face, glyph.index, pen + glyph.offset * size, size,
                                             letters[unit.letter].color});
                    pen.x += glyph.advance * size;
                }
                if (unit.code == ' ')
                    pen.x += unit.advance * size;
                pen.x += unit.spacing * size;
            }
        }
        return layout;
    }

private:
    // Shapes each stretch of one size and direction, and takes its clusters as units.
    void shape() {
        std::vector<FriBidiLevel> bases;
        const std::vector<FriBidiLevel> levels = directionLevels(letters, bases);
        std::u32string stretch;
        for (size_t begin = 0; begin < letters.size();) {
            if (letters[begin].code == '\n') {
                units.push_back(unitOf(begin, '\n', bases[begin], bases[begin]));
                ++begin;
                continue;
            }
            size_t end = begin;
            stretch.clear();
            while (end < letters.size() && letters[end].code != '\n' && letters[end].size == letters[begin].size &&
                   levels[end] == levels[begin])
                stretch += letters[end++].code;
            addUnits(shapeText(stretch, style.weight, levels[begin] % 2 == 1), begin, levels[begin], bases[begin]);
            begin = end;
        }
    }

    void addUnits(const std::vector<ShapedGlyph>& shaped, size_t offset, FriBidiLevel level, FriBidiLevel base) {
        for (const ShapedGlyph& glyph : shaped) {
            const size_t letter = offset + glyph.letter;
            if (units.empty() || units.back().letter != letter || units.back().code == '\n')
                units.push_back(unitOf(letter, letters[letter].code, level, base));
            addGlyph(units.back(), glyph);
        }
    }

    // Outlined letters stand a little apart, or their outlines would swallow the gaps; joined letters stay joined.
    // Worked out once here, as the lines are broken again at every size tried.
    Unit unitOf(size_t letter, char32_t code, FriBidiLevel level, FriBidiLevel paragraphLevel) const {
        const float spacing = joinsLetters(code) ? 0 : style.outline * OUTLINE_SPACING;
        return {letter, code, glyphs.size(), 0, 0, spacing, level, paragraphLevel};
    }

    void addGlyph(Unit& unit, const ShapedGlyph& glyph) {
        unit.glyphCount += 1;
        unit.advance += glyph.advance;
        glyphs.push_back(glyph);
    }

    // The units of a line as they are seen: runs of higher levels turn round, the highest first; blanks at the
    // line's end keep the paragraph's direction.
    std::vector<size_t> visualOrder(const Line& line) const {
        std::vector<size_t> order(line.end - line.begin);
        std::iota(order.begin(), order.end(), line.begin);
        std::vector<FriBidiLevel> levels;
        for (const size_t i : order)
            levels.push_back(units[i].level);
        for (size_t i = levels.size(); i > 0 && units[order[i - 1]].code == ' '; --i)
            levels[i - 1] = units[order[i - 1]].paragraphLevel;
        if (levels.empty())
            return order;
        const FriBidiLevel highest = *std::ranges::max_element(levels);
        FriBidiLevel lowestOdd = highest;
        for (const FriBidiLevel level : levels)
            if (level % 2 == 1)
                lowestOdd = std::min(lowestOdd, level);
        for (FriBidiLevel level = highest; level >= lowestOdd && level > 0; --level) {
            for (size_t i = 0; i < levels.size();) {
                if (levels[i] < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < levels.size() && levels[j] >= level)
                    ++j;
                std::reverse(order.begin() + std::ptrdiff_t(i), order.begin() + std::ptrdiff_t(j));
                std::reverse(levels.begin() + std::ptrdiff_t(i), levels.begin() + std::ptrdiff_t(j));
                i = j;
            }
        }
        return order;
    }

    float sizeOf(size_t i) const { return letters[units[i].letter].size.value_or(style.size) * shrink; }

    float advanceOf(size_t i) const { return (units[i].advance + units[i].spacing) * sizeOf(i); }

    Line measure(size_t begin, size_t end) const {
        Line line{begin, end, 0, begin == end ? style.size * shrink : 0};
        for (size_t i = begin; i < end; ++i) {
            line.width += advanceOf(i);
            line.size = std::max(line.size, sizeOf(i));
        }
        return line;
    }

    Vec2 blockSize() const {
        Vec2 size{0};
        for (const Line& line : lines)
            size = {std::max(size.x, line.width), size.y + line.size * LINE_HEIGHT};
        return size;
    }

    // A line's box is taller than its letters, so it may stand a little proud of the room.
    bool tooTall(float height) const { return height - lines.back().size * (LINE_HEIGHT - LETTER_HEIGHT) > room.y; }

    /// Returns whether the lines fit.
    bool breakLines() {
        lines.clear();
        for (size_t begin = 0; begin <= units.size();) {
            size_t end = begin, lastBlank = begin;
            float width = 0;
            for (; end < units.size() && units[end].code != '\n'; ++end) {
                width += advanceOf(end);
                if (units[end].code == ' ')
                    lastBlank = end;
                else if (style.wraps && width > room.x && end > begin)
                    break;
            }
            const bool wrapped = end < units.size() && units[end].code != '\n';
            const bool midWord = wrapped && lastBlank == begin;
            if (wrapped && !midWord)
                end = lastBlank;
            const size_t next = midWord ? end : end + 1;
            while (wrapped && end > begin && units[end - 1].code == ' ')
                --end;
            lines.push_back(measure(begin, end));
            begin = next;
        }
        const Vec2 size = blockSize();
        return size.x <= room.x + 0.01f && !tooTall(size.y);
    }

    void cutOverflow() {
        bool cut = false;
        // Kept as a sum, since a hostile text may have many thousands of lines.
        for (float height = blockSize().y; lines.size() > 1 && tooTall(height); cut = true) {
            height -= lines.back().size * LINE_HEIGHT;
            lines.pop_back();
        }
        for (Line& line : lines) {
            const bool losesText = line.width > room.x + 0.01f || (cut && &line == &lines.back());
            if (!losesText || line.end == line.begin)
                continue;
            size_t last = line.begin;
            for (float width = advanceOf(last); last + 1 < line.end && width + 2 * sizeOf(last) < room.x;)
                width += advanceOf(++last);
            endWithEllipsis(units[last]);
            line = measure(line.begin, last + 1);
        }
    }

    void endWithEllipsis(Unit& unit) {
        unit = unitOf(unit.letter, ELLIPSIS, unit.paragraphLevel, unit.paragraphLevel);
        for (const ShapedGlyph& glyph : shapeText(std::u32string(1, ELLIPSIS), style.weight, false))
            addGlyph(unit, glyph);
    }

    std::vector<StyledChar> letters;
    const TextStyle& style;
    Vec2 room;
    std::vector<ShapedGlyph> glyphs;
    std::vector<Unit> units;
    float shrink = 1;
    std::vector<Line> lines;
};

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 room) {
    return Setter{text, style, room}.set();
}

} // namespace qorva
