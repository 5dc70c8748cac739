/*
 * Builds the profile page with its title, close button, tab headers and one content panel per tab.
 * Each content panel is made by buildTab and then handed to the component that fills it. No tab is
 * chosen here; the first call of Profile::show does that. A press on a header later goes through
 * the same show.
 */
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/power_ups/game_customizations.h"
#include "lobby/profile/game_history.h"
#include "lobby/profile/game_stats.h"
#include "lobby/profile/profile.h"

namespace qorva {

using namespace theme;
using namespace topBar;

Profile& Profile::build(Widget& parent, MainLobby& lobby) {
    constexpr float TABS_WIDTH = 1150, TABS_RIGHT = MARGIN + CORNER_WIDTH + 2 * GAP;
    const Page page = Page::build(parent, "Profile", "");
    auto& profile = page.root.add<Profile>();
    // Set before the tabs are built, because the history tab's row function dereferences it.
    profile.mainLobby = &lobby;
    profile.closeButton = &page.back;
    page.back.onClick = [&lobby] { lobby.onProfileCloseButtonPressed(); };

    // The player bar makes way for the name and the tabs.
    kit::image(page.root, "Portrait", Place::at(anchor::TOP_LEFT, {MARGIN, -INSET}, Vec2{ITEM_HEIGHT}),
               kit::icon("profile"));
    profile.usernameText = &page.title;
    // The right inset covers the whole strip of tabs, so a long name has to end before the first
    // header.
    page.title.widget().setPlace(
        Place::top(ITEM_HEIGHT, {MARGIN + ITEM_HEIGHT + GAP, INSET, TABS_RIGHT + TABS_WIDTH, 0}));
    page.title.setStyle(TITLE.aligned(anchor::LEFT).verbatim());
    Widget& headers =
        kit::row(page.root, "Tabs", Place::at(anchor::TOP_RIGHT, {-TABS_RIGHT, -INSET}, {TABS_WIDTH, ITEM_HEIGHT}), GAP,
                 anchor::RIGHT);

    const auto tab = [&](TabNumber number, const char* title, const char* icon, float width) -> Widget& {
        return profile.buildTab(headers, page.body, number, title, icon, width);
    };
    // The widths 490, 240 and 376 add up to 1106 of the 1150 in TABS_WIDTH, which leaves 44 for
    // the two gaps. A wider header needs a larger strip, and that takes room from the name.
    profile.gameCustomizations =
        &GameCustomizations::build(tab(CUSTOMIZATION, "Game Customization", "power_point", 490), profile);
    profile.gameStats = &GameStats::build(tab(STATS, "Stats", "leaderboard", 240), profile);
    profile.gameHistory = &GameHistory::build(tab(HISTORY, "Game History", "clock", 376), profile);
    return profile;
}

Widget& Profile::buildTab(Widget& headers, Widget& body, TabNumber number, const char* title, const char* icon,
                          float width) {
    // The number picks the entry, so it must match the enum whatever the order of the calls. The
    // entry is filled in place, as markChosen later needs the title, header and icon again.
    Tab& tab = tabs[number];
    tab.title = title;
    tab.header = &kit::tab(headers, fmt::format("ProfileTab{}", int(number)), Place::sized({width, ITEM_HEIGHT}), title,
                           [this, number] {
                               mainLobby->click();
                               show(number);
                           });
    tab.icon = &tab.header->addIcon(kit::icon(icon)).widget();
    tab.content = &kit::panel(body, fmt::format("ProfileContent{}", int(number)), Place::fill());
    return *tab.content;
}

void Profile::markChosen(const Tab& tab, bool chosen) {
    constexpr float ICON_ROOM = 94;
    // Must come before the colour below, which replaces the one that an unselected tab gets here.
    kit::selectTab(*tab.header, chosen);
    // The blue lettering is lost on the usual slate.
    if (!chosen)
        tab.header->setColor(PANEL_TOP.darker(0.2f));
    // The colour is part of the label's text, so the label is written anew from the plain title at
    // each change.
    tab.header->setLabel(fmt::format("<color={}>{}</color>", chosen ? "#FFF" : "#4AACF7", tab.title));
    // Only the chosen tab shows its icon, so only there does the label start at 94 to leave room
    // for it.
    tab.header->label().widget().setPlace(Place::fill({chosen ? ICON_ROOM : GAP, 4, GAP, 4}));
    tab.icon->setActive(chosen);
}

} // namespace qorva
