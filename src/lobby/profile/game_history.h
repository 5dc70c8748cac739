/*
 * Declares the history tab, which keeps one player's games at a time and reuses its rows for the
 * next player.
 */
#pragma once

#include "lobby/profile/history_row.h"
#include "lobby/profile/player_cache.h"
#include "lobby/row_list.h"

namespace qorva {

class Profile;

/// The profile's tab of recent games in tournaments that have ended.
class GameHistory : public Component {
public:
    static GameHistory& build(Widget& panel, Profile& profile);

    void displayHistory(int userId, const std::string& username);

private:
    void onGameHistoryLoaded(const std::string& results);
    void onGameHistory400();

    Profile* profile = nullptr;
    Text* topDescription = nullptr;
    ScrollView* listing = nullptr;
    RowList<HistoryRow> historyRows;
    Widget* noRecentGames = nullptr;
    Widget* loadingIcon = nullptr;
    // For 60 seconds after a load, coming back to the same player shows the rows already there;
    // another player always causes a new request.
    PlayerCache cache{std::chrono::seconds{60}};
};

} // namespace qorva
