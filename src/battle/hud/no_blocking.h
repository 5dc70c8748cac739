#pragma once

#include "engine/ui/widget.h"

namespace qorva {

/// Tells the player that a tower would have closed the last path.
class NoBlocking : public Component {
public:
    static NoBlocking& build(Widget& parent);
    void show();

private:
    Routine ShowBlockingMessage();
};

} // namespace qorva
