#pragma once

#include "engine/render/bitmap.h"

#include <memory>

namespace qorva {

class BatchPainter;
class Engine;

/// Draws the running scene into the window whose GL context is current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Returns the number of draw calls.
    int draw(Engine& engine, glm::ivec2 windowSize);

    /// Waits until the frame has really been drawn.
    static void finish();
    static Bitmap readPixels(glm::ivec2 windowSize);

private:
    std::unique_ptr<BatchPainter> painter;
};

} // namespace qorva
