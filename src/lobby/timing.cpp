/*
 * Measures the span between two server times with the device's clock, so a clock that is wrong by
 * a constant amount cancels out.
 */
#include "lobby/timing.h"

#include "core/helper.h"
#include "core/records/wire.h"

namespace qorva {

void Countdown::set(const std::string& currentTime, const std::string& endTime, DateTime since) {
    const auto now = parseWireTime(currentTime), end = parseWireTime(endTime);
    start = since;
    // From 10:00 to 12:30 gives two and a half hours, counted from `since`.
    length = now && end ? *end - *now : DateTime::duration{0};
}

std::optional<std::string> Countdown::text() const { return Helper::timeLeftText(left()); }

bool SecondTicker::tick() {
    timeToUpdateTimeLeft -= deltaTime();
    if (timeToUpdateTimeLeft > 0)
        return false;
    timeToUpdateTimeLeft = 1 - timeToUpdateTimeLeft;
    return true;
}

} // namespace qorva
