#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "engine/render/gl.h"

#include <array>
#include <map>

namespace qorva {

/// Draws what a camera sees, one instanced call for each mesh.
class WorldRenderer final : private DrawList {
public:
    struct Label {
        const WorldText* text = nullptr;
        /// As fractions of the view: where it is, and how high one of its units appears.
        Vec2 position{0};
        float unitHeight = 0;
    };

    WorldRenderer();

    /// Both add their draw calls to `drawCalls`.
    void renderToWindow(const Camera& camera, const Rect& viewport, int& drawCalls);
    GLuint renderToTexture(const Camera& camera, glm::ivec2 size, int& drawCalls);

    /// The texts that the last camera saw.
    const std::vector<Label>& labels() const { return seenLabels; }

    /// Frees the meshes that the game has let go of.
    void endFrame();

private:
    struct Instance {
        std::array<glm::vec4, 3> rows;
        Pixel tint;
    };
    struct Uploaded {
        MeshRef mesh;
        gl::VertexArray vertexArray = {};
        gl::Buffer vertices = {}, indices = {};
        /// Keeps the drawing order the same from run to run.
        uint64_t serial = 0;
    };
    struct BatchKey {
        bool blended = false;
        int order = 0;
        uint64_t serial = 0;
        auto operator<=>(const BatchKey&) const = default;
    };
    struct Batch {
        const Uploaded* mesh = nullptr;
        std::vector<Instance> instances;
    };
    /// A picture of the world, with the depth buffer it was drawn with.
    struct Target {
        glm::ivec2 size{0};
        gl::Framebuffer framebuffer = {};
        gl::Renderbuffer depth = {};
        gl::Texture texture = {};
    };

    void addMesh(const MeshRef& mesh, const Mat4& transform, Color tint, int order) override;
    void addText(const WorldText& text, const Mat4& transform) override;

    const Uploaded& upload(const MeshRef& mesh);
    static void resize(Target& target, glm::ivec2 size, bool withDepth);
    void render(const Camera& camera, Target& target, int& drawCalls);
    void collect(const Object& object, const Mat4& parent);
    void drawSky(const Camera& camera);
    void drawBatch(const BatchKey& key, const Batch& batch);
    void drawMerged(const Batch& batch);
    static void pointAtInstances(GLuint buffer);
    /// Copies a picture into the bound framebuffer with its corner at `corner`, softening its stair steps.
    void smoothInto(const Target& drawn, glm::ivec2 corner, int& drawCalls);

    gl::Program meshProgram{"mesh", "colored"}, skyProgram{"sky", "colored"},
        smoothProgram{"whole_view", "smooth_edges"};
    gl::VertexArray noVertices;
    gl::Buffer instanceBuffer;
    /// One mesh made each frame from the instances of a small one.
    struct Merged {
        gl::VertexArray vertexArray = {};
        gl::Buffer vertices = {}, indices = {}, placement = {};
        std::vector<Vertex> moved;
        std::vector<uint32_t> order;
    } merged;
    Target windowTarget, panelTarget, smoothedPanel;
    std::map<const Mesh*, Uploaded> uploaded;
    uint64_t meshesUploaded = 0;

    Mat4 viewProjection{1}, cameraMatrix{1};
    float focalLength = 1, pixelsPerUnitAway = 1;
    std::array<glm::vec4, 4> sidePlanes{};
    std::map<BatchKey, Batch> batches;
    std::vector<Label> seenLabels;
};

} // namespace qorva
