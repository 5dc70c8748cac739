/*
 * Lays out the level-up popup: a dimmed background, rays, and a panel with the level, three award
 * cards and the claim button. The texts that vary are created empty and kept in the popup's
 * fields, which show fills in later.
 */
#include "lobby/page.h"
#include "lobby/player_bar/level_up_screen.h"

namespace qorva {
namespace {

using namespace theme;

// Returns only the value's text, as the caption and icon stay fixed.
Text* award(Widget& row, const char* caption, const char* icon) {
    Widget& card = kit::card(row, icon, Place::sized({270, 250}));
    kit::image(card, "Icon", Place::at(anchor::TOP, {0, -16}, {120, 120}), kit::icon(icon));
    kit::label(card, "Caption", Place::bottom(40, {10, 14}), caption, CAPTION.sized(29));
    return &kit::label(card, "Value", Place::bottom(60, {14, 52}), "", HEADING.sized(50));
}

} // namespace

LevelUpScreen& LevelUpScreen::build(Widget& parent, MainLobby& lobby) {
    Widget& root = kit::dimmer(parent, "LevelUpScreen");
    auto& popup = root.add<LevelUpScreen>();
    popup.mainLobby = &lobby;

    // Added before the panel, so the rays shine out from behind it.
    kit::image(root, "Rays", Place::around(anchor::CENTER, {0, 250}, {760, 760}), kit::icon("rays")).color = TEXT_GOLD;
    Widget& panel = kit::panel(root, "Panel", Place::around(anchor::CENTER, {0, -110}, {960, 680}));
    // Centred near the panel's top edge, so the shield rises above the panel; the title starts
    // lower to clear it.
    popup.levelText = &buildLevelShield(panel, Place::around(anchor::TOP, {0, 40}, {290, 290}));
    kit::label(panel, "Title", Place::top(100, {PADDING, 112}), "Level Up!", TITLE.sized(88).colored(TEXT_GOLD));

    Widget& awards = kit::row(panel, "Awards", Place::top(250, {0, 232}), 24);
    popup.goldText = award(awards, "Gold", "gold");
    popup.gemsText = award(awards, "Gems", "gems");
    popup.levelPointText = award(awards, "Power-Up Points", "power_point");
    popup.claimButton = &kit::button(panel, "ClaimLevelUp", Place::at(anchor::BOTTOM, {0, 42}, {440, 116}), "Claim",
                                     kit::Tone::Gold, popup.handler(&LevelUpScreen::onClaimPrizes));
    finishBuilding(root);
    return popup;
}

} // namespace qorva
