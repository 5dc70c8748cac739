/*
 * Turns the raw strings of a request's form into checked values, and throws a `Refusal` at the
 * first rule that one breaks. Numbers, fractions, lists and names all fetch their string through
 * `text`, so a missing or oversized field is refused before it is parsed. `name` goes furthest: it
 * decodes the trimmed text into letters, tests these with the predicates above it, and then cuts
 * the outer blanks from bytes and letters in step. `Fields` only refers to the form, which must
 * outlive it.
 */
#include "server/fields.h"

#include "core/records/names.h"
#include "server/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace qorva::server {
namespace {

// Both are in bytes. A list is allowed `LONGEST_NUMBER` for each number it may hold, commas
// included.
constexpr size_t LONGEST_NUMBER = 24, LONGEST_NAME_BYTES = 4096;

Refusal badField(const std::string& field, std::string_view fault) {
    return Refusal{fmt::format("The request's field \"{}\" is {}.", field, fault)};
}

bool within(char32_t letter, char32_t first, char32_t last) { return letter >= first && letter <= last; }

// Besides the C0 and C1 controls this takes the line and paragraph separators, which break a line
// as well.
bool isControl(char32_t letter) {
    return letter < 0x20 || within(letter, 0x7F, 0x9F) || within(letter, 0x2028, 0x2029);
}

// The embeddings, overrides and isolates, which turn the text after them round.
bool reordersText(char32_t letter) { return within(letter, 0x202A, 0x202E) || within(letter, 0x2066, 0x2069); }

// Zero-width letters, the Arabic letter mark among them, would let one name pass for another.
bool isZeroWidth(char32_t letter) {
    return letter == 0x061C || within(letter, 0x200B, 0x200F) || within(letter, 0x2060, 0x2065) ||
           within(letter, 0x206A, 0x206F) || letter == 0xFEFF;
}

// Blanks, and the fillers that take room as blanks do.
bool isBlank(char32_t letter) {
    return letter == ' ' || letter == 0xA0 || letter == 0x115F || letter == 0x1160 || letter == 0x1680 ||
           within(letter, 0x2000, 0x200A) || letter == 0x202F || letter == 0x205F || letter == 0x2800 ||
           letter == 0x3000 || letter == 0x3164 || letter == 0xFFA0;
}

// Blanks, and the marks and selectors that show nothing by themselves.
bool showsNothing(char32_t letter) {
    return isBlank(letter) || letter == 0xAD || letter == 0x34F || letter == 0x180E || within(letter, 0x17B4, 0x17B5) ||
           within(letter, 0xFE00, 0xFE0F) || within(letter, 0x1D173, 0x1D17A) || within(letter, 0xE0000, 0xE0FFF);
}

// The length of a letter in UTF-8, so 0xA0 takes 2 bytes and 0x3000 takes 3.
size_t bytesOf(char32_t letter) { return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4; }

// Blanks of every kind at either end go, as plain ones do, or a taken name could be taken again with one.
std::string_view withoutOuterBlanks(std::string_view text, std::u32string& letters) {
    // Both arguments must spell the same string, since the bytes to cut are worked out from the
    // letters. With 0x3000 before "Bo" and 0xA0 after it, 2 bytes go from the end, then 3 from the
    // front.
    for (; !letters.empty() && isBlank(letters.back()); letters.pop_back())
        text.remove_suffix(bytesOf(letters.back()));
    const auto first = std::ranges::find_if_not(letters, isBlank);
    for (auto letter = letters.begin(); letter != first; ++letter)
        text.remove_prefix(bytesOf(*letter));
    letters.erase(letters.begin(), first);
    return text;
}

} // namespace

// The reference points into the form itself. A value of exactly `maxBytes` passes, and so does an
// empty one.
const std::string& Fields::text(const std::string& field, size_t maxBytes) const {
    const auto found = values.find(field);
    if (found == values.end())
        throw badField(field, "missing");
    if (found->second.size() > maxBytes)
        throw badField(field, "too long");
    return found->second;
}

int Fields::number(const std::string& field, int min, int max) const {
    const std::optional<int> value = parseNumber<int>(text(field, LONGEST_NUMBER));
    if (!value || *value < min || *value > max)
        throw badField(field, fmt::format("not a whole number from {} to {}", min, max));
    return *value;
}

float Fields::fraction(const std::string& field, float max) const {
    std::string digits = text(field, LONGEST_NUMBER);
    // "0,5" and "0.5" read alike, so a comma never groups thousands: "1,234" is a little over one.
    std::ranges::replace(digits, ',', '.');
    const std::optional<float> value = parseNumber<float>(digits);
    if (!value || *value < 0 || *value > max)
        throw badField(field, fmt::format("not a number from 0 to {}", max));
    return *value;
}

std::vector<int> Fields::numbers(const std::string& field, size_t maxCount) const {
    std::vector<int> list;
    // A piece that cannot be read becomes -1, so the test for negatives refuses it too: "4,x,7"
    // gives 4, -1, 7. Emptiness must be tested first there, because the minimum of an empty list
    // is undefined.
    for (const std::string_view piece : split(text(field, maxCount * LONGEST_NUMBER), ','))
        list.push_back(parseNumber<int>(piece).value_or(-1));
    if (list.empty() || list.size() > maxCount || std::ranges::min(list) < 0)
        throw badField(field, fmt::format("not a list of 1 to {} whole numbers", maxCount));
    return list;
}

std::string Fields::name(const std::string& field, size_t maxLetters) const {
    std::string_view wanted = trimmed(text(field, LONGEST_NAME_BYTES));
    std::optional<std::u32string> letters = decodeUtf8(wanted);
    const std::string length = fmt::format("A name must be 1 to {} characters long.", maxLetters);
    refuseUnless(letters.has_value(), "A name must be written in UTF-8.");
    refuseUnless(std::ranges::none_of(*letters, isControl),
                 "A name cannot hold control characters, such as line breaks or tabs.");
    refuseUnless(std::ranges::none_of(*letters, reordersText),
                 "A name cannot hold marks that turn text round, since they make it read as another.");
    // Whether a zero-width letter may stay depends on its neighbours, so `joinsEmoji` needs the
    // whole name and the position.
    bool zeroWidth = false;
    for (size_t i = 0; i < letters->size(); ++i)
        zeroWidth = zeroWidth || (isZeroWidth((*letters)[i]) && !joinsEmoji(*letters, i));
    refuseUnless(!zeroWidth && wanted.find_first_of("<>") == std::string_view::npos,
                 "A name cannot hold <, > or invisible characters.");
    // Must come before the next check, which holds for an empty name as well and would give the
    // wrong reason.
    refuseUnless(!letters->empty(), length);
    refuseUnless(!std::ranges::all_of(*letters, showsNothing), "A name needs at least one letter that can be seen.");
    // At least one letter that is no blank is left by now, so this cannot empty the name. The
    // limits below are measured after it, so outer blanks do not count towards them.
    wanted = withoutOuterBlanks(wanted, *letters);
    refuseUnless(countLetters(wanted) <= maxLetters, length);
    refuseUnless(wanted.size() <= maxLetters * NAME_BYTES_PER_LETTER,
                 "A name cannot carry that many accents and marks.");
    return std::string{wanted};
}

} // namespace qorva::server
