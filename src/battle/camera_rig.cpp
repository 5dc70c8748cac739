/*
 * Moves a tilted camera over the map in answer to touches. Each gesture casts a ray from the
 * finger to an invisible plane and shifts the camera by the gap between two points on it, such as
 * the point first grabbed and the one now under the finger. The pinch and the one-finger gestures
 * share `prevNumTouches`, which lets one take over from the other without a jump. `followFinger`
 * has to run before `pan`, since it sets the anchor that `pan` measures from.
 */
#include "battle/camera_rig.h"

#include "art/theme.h"

namespace qorva {
namespace {

constexpr float PITCH = 62, HIT_PLANE_SIZE = 4000;
// The shape the map's views were made for: a taller screen sees more sky and ground, not less of the map's width.
constexpr float VIEW_SHAPE = 16.f / 9;
constexpr float START_HEIGHT = 75, DESCENT_SECONDS = 2.5f;
constexpr float NARROWEST_VIEW = 5, WIDEST_VIEW = 90, DEGREES_PER_SPREAD = 100;
constexpr float PAN_THRESHOLD = 0.006f, PAN_EASING = 6;
constexpr float SLIDE_FRICTION = 0.9f, SLOWEST_SLIDE = 0.005f;
constexpr float NEAR_EDGE = 0.2f, FAR_EDGE = 0.8f, EDGE_EASING = 15;

// Measured in shares of the screen, each axis by its own size. On a screen of 1920 by 1080, the
// pan threshold of 0.006 is about 11.5 pixels across or 6.5 up and down.
float screenDistance(Vec2 from, Vec2 to) { return glm::length((to - from) / screen().size); }

// Drops the height, so that a gesture can't raise or lower the camera.
Vec3 level(Vec3 vector) { return {vector.x, 0, vector.z}; }

} // namespace

CameraRig& CameraRig::build(Scene& scene) {
    Object& eye = scene.world.addChild("MainCamera");
    eye.position = {0, START_HEIGHT, 0};
    eye.rotation = euler(PITCH, 0, 0);
    auto& rig = eye.add<CameraRig>();
    rig.mainCamera = &eye.add<Camera>(scene.world);
    rig.mainCamera->widthKeptFrom = VIEW_SHAPE;
    rig.mainCamera->skyTop = theme::SKY_BOTTOM.darker(0.04f);
    rig.mainCamera->skyBottom = theme::SKY_TOP.lighter(0.08f);
    rig.mapCollider = &scene.world.addChild("InvisHitPlane").add<PlaneCollider>(Vec2{HIT_PLANE_SIZE});
    scene.mainCamera = rig.mainCamera;
    return rig;
}

void CameraRig::initializeVariables(const Config& config) {
    // This is the smallest field of view allowed, in degrees. Keeping it within 5 to 90 also keeps
    // the limits of the clamp in `pinch` in order.
    maxZoomIn = std::clamp(float(config.maxZoomIn), NARROWEST_VIEW, WIDEST_VIEW);
    leftBoundary = -18;
    rightBoundary = float(config.gridWidth + 18);
    topBoundary = float(config.gridHeight - 12);
    botBoundary = -11;
    object().position = {config.gridWidth / 2 + 2, START_HEIGHT, 0};
}

// Rises in a straight line from 13 for maps up to 15 high to 22 for those of 32 or more. A height
// of 24 gives 9 * 9 / 17 + 13, about 17.8.
float CameraRig::calculateEndYPos(int mapHeight) { return float(std::clamp(mapHeight, 15, 32) - 15) * 9 / 17 + 13; }

void CameraRig::panCameraCloserToMap(float endHeight, float endZ) { start(PanCameraCloserToMap(endHeight, endZ)); }

Routine CameraRig::PanCameraCloserToMap(float endHeight, float endZ) {
    Vec3& position = object().position;
    const float initialHeight = position.y;
    for (float t = 0; t < 1;) {
        t += deltaTime() / DESCENT_SECONDS;
        // x is read back each frame, so a sideways move made during the descent survives, while z
        // is held at `endZ`.
        position = {position.x, blend(initialHeight, endHeight, smoothstep(smoothstep(t))), endZ};
        co_await nextFrame();
    }
    anchorHeldFingers();
}

// The map has moved under any finger that came down during the descent.
void CameraRig::anchorHeldFingers() {
    const std::vector<Touch>& held = touches();
    if (held.size() == 2)
        zoomStartMidPos = mapPointAt((held[0].position + held[1].position) / 2.f).value_or(zoomStartMidPos);
    if (const auto point = held.size() == 1 ? mapPointAt(held[0].position) : std::nullopt) {
        // Marks the finger as already followed, so that `followFinger` keeps the anchor set here.
        prevNumTouches = 1;
        touchStart = held[0].position;
        touchStartPos = *point;
    }
}

// Narrows the range of x as the view zooms in: 2.35 at 90 degrees, 9.4 at 60. At 60 the left limit
// of -18 becomes -8.6.
float CameraRig::zoomFactor() const { return (100 - mainCamera->fieldOfView) * 0.235f; }

std::optional<Vec3> CameraRig::mapPointAt(Vec2 screenPoint) const {
    return mapCollider->raycast(mainCamera->screenPointToRay(screenPoint));
}

// The first frame of a pinch just records the anchor and the spread. Later frames compare with the
// frame before, so `prevMagnitude` is stored even when the ray misses the plane. If one finger
// lifts alone, `prevNumTouches` stays 2, which tells `followFinger` to anchor the other one
// afresh.
bool CameraRig::pinch(const Touch& first, const Touch& second) {
    const float magnitude = screenDistance(first.position, second.position);
    if (const auto point = mapPointAt((first.position + second.position) / 2.f)) {
        const bool justBegun = first.phase == TouchPhase::Began || second.phase == TouchPhase::Began;
        if (justBegun) {
            zoomStartMidPos = *point;
        } else if (prevNumTouches == 2) {
            float& fieldOfView = mainCamera->fieldOfView;
            // Spreading the fingers by a tenth of the screen narrows the view by 10 degrees, say
            // from 60 to 50.
            fieldOfView =
                std::clamp(fieldOfView - (magnitude - prevMagnitude) * DEGREES_PER_SPREAD, maxZoomIn, WIDEST_VIEW);
            object().position += level(zoomStartMidPos - *point);
            lockCameraInBounds();
        }
    }
    const bool lifted = first.phase == TouchPhase::Ended && second.phase == TouchPhase::Ended;
    prevMagnitude = magnitude;
    prevNumTouches = lifted ? 0 : 2;
    return lifted;
}

std::optional<Vec3> CameraRig::followFinger(const Touch& touch) {
    const std::optional<Vec3> point = mapPointAt(touch.position);
    if (!point)
        return std::nullopt;
    // One finger is left over from a pinch. Without a new anchor the view would jump towards a
    // point grabbed earlier.
    if (std::exchange(prevNumTouches, 1) == 2)
        touchStartPos = *point;
    if (touch.phase == TouchPhase::Began) {
        touchStart = touch.position;
        touchStartPos = *point;
        panDelta = Vec3{0};
        isPanning = false;
        slideRoutine.stop();
    }
    return point;
}

// Until the finger has passed the threshold nothing moves, not even in the frame that passes it.
// After that each frame covers a sixth of the remaining gap: a gap of 6 moves the camera by 1, and
// with the finger at rest the next step is 5/6.
void CameraRig::pan(const Touch& touch, Vec3 point) {
    if (!isPanning) {
        isPanning = screenDistance(touchStart, touch.position) > PAN_THRESHOLD;
        return;
    }
    panDelta = level(touchStartPos - point) / PAN_EASING;
    object().position += panDelta;
    lockCameraInBounds();
}

bool CameraRig::liftFinger() {
    prevNumTouches = 0;
    if (!std::exchange(isPanning, false))
        return false;
    // The last step of the pan becomes the first of the slide.
    slideRoutine = start(PanSlide(panDelta));
    return true;
}

// Each step is 0.9 of the one before. Starting at 0.1 a frame, the slide stops after 29 frames,
// having covered about 0.95.
Routine CameraRig::PanSlide(Vec3 delta) {
    while (std::abs(delta.x) > SLOWEST_SLIDE || std::abs(delta.z) > SLOWEST_SLIDE) {
        object().position += delta;
        delta *= SLIDE_FRICTION;
        lockCameraInBoundsSimple();
        co_await nextFrame();
    }
}

// The speed grows with how far the finger is past the edge of the middle band: at 0.95 across, the
// camera moves each frame by a fifteenth of the map distance between 0.95 and 0.8.
void CameraRig::scrollAtEdges(const Touch& touch, Vec3 point, float barTop) {
    const auto scrollFrom = [&](Vec2 edge) {
        if (const auto edgePoint = mapPointAt(edge * screen().size))
            object().position += (point - *edgePoint) / EDGE_EASING;
    };
    const Vec2 at = touch.position / screen().size;
    if (at.x < NEAR_EDGE || at.x > FAR_EDGE)
        scrollFrom({std::clamp(at.x, NEAR_EDGE, FAR_EDGE), at.y});
    if (at.y > FAR_EDGE)
        scrollFrom({at.x, FAR_EDGE});
    else if (touch.position.y < barTop)
        scrollFrom({at.x, NEAR_EDGE});
    lockCameraInBounds();
}

// If the limits of x cross, the right one wins; `std::clamp` would be undefined there.
Vec3 CameraRig::lockCameraInBoundsSimple() {
    Vec3& position = object().position;
    const Vec3 before = position;
    // On a very narrow map the two limits cross.
    position.x = std::min(std::max(position.x, leftBoundary + zoomFactor()), rightBoundary - zoomFactor());
    position.z = std::clamp(position.z, botBoundary, topBoundary);
    return position - before;
}

// Without shifting the anchors, a finger dragging against the border would build up a gap that had
// to be undone before the view came back.
void CameraRig::lockCameraInBounds() {
    const Vec3 correction = lockCameraInBoundsSimple();
    touchStartPos += correction;
    if (prevNumTouches == 2)
        zoomStartMidPos += correction;
}

} // namespace qorva
