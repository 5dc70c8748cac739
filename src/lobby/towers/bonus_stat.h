#pragma once

#include "art/kit.h"

namespace qorva {

/// One line of a tower's bonus stats.
class BonusStat : public Component {
public:
    static BonusStat& build(Widget& list, int relicType);

    /// Returns the bonus; the line is hidden when there is none.
    float updateDisplay(int towerType);

private:
    Text* value = nullptr;
    int relicType = 0;
};

} // namespace qorva
