/*
 * Writes numbers with a culture's separators and finds a moment's local calendar day. number lets
 * the invariant culture's fixed do the rounding, then trims it and puts in its own separator.
 */
#include "engine/text/culture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace qorva {
namespace {

constexpr int FLOAT_DIGITS = 7;

} // namespace

const Culture& Culture::invariant() {
    static const Culture english;
    return english;
}

std::string Culture::grouped(double value) const {
    const double whole = std::round(value);
    std::string digits = fmt::format("{:.0f}", std::abs(whole));
    // Working from the right keeps the remaining positions valid: 1234567 gets separators at 4,
    // then 1.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), groupSeparator);
    return whole < 0 ? "-" + digits : digits;
}

std::string Culture::fixed(float value, int decimals) const {
    // Scaled in single precision, so that 0.35f counts as the half it stands for, not as 0.3499999940.
    const float scaled = std::abs(value) * std::pow(10.f, float(decimals));
    const double units = std::round(scaled < 1e6f ? scaled : std::abs(value) * std::pow(10.0, decimals));
    // One digit more than the decimals keeps a leading zero: 0.05 with two decimals is 5 units,
    // padded to 005.
    std::string digits = fmt::format("{:0{}.0f}", units, decimals + 1);
    if (decimals > 0 && std::isfinite(units))
        digits.insert(digits.size() - size_t(decimals), decimalSeparator);
    // No minus sign for what rounds to zero: -0.04 with one decimal gives 0.0.
    return value < 0 && units > 0 ? "-" + digits : digits;
}

std::string Culture::number(float value) const {
    if (value == 0 || !std::isfinite(value))
        return fixed(value, 0);
    // 1234.5 has four whole digits, which leaves three decimals: 1234.500, trimmed below to
    // 1234.5.
    const int wholeDigits = int(std::floor(std::log10(std::abs(double{value})))) + 1;
    std::string text = invariant().fixed(value, std::clamp(FLOAT_DIGITS - wholeDigits, 0, 15));
    if (const size_t point = text.find('.'); point != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        text.replace(point, 1, point + 1 == text.size() ? "" : decimalSeparator);
    }
    return text;
}

std::chrono::year_month_day localDate(DateTime moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return std::chrono::year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
}

} // namespace qorva
