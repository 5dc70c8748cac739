/*
 * Builds the stats tab: a column with level and global rank on the left, and nine cards with the
 * other figures on the right. Each card finds its own place from the number of cards already in
 * the grid, so the order of the calls is the order on screen. The value texts stay empty until
 * GameStats::showStats fills them.
 */
#include "lobby/page.h"
#include "lobby/profile/game_stats.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float SIDE_WIDTH = 400;

/// The cards stand three by three.
Text* statCard(Widget& grid, const char* caption, const char* icon) {
    // Counts the grid's children before this card is added, so the grid must hold nothing but
    // cards. The fifth card sees index 4 and gets column 1, row 1.
    const size_t index = grid.children().size(), column = index % 3, row = index / 3;
    // Heights grow upwards, so row 0 has to take the top third: index 0 gives (0, 2/3) and index 5
    // gives (2/3, 1/3). Nine cards are the limit, as a tenth would get row 3, and 2 - row wraps
    // around in unsigned arithmetic.
    const Vec2 corner{float(column) / 3, float(2 - row) / 3};
    Widget& card = kit::card(grid, caption, Place::span(corner, corner + 1.f / 3, GAP / 2));
    kit::image(card, "Icon", Place::at(anchor::TOP, {0, -20}, {112, 112}), kit::icon(icon));
    kit::label(card, "Caption", Place::bottom(44, {GAP, 18}), caption,
               CAPTION.sized(33).colored(TEXT_MUTED.lighter(0.35f)));
    return &kit::label(card, "Value", Place::bottom(68, {GAP, 62}), "", HEADING.sized(54));
}

} // namespace

GameStats& GameStats::build(Widget& panel, Profile& profile) {
    auto& stats = panel.add<GameStats>();
    stats.profile = &profile;
    stats.listing = &panel.addWidget("Listing", Place::fill(20));

    Widget& side = kit::well(*stats.listing, "Standing", Place::left(SIDE_WIDTH, GAP / 2));
    kit::label(side, "LevelTitle", Place::top(60, {GAP, 26}), "Level", HEADING);
    stats.currentLevelValue = &buildLevelShield(side, Place::at(anchor::TOP, {0, -92}, {300, 300}));
    kit::image(side, "Crown", Place::at(anchor::BOTTOM, {0, 220}, {170, 170}), kit::icon("crown"));
    kit::label(side, "RankTitle", Place::bottom(60, {GAP, 156}), "Global Rank", HEADING);
    stats.globalRankValue =
        &kit::label(side, "GlobalRankValue", Place::bottom(110, {GAP, 40}), "", TITLE.sized(96).colored(TEXT_GOLD));

    Widget& grid = stats.listing->addWidget("Figures", Place::fill({SIDE_WIDTH + GAP, 0, 0, 0}));
    stats.totalExpValue = statCard(grid, "Total Experience", "exp");
    stats.totalGamesPlayedValue = statCard(grid, "Games Played", "flag");
    stats.totalRelicsValue = statCard(grid, "Total Relics", "relics");
    stats.shotsFiredValue = statCard(grid, "Shots Fired", "target");
    stats.creepsKilledValue = statCard(grid, "Enemies Defeated", "kills");
    stats.towersBuiltValue = statCard(grid, "Towers Built", "towers");
    stats.towersSoldValue = statCard(grid, "Towers Sold", "sell");
    stats.qorvaSinceValue = statCard(grid, "Playing Since", "star");
    stats.lastOnlineValue = statCard(grid, "Last Online", "clock");
    // Added to the panel and not to the listing, because the listing is hidden while the spinner
    // shows.
    stats.loadingIcon = &buildHiddenSpinner(panel);
    return stats;
}

} // namespace qorva
