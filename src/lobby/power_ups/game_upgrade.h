#pragma once

#include "core/records/profile.h"
#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace qorva {

class GameCustomizations;

Sprite powerUpIcon(int id);

/// One power-up's row, with a point for each of its levels.
class GameUpgrade : public Component {
public:
    /// The band above the rows that names each group of points.
    static void buildHeader(Widget& parent, const Place& place);
    static GameUpgrade& build(Widget& list, GameCustomizations& tab, GameUpgradeItem item);

    const GameUpgradeItem& info() const { return upgradeInfo; }

    /// `newLevel` is one that the power-up has.
    void addPoint(int newLevel);
    void removePoint(int newLevel);
    /// Leaves every point as the current level has it.
    void endAnimations();

private:
    void buildPoints();
    void onViewButtonPressed();
    Routine AddPoint(Widget* point);
    Routine RemovePoint(Widget* point);

    GameCustomizations* customizations = nullptr;
    GameUpgradeItem upgradeInfo;
    /// Each lies over the empty point of its level.
    std::vector<Widget*> onPoints;
};

} // namespace qorva
