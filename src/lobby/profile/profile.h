/*
 * Declares the profile page, which owns the choice of tab and the id of the player, while each tab
 * loads and caches its own data. The tabs reach the server through the public mainLobby pointer,
 * so it has to be set before they are used.
 */
#pragma once

#include "art/kit.h"
#include "lobby/came_from.h"

namespace qorva {

class GameCustomizations;
class GameHistory;
class GameStats;
class MainLobby;

/// One player's power-ups, statistics and recent games, each on its tab.
class Profile : public Component {
public:
    static Profile& build(Widget& parent, MainLobby& lobby);

    void initProfileData(int shownUserId, CameFrom origin);
    void show(int tabNum);
    void beforeCloseCleanup();

    /// The failure dialog of all three tabs, whose button closes the profile.
    void showLoadFailure(const std::string& message);
    void setUsername(const std::string& name) { usernameText->setText(name); }
    void showCloseButton(bool shown) { closeButton->setActive(shown); }

    MainLobby* mainLobby = nullptr;
    CameFrom cameFrom = CameFrom::Lobby;

private:
    // The values index the tabs array and are also the numbers that show accepts, 0 to 2. A new
    // tab goes before TAB_COUNT and needs its own branch in show, whose last branch sends any
    // other valid number to the customizations.
    enum TabNumber { CUSTOMIZATION, STATS, HISTORY, TAB_COUNT };
    struct Tab {
        const char* title = "";
        kit::FatButton* header = nullptr;
        Widget* icon = nullptr;
        Widget* content = nullptr;
    };

    Widget& buildTab(Widget& headers, Widget& body, TabNumber number, const char* title, const char* icon, float width);
    void setTab(int tabNum);
    static void markChosen(const Tab& tab, bool chosen);

    std::array<Tab, TAB_COUNT> tabs;
    Text* usernameText = nullptr;
    Button* closeButton = nullptr;
    GameCustomizations* gameCustomizations = nullptr;
    GameStats* gameStats = nullptr;
    GameHistory* gameHistory = nullptr;
    int userId = 0;
};

} // namespace qorva
