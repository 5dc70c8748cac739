/*
 * Holds components in queues until their creation and start callbacks have run, and updates those
 * that asked for it. Handles in the queues read as empty once their target is gone, so entries are
 * skipped first and swept out later. A callback may add components while a queue is being walked,
 * which is why the loops use indices and a count fixed beforehand.
 */
#include "engine/scene/lifecycle.h"

#include "engine/log.h"

namespace qorva {

void Lifecycle::enrol(Component& component, bool starts, bool updates) {
    // A component without a start callback counts as started, or update would skip it forever.
    component.started = !starts;
    uncreated.emplace_back(&component);
    if (starts)
        unstarted.emplace_back(&component);
    if (updates)
        updating.emplace_back(&component);
}

void Lifecycle::create(Component& component) {
    // The flag is set before the call, so a component reached both by finishBuilding and by the
    // straggler queue is created once.
    if (!std::exchange(component.created, true))
        guarded([&] { component.onCreate(); });
}

void Lifecycle::create(Object& root) {
    notifyAll(root, [](Component& component) { create(component); });
}

void Lifecycle::notifyAll(Object& root, const std::function<void(Component&)>& notice) {
    // Gathered first, because a callback may add or move objects.
    std::vector<Component*> found;
    const auto gather = [&](const auto& self, Object& object) -> void {
        for (const auto& child : object.children_)
            self(self, *child);
        for (const auto& component : object.components)
            found.push_back(component.get());
    };
    gather(gather, root);
    for (Component* component : found)
        guarded([&] { notice(*component); });
}

void Lifecycle::createStragglers() {
    // Newest first, so a child added after its parent is created before it. Each entry is popped
    // before its callback, which may append more.
    while (!uncreated.empty()) {
        const Handle<Component> newest = std::move(uncreated.back());
        uncreated.pop_back();
        if (newest)
            create(*newest);
    }
}

void Lifecycle::startNewcomers() {
    // One component's start may activate another that was passed over earlier in the list.
    for (bool again = true; std::exchange(again, false);) {
        createStragglers();
        for (size_t i = 0, count = unstarted.size(); i < count; ++i) {
            Component* component = unstarted[i].get();
            if (component && component->isActive() && !std::exchange(component->started, true)) {
                guarded([&] { component->onStart(); });
                again = true;
            }
        }
    }
    std::erase_if(unstarted, [](const Handle<Component>& component) { return !component || component->started; });
}

void Lifecycle::update() {
    for (size_t i = 0, count = updating.size(); i < count; ++i) {
        Component* component = updating[i].get();
        if (component && component->isActive() && component->started && component->created)
            guarded([&] { component->onUpdate(); });
    }
    // Swept after the loop, since erasing inside it would shift the indices.
    std::erase_if(updating, [](const Handle<Component>& component) { return !component; });
}

void Lifecycle::freeDestroyed() {
    // Retiring expires the whole subtree, so an object listed twice, or below another doomed one,
    // reads as empty when its turn comes. The pointer returned by detach is dropped at once, which
    // frees the object.
    for (const Handle<Object>& object : std::exchange(doomed, {})) {
        if (Object* live = object.get()) {
            live->retire();
            live->detach();
        }
    }
}

} // namespace qorva
