#pragma once

#include "engine/ui/widget.h"

namespace qorva {

/// The outline of a star, and the gold star that fills it once it is won.
class StarSlot {
public:
    static constexpr float LANDING_SECONDS = 0.5f;

    static StarSlot build(Widget& parent, const Place& place);

    void setWon(bool won) const { land(won ? 1 : 0); }
    /// The star drops into its outline.
    Routine AnimateStar() const;

private:
    void land(float progress) const;

    Widget* star = nullptr;
};

} // namespace qorva
