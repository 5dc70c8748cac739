/*
 * Builds the info panel as a stack of header, description, figure rows, action buttons and
 * progress bar, and fits the figure rows to their texts. The component sits on the panel widget
 * itself, and the add methods hang their parts on it and store pointers to what changes later.
 * Their call order is the stacking order, and clearSelection() comes last, when those pointers are
 * set. Presses are passed on to the battle's main manager.
 */
#include "battle/hud/hud_style.h"
#include "battle/hud/info_panel.h"
#include "battle/main_manager.h"

namespace qorva {
namespace {

constexpr float INFO_PADDING = 18, ROW_HEIGHT = 44, BUTTON_HEIGHT = 112;
constexpr float ROW_INSET = 8, LABEL_START = 42, VALUE_GAP = 8;
// The room that label and value share: the side width less 2 * (18 + 8) for padding and inset on
// both sides, and less 42 for the icon, so hud::SIDE_WIDTH - 94.
constexpr float ROW_ROOM = hud::SIDE_WIDTH - 2 * (INFO_PADDING + ROW_INSET) - LABEL_START;
constexpr TextStyle LABEL_STYLE = theme::BODY.sized(27).aligned(anchor::LEFT);
constexpr TextStyle VALUE_STYLE = theme::VALUE.sized(27).aligned(anchor::RIGHT);

/// A button with a caption over an amount of gold; returns the amount's text.
Text& addPrice(kit::FatButton& button, const char* caption) {
    kit::label(button.face(), "Caption", Place::top(42, {6, 8}), caption, theme::VALUE.sized(34));
    // A radius of 21 is half the height of 42, which makes the ends of the tag round.
    Widget& tag =
        kit::shape(button.face(), "Tag", Place::bottom(42, {12, 8}), {.top = theme::INK.withAlpha(0.6f), .radius = 21})
            .widget();
    return kit::amount(tag, "Price", Place::fill({4, 0}), kit::icon("gold"), theme::VALUE.sized(30));
}

} // namespace

InfoPanel& InfoPanel::build(Widget& parent, BattleScene& battle) {
    Widget& root = kit::panel(parent, "InfoPanel", hud::sidePanel(0));
    root.add<Layout>(Layout::Rules{.spacing = 10, .padding = INFO_PADDING, .fitsContent = true});
    auto& panel = root.add<InfoPanel>(battle);
    panel.addHeader();
    panel.addFigures();
    panel.addActions();
    panel.addProgress();
    panel.clearSelection();
    return panel;
}

void InfoPanel::addHeader() {
    Widget& header = widget().addWidget("Header", Place::top(104, {INFO_PADDING, 0}));
    Widget& frame = kit::card(header, "Frame", Place::left(104));
    mainImage = &kit::image(frame, "MainImage", Place::fill(3), nullptr);
    Widget& lines = kit::column(header, "Lines", Place::fill({118, 0, 0, 0}), 0, anchor::LEFT);
    titleText = &kit::label(lines, "Title", Place::top(50), "", theme::VALUE.sized(38).aligned(anchor::LEFT));
    subTitleText = &kit::label(lines, "SubTitle", Place::top(38), "",
                               theme::VALUE.sized(30).colored(theme::TEXT_GOLD).aligned(anchor::LEFT));

    descriptionText = &kit::label(widget(), "Description", Place::top(0, {INFO_PADDING + 4, 0}), "",
                                  theme::CAPTION.aligned(anchor::LEFT).wrapped());
    descriptionText->fits = Text::Fits::Height;
}

void InfoPanel::addFigures() {
    figureRows = &kit::well(widget(), "Figures", Place::top(0, {INFO_PADDING, 0}));
    figureRows->add<Layout>(Layout::Rules{.padding = {0, 8}, .fitsContent = true});
    for (Row& row : rows) {
        row.whole = &figureRows->addWidget("Row", Place::top(ROW_HEIGHT, {ROW_INSET, 0}));
        row.icon = &kit::image(*row.whole, "Icon", Place::at(anchor::LEFT, {0, 0}, {36, 36}), nullptr);
        row.desc = &kit::label(*row.whole, "Desc", Place::fill({LABEL_START, 0, 0, 0}), "", LABEL_STYLE);
        // The value spans the whole row at first and overlaps the label's area; fitRow() later
        // gives each its own part.
        row.value = &kit::label(*row.whole, "Value", Place::fill(), "", VALUE_STYLE);
    }
}

// Label and value each take the width they need; when the row is too short for both, both shrink alike.
void InfoPanel::fitRow(const Row& row) {
    // Measures the text on unlimited width, so the result doesn't depend on the place it has now.
    // The style passed in must be the one the label was built with, or the width will be off.
    const auto needed = [](const Text& text, const TextStyle& style) {
        return layOutText(text.text(), style, {UNLIMITED_ROOM, ROW_HEIGHT}).size.x;
    };
    const float label = needed(*row.desc, LABEL_STYLE), value = needed(*row.value, VALUE_STYLE);
    // With a ROW_ROOM of 300, a label of 219 and a value of 146 need 365 but have 292, a factor of
    // 0.8: the value gets 116.8 and the label the remaining 175.2. The cap of 1 keeps short texts
    // at their own width, and the floor of 1 avoids dividing by zero when both are empty.
    const float width = value * std::min(1.f, (ROW_ROOM - VALUE_GAP) / std::max(label + value, 1.f));
    row.value->widget().setPlace(Place::right(width));
    row.desc->widget().setPlace(Place::fill({LABEL_START, 0, width + VALUE_GAP, 0}));
}

Sprite InfoPanel::iconOf(InfoPanelIcons icon) {
    // The enum's number is the index, so this list must keep the order of InfoPanelIcons. Only 0
    // to 5 are in range, and the [] doesn't check.
    return kit::icon(std::array{"damage", "range", "fire_rate", "slow", "power", "kills"}[size_t(icon)]);
}

void InfoPanel::addActions() {
    actions = &kit::row(widget(), "Actions", Place::top(BUTTON_HEIGHT, {INFO_PADDING, 0}), 14);
    // The lambda looks up battle.mainManager at the press, not while the panel is being built.
    kit::FatButton& upgrade = kit::button(*actions, "UpgradeButton", Place::sized({196, BUTTON_HEIGHT}), "",
                                          kit::Tone::Green, [this] { battle.mainManager->upgradeTower(); });
    kit::FatButton& sell = kit::button(*actions, "SellButton", Place::sized({152, BUTTON_HEIGHT}), "", kit::Tone::Red,
                                       [this] { battle.mainManager->sellTower(); });
    upgradeButton = &upgrade;
    sellButton = &sell;
    upgradeButtonValueText = &addPrice(upgrade, "Upgrade");
    sellButtonValueText = &addPrice(sell, "Sell");
}

void InfoPanel::addProgress() {
    upgradeSellSlider = &kit::progressBar(widget(), "UpgradeSellBar", Place::top(64, {INFO_PADDING, 0}));
    upgradeSellBarValueText = &kit::label(upgradeSellSlider->widget(), "Value", Place::fill(), "", theme::VALUE);
    cancelSellButton = &kit::button(widget(), "CancelSellButton", Place::top(92, {INFO_PADDING, 0}), "Cancel",
                                    kit::Tone::Blue, [this] { battle.mainManager->cancelSellTower(); });
}

} // namespace qorva
