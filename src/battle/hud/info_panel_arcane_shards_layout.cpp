/*
 * Builds the ability panel with its open button, and the ability cards for its grid. Each build
 * function attaches a component to a new widget, adds the visible parts beneath it and keeps
 * pointers to those that change later, such as the counter, the costs and the cooldown overlays.
 * The order of steps matters: the description hangs on the panel, so the panel pointer has to be
 * set first, and the panel is hidden once its parts exist.
 */
#include "battle/hud/hud_style.h"
#include "battle/hud/info_panel_arcane_shards.h"

namespace qorva {
namespace {

constexpr float PADDING = 18, FLYING_ICON = 68;
constexpr Vec2 ABILITY_SIZE{114, 116};

} // namespace

InfoPanelArcaneShards& InfoPanelArcaneShards::build(Widget& parent, BattleScene& battle) {
    Widget& root = parent.addWidget("InfoPanelArcaneShards", Place::fill());
    auto& shards = root.add<InfoPanelArcaneShards>(battle);
    shards.addOpenButton();

    Widget& panel = kit::panel(root, "AbilityPanel", hud::sidePanel(0));
    panel.add<Layout>(Layout::Rules{.spacing = 10, .padding = PADDING, .fitsContent = true});
    shards.panel = &panel;
    kit::label(panel, "Heading", Place::top(64, {PADDING, 0}), "Abilities", theme::HEADING.aligned(anchor::LEFT));
    shards.arcaneShardButtonContainer = &kit::grid(panel, "Abilities", Place::top(0, {PADDING, 0}), 3, 10);
    shards.arcaneShardButtonContainer->get<Layout>()->rules.fitsContent = true;
    shards.addDescription();

    kit::FatButton& close =
        kit::iconButton(panel, "CloseAbilities", Place::at(anchor::TOP_RIGHT, {-8, -8}, {80, 80}), kit::icon("close"),
                        kit::Tone::Slate, shards.handler(&InfoPanelArcaneShards::hideInfoPanel));
    // The button is a child of the panel, whose Layout arranges the children. Without this it
    // would be stacked among them instead of staying in the top right corner.
    close.widget().ignoresLayout = true;
    shards.hideInfoPanel();
    return shards;
}

void InfoPanelArcaneShards::addOpenButton() {
    // The next wave button fills hud::BOTTOM_ROW above a margin of hud::EDGE in the same corner,
    // so this offset leaves one more margin between the two.
    kit::FatButton& open =
        kit::button(widget(), "ArcaneShardsButton",
                    Place::at(anchor::BOTTOM_RIGHT, {-hud::EDGE, 2 * hud::EDGE + hud::BOTTOM_ROW}, {190, 96}), "0",
                    kit::Tone::Purple, handler(&InfoPanelArcaneShards::showArcadeShardInfo));
    arcaneShardsButton = &open;
    counterIcon = &open.addIcon(kit::icon("shard")).widget();
    arcaneShardsDisplayText = &open.label();
}

void InfoPanelArcaneShards::addDescription() {
    // The height of 286 holds the well of 176 and the button of 98, with 12 between them.
    descriptionContainer = &panel->addWidget("Description", Place::top(286, {PADDING, 0}));
    Widget& well = kit::well(*descriptionContainer, "Well", Place::top(176));
    arcaneShardTitleText =
        &kit::label(well, "Title", Place::top(44, {12, 8}), "", theme::VALUE.colored(theme::TEXT_GOLD));
    arcaneShardDescriptionText =
        &kit::label(well, "Text", Place::fill({12, 52, 12, 6}), "", theme::BODY.sized(28).wrapped());

    kit::FatButton& activate = kit::button(*descriptionContainer, "ActivateButton", Place::bottom(98), "Activate",
                                           kit::Tone::Green, handler(&InfoPanelArcaneShards::activateShardAbility));
    activateButton = &activate.widget();
    activate.label().widget().setPlace(Place::fill({16, 4, 130, 4}));
    activateButtonCostText = &kit::amount(activate.face(), "Cost", Place::right(130, {10, 0}), kit::icon("shard"));
    // At 82 wide around a point 75 in from the right edge, the overlay spans 34 to 116 and stays
    // within the 130 that the label leaves free.
    activateButtonCooldownImage =
        &hud::cooldownOverlay(activate.face(), Place::around(anchor::RIGHT, {-75, 0}, {82, 82}));
    descriptionContainer->setActive(false);
}

Widget& InfoPanelArcaneShards::addFlyingIcon(Sprite icon) {
    return kit::image(*battle.flyingIcons, "Reward", Place::sized(Vec2{FLYING_ICON}), std::move(icon)).widget();
}

ArcaneShardButton& ArcaneShardButton::build(Widget& container, BattleScene& battle, const ArcaneShards& ability) {
    Widget& card = kit::card(container, fmt::format("Ability{}", ability.id), Place::sized(ABILITY_SIZE));
    auto& button = card.add<ArcaneShardButton>(battle, ability);
    card.add<Button>().onPress = button.handler(&ArcaneShardButton::onTouchDown);

    button.glow = &kit::card(card, "Glow", Place::fill(), theme::PURPLE);
    button.glow->add<Shape>(ShapeStyle{theme::TEXT_GOLD, theme::GOLD, theme::CARD_RADIUS, 5});
    button.showSelected(false);

    const Place iconPlace = Place::at(anchor::TOP, {0, -6}, {74, 74});
    // Ids from 1 to Ability::COUNT have an icon of their own, so id 3 takes "ability_3"; 0 or
    // COUNT + 1 falls back to the sparkle.
    const bool isKnown = ability.id >= 1 && ability.id <= Ability::COUNT;
    kit::image(card, "Icon", iconPlace, kit::icon(isKnown ? fmt::format("ability_{}", ability.id) : "sparkle"));
    button.cooldownImage = &hud::cooldownOverlay(card, iconPlace);
    button.cooldownText = &kit::label(card, "CooldownText", iconPlace, "", theme::VALUE);
    button.costText = &kit::amount(card, "Cost", Place::bottom(32, {4, 5}), kit::icon("shard"), theme::VALUE.sized(26));
    button.costText->setText(std::to_string(ability.cost));
    return button;
}

} // namespace qorva
