#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qorva {

class WorldDrawable;

/// A named node of a scene's tree. Position, rotation and scale are relative to the parent.
class Object : public Tracked {
public:
    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    ~Object() override;

    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// Drawn turned to the camera, whatever the parents' rotation.
    bool facesCamera = false;

    template <class T = Object> T& addChild(std::string childName) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::move(childName))));
    }

    template <class T, class... Arguments> T& add(Arguments&&... arguments) {
        // A callback that T overrides, privately or not, no longer has the base class's type.
        constexpr bool skipsStart = requires { requires std::is_same_v<decltype(&T::onStart), void (Component::*)()>; };
        constexpr bool skipsUpdate = requires {
            requires std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>;
        };
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return static_cast<T&>(attach(std::move(component), !skipsStart, !skipsUpdate));
    }

    template <class T> T* get() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The first component of this type here or further down the tree.
    template <class T> T* findComponent() const {
        T* match = get<T>();
        for (size_t i = 0; !match && i < children_.size(); ++i)
            match = children_[i]->findComponent<T>();
        return match;
    }

    /// The first descendant with this name, active or not.
    Object* find(std::string_view wanted) const;

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    bool isWithin(const Object& ancestor) const;

    /// Moves to the end of `newParent`'s children, keeping the local transform.
    void setParent(Object& newParent);
    void setSiblingIndex(size_t index);
    void bringToFront() { setSiblingIndex(parent_->children_.size()); }

    void setActive(bool active);
    bool isActiveSelf() const { return activeSelf; }
    /// Whether this object and all its parents are active.
    bool isActive() const { return activeInTree; }

    /// Takes effect at the end of the frame.
    void destroy();
    void surviveSceneLoads();

    Mat4 localMatrix() const;
    Mat4 worldMatrix() const;
    Vec3 worldPosition() const { return worldMatrix()[3]; }

    virtual Widget* asWidget() { return nullptr; }
    const std::vector<const WorldDrawable*>& drawables() const { return drawables_; }

private:
    friend class Lifecycle;
    friend class WorldDrawable;

    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    Component& attach(std::unique_ptr<Component> component, bool starts, bool updates);
    void refreshActive();
    void retire();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<const WorldDrawable*> drawables_;
    bool activeSelf = true;
    bool activeInTree = true;
};

/// A recipe for an object: `build` makes one under the given parent.
struct Template {
    std::string name;
    std::function<Object&(Object& parent)> build;
};

/// Gives the components of a freshly built object their creation callbacks now, rather than later in the frame.
void finishBuilding(Object& object);

/// Builds a copy of `recipe` under `parent`, named like it and ready to use.
Object& instantiate(const Template& recipe, Object& parent);

} // namespace qorva
