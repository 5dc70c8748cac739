#pragma once

#include <array>
#include <chrono>
#include <string>

namespace qorva {

using DateTime = std::chrono::system_clock::time_point;

/// How the player's region writes numbers and dates. The default is US English, which is also the invariant form.
/// Halves round away from zero.
struct Culture {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    static const Culture& invariant();

    /// A whole number with group separators: 12,345.
    std::string grouped(double value) const;
    /// With exactly so many decimals: 61.3.
    std::string fixed(float value, int decimals) const;
    /// At most seven significant digits and no trailing zeros: 2.5.
    std::string number(float value) const;
};

/// The calendar day of a moment in the device's time zone.
std::chrono::year_month_day localDate(DateTime moment);

} // namespace qorva
