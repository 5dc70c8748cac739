#pragma once

#include "arcade/arcade.h"

namespace qorva {

/// The prize that lies above or below a stage on the path.
struct SideReward {
    enum : int { GOLD = 1, GEMS, GOLDEN_TICKET };

    int type = 0, value = 0;
    bool collected = false;

    static SideReward of(const Stage& stage, Side side);
    bool exists() const { return type >= GOLD; }
    /// Null for an unknown type.
    Sprite picture() const;
};

/// A side reward on the path, with the line that leads to it.
class SideStage {
public:
    static constexpr float lightLine = 0.65f, darkLine = 1;

    /// Around the middle of `node`.
    static SideStage build(Widget& node, Side side, kit::Action onClick);

    void setPrize(const SideReward& reward, bool reached) const;
    /// Colours it in, when its stage wins a first star.
    Routine ActivateSideStage() const;
    /// Ticks it off.
    Routine DeactivateSideStage() const;

private:
    void showType(const SideReward& reward) const;

    Widget* root = nullptr;
    Widget* path = nullptr;
    Widget* stage = nullptr;
    /// Lies over the grey look.
    kit::FatButton* colored = nullptr;
    Image* icon = nullptr;
    Image* grayIcon = nullptr;
    Widget* checkmark = nullptr;
};

} // namespace qorva
