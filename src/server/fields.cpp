#include "server/fields.h"

#include "server/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace qorva::server {
namespace {

constexpr size_t LONGEST_NUMBER = 24, LONGEST_NAME_BYTES = 1024;

Refusal badField(const std::string& field, std::string_view fault) {
    return Refusal{fmt::format("The request's field \"{}\" is {}.", field, fault)};
}

bool isAllowedInName(char32_t letter) {
    const auto within = [&](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    const bool control = letter < 0x20 || within(0x7F, 0x9F);
    // Zero-width and direction marks would let one name pass for another.
    const bool invisible = within(0x200B, 0x200F) || within(0x2028, 0x202E) || within(0x2060, 0x206F);
    return !control && !invisible && letter != 0xFEFF && letter != '<' && letter != '>';
}

} // namespace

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
    std::ranges::replace(digits, ',', '.');
    const std::optional<float> value = parseNumber<float>(digits);
    if (!value || *value < 0 || *value > max)
        throw badField(field, fmt::format("not a number from 0 to {}", max));
    return *value;
}

std::vector<int> Fields::numbers(const std::string& field, size_t maxCount) const {
    std::vector<int> list;
    for (const std::string_view piece : split(text(field, maxCount * LONGEST_NUMBER), ','))
        list.push_back(parseNumber<int>(piece).value_or(-1));
    if (list.empty() || list.size() > maxCount || std::ranges::min(list) < 0)
        throw badField(field, fmt::format("not a list of 1 to {} whole numbers", maxCount));
    return list;
}

std::string Fields::name(const std::string& field, size_t maxLetters) const {
    const std::string_view wanted = trimmed(text(field, LONGEST_NAME_BYTES));
    const std::optional<std::u32string> letters = decodeUtf8(wanted);
    refuseUnless(letters && std::ranges::all_of(*letters, isAllowedInName),
                 "A name cannot hold <, > or invisible characters.");
    refuseUnless(!letters->empty() && letters->size() <= maxLetters,
                 fmt::format("A name must be 1 to {} characters long.", maxLetters));
    return std::string{wanted};
}

} // namespace qorva::server
