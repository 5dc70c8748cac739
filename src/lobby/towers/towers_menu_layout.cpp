/*
 * Builds the towers page and hands the menu the pointers that its display methods write to. The
 * tower's picture and text take the left, its level and relic slots the middle, and the bonus
 * lines the right. `build` makes the component first and then calls one layout method for each
 * panel, which binds the taps to the menu's handlers. Texts and pictures that depend on the tower
 * start empty and are filled when the page is rendered.
 */
#include "lobby/main_lobby.h"
#include "lobby/page.h"
#include "lobby/relics/deal_dialog.h"
#include "lobby/showcase.h"
#include "lobby/towers/bonus_stat.h"
#include "lobby/towers/relic_selector.h"
#include "lobby/towers/towers_menu.h"

namespace qorva {
namespace {

using namespace theme;

// Two columns have fixed widths and the tower's panel takes what is left: its right inset is 600 +
// 566 + 2 * 24 = 1214. The slots start 340 + 24 = 364 units down, below the level panel.
constexpr float MIDDLE_WIDTH = 600, STATS_WIDTH = 566, SPACING = 24, LEVEL_HEIGHT = 340;

} // namespace

TowersMenu& TowersMenu::build(Widget& parent, MainLobby& lobby) {
    const Page page = Page::build(parent, "TowersMenu", "Towers");
    auto& menu = page.root.add<TowersMenu>();
    // Has to come before `layOutUpgradeDialog`, which reaches the overlay layer through it.
    menu.mainLobby = &lobby;
    page.back.onClick = [&lobby] { lobby.onTowersMenuCloseButtonPressed(); };

    Widget& content = page.body.addWidget("TowersContent", Place::fill());
    menu.content = &content;
    menu.layOutTower(kit::panel(content, "Tower", Place::fill({0, 0, MIDDLE_WIDTH + STATS_WIDTH + 2 * SPACING, 0})));
    Widget& middle = content.addWidget("Middle", Place::right(MIDDLE_WIDTH, {0, 0, STATS_WIDTH + SPACING, 0}));
    menu.layOutLevel(kit::panel(middle, "Level", Place::top(LEVEL_HEIGHT)));
    menu.layOutSlots(kit::panel(middle, "Slots", Place::fill({0, LEVEL_HEIGHT + SPACING, 0, 0})));
    menu.layOutBonusStats(kit::panel(content, "BonusStats", Place::right(STATS_WIDTH)));

    menu.layOutUpgradeDialog();
    menu.relicSelector = &RelicSelector::build(*lobby.layers.overlays, lobby);
    // On the page's root and not in the content, because `show` hides the content while the
    // spinner turns.
    menu.loadingIcon = &buildHiddenSpinner(page.root);
    return menu;
}

void TowersMenu::layOutTower(Widget& panel) {
    constexpr float TEXT_HEIGHT = 250;
    const Showcase showcase =
        Showcase::build(panel, Place::fill({PADDING, PADDING, PADDING, TEXT_HEIGHT}), "Tower",
                        handler(&TowersMenu::onViewPrevTower), handler(&TowersMenu::onViewNextTower));
    towerName = &showcase.name;
    towerImage = &kit::image(showcase.stage, "TowerImage", Place::around(anchor::CENTER, {0, -40}, Vec2{430}), {});
    // The text is 210 units high and starts 24 above the bottom, so it ends at 234, within the 250
    // that the showcase leaves free.
    description = &kit::label(panel, "TowerDescription", Place::bottom(TEXT_HEIGHT - 40, {PADDING + 8, 24}), "",
                              BODY.sized(36).wrapped());
}

void TowersMenu::layOutLevel(Widget& panel) {
    // The shield takes the left 140 units, so the bar starts at 150 and the caption at 156. From
    // the top, the caption ends at 64 and the bar begins at 140 - 14 - 56 = 70.
    towerLevelContainer = &panel.addWidget("TowerLevelContainer", Place::top(140, {PADDING, 22}));
    kit::label(*towerLevelContainer, "Caption", Place::top(60, {156, 4, 0, 0}), "Tower Level",
               HEADING.aligned(anchor::LEFT));
    expBar = &kit::progressBar(*towerLevelContainer, "TowerExpBar", Place::bottom(56, {150, 0, 0, 14}), BLUE);
    expText = &kit::label(expBar->widget(), "TowerExp", Place::fill({GAP, 0}), "", VALUE);
    levelText = &buildLevelShield(*towerLevelContainer, Place::left(140));

    auto& button = kit::button(panel, "UpgradeButton", Place::bottom(140, PADDING), "", kit::Tone::Green,
                               handler(&TowersMenu::onClickUpgradeTowerButton));
    upgradeButton = &button;
    // Takes the label's style before the label is made smaller below, so the cost keeps the
    // button's full text size.
    upgradeCost = &kit::amount(button.face(), "UpgradeCost", Place::bottom(70, {GAP, 6}), kit::icon("gold"),
                               button.label().style());
    upgradeLabel = &button.label();
    // The button's own label becomes its upper line, from 8 to 56 of the 140 units, and the cost
    // takes 64 to 134.
    upgradeLabel->widget().setPlace(Place::top(48, {GAP, 8}));
    upgradeLabel->setStyle(upgradeLabel->style().sized(38));
}

void TowersMenu::layOutSlots(Widget& panel) {
    kit::label(panel, "Heading", Place::top(64, {PADDING, 16}), "Relic Slots", HEADING);
    Widget& slots = kit::grid(panel, "RelicSlots", Place::fill({PADDING, 92, PADDING, PADDING}), 3, 22);
    // The index is the slot's position, by which `setRelicDetails` finds both the relic and its
    // unlock level; only the widget names count from 1.
    for (size_t pos = 0; pos < allRelics.size(); ++pos)
        allRelics[pos] = &Relic::build(slots, fmt::format("RelicSlot{}", pos + 1), 160);
}

void TowersMenu::layOutBonusStats(Widget& panel) {
    // Ends 130 units before the right edge, to leave room for the help button.
    bonusStatsTitle = &kit::label(panel, "BonusStatsTitle", Place::top(84, {PADDING + 8, 22, 130, 0}), "Bonus Stats",
                                  HEADING.aligned(anchor::LEFT))
                           .widget();
    kit::iconButton(panel, "BonusStatsHelp", Place::at(anchor::TOP_RIGHT, {-PADDING, -22}, {88, 84}), kit::icon("help"),
                    kit::Tone::Blue, handler(&TowersMenu::showBonusStatsTooltip));
    Widget& well = kit::well(panel, "Lines", Place::fill({PADDING, 126, PADDING, PADDING}));
    Widget& list = kit::column(well, "List", Place::fill(12), 10);
    // One line for each relic type, made once and then updated for whichever tower is on show.
    for (int relicType = 0; relicType < RelicType::COUNT; ++relicType)
        bonusStats.push_back(&BonusStat::build(list, relicType));

    // Placed in the well beside the list, not in it, so it takes no row among the lines.
    noBonusStatsMessage =
        &buildEmptyNote(well, "NoBonusStats", kit::icon("relics"), "Add a Relic to give this tower a bonus.");
    noBonusStatsMessage->setWidth(460);
}

void TowersMenu::layOutUpgradeDialog() {
    const DealDialog dialog =
        DealDialog::build(*mainLobby->layers.overlays, "UpgradeDialog", "Upgrade Tower", "Upgrade", kit::Tone::Green,
                          handler(&TowersMenu::doTowerUpgrade), handler(&TowersMenu::hideTowerUpgradeModal));
    upgradeDialog = &dialog.root;
    // `setUpgradePending` turns these off, and the spinner on, while an upgrade is being answered.
    dialogButtons = dialog.buttons;
    upgradeSpinner = &dialog.spinner;
    costText = &kit::amount(dialog.price, "Gold", Place::fill(), kit::icon("gold"), HEADING);
    // The picture ends at 24 + 280 = 304, and both texts start at 330. The question ends 174 units
    // down, above the explanation at 184. `onClickUpgradeTowerButton` fills them in each time
    // before the dialog opens.
    upgradePicture = &kit::image(dialog.goods, "Picture", Place::left(280, 24), {});
    questionText = &kit::label(dialog.goods, "Question", Place::top(150, {330, 24, PADDING, 0}), "",
                               HEADING.sized(42).wrapped().aligned(anchor::LEFT));
    explanationText = &kit::label(dialog.goods, "Explanation", Place::fill({330, 184, PADDING, 20}), "",
                                  BODY.wrapped().aligned(anchor::TOP_LEFT));
}

} // namespace qorva
