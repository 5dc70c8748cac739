/*
 * Animates the sky with coroutines that init starts and that run side by side. The haze and four
 * clouds glide from start to end and begin again, without end, while two opening clouds part once
 * and are destroyed. One shared glide does the moving, with an optional head start.
 */
#include "battle/map/background_manager.h"

#include "art/battle_models.h"
#include "art/models.h"
#include "engine/render/drawables.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float ROUND_SECONDS = 60, OPENING_SECONDS = 2.5f, CLOUD_SIZE = 48;
constexpr Vec3 BACKGROUND_START{129, -209.3f, 483.6f}, BACKGROUND_END{44, -209.3f, 116};

// Elapsed time sets the position, so the speed does not depend on the frame rate. A head start of
// 30 in a round of 60 seconds begins halfway. The object must outlive the glide, which keeps a
// bare pointer to it.
Routine Glide(Object* drifter, Vec3 from, Vec3 to, float duration, float elapsed = 0) {
    for (; elapsed < duration; elapsed += deltaTime()) {
        drifter->position = blend(from, to, elapsed / duration);
        co_await nextFrame();
    }
}

} // namespace

void BackgroundManager::init() {
    constexpr Cloud CLOUDS[] = {{1, {-100, -40, 1000}, {-300, -200, -400}, 40},
                                {1, {475, -35, 1000}, {75, -182, -400}, 10},
                                {0, {400, -35, 1000}, {0, -182, -400}, 35.5f},
                                {0, {-25, -40, 1000}, {-225, -200, -400}, 7}};
    // One lag for all four clouds varies the opening from battle to battle but keeps their
    // spacing. It is at most 6, so even the smallest advance, 7, stays positive.
    const auto lag = float(rng().whole(0, 6));
    start(MoveBackground());
    start(MoveInitialCloud({-50, 28, 49.93f}, {-300, 28, 49.93f}, 0));
    start(MoveInitialCloud({50, 28, 49.93f}, {300, 28, 49.93f}, 180));
    for (Cloud cloud : CLOUDS) {
        cloud.timeAdvance -= lag;
        start(MoveCloud(cloud));
    }
}

// The haze repeats at the length of its drift, so that its jump back to the start cannot be seen.
Object& BackgroundManager::addBackground() {
    constexpr int WISPS = 18;
    constexpr float WIDTH = 1500;
    constexpr Vec3 PERIOD = BACKGROUND_START - BACKGROUND_END;
    Object& background = object().addChild("Background");
    // The fixed seed gives the same haze in every battle.
    Random scatter{21};
    for (int wisp = 0; wisp < WISPS; ++wisp) {
        const Vec3 at = Vec3{WIDTH * (float(wisp) / WISPS - 0.5f), 0, 0} + PERIOD * scatter.range(0, 1);
        const float size = scatter.range(45, 80);
        // The period is (85, 0, 367.6), and each wisp is repeated at five steps of it, two on
        // either side of its own place. When the haze jumps back by one period, the copies land
        // where their neighbours were.
        for (int repeat = -2; repeat <= 2; ++repeat)
            addModel(background, "Wisp", distantCloudModel(), at + PERIOD * float(repeat)).scale = Vec3{size};
    }
    return background;
}

// Each puff turns its face to the camera, so that a cloud shows no side edge-on, however near it passes.
Object& BackgroundManager::addCloud(int variant) {
    constexpr float PUFF_FLATNESS = 0.72f, PUFF_SPREAD = 1.4f;
    Object& cloud = object().addChild("Cloud");
    cloud.scale = Vec3{CLOUD_SIZE};
    for (const CloudPuff& puff : cloudPuffs(variant)) {
        Object& shown = addModel(cloud, "Puff", cloudPuffModel(), puff.at);
        shown.scale = Vec3{1, PUFF_FLATNESS, 1} * (puff.size * PUFF_SPREAD);
        shown.facesCamera = true;
    }
    return cloud;
}

Routine BackgroundManager::MoveBackground() {
    Object& background = addBackground();
    for (;;)
        co_await Glide(&background, BACKGROUND_START, BACKGROUND_END, ROUND_SECONDS);
}

// Taken by value, so the coroutine keeps its own copy after the loop in init has moved on.
Routine BackgroundManager::MoveCloud(Cloud cloud) {
    Object& model = addCloud(cloud.variant);
    for (;;) {
        model.rotation = euler(0, float(rng().whole(0, 359)), 0);
        // The head start is used up in the first round; later rounds run their full 60 seconds.
        const float headStart = std::exchange(cloud.timeAdvance, 0);
        co_await Glide(&model, cloud.startPos, cloud.endPos, ROUND_SECONDS, headStart);
    }
}

Routine BackgroundManager::MoveInitialCloud(Vec3 startPos, Vec3 endPos, float heading) {
    Object& model = addCloud(0);
    model.rotation = euler(0, heading, 0);
    co_await Glide(&model, startPos, endPos, OPENING_SECONDS);
    model.destroy();
}

} // namespace qorva
