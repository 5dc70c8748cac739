#pragma once

#include "engine/scene/object.h"

namespace qorva {

/// Calls the components back in the order of a frame, and frees destroyed objects at its end.
class Lifecycle {
public:
    void enrol(Component& component, bool starts, bool updates);
    void destroyLater(Object& object) { doomed.emplace_back(&object); }

    /// Creation callbacks for a subtree, children first.
    static void create(Object& root);
    /// Calls `notice` for every component of a subtree, active or not.
    static void notifyAll(Object& root, const std::function<void(Component&)>& notice);

    /// Creation callbacks for components whose builder did not call `finishBuilding`.
    void createStragglers();
    void startNewcomers();
    void update();
    void freeDestroyed();

private:
    static void create(Component& component);

    std::vector<Handle<Component>> uncreated;
    std::vector<Handle<Component>> unstarted;
    std::vector<Handle<Component>> updating;
    std::vector<Handle<Object>> doomed;
};

} // namespace qorva
