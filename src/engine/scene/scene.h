#pragma once

#include "engine/ui/widget.h"

namespace qorva {

class Camera;

/// A tree with four branches, whose creation callbacks come in the order they are listed here.
class Scene {
public:
    Scene(std::string name, Vec2 screenSize) : root(std::move(name)) { canvas.setSize(screenSize); }

    const std::string& name() const { return root.name; }

    Object root;
    Object& services = root.addChild("Services");
    /// What the main camera draws.
    Object& world = root.addChild("World");
    /// The interface, as large as the screen.
    Widget& canvas = root.addChild<Widget>("Canvas");
    Object& controllers = root.addChild("Controllers");

    Handle<Camera> mainCamera;
};

} // namespace qorva
