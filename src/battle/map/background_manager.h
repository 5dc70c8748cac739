#pragma once

#include "engine/scene/object.h"

namespace qorva {

/// The sky below the island: a drifting haze, four clouds on their rounds, and two that part as the battle opens.
class BackgroundManager : public Component {
public:
    void init();

private:
    struct Cloud {
        int variant = 0;
        Vec3 startPos{0}, endPos{0};
        float timeAdvance = 0;
    };

    Object& addBackground();
    Object& addCloud(int variant);

    Routine MoveBackground();
    Routine MoveCloud(Cloud cloud);
    Routine MoveInitialCloud(Vec3 startPos, Vec3 endPos, float heading);
};

} // namespace qorva
