/*
 * Builds a relic card with every part sized from its width. The three slot looks are made first,
 * then the face, then the selection frame and tower badge. A new card leaves build deselected,
 * without a tap action and holding NO_RELIC.
 */
#include "lobby/relics/relic.h"

namespace qorva {
namespace {

using namespace theme;

// Far more than half the side of any part that uses it, which asks for fully round ends.
constexpr float ROUND = 1000;

// Scales with the card, so small and large cards keep the same shape: a width of 200 gives 28.
float cornerOf(float width) { return width * 0.14f; }

} // namespace

Relic& Relic::build(Widget& parent, std::string name, float width, Vec2 point, Vec2 offset) {
    Widget& root = parent.addWidget(std::move(name), Place::around(point, offset, sizeFor(width)));
    auto& card = root.add<Relic>();
    card.relicButton = &kit::tappable(root, {});
    card.layOutSlots(width);
    card.layOutFace(width);

    // The frame reaches 7 beyond the card on each side, so its radius grows by 7 as well and the
    // two curves stay parallel.
    const float corner = cornerOf(width) + 7;
    card.selected =
        &kit::shape(root, "Selected", Place::fill(-7), {.top = WHITE, .radius = corner, .stroke = 8}).widget();
    kit::image(*card.selected, "Tick", Place::at(anchor::TOP_RIGHT, {2, 2}, Vec2{width * 0.4f}), kit::icon("check"));

    card.towerIconsContainer = &kit::shape(root, "Tower", Place::at(anchor::TOP_LEFT, {-4, 4}, Vec2{width * 0.44f}),
                                           {PAPER, SKY_BOTTOM, ROUND})
                                    .widget();
    card.towerIconsContainer->add<Shape>(ShapeStyle{INK, INK, ROUND, 3});
    card.towerIcon = &kit::image(*card.towerIconsContainer, "Portrait", Place::fill(width * 0.04f), {});

    // These run last, once the button, slots, face and badge all have their pointers set.
    card.deselect();
    card.setTapAction({});
    card.init(NO_RELIC);
    return card;
}

void Relic::layOutFace(float width) {
    const float corner = cornerOf(width);
    background = &kit::shape(widget(), "Background", Place::fill(), {.top = WHITE, .radius = corner});
    Widget& face = background->widget();
    face.add<Shape>(ShapeStyle{WHITE.withAlpha(0.3f), INK.withAlpha(0.3f), corner});
    face.add<Shape>(ShapeStyle{INK, INK, corner, 3});

    // The side margins are (1 - 0.82) / 2 = 0.09 of the width, the same as the drop from the top.
    // On a 200 wide card the window is 164, with 18 left at the top and sides.
    Widget& window = kit::shape(face, "Window", Place::at(anchor::TOP, {0, -width * 0.09f}, Vec2{width * 0.82f}),
                                {INK.withAlpha(0.78f), INK.withAlpha(0.5f), corner * 0.7f})
                         .widget();
    window.add<Shape>(
        ShapeStyle{.top = WHITE.withAlpha(0.4f), .radius = ROUND, .softness = width * 0.12f, .inset = width * 0.14f});
    icon = &kit::image(window, "Icon", Place::fill(width * 0.07f), {});
    levelText = &kit::label(face, "Level", Place::bottom(width * 0.34f), "", TITLE.sized(width * 0.27f));
}

void Relic::layOutSlots(float width) {
    const float corner = cornerOf(width);
    // The slot looks share the card's outline and differ in fill, rim and stroke. The returned
    // pointer outlives the lambda because the widget belongs to the card.
    const auto hollow = [&](std::string name, Color fill, Color rim, float stroke) {
        Widget& made = kit::shape(widget(), std::move(name), Place::fill(), {fill.darker(0.3f), fill, corner}).widget();
        made.add<Shape>(ShapeStyle{rim, rim, corner, stroke});
        return &made;
    };
    empty = hollow("Empty", PANEL_TOP, RIM.withAlpha(0.3f), 2);

    slotAvailable = hollow("SlotAvailable", CARD_TOP, TEXT_GOOD, 4);
    kit::image(*slotAvailable, "Plus", Place::sized(Vec2{width * 0.5f}), kit::icon("plus")).color = TEXT_GOOD;

    slotLocked = hollow("SlotLocked", PANEL_TOP, SLATE, 3);
    kit::image(*slotLocked, "Lock", Place::around(anchor::CENTER, {0, width * 0.14f}, Vec2{width * 0.52f}),
               kit::icon("lock"));
    slotLockedText = &kit::label(*slotLocked, "LockedLevel", Place::bottom(width * 0.3f, {6, width * 0.1f}), "",
                                 VALUE.sized(width * 0.24f).colored(TEXT_MUTED));
}

} // namespace qorva
