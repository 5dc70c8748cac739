/*
 * Small text helpers that trim, split, decode UTF-8 and format dates. The first two return views
 * into the caller's text, which must outlive them.
 */
#include "server/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

namespace qorva::server {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    // In a text of blanks alone nothing is found, and the result is the largest size_t, so the
    // minimum removes everything. The line below then adds 1 to that same value, which wraps to 0
    // and gives an empty view.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The start may equal the size, so that "a," yields "a" and an empty last piece.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    // Indexed by the length in bytes, to refuse letters written longer than needed: C0 80 would
    // decode to 0, below the 0x80 that two bytes must reach.
    constexpr std::array<char32_t, 5> SMALLEST_OF_LENGTH{0, 0, 0x80, 0x800, 0x10000};
    std::u32string letters;
    while (!text.empty()) {
        // The leading one bits give the length: none for ASCII, two to four for longer letters.
        // Exactly one marks a continuation byte, which cannot come first.
        const auto marks = size_t(std::countl_one(uint8_t(text[0])));
        const size_t length = std::max<size_t>(marks, 1);
        if (marks == 1 || marks > 4 || length > text.size())
            return std::nullopt;
        // Keeps the bits after the length marks. For C3 A9 that is 3, and the loop makes it 3 << 6
        // | 0x29 = 0xE9.
        char32_t letter = uint8_t(text[0]) & (0x7Fu >> marks);
        for (const char next : text.substr(1, length - 1)) {
            if (std::countl_one(uint8_t(next)) != 1)
                return std::nullopt;
            letter = letter << 6 | (uint8_t(next) & 0x3Fu);
        }
        const bool surrogate = letter >= 0xD800 && letter <= 0xDFFF;
        if (letter < SMALLEST_OF_LENGTH[length] || letter > 0x10FFFF || surrogate)
            return std::nullopt;
        letters += letter;
        text.remove_prefix(length);
    }
    return letters;
}

std::string readableDate(Time moment) {
    constexpr std::array MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(moment)};
    return fmt::format("{} {}, {}", MONTHS.at(unsigned{date.month()} - 1), unsigned{date.day()}, int{date.year()});
}

} // namespace qorva::server
