/*
 * Declares the stats tab, whose texts are created once by build and then overwritten for each
 * player that is loaded. A display call either finds the player in the cache or starts a request
 * that ends in one of the two handlers.
 */
#pragma once

#include "core/records/profile.h"
#include "engine/ui/text.h"
#include "lobby/profile/player_cache.h"

namespace qorva {

class Profile;

/// The profile's tab of lifetime figures.
class GameStats : public Component {
public:
    static GameStats& build(Widget& panel, Profile& profile);

    void displayGameStats(int userId);

private:
    void onGameStatsLoaded(const std::string& results);
    void onGameStats400();
    void showStats(const UserGameStats& stats);

    Profile* profile = nullptr;
    Widget* listing = nullptr;
    Widget* loadingIcon = nullptr;
    Text *globalRankValue = nullptr, *currentLevelValue = nullptr, *totalExpValue = nullptr;
    Text *totalGamesPlayedValue = nullptr, *shotsFiredValue = nullptr, *creepsKilledValue = nullptr;
    Text *towersBuiltValue = nullptr, *towersSoldValue = nullptr, *totalRelicsValue = nullptr;
    Text *qorvaSinceValue = nullptr, *lastOnlineValue = nullptr;
    // A reply is good for 30 seconds and for one player; loading a second player replaces the
    // first.
    PlayerCache cache{std::chrono::seconds{30}};
};

} // namespace qorva
