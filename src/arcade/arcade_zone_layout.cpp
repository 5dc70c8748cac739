/*
 * Builds the widgets of a zone's card and leaves their texts, picture and state to
 * `ArcadeZone::init`.
 */
#include "arcade/arcade.h"

namespace qorva {

using namespace theme;

ArcadeZone& ArcadeZone::build(Widget& parent, Arcade& arcade) {
    Widget& root = parent.addWidget("Zone", Place::sized(SIZE));
    auto& card = root.add<ArcadeZone>();
    // Holds references to the card and the arcade, so both must exist for as long as a tap can
    // come.
    kit::tappable(root, [&] { arcade.onClickedZone(card.zoneNumber); });
    Widget& frame = kit::panel(root, "Frame", Place::fill());

    card.mainPanel = &frame.addWidget("MainPanel", Place::fill());
    Widget& window =
        kit::shape(*card.mainPanel, "Sky", Place::top(400, 16), {SKY_TOP, SKY_BOTTOM, CARD_RADIUS}).widget();
    card.zoneImage = &kit::image(window, "Picture", Place::fill(8), {});
    card.zoneName = &kit::label(*card.mainPanel, "Name", Place::top(80, {PADDING, 430}), "", TITLE.sized(56));

    // The star count and the lock hang from the frame, not from the main panel, whose alpha drops
    // to 0.5 in a locked zone. `init` shows one of the two and hides the other.
    card.starCountContainer = &frame.addWidget("StarCountContainer", Place::bottom(140, {48, 34}));
    card.starCount = &kit::amount(*card.starCountContainer, "StarCount", Place::top(76), kit::icon("star"), HEADING);
    card.starBar = &kit::progressBar(*card.starCountContainer, "StarBar", Place::bottom(40), GOLD);

    card.lockPanel = &frame.addWidget("LockPanel", Place::fill());
    kit::image(*card.lockPanel, "Lock", Place::at(anchor::TOP, {0, -120}, {180, 180}), kit::icon("lock"));
    card.lockedText = &kit::label(*card.lockPanel, "LockedText", Place::bottom(130, {30, 36}), "",
                                  VALUE.sized(38).colored(TEXT_GOLD).wrapped());
    return card;
}

} // namespace qorva
