#pragma once

#include "engine/ui/widget.h"

namespace qorva {

/// Reddens the screen's edges when a life is lost.
class DeathFlash : public Component {
public:
    static DeathFlash& build(Widget& parent);
    void showDeathFlash();

private:
    Routine Flash();
};

} // namespace qorva
