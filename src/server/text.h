#pragma once

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorva::server {

/// The server counts whole seconds, in UTC.
using Time = std::chrono::sys_seconds;

std::string_view trimmed(std::string_view text);

/// Keeps empty pieces, but an empty text has none.
std::vector<std::string_view> split(std::string_view text, char separator);

/// Nothing unless the whole text is one finite number.
template <class Number> std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(double(value)))
        return std::nullopt;
    return value;
}

/// Nothing when the text is not UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

/// As in "Mar 9, 2026", for the dates that the game shows as they are sent.
std::string readableDate(Time moment);

} // namespace qorva::server
