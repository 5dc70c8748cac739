/*
 * Paints a mesh into a bitmap on the processor and offers the result as a sprite. The order is
 * fixed: vertices are turned, lit and fitted to the picture, triangles are filled with a depth
 * test, the outline is grown around whatever became opaque, and the enlarged picture is averaged
 * down. Nothing is painted until `paint` is called; `portrait` just keeps the mesh and the view.
 */
#include "art/shape_kit.h"
#include "art/theme.h"

#include <limits>

namespace qorva {
namespace {

// Stands for empty: farther than real depths and distances, and a start for bounds that the first
// vertex replaces.
constexpr float NOTHING = std::numeric_limits<float>::infinity();

/// Painted without the graphics card, so that a portrait is a picture like any other.
class Portrait : public Picture {
public:
    Portrait(MeshRef shown, float pitch, float heading, float widthOverHeight, float outlineShare)
        : model(std::move(shown)), turn(euler(0, heading, 0)), tilt(euler(-pitch, 0, 0)), ratio(widthOverHeight),
          outline(outlineShare) {}

    float aspect() const override { return ratio; }

    Bitmap paint(int width, int height) const override {
        // Painted larger and scaled down, for smooth edges.
        const int zoom = height < 256 ? 3 : 2;
        Bitmap large{width * zoom, height * zoom};
        // The share is of the picture's height: 0.006 at 200 high is 3.6 in the threefold picture
        // and 1.2 after shrinking. The margin adds one final pixel beyond the outline.
        const float outlineWidth = outline * float(large.height);
        drawModel(large, outlineWidth + float(zoom));
        drawOutline(large, outlineWidth);
        return shrink(large, zoom);
    }

private:
    struct Corner {
        Vec3 position, color;
    };

    std::vector<Corner> project(Vec2 size, float margin) const {
        std::vector<Corner> corners;
        Rect bounds{Vec2{NOTHING}, Vec2{-NOTHING}};
        for (const Vertex& vertex : model->data.vertices) {
            // A zero normal marks a glowing vertex, which keeps its full colour. The normal is
            // turned but not tilted, so the pitch of the view doesn't change the light.
            const Vec3 light = vertex.normal == Vec3{0} ? Vec3{1} : lighting::at(turn * vertex.normal) * 1.06f;
            const Vec3 position = tilt * turn * vertex.position;
            // Light can exceed 1, and a channel above 255 would not fit its byte later.
            corners.push_back(
                {position, glm::min(Vec3{vertex.color.r, vertex.color.g, vertex.color.b} * light, 255.f)});
            bounds = {glm::min(bounds.min, Vec2{position}), glm::max(bounds.max, Vec2{position})};
        }
        // The tighter direction sets one scale for both, so nothing is stretched. With 588 by 588
        // free and a model 2 by 3, the scales are 294 and 196; 196 is used and the width is
        // centred.
        const Vec2 fit = (size - 2 * margin) / bounds.size();
        for (Corner& corner : corners)
            corner.position = {(Vec2{corner.position} - bounds.center()) * std::min(fit.x, fit.y) + size / 2.f,
                               corner.position.z};
        return corners;
    }

    void drawModel(Bitmap& bitmap, float margin) const {
        const std::vector<Corner> corners = project({bitmap.width, bitmap.height}, margin);
        const std::vector<uint32_t>& indices = model->data.indices;
        std::vector<float> depths(bitmap.pixels.size(), NOTHING);
        for (size_t i = 0; i < indices.size(); i += 3)
            drawTriangle(bitmap, depths, corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
    }

    static void drawTriangle(Bitmap& bitmap, std::vector<float>& depths, const Corner& a, const Corner& b,
                             const Corner& c) {
        const Vec2 origin = a.position, ab = Vec2{b.position} - origin, ac = Vec2{c.position} - origin;
        const float area = ab.x * ac.y - ab.y * ac.x;
        // Facing away or seen edge-on. This also keeps the divisions below from meeting an area of
        // 0.
        if (area >= 0)
            return;
        const glm::ivec2 low = glm::max(glm::min(origin, origin + glm::min(ab, ac)), 0.f);
        const glm::ivec2 high =
            glm::min(glm::max(origin, origin + glm::max(ab, ac)), Vec2{bitmap.width - 1, bitmap.height - 1});
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const float px = float(x) + 0.5f - origin.x, py = float(y) + 0.5f - origin.y;
                // The weights of b, c and a, which add up to 1. With ab = (0, 4) and ac = (4, 0)
                // the area is -16, and a point at (1.5, 1.5) gets 0.375, 0.375 and 0.25. Outside
                // the triangle at least one is negative.
                const float u = (px * ac.y - py * ac.x) / area, v = (ab.x * py - ab.y * px) / area, w = 1 - u - v;
                // The small allowance keeps rounding from leaving gaps along an edge that two
                // triangles share.
                if (std::min({u, v, w}) < -1e-4f)
                    continue;
                const float depth = a.position.z * w + b.position.z * u + c.position.z * v;
                float& nearest = depths[size_t(y) * size_t(bitmap.width) + size_t(x)];
                if (depth >= nearest)
                    continue;
                nearest = depth;
                const Vec3 color = a.color * w + b.color * u + c.color * v;
                bitmap.at(x, y) = {uint8_t(color.r), uint8_t(color.g), uint8_t(color.b), 255};
            }
        }
    }

    /// Two sweeps give every empty pixel its rough distance from the model.
    static void drawOutline(Bitmap& bitmap, float width) {
        if (width <= 0)
            return;
        const ptrdiff_t count = std::ssize(bitmap.pixels), row = bitmap.width;
        std::vector<float> distances;
        for (const Pixel& pixel : bitmap.pixels)
            distances.push_back(pixel.a ? 0 : NOTHING);
        for (const ptrdiff_t way : {1, -1}) {
            // Starts where the farthest neighbour, a row and a pixel back, is still inside the
            // array. Neighbours are counted across the ends of rows, so the sweeps need the clear
            // margin around the model.
            for (ptrdiff_t done = row + 1; done < count; ++done) {
                float* here = distances.data() + (way > 0 ? done : count - 1 - done);
                *here = std::min({*here, here[-way] + 1, here[-way * row] + 1, here[-way * (row + 1)] + 1.4f,
                                  here[-way * (row - 1)] + 1.4f});
            }
        }
        const Pixel ink = Pixel::from(theme::INK);
        for (size_t i = 0; i < distances.size(); ++i)
            if (distances[i] > 0 && distances[i] <= width)
                bitmap.pixels[i] = ink;
    }

    static Bitmap shrink(const Bitmap& large, int zoom) {
        Bitmap small{large.width / zoom, large.height / zoom};
        for (int y = 0; y < small.height; ++y) {
            for (int x = 0; x < small.width; ++x) {
                glm::ivec4 sum{0};
                for (int dy = 0; dy < zoom; ++dy) {
                    for (int dx = 0; dx < zoom; ++dx) {
                        const Pixel& pixel = large.at(x * zoom + dx, y * zoom + dy);
                        sum += glm::ivec4{pixel.r, pixel.g, pixel.b, pixel.a};
                    }
                }
                // Averaging alpha too gives the smooth edge: two opaque pixels of four make 510 /
                // 4 = 127.
                sum /= zoom * zoom;
                small.at(x, y) = {uint8_t(sum.r), uint8_t(sum.g), uint8_t(sum.b), uint8_t(sum.a)};
            }
        }
        return small;
    }

    MeshRef model;
    Quat turn, tilt;
    float ratio, outline;
};

} // namespace

Sprite portrait(MeshRef model, float pitch, float heading, float aspect, float outline) {
    return std::make_shared<Portrait>(std::move(model), pitch, heading, aspect, outline);
}

} // namespace qorva
