/*
 * Lays out the power-ups tab and hands its component the widgets that it later fills, shows and
 * hides.
 */
#include "lobby/page.h"
#include "lobby/power_ups/game_customizations.h"
#include "lobby/power_ups/game_upgrade.h"
#include "lobby/power_ups/upgrade_add_remove_panel.h"
#include "lobby/profile/profile.h"

namespace qorva {

using namespace theme;

GameCustomizations& GameCustomizations::build(Widget& panel, Profile& profile) {
    auto& tab = panel.add<GameCustomizations>();
    tab.profile = &profile;
    // The right margin of 480 leaves room for the points card, which takes 430 + 24 = 454 there.
    kit::label(panel, "Description", Place::top(80, {40, 16, 480, 0}),
               "Every level earns a point.  Spend points on power-ups that help in every battle.",
               BODY.aligned(anchor::LEFT));

    tab.unusedPowerUpPoints = &kit::card(panel, "UnusedPowerUpPoints",
                                         Place::at(anchor::TOP_RIGHT, {-24, -18}, {430, 76}), PURPLE.darker(0.2f));
    kit::label(*tab.unusedPowerUpPoints, "Caption", Place::left(250, {22, 0}), "Unspent Points", VALUE);
    tab.powerupsText = &kit::amount(*tab.unusedPowerUpPoints, "Powerups", Place::right(144, {12, 0}),
                                    kit::icon("power_point"), VALUE.sized(42));

    GameUpgrade::buildHeader(panel, Place::top(46, {22, 108}));
    // The header ends at 108 + 46 = 154, so the list starts 8 below it.
    tab.listing = &kit::list(panel, "Listing", Place::fill({6, 162, 6, 14}), Layout::Kind::Column, 10);
    tab.loadingIcon = &buildHiddenSpinner(panel);
    // The panel hangs from the profile's widget and not from the tab's. `profile.mainLobby` is
    // dereferenced here, so it must be set before this runs.
    tab.upgradeAddRemovePanel = &UpgradeAddRemovePanel::build(profile.widget(), tab, *profile.mainLobby);
    return tab;
}

} // namespace qorva
