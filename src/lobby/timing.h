#pragma once

#include "engine/engine.h"

namespace qorva {

/// Knows when data from the server is too old to show again.
class TimedCache {
public:
    explicit TimedCache(std::chrono::seconds keptFor) : lifetime(keptFor) {}

    bool isStale() const { return !loadedAt || deviceTime() - *loadedAt > lifetime; }
    void markLoaded() { loadedAt = deviceTime(); }
    void invalidate() { loadedAt.reset(); }

private:
    std::chrono::seconds lifetime;
    std::optional<DateTime> loadedAt;
};

/// Counts down to a moment on the server's clock, whatever the device's clock is set to.
class Countdown {
public:
    /// The two times are as the server sent them, and `since` is the device's time at `currentTime`. A time that
    /// cannot be read leaves nothing to count.
    void set(const std::string& currentTime, const std::string& endTime, DateTime since = deviceTime());
    void extend(DateTime::duration more) { length += more; }

    DateTime::duration left() const { return length - (deviceTime() - start); }
    /// As in "3h 4m"; nothing once the time is up.
    std::optional<std::string> text() const;

private:
    DateTime start;
    DateTime::duration length{0};
};

/// Paces the rewriting of a countdown's text.
class SecondTicker {
public:
    /// Call once a frame; true about once a second.
    bool tick();
    void tickNextFrame() { timeToUpdateTimeLeft = 0; }

private:
    float timeToUpdateTimeLeft = 0;
};

} // namespace qorva
