#pragma once

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/render/world_renderer.h"

namespace qorva {

/// Gathers the interface into batches of textured triangles.
class BatchPainter final : public Painter {
public:
    BatchPainter();

    /// `viewport` is the part of the window, in pixels, that shows the screen.
    void begin(Vec2 screenSize, const Rect& viewport);
    void drawMainCamera(const Camera& camera);
    void setPlacement(const Placed& placed);
    /// Returns the frame's number of draw calls.
    int end();

    void drawShape(const Rect& rect, const ShapeStyle& style) override;
    void drawPicture(const Sprite& sprite, const Rect& area, const Rect& shown, Color color) override;
    void drawPictureSector(const Sprite& sprite, const Rect& area, Color color, float share) override;
    void drawText(const TextLayout& layout, Vec2 corner, const TextStyle& style) override;
    void drawCamera(const Camera& camera, const Rect& rect) override;

private:
    struct Point {
        Vec2 position, uv;
        Pixel color;
    };

    void bindTarget();
    void flush();
    void useTexture(GLuint wanted);
    void quad(GLuint source, const Rect& rect, const Rect& uv, Color bottom, Color top);
    void drawLabels();
    void drawGlyphs(const TextLayout& layout, Vec2 corner, const TextStyle& style, bool outlines);

    const Atlas::Entry& corner(int radius, int stroke, int softness);
    const Atlas::Entry& glyph(const TextLayout::Glyph& letter, const TextStyle& style, float pixelSize, bool outlined);
    const Atlas::Entry& picture(const Sprite& sprite, Vec2 size);

    gl::Program program{"interface", "interface"};
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    Atlas atlas{[this] { flush(); }};
    WorldRenderer worlds;

    Rect view;
    float pixelsPerUnit = 1;
    /// Pixels per unit that glyphs are painted for.
    float textResolution = 1;
    /// From the present widget's space to pixels of the viewport.
    Affine toPixels;
    Rect clip;
    Color tint;
    GLuint texture = 0;
    std::vector<Point> points;
    int drawCalls = 0;
};

} // namespace qorva
