/*
 * Keeps the object tree, in which a parent owns its children and a child points back at its
 * parent. Moving an object means detaching it, which hands over ownership, and adopting it
 * elsewhere, which recomputes its active state. That state is cached per object and pushed down
 * the tree when it changes.
 */
#include "engine/scene/object.h"

#include "engine/engine.h"

namespace qorva {

Object::~Object() { retire(); }

// Silences a whole subtree before any of it is freed, so that no routine or handle sees it half gone.
void Object::retire() {
    // A handle to an expired object is empty, so the destructor's second call ends here for a
    // subtree that was already retired.
    if (!Handle<Object>(this))
        return;
    expire();
    activeInTree = false;
    for (const auto& component : components) {
        component->stopAllRoutines();
        component->expire();
    }
    for (const auto& child : children_)
        child->retire();
}

// Searches depth first: a match deep under the first child wins over a direct second child. The
// object itself is not considered.
Object* Object::find(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted)
            return child.get();
        if (Object* deeper = child->find(wanted))
            return deeper;
    }
    return nullptr;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::setParent(Object& newParent) {
    if (newParent.isWithin(*this))
        throw std::logic_error(name + " cannot be moved into itself");
    newParent.adopt(detach());
}

// Needs a parent. The index counts the siblings left after removal: in A, B, C, moving A to 1
// gives B, A, C, and moving it to 9 is capped at the end.
void Object::setSiblingIndex(size_t index) {
    Object& home = *parent_;
    std::unique_ptr<Object> self = detach();
    parent_ = &home;
    home.children_.insert(home.children_.begin() + ptrdiff_t(std::min(index, home.children_.size())), std::move(self));
}

void Object::setActive(bool active) {
    activeSelf = active;
    refreshActive();
}

void Object::refreshActive() {
    const bool active = activeSelf && (!parent_ || parent_->activeInTree);
    // Children depend on this object's state alone from above, so an unchanged one ends the
    // descent.
    if (active == activeInTree)
        return;
    activeInTree = active;
    if (!active)
        for (const auto& component : components)
            component->stopAllRoutines();
    for (const auto& child : children_)
        child->refreshActive();
}

void Object::destroy() { engine().lifecycle().destroyLater(*this); }

void Object::surviveSceneLoads() { setParent(engine().survivors()); }

Mat4 Object::localMatrix() const {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns applies scale before rotation; the position is added last.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    matrix[3] = {position, 1};
    return matrix;
}

Mat4 Object::worldMatrix() const { return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix(); }

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->refreshActive();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::detach() {
    // Needs a parent, and leaves parent_ null until the object is adopted or put back.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

Component& Object::attach(std::unique_ptr<Component> component, bool starts, bool updates) {
    Component& added = *components.emplace_back(std::move(component));
    // The owner must be set before enrolling and onAttach, since component methods reach the
    // object through it.
    added.owner = this;
    engine().lifecycle().enrol(added, starts, updates);
    added.onAttach();
    return added;
}

void finishBuilding(Object& object) { Lifecycle::create(object); }

Object& instantiate(const Template& recipe, Object& parent) {
    Object& copy = recipe.build(parent);
    // Named before finishBuilding, so that creation callbacks see the template's name.
    copy.name = recipe.name;
    finishBuilding(copy);
    return copy;
}

} // namespace qorva
