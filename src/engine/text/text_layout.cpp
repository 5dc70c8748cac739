#include "engine/text/text_layout.h"

#include "engine/text/rich_text.h"

namespace qorva {
namespace {

constexpr float LINE_HEIGHT = 1.16f;
// Puts the capitals in the middle of their line.
constexpr float BASELINE_HEIGHT = 0.245f;
constexpr float SHRINK_STEP = 0.95f, SMALLEST_SIZE = 17, SHRINK_LIMIT = 0.01f;
// How much of a line's height its letters take.
constexpr float LETTER_HEIGHT = 0.9f;
constexpr char32_t ELLIPSIS = 0x2026;

struct Line {
    size_t begin = 0, end = 0;
    float width = 0, size = 0;
};

class Setter {
public:
    Setter(std::string_view text, const TextStyle& look, Vec2 available)
        : letters(parseRichText(text, look.literal)), style(look), room(available) {}

    TextLayout set() {
        while (!breakLines() && style.size * shrink * SHRINK_STEP >= SMALLEST_SIZE)
            shrink *= SHRINK_STEP;
        // A line that is too tall for the room by itself cannot be cut off, so it goes on shrinking rather than spill.
        while (room.y > 0 && lines.front().size > room.y && shrink > SHRINK_LIMIT) {
            shrink *= SHRINK_STEP;
            breakLines();
        }
        cutOverflow();

        TextLayout layout{{}, blockSize(), shrink};
        float top = layout.size.y;
        for (const Line& line : lines) {
            top -= line.size * LINE_HEIGHT;
            Vec2 pen{(layout.size.x - line.width) * style.align.x, top + line.size * BASELINE_HEIGHT};
            for (size_t i = line.begin; i < line.end; ++i) {
                if (letters[i].code != ' ')
                    layout.glyphs.push_back({letters[i].code, pen, sizeOf(i), letters[i].color});
                pen.x += advanceOf(i);
            }
        }
        return layout;
    }

private:
    float sizeOf(size_t i) const { return letters[i].size.value_or(style.size) * shrink; }

    // Outlined letters stand a little apart, or their outlines would swallow the gaps.
    float advanceOf(size_t i) const {
        return (glyphAdvance(letters[i].code, style.weight) + style.outline * 0.2f) * sizeOf(i);
    }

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
        for (size_t begin = 0; begin <= letters.size();) {
            size_t end = begin, lastBlank = begin;
            float width = 0;
            for (; end < letters.size() && letters[end].code != '\n'; ++end) {
                width += advanceOf(end);
                if (letters[end].code == ' ')
                    lastBlank = end;
                else if (style.wraps && width > room.x && end > begin)
                    break;
            }
            const bool wrapped = end < letters.size() && letters[end].code != '\n';
            const bool midWord = wrapped && lastBlank == begin;
            if (wrapped && !midWord)
                end = lastBlank;
            const size_t next = midWord ? end : end + 1;
            while (wrapped && end > begin && letters[end - 1].code == ' ')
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
            letters[last].code = ELLIPSIS;
            line = measure(line.begin, last + 1);
        }
    }

    std::vector<StyledChar> letters;
    const TextStyle& style;
    Vec2 room;
    float shrink = 1;
    std::vector<Line> lines;
};

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 room) {
    return Setter{text, style, room}.set();
}

} // namespace qorva
