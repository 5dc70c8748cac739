/*
 * Paints one frame: the canvas is flattened into a back-to-front list of placed widgets, and the
 * painter, between its begin and end, receives the main camera's view and then the widgets in list
 * order. Drawing starts at the frontmost opaque widget, if there is one, which skips the world and
 * the widgets it covers.
 */
#include "engine/render/renderer.h"

#include "engine/engine.h"
#include "engine/render/batch_painter.h"

namespace qorva {
namespace {

constexpr float FAINTEST_DRAWN = 0.004f;

} // namespace

Renderer::Renderer() : painter(std::make_unique<BatchPainter>()) {}

Renderer::~Renderer() = default;

int Renderer::draw(Engine& engine, glm::ivec2 windowSize) {
    Scene& scene = engine.scene();
    const std::vector<Placed> placed = placeWidgets(scene.canvas);
    const std::optional<size_t> cover = frontmostOpaque(placed);

    painter->begin(engine.screen.size, engine.screen.viewportIn(windowSize));
    if (!cover && scene.mainCamera && scene.mainCamera->isActive())
        painter->drawMainCamera(*scene.mainCamera);
    for (size_t i = cover.value_or(0); i < placed.size(); ++i) {
        const Placed& item = placed[i];
        if (item.widget->graphics().empty() || item.tint.a < FAINTEST_DRAWN || item.clip.empty())
            continue;
        painter->setPlacement(item);
        for (Graphic* graphic : item.widget->graphics())
            guarded([&] { graphic->draw(*painter, item.rect); });
    }
    return painter->end();
}

void Renderer::finish() { glFinish(); }

Bitmap Renderer::readPixels(glm::ivec2 windowSize) {
    Bitmap bitmap{windowSize.x, windowSize.y};
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // Whatever alpha blending left in the framebuffer is overwritten, so the picture comes out
    // opaque.
    for (Pixel& pixel : bitmap.pixels)
        pixel.a = 255;
    return bitmap;
}

} // namespace qorva
