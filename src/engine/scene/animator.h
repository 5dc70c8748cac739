#pragma once

#include "engine/scene/component.h"

#include <map>
#include <string>

namespace qorva {

/// Plays one of an object's named motions at a time; a trigger cuts the running one short.
class Animator : public Component {
public:
    /// `pose` is called with a progress from 0 to 1.
    void define(std::string trigger, float duration, std::function<void(float)> pose);
    void setTrigger(const std::string& trigger);

private:
    struct Motion {
        float duration;
        std::function<void(float)> pose;
    };
    std::map<std::string, Motion> motions;
};

} // namespace qorva
