#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

#include <functional>
#include <vector>

namespace qorva {

class Object;
class Widget;

/// A piece of behaviour or appearance on an object.
class Component : public Tracked {
public:
    Object& object() const { return *owner; }

    /// The object as a piece of the interface; an error when it is not one.
    Widget& widget() const;

    void setActive(bool active) const;

    /// Whether the object and all its parents are active.
    bool isActive() const;

    /// Runs `routine` at once up to its first wait. It ends for good when the object is deactivated or destroyed,
    /// and does not start at all while the object is inactive.
    RoutineHandle start(Routine routine);

    /// Calls `action` after `delay` seconds of game time, on the same terms as a routine.
    RoutineHandle after(float delay, std::function<void()> action);

    void stopAllRoutines();

    /// Right after the component has been added, before it is wired.
    virtual void onAttach() {}
    /// Once its object has been built and wired, active or not; children before their parents.
    virtual void onCreate() {}
    /// Before the first frame in which the object is active.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

protected:
    /// One of this component's methods as a callback. A method without parameters ignores the callback's arguments.
    template <class Self, class Method> auto handler(Method Self::*method) {
        return [self = Handle<Self>(static_cast<Self*>(this)), method]([[maybe_unused]] auto&&... arguments) {
            if (!self)
                return;
            if constexpr (std::is_invocable_v<Method Self::*, Self&>)
                std::invoke(method, *self);
            else
                std::invoke(method, *self, arguments...);
        };
    }

private:
    friend class Object;
    friend class Lifecycle;

    Object* owner = nullptr;
    std::vector<RoutineHandle> routines;
    bool created = false;
    bool started = false;
};

} // namespace qorva
