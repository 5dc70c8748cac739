/*
 * Builds the statistics panel and the tab that stands in for it while it is hidden, and places
 * both for any stage of the slide. The panel, the button beside it and the tab share one action,
 * toggleMenu(), which ends up driving showSlide().
 */
#include "battle/hud/hud_style.h"
#include "battle/hud/sidebar_game_stats.h"

namespace qorva {
namespace {

// Six rows of 40 and margins of 16 above and below make the panel's height of 272, so another
// figure needs a taller panel.
constexpr Vec2 PANEL_SIZE{330, 272}, TAB_SIZE{88, 88};
constexpr float STAT_ROW_HEIGHT = 40, NOTCH_FACTOR = 1.25f, SHADOW_ROOM = 30;

Text* addFigure(Widget& rows, const char* name, const char* icon, const char* caption, const char* initial = "0") {
    Widget& row = rows.addWidget(name, Place::top(STAT_ROW_HEIGHT));
    kit::image(row, "Icon", Place::at(anchor::LEFT, {0, 0}, {34, 34}), kit::icon(icon));
    kit::label(row, "Caption", Place::fill({42, 0, 70, 0}), caption, theme::CAPTION.sized(26).aligned(anchor::LEFT));
    return &kit::label(row, "Value", Place::right(96), initial, theme::VALUE.sized(28).aligned(anchor::RIGHT));
}

} // namespace

SidebarGameStats& SidebarGameStats::build(Widget& parent, BattleScene& battle) {
    Widget& root = parent.addWidget("SidebarGameStats", Place::fill());
    auto& stats = root.add<SidebarGameStats>(battle);
    const kit::Action toggle = stats.handler(&SidebarGameStats::toggleMenu);

    stats.mainContent = &kit::panel(root, "MainContent", Place::at(anchor::TOP_LEFT, {0, -hud::EDGE}, PANEL_SIZE));
    Widget& rows = kit::column(*stats.mainContent, "Figures", Place::fill({18, 16, 22, 16}), 0);
    stats.gameLengthValue = addFigure(rows, "GameLength", "clock", "Game Length", "0:00");
    stats.wavesClearedValue = addFigure(rows, "WavesCleared", "flag", "Waves Cleared");
    stats.enemiesKilledValue = addFigure(rows, "EnemiesKilled", "kills", "Enemies Killed");
    stats.shotsFiredValue = addFigure(rows, "ShotsFired", "target", "Shots Fired");
    stats.towersBuiltValue = addFigure(rows, "TowersBuilt", "towers", "Towers Built");
    stats.towersSoldValue = addFigure(rows, "TowersSold", "sell", "Towers Sold");

    // The whole panel folds away at a touch; the button beside it says so.
    kit::tappable(*stats.mainContent, toggle);
    // The offset of 88 + 8 puts the button just outside the panel, 8 from its right edge. As a
    // child of the panel it slides along with it.
    kit::iconButton(*stats.mainContent, "HideStats", Place::at(anchor::TOP_RIGHT, {TAB_SIZE.x + 8, 0}, TAB_SIZE),
                    kit::icon("left"), kit::Tone::Slate, toggle);
    stats.hiddenTab = &kit::iconButton(root, "HiddenTab", Place::at(anchor::TOP_LEFT, {0, -hud::EDGE}, TAB_SIZE),
                                       kit::icon("leaderboard"), kit::Tone::Slate, toggle)
                           .widget();
    // Sets the starting positions and switches the tab off; it needs both pointers set above.
    stats.showSlide(0);
    return stats;
}

void SidebarGameStats::showSlide(float away) {
    // Fully away, the panel is at -330 - 30 = -360, which takes its shadow off the screen as well.
    mainContent->position.x =
        blend(hud::EDGE + NOTCH_FACTOR * screen().safeArea.min.x, -PANEL_SIZE.x - SHADOW_ROOM, away);
    hiddenTab->position.x = blend(-TAB_SIZE.x - SHADOW_ROOM, hud::EDGE, away);
    // Position alone isn't enough: at -360 the hide button, which reaches 96 past the panel, would
    // still show up to 66. Between 0 and 1 both parts are active.
    mainContent->setActive(away < 1);
    hiddenTab->setActive(away > 0);
}

} // namespace qorva
