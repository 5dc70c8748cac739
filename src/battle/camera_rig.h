#pragma once

#include "core/records/battle.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace qorva {

/// The view of the map and the gestures that move it, in a battle and in the editor. Its owner reads the touches and
/// says which gesture they are.
class CameraRig : public Component {
public:
    static CameraRig& build(Scene& scene);

    /// Takes the limits from a map, and puts the camera high above it.
    void initializeVariables(const Config& config);
    static float calculateEndYPos(int mapHeight);
    /// The descent that opens the scene.
    void panCameraCloserToMap(float endHeight, float endZ);

    Camera& camera() const { return *mainCamera; }
    /// Grows as the view zooms in.
    float zoomFactor() const;
    std::optional<Vec3> mapPointAt(Vec2 screenPoint) const;

    /// Every frame with two fingers down. Returns whether both have just been lifted.
    bool pinch(const Touch& first, const Touch& second);

    /// Every frame with one finger down, before the rest. Returns the point of the map under it.
    std::optional<Vec3> followFinger(const Touch& touch);
    /// Eases the view after a finger, once that has moved too far to be a tap.
    void pan(const Touch& touch, Vec3 point);
    /// Scrolls while a finger is near the screen's edge, or below `barTop`.
    void scrollAtEdges(const Touch& touch, Vec3 point, float barTop);
    /// Returns whether the touch was a pan, in which case the view slides on.
    bool liftFinger();
    bool isFollowingFinger() const { return prevNumTouches > 0; }

private:
    Routine PanCameraCloserToMap(float endHeight, float endZ);
    Routine PanSlide(Vec3 delta);
    void anchorHeldFingers();
    /// Returns the correction.
    Vec3 lockCameraInBoundsSimple();
    /// Also moves the gestures' anchors, so that they go on from the clamped place.
    void lockCameraInBounds();

    Camera* mainCamera = nullptr;
    PlaneCollider* mapCollider = nullptr;
    float maxZoomIn = 0;
    float leftBoundary = 0, rightBoundary = 0, topBoundary = 0, botBoundary = 0;

    Vec2 touchStart{0};
    Vec3 touchStartPos{0}, zoomStartMidPos{0}, panDelta{0};
    int prevNumTouches = 0;
    float prevMagnitude = 0;
    bool isPanning = false;
    RoutineHandle slideRoutine;
};

} // namespace qorva
