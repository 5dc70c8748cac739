/*
 * Queues coloured, textured triangles in viewport pixels and sends them to the window in one draw
 * call for as long as texture and clip stay the same. Shapes, pictures and letters are painted
 * into bitmaps at about their size on the screen, kept in the atlas under a key of those measures,
 * and drawn as quads. A frame runs from begin through the main camera, then a setPlacement before
 * each widget's drawing, to end. Flush reads texture and clip at the moment it runs, so whatever
 * changes either has to flush first.
 */
#include "engine/render/batch_painter.h"

#include <array>

namespace qorva {
namespace {

// A multiple of eight keeps the picture's corners, at 1/8, 3/8, 5/8 and 7/8 of a turn, on the ends
// of wedges. Otherwise a wedge's straight outer edge would cut a corner off.
constexpr int SECTOR_STEPS = 8;
constexpr float LARGEST_PICTURE = 2048;

/// A rounded square just large enough for its four corners and one stretchable row and column.
Bitmap paintCorners(int radius, int stroke, int softness) {
    // Softness counts twice because the blur needs room outside the edge as well as inside. Radius
    // 6, stroke 2 and softness 0 give a reach of 7 and a bitmap of 16 by 16.
    const int reach = std::max({radius, stroke, softness}) + softness + 1;
    const float half = float(reach - softness) + 1;
    Bitmap bitmap{2 * reach + 2, 2 * reach + 2};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 q = glm::abs(Vec2{x, y} + 0.5f - float(reach + 1)) - (half - float(radius));
            // Signed distance in pixels to the rounded edge, negative inside.
            const float outside = glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - float(radius);
            // A hard edge fades over one pixel. A soft one fades from `softness` pixels inside to
            // as many outside: with 4, the cover is 1 at -4 and 0 at 4.
            float cover = softness > 0 ? smoothstep(0.5f - outside / float(2 * softness)) : clamp01(0.5f - outside);
            // Empties the inside: with a stroke of 2 this factor is still 1 at 1.5 pixels within
            // the edge and 0 from 2.5 on.
            if (stroke > 0)
                cover *= clamp01(outside + float(stroke) + 0.5f);
            bitmap.at(x, y) = Pixel::from({1, 1, 1, cover});
        }
    }
    return bitmap;
}

/// Few sizes, so that a label that moves towards the camera does not fill the atlas.
float labelResolution(float scale) { return std::min(2.f, std::exp2(std::ceil(std::log2(scale) * 2) / 2)); }

} // namespace

BatchPainter::BatchPainter() {
    // The vertex array records the buffer that is bound when an attribute is set, so both bindings
    // come first.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    gl::attribute(0, 2, false, sizeof(Point), offsetof(Point, position));
    gl::attribute(1, 2, false, sizeof(Point), offsetof(Point, uv));
    gl::attribute(2, 4, true, sizeof(Point), offsetof(Point, color));
}

void BatchPainter::begin(Vec2 screenSize, const Rect& viewport) {
    view = viewport;
    pixelsPerUnit = view.size().y / screenSize.y;
    drawCalls = 0;
    clip = {{0, 0}, view.size()};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // A clear obeys the scissor but not the viewport. With the scissor off it also blackens the
    // window around the viewport.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    bindTarget();
}

int BatchPainter::end() {
    flush();
    atlas.endFrame();
    worlds.endFrame();
    return drawCalls;
}

// Sets the whole GL state that flush relies on, apart from the scissor box, texture and buffers.
// It has to run again after the world renderer has drawn.
void BatchPainter::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(int(view.min.x), int(view.min.y), int(view.size().x), int(view.size().y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.use();
    glUniform2f(program.uniform("viewSize"), view.size().x, view.size().y);
}

void BatchPainter::flush() {
    if (points.empty())
        return;
    // The clip is relative to the viewport, while the scissor box is measured from the window's
    // corner.
    glScissor(int(view.min.x + clip.min.x), int(view.min.y + clip.min.y), int(clip.size().x), int(clip.size().y));
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(points.size() * sizeof(Point)), points.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(points.size()));
    points.clear();
    ++drawCalls;
}

void BatchPainter::useTexture(GLuint wanted) {
    // The queued points belong to the old texture, so they go out before it is replaced.
    if (wanted != texture)
        flush();
    texture = wanted;
}

void BatchPainter::setPlacement(const Placed& placed) {
    // Whole pixels make the scissor box exact and let widgets with equal clips share a batch. At
    // 1.5 pixels per unit an edge at 10.2 lands on 15.
    const Rect pixels{glm::round(placed.clip.min * pixelsPerUnit), glm::round(placed.clip.max * pixelsPerUnit)};
    if (pixels != clip)
        flush();
    clip = pixels;
    // Needs no flush, nor does the tint: queued points were already transformed and coloured in
    // quad.
    toPixels = Affine{{pixelsPerUnit, 0}, {0, pixelsPerUnit}} * placed.toScreen;
    textResolution = pixelsPerUnit;
    tint = placed.tint;
}

void BatchPainter::quad(GLuint source, const Rect& rect, const Rect& uv, Color bottom, Color top) {
    // Dropped before useTexture, so that a quad out of sight does not break the batch.
    if (rect.empty() || !toPixels.bounds(rect).overlaps(clip))
        return;
    useTexture(source);
    const Pixel low = Pixel::from(bottom * tint), high = Pixel::from(top * tint);
    const Point a{toPixels * rect.min, uv.min, low};
    const Point b{toPixels * Vec2{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, low};
    const Point c{toPixels * rect.max, uv.max, high};
    const Point d{toPixels * Vec2{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, high};
    points.insert(points.end(), {a, b, c, a, c, d});
}

const Atlas::Entry& BatchPainter::corner(int radius, int stroke, int softness) {
    const Atlas::Key key{Atlas::Kind::Corner, uint64_t(radius), stroke, softness};
    const Atlas::Entry* known = atlas.find(key);
    return known ? *known : atlas.add(key, paintCorners(radius, stroke, softness));
}

void BatchPainter::drawShape(const Rect& rect, const ShapeStyle& style) {
    if (rect.empty())
        return;
    const float shorterHalf = std::min(rect.size().x, rect.size().y) / 2;
    // Cuts a length off at half the shorter side, then converts it to whole pixels. A radius of 30
    // on a 40 by 20 rectangle becomes 10 units, which rounds the short ends fully.
    const auto pixels = [&](float units) { return int(std::min(units, shorterHalf) * pixelsPerUnit); };
    const int softness = pixels(style.softness);
    // A stroke that is asked for stays at least one pixel wide, since 0 would mean a filled shape.
    const int stroke = style.stroke > 0 ? std::max(1, pixels(style.stroke + 0.5f)) : 0;
    const Atlas::Entry& entry = corner(pixels(style.radius), stroke, softness);

    // Grows the rectangle by the margin that paintCorners leaves for the blur.
    const Rect outer = rect.inset(-float(softness) / pixelsPerUnit);
    // The inner cuts fall on the centres of the two middle texels, which are alike, so stretching
    // between them shows no seam. A rectangle too small for its corners squeezes them to half its
    // size.
    const Vec2 reach = glm::min((entry.size / 2.f - 0.5f) / pixelsPerUnit, outer.size() / 2.f);
    const Vec2 uvReach = entry.uv.size() * (0.5f - 0.5f / entry.size);
    const std::array<Vec2, 4> cuts{outer.min, outer.min + reach, outer.max - reach, outer.max};
    const std::array<Vec2, 4> uvs{entry.uv.min, entry.uv.min + uvReach, entry.uv.max - uvReach, entry.uv.max};
    // The gradient spans `rect` and not `outer`: with a blur of 10 units on a height of 100, the
    // lowest cut is at -0.1.
    const auto colorAt = [&](size_t row) {
        return blend(style.bottom, style.top, (cuts[row].y - rect.min.y) / rect.size().y);
    };

    // Only a radius, stroke and softness of 0 give a bitmap this small. It is solid, so one quad
    // does instead of nine.
    if (entry.size.x <= 4) {
        quad(entry.texture, rect, {uvs[1], uvs[2]}, style.bottom, style.top);
        return;
    }
    // Nine patches, without the middle one where the shape is stroked, as its texels are empty, or
    // where it is hollow.
    for (size_t row = 0; row < 3; ++row)
        for (size_t col = 0; col < 3; ++col)
            if ((stroke == 0 && !style.hollow) || row != 1 || col != 1)
                quad(entry.texture, {{cuts[col].x, cuts[row].y}, {cuts[col + 1].x, cuts[row + 1].y}},
                     {{uvs[col].x, uvs[row].y}, {uvs[col + 1].x, uvs[row + 1].y}}, colorAt(row), colorAt(row + 1));
}

const Atlas::Entry& BatchPainter::picture(const Sprite& sprite, Vec2 size) {
    // Sizes go in steps, so that a growing widget or window does not repaint every frame.
    const float wanted = std::max(size.x, size.y) * pixelsPerUnit;
    const float step = wanted > 256 ? 32 : 4;
    // Rounds up, so that a picture is shrunk rather than enlarged until it meets the limit: 101
    // pixels become 104, and 300 become 320.
    const float longer = std::clamp(std::ceil(wanted / step) * step, step, LARGEST_PICTURE);
    // The bitmap keeps the sprite's own proportions, whatever the area's are, and drawing
    // stretches it. With an aspect of 2 and a longer side of 320 it is 320 by 160.
    const Vec2 natural{sprite->aspect(), 1};
    const glm::ivec2 pixels = glm::max(glm::round(natural * longer / std::max(natural.x, natural.y)), 1.f);

    const Atlas::Key key{Atlas::Kind::Picture, sprite->id, pixels.x, pixels.y};
    const Atlas::Entry* known = atlas.find(key);
    return known ? *known : atlas.add(key, sprite->paint(pixels.x, pixels.y));
}

void BatchPainter::drawPicture(const Sprite& sprite, const Rect& area, const Rect& shown, Color color) {
    // Tested here as well as in quad, so that a picture out of sight is not painted into the
    // atlas.
    if (!toPixels.bounds(shown).overlaps(clip))
        return;
    const Atlas::Entry& entry = picture(sprite, area.size());
    const auto uvAt = [&](Vec2 point) { return entry.uv.pointAt((point - area.min) / area.size()); };
    quad(entry.texture, shown, {uvAt(shown.min), uvAt(shown.max)}, color, color);
}

void BatchPainter::drawPictureSector(const Sprite& sprite, const Rect& area, Color color, float share) {
    const Atlas::Entry& entry = picture(sprite, area.size());
    useTexture(entry.texture);
    const auto at = [&](Vec2 fraction) {
        return Point{toPixels * area.pointAt(fraction), entry.uv.pointAt(fraction), Pixel::from(color * tint)};
    };
    // Scales the direction until its larger part is one half, which puts the point on the square's
    // border: a turn of 0 gives the middle of the top, 1/8 the top right corner.
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * PI), std::cos(turn * 2 * PI)};
        return at(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // The last wedge is cut short at `share`: 0.3 gives two full wedges and one from 0.25 to 0.3.
    for (int step = 0; float(step) < share * SECTOR_STEPS; ++step) {
        const float from = float(step) / SECTOR_STEPS;
        points.insert(points.end(),
                      {at(anchor::CENTER), onEdge(from), onEdge(std::min(share, from + 1.f / SECTOR_STEPS))});
    }
}

const Atlas::Entry& BatchPainter::glyph(const TextLayout::Glyph& letter, const TextStyle& style, float pixelSize,
                                        bool outlined) {
    const float outline = outlined ? pixelSize * style.outline : 0;
    // The index takes the 32 bits above the lowest, which is left for the weight, so face, index
    // and weight cannot run into each other. Sizes come in halves, so doubling keeps them exact;
    // outlines are told apart by eighths of a pixel.
    const Atlas::Key key{Atlas::Kind::Glyph,
                         uint64_t{letter.face} << 33 | uint64_t{letter.index} << 1 | uint64_t(style.weight),
                         int(pixelSize * 2), int(outline * 8)};
    if (const Atlas::Entry* known = atlas.find(key))
        return *known;
    const GlyphImage image = renderGlyph(letter.face, letter.index, style.weight, pixelSize, outline);
    // The offset leads from the pen to the bitmap's lower left corner. A top of 9 and a height of
    // 12 give -3, for a letter that reaches below the line.
    return atlas.add(key, image.bitmap, {image.left, image.top - image.bitmap.height});
}

void BatchPainter::drawGlyphs(const TextLayout& layout, Vec2 corner, const TextStyle& style, bool outlines) {
    // Pens snap to whole pixels only where the transform is a plain scaling by the painted
    // resolution. On turned or otherwise scaled text, snapping would make letters jitter against
    // each other.
    const bool pixelAligned = toPixels.x == Vec2{textResolution, 0} && toPixels.y == Vec2{0, textResolution};
    for (const TextLayout::Glyph& letter : layout.glyphs) {
        Vec2 pen = corner + letter.pen;
        if (!toPixels.bounds(Rect{pen, pen}.inset(-letter.size * 1.5f)).overlaps(clip))
            continue;
        if (pixelAligned)
            pen = toPixels.unmap(glm::round(toPixels * pen));
        // The outline sits a little low, which reads as a shadow.
        if (outlines)
            pen.y -= std::round(letter.size * style.outline * 0.35f * textResolution) / textResolution;

        // Half-pixel steps limit the number of glyphs in the atlas: 12.3 becomes 12.5.
        const float pixelSize = std::max(1.f, std::round(letter.size * textResolution * 2) / 2);
        const Atlas::Entry& entry = glyph(letter, style, pixelSize, outlines);
        // A coloured picture keeps its own colours; only its outline takes the text's.
        const Color own = isColourFace(letter.face) ? Color{} : letter.color.value_or(style.color);
        const Color color = outlines ? style.outlineColor : own;
        const Color faded = color.withAlpha(style.color.a);
        const Vec2 start = pen + entry.offset / textResolution;
        quad(entry.texture, {start, start + entry.size / textResolution}, entry.uv, faded, faded);
    }
}

void BatchPainter::drawText(const TextLayout& layout, Vec2 corner, const TextStyle& style) {
    // All outlines go first, so that none covers a neighbouring letter.
    if (style.outline > 0)
        drawGlyphs(layout, corner, style, true);
    drawGlyphs(layout, corner, style, false);
}

void BatchPainter::drawCamera(const Camera& camera, const Rect& rect) {
    // What is queued lies beneath the camera's picture and must reach the window before the GL
    // state changes.
    flush();
    const GLuint picture =
        worlds.renderToTexture(camera, glm::max(glm::round(rect.size() * pixelsPerUnit), 1.f), drawCalls);
    bindTarget();
    quad(picture, rect, {{0, 0}, {1, 1}}, {}, {});
    // Drawn at once, before another camera can be rendered.
    flush();
}

// Belongs between begin and the first setPlacement: nothing is flushed beforehand, and the labels
// leave their own transform, resolution and tint behind.
void BatchPainter::drawMainCamera(const Camera& camera) {
    worlds.renderToWindow(camera, view, drawCalls);
    bindTarget();
    drawLabels();
}

void BatchPainter::drawLabels() {
    for (const WorldRenderer::Label& label : worlds.labels()) {
        // Pixels per unit of text size. A unitHeight of 0.05 in a view 1000 pixels high gives 0.5,
        // so text of size 60 is 30 pixels tall.
        const float scale = label.unitHeight * WorldText::UNITS_PER_SIZE * view.size().y;
        toPixels = {{scale, 0}, {0, scale}, label.position * view.size()};
        textResolution = labelResolution(scale);
        tint = Color{}.withAlpha(label.text->alpha);
        drawText(label.text->layout(), label.text->layout().size / -2.f, label.text->style);
    }
}

} // namespace qorva
