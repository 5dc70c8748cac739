#pragma once

#include "lobby/timing.h"

namespace qorva {

/// Keeps a tab's data for a while, for one player.
class PlayerCache {
public:
    explicit PlayerCache(std::chrono::seconds keptFor) : cache(keptFor) {}

    bool holds(int userId) const { return userId == lastLoadedUserId && !cache.isStale(); }
    void forget() { cache.invalidate(); }
    void markLoaded(int userId) {
        lastLoadedUserId = userId;
        cache.markLoaded();
    }

private:
    TimedCache cache;
    int lastLoadedUserId = 0;
};

} // namespace qorva
