/*
 * Plays named motions as tween routines, stopping the component's earlier routines first.
 */
#include "engine/scene/animator.h"

#include "engine/scene/tween.h"

namespace qorva {

void Animator::define(std::string trigger, float duration, std::function<void(float)> pose) {
    motions[std::move(trigger)] = {duration, std::move(pose)};
}

void Animator::setTrigger(const std::string& trigger) {
    // Looked up before anything stops, so an unknown trigger throws and leaves the running motion
    // alone.
    const Motion& motion = motions.at(trigger);
    stopAllRoutines();
    start(tween(motion.duration, [&motion](float t) { motion.pose(t); }));
}

} // namespace qorva
