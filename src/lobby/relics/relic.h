#pragma once

#include "art/kit.h"
#include "lobby/relics/relic_rules.h"

namespace qorva {

/// The colour of a card, from level 1 up.
inline constexpr std::array<Color, RelicType::MAX_LEVEL> RelicLevelColors{{{0, 1, 0},
                                                                           {0.75f, 1, 0},
                                                                           {1, 1, 0},
                                                                           {1, 0.75f, 0},
                                                                           {1, 0.5f, 0},
                                                                           {1, 0.25f, 0},
                                                                           {1, 0, 0},
                                                                           {1, 0, 0.25f},
                                                                           {1, 0, 0.5f},
                                                                           {1, 0, 0.75f},
                                                                           {1, 0, 1},
                                                                           {0.75f, 0, 1},
                                                                           {0.5f, 0, 1},
                                                                           {0.25f, 0, 1},
                                                                           {0, 0, 1}}};

Sprite relicIcon(int type);

/// The card of one relic. Without a relic it is an empty cell, or a tower's open or locked slot.
class Relic : public Component {
public:
    static constexpr Vec2 sizeFor(float width) { return {width, width * 1.25f}; }

    /// Centred on `offset` from the parent's `point`, or wherever the parent's layout puts it.
    static Relic& build(Widget& parent, std::string name, float width, Vec2 point = anchor::CENTER,
                        Vec2 offset = {0, 0});

    /// Shows `shown`, without its tower.
    void init(const UserRelicData& shown);
    void showTowerIcon();
    void select() { selected->setActive(true); }
    void deselect() { selected->setActive(false); }

    /// With an empty action the card does not answer to a finger.
    void setTapAction(kit::Action action);

    bool holdsRelic() const { return relic.level > 0; }

    UserRelicData relic = NO_RELIC;
    bool isAvailable = false, isLocked = false;
    /// The tower level that opens a locked slot.
    int lockedLevel = -1;
    bool isAnimatingOut = false;

private:
    void layOutFace(float width);
    void layOutSlots(float width);
    void updateBackground();

    Shape* background = nullptr;
    Image* icon = nullptr;
    Text* levelText = nullptr;
    Widget *selected = nullptr, *empty = nullptr, *slotAvailable = nullptr, *slotLocked = nullptr;
    Text* slotLockedText = nullptr;
    Widget* towerIconsContainer = nullptr;
    Image* towerIcon = nullptr;
    Button* relicButton = nullptr;
};

} // namespace qorva
