#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Values that travel as texts.
namespace qorva {

/// Reads ISO 8601: a date, then optionally a time and a zone. Without a zone it is UTC.
std::optional<std::chrono::system_clock::time_point> parseWireTime(std::string_view text);

/// As in 2026-03-09T18:30:00Z.
std::string formatWireTime(std::chrono::system_clock::time_point moment);

/// Reads rows like "[1.5,0,2]". A value that cannot be read is 0.
std::vector<std::vector<float>> parseRelicRows(const std::vector<std::string>& rows);
std::string formatRelicRow(std::span<const float> values);

} // namespace qorva
