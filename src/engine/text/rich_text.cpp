/*
 * Turns UTF-8 text with tags into a flat list of letters, each carrying the colour and size that
 * held where it stood. The text is decoded first, so tags are sought among whole code points.
 * Parser keeps one stack of open colours and one of open sizes, and stamps their tops on every
 * letter it puts. A '<' that starts no understood tag is put as a plain letter, and reading goes
 * on right behind it.
 */
#include "engine/text/rich_text.h"

#include <charconv>

namespace qorva {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// Counts the letters after '<', including '>'; "color=#rrggbb>" takes 14. The bound keeps a text
// full of '<' from being searched to its end each time.
constexpr size_t LONGEST_TAG = 16;
constexpr uint32_t LARGEST_SIZE = 400;

// The whole string must be digits: "12px", an empty string and a value beyond 32 bits all give
// nothing.
std::optional<uint32_t> readNumber(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    return error == std::errc{} && end == digits.end() ? std::optional{value} : std::nullopt;
}

std::optional<Color> readColor(std::string_view digits) {
    const auto value = readNumber(digits, 16);
    if (value && digits.size() == 6)
        return Color::hex(*value);
    // Times 17 doubles a hex digit: "f80" gives 15, 8 and 0, hence 255, 136 and 0.
    if (value && digits.size() == 3)
        return Color::bytes((*value >> 8) * 17, (*value >> 4 & 15) * 17, (*value & 15) * 17);
    return std::nullopt;
}

class Parser {
public:
    std::vector<StyledChar> letters;

    void put(char32_t code) {
        StyledChar& letter = letters.emplace_back(StyledChar{code});
        if (!colors.empty())
            letter.color = colors.back();
        if (!sizes.empty())
            letter.size = sizes.back();
    }

    /// Returns whether the tag was one that is understood.
    bool apply(std::string_view tag) {
        constexpr std::string_view COLOR = "color=#", SIZE = "size=";
        if (tag == "br") {
            put('\n');
        } else if (tag == "/color") {
            // Pops colours alone, so colour and size tags may overlap. A closing tag with nothing
            // open is still swallowed.
            close(colors);
        } else if (tag == "/size") {
            close(sizes);
        } else if (const auto color = tag.starts_with(COLOR) ? readColor(tag.substr(COLOR.size())) : std::nullopt) {
            colors.push_back(*color);
        } else {
            // Zero stands for a missing prefix as well as a bad number, so a malformed colour tag
            // that ends up here is refused too.
            const uint32_t size = tag.starts_with(SIZE) ? readNumber(tag.substr(SIZE.size()), 10).value_or(0) : 0;
            if (size == 0 || size > LARGEST_SIZE)
                return false;
            sizes.push_back(float(size));
        }
        return true;
    }

private:
    template <class Stack> static void close(Stack& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
};

} // namespace

std::vector<StyledChar> parseRichText(std::string_view text, bool literal) {
    const std::u32string codes = decodeUtf8(text);
    Parser parser;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == '<' && !literal) {
            const std::u32string_view ahead = std::u32string_view{codes}.substr(i + 1, LONGEST_TAG);
            const size_t length = ahead.find('>');
            std::string tag;
            for (const char32_t code : ahead.substr(0, length))
                appendUtf8(tag, code);
            if (length != std::u32string_view::npos && parser.apply(tag)) {
                // Lands on '>', and the loop steps past it: for "<br>" at 0, length is 2 and i
                // becomes 3.
                i += length + 1;
                continue;
            }
        }
        // Drops control characters below the space, so "\r\n" leaves a single break.
        if (codes[i] >= ' ' || codes[i] == '\n')
            parser.put(codes[i]);
    }
    return std::move(parser.letters);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    for (size_t i = 0; i < text.size();) {
        const auto lead = uint8_t(text[i++]);
        const int length = std::countl_one(lead);
        // The mask strips the length bits: 0xE2 has three leading ones and leaves 2, and the bytes
        // 0x82 and 0xAC then make 0x20AC.
        char32_t code = lead & (0x7Fu >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread, to start the next one.
        for (; read < length && i < text.size() && (uint8_t(text[i]) & 0xC0) == 0x80; ++read)
            code = code << 6 | (uint8_t(text[i++]) & 0x3Fu);
        // The shortest form only, and no surrogate halves, which would go on to others as broken UTF-8.
        constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
        // The length is checked before it indexes SMALLEST, as a lead byte can have up to eight
        // leading ones.
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length && code >= SMALLEST[length]);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        codes += whole && !surrogate && code <= 0x10FFFF ? code : REPLACEMENT;
    }
    return codes;
}

void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
        return;
    }
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // Shifting 0xFF80 makes the lead byte's marker: 0xC0, 0xE0 or 0xF0 for one, two or three
    // following bytes.
    text += char((0xFF80u >> following & 0xFFu) | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += char(0x80 | (code >> 6 * i & 0x3F));
}

} // namespace qorva
