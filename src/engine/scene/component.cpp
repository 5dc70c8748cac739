/*
 * Ties routines to the component that started them: each handle is listed here, so that
 * deactivating or retiring the owner can stop them.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"

namespace qorva {
namespace {

// Parameters are taken by value because the coroutine outlives the call that made it; references
// could dangle during the wait.
Routine CallAfter(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

} // namespace

Widget& Component::widget() const {
    if (Widget* found = owner->asWidget())
        return *found;
    throw std::logic_error(owner->name + " is not part of the interface");
}

void Component::setActive(bool active) const { owner->setActive(active); }

bool Component::isActive() const { return owner->isActive(); }

RoutineHandle Component::start(Routine routine) {
    if (!isActive())
        return {};
    // Finished routines are weeded out here, which keeps the list from growing with each start.
    std::erase_if(routines, [](const RoutineHandle& old) { return !old.running(); });

    // Listed before it runs, so that a routine that deactivates its owner straight away is ended too.
    Scheduler& scheduler = engine().scheduler();
    RoutineHandle handle = scheduler.add(std::move(routine));
    routines.push_back(handle);
    scheduler.runNewest();
    return handle;
}

RoutineHandle Component::after(float delay, std::function<void()> action) {
    return start(CallAfter(delay, std::move(action)));
}

void Component::stopAllRoutines() {
    // The list is emptied before the first stop, so a routine added meanwhile lands in the new
    // list.
    for (const RoutineHandle& routine : std::exchange(routines, {}))
        routine.stop();
}

} // namespace qorva
