#pragma once

#include <memory>
#include <stdexcept>

namespace qorva {

/// Base of everything that a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { expire(); }

protected:
    void expire() { *alive = false; }

private:
    template <class> friend class Handle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A reference that reads as empty once its target has been destroyed.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {} // NOLINT(google-explicit-constructor)
    Handle(T* pointer)        // NOLINT(google-explicit-constructor)
        : target(pointer), alive(pointer ? static_cast<const Tracked*>(pointer)->alive : nullptr) {}

    T* get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* live = get())
            return *live;
        throw std::logic_error("Use of an empty handle");
    }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace qorva
