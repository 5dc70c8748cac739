/*
 * Converts texts to times and rows of floats, and back. One cursor moves left to right over a
 * time: each step consumes characters, failures gather in a flag and the verdict comes once at the
 * end, so the parts must be read in the order they are written. Relic rows are lenient instead: a
 * bad value becomes 0 and the row is kept.
 */
#include "core/records/wire.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace qorva {
namespace {

namespace chrono = std::chrono;

// The system clock cannot count far beyond these.
constexpr int FIRST_YEAR = 1970, LAST_YEAR = 2200;

class TimeReader {
public:
    explicit TimeReader(std::string_view source) : rest(source) {}

    bool skip(std::string_view anyOf) {
        const bool found = !rest.empty() && anyOf.find(rest.front()) != std::string_view::npos;
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    // A missing or wrong digit clears `valid` but reading goes on, so the value means something
    // only if readAll() agrees later. The limit is inclusive; a month or day of 0 passes here and
    // is refused by date.ok().
    int number(size_t digits, int limit) {
        int value = 0;
        for (size_t i = 0; i < digits; ++i) {
            const char digit = rest.empty() ? '\0' : rest.front();
            valid &= skip(DIGITS);
            value = value * 10 + (digit - '0');
        }
        valid &= value <= limit;
        return value;
    }

    chrono::minutes hoursAndMinutes() {
        const chrono::hours hours{number(2, 23)};
        skip(":");
        return hours + chrono::minutes{number(2, 59)};
    }

    bool readAll() const { return valid && rest.empty(); }

    static constexpr std::string_view DIGITS = "0123456789";

private:
    std::string_view rest;
    bool valid = true;
};

float readFloat(std::string_view text) {
    // For blanks alone, find_first_not_of gives npos, which min() cuts to the length.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(" \t[")));
    float value = 0;
    std::from_chars(text.begin(), text.end(), value);
    // from_chars also accepts "inf" and "nan".
    return std::isfinite(value) ? value : 0;
}

} // namespace

std::optional<chrono::system_clock::time_point> parseWireTime(std::string_view text) {
    TimeReader reader{text};
    const int year = reader.number(4, 9999);
    reader.skip("-");
    const int month = reader.number(2, 12);
    reader.skip("-");
    // The clamp reads year 0001 as 1970 instead of refusing it.
    const chrono::year_month_day date =
        chrono::year{std::clamp(year, FIRST_YEAR, LAST_YEAR)} / month / reader.number(2, 31);

    chrono::seconds time{0};
    if (reader.skip("T ")) {
        time = reader.hoursAndMinutes();
        // A leap second, 60, rolls into the next minute.
        if (reader.skip(":"))
            time += chrono::seconds{reader.number(2, 60)};
        if (reader.skip("."))
            while (reader.skip(TimeReader::DIGITS)) {
            }
        // The offset is taken off to reach UTC: 18:30+02:00 becomes 16:30.
        if (reader.skip("+"))
            time -= reader.hoursAndMinutes();
        else if (reader.skip("-"))
            time += reader.hoursAndMinutes();
        else
            reader.skip("Z");
    }
    if (!reader.readAll() || !date.ok())
        return std::nullopt;
    return chrono::sys_days{date} + time;
}

std::string formatWireTime(chrono::system_clock::time_point moment) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(chrono::system_clock::to_time_t(moment)));
}

std::vector<std::vector<float>> parseRelicRows(const std::vector<std::string>& rows) {
    std::vector<std::vector<float>> parsed;
    for (const std::string_view row : rows) {
        std::vector<float>& values = parsed.emplace_back();
        // With `<=` an empty last piece counts: "1," gives 1 and 0, and an empty row gives a
        // single 0.
        for (size_t start = 0; start <= row.size();) {
            const size_t end = std::min(row.find(',', start), row.size());
            values.push_back(readFloat(row.substr(start, end - start)));
            start = end + 1;
        }
    }
    return parsed;
}

std::string formatRelicRow(std::span<const float> values) { return fmt::format("[{}]", fmt::join(values, ",")); }

} // namespace qorva
