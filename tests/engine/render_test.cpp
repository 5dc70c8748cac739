/*
 * Renders small scenes into an off-screen window and checks single pixels, counts of pixels or
 * whole pictures against what the scene must look like. The fixture points a camera down at the
 * origin of the world and paints the sky in one flat colour, so anything that isn't sky stands
 * out. Most displays are a tenth of the screen's 1920 by 1080, which is why points are divided by
 * 10 before a pixel is read. Other tests need no picture and check rays, particles, combined
 * meshes and grey sprites by their numbers.
 */
#include "art/kit.h"
#include "art/shape_kit.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "engine/text/rich_text.h"
#include "support/test_game.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

namespace qorva {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

// From 10 up and 6 back, tilted down by 60 degrees, the view's centre meets the ground at z = -6 +
// 10 / tan 60°, about -0.2. Both sky colours are the same, so uncovered pixels are exactly BLUE
// and can be compared without a tolerance.
struct RenderTest : testing::Test, TestGame {
    RenderTest() {
        camera.object().position = {0, 10, -6};
        camera.object().rotation = euler(60, 0, 0);
        camera.skyTop = camera.skyBottom = BLUE;
        scene().mainCamera = &camera;
    }
    // Made to glow so that lighting doesn't alter the colour, and tests can look for the exact
    // pixel.
    static MeshRef cube(Color color) { return ShapeKit{}.glowing(true).box({}, color).build(); }

    Camera& camera = scene().controllers.addChild("Camera").add<Camera>(scene().world);
};

TEST_F(RenderTest, ARayThroughWhereAPointAppearsFindsThatPoint) {
    const auto& ground = scene().world.addChild("Ground").add<PlaneCollider>(Vec2{20, 20});
    const Vec2 onScreen = camera.worldToScreen({3, 0, 4});
    EXPECT_GT(onScreen.x, 960);
    EXPECT_GT(onScreen.y, 540);
    EXPECT_NEAR(glm::distance(ground.raycast(camera.screenPointToRay(onScreen)).value(), Vec3(3, 0, 4)), 0, 0.001f);
    // The plane is 20 wide around its origin and ends at x = 10, so 11 lies beside it. The next
    // ray starts above the ground but points upwards, and must not hit behind its start.
    EXPECT_FALSE(ground.raycast(camera.screenPointToRay(camera.worldToScreen({11, 0, 4}))));
    EXPECT_FALSE(ground.raycast({{0, 1, 0}, euler(-10, 90, 0) * Vec3{0, 0, 1}}));
}

TEST_F(RenderTest, DrawsTheWorldInstancedUnderAClippedFadedInterfaceBetweenBars) {
    const MeshRef red = cube(RED);
    for (int i = 0; i < 200; ++i)
        addModel(scene().world, "Cube", red, {3, 0, 4});
    // Its top is at 0.1, inside the red cubes, so green would show through only if depth were
    // ignored.
    addModel(scene().world, "Below", cube(GREEN), {3, -0.4f, 4.1f});
    Widget& window = scene().canvas.addWidget("Window", Place::at(anchor::BOTTOM_LEFT, {0, 0}, {300, 300}));
    window.clipsChildren = true;
    window.alpha = 0.5f;
    // Reaches 200 beyond the window on each side. The pixel at x = 400 is thus inside the shape
    // but outside the window, and stays blue only through clipping.
    kit::shape(window, "Wide", Place::fill(-200), {GREEN});

#ifdef __SANITIZE_ADDRESS__
    // The GL driver never frees some of its tables.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    // 40 pixels higher than 16:9 needs, so a bar of 20 lies below and above the picture. `at` adds
    // those 20, and a y of -100 lands on row 10, inside the lower bar.
    Window display{Window::Mode::OffScreen, {192, 148}};
    const Bitmap picture = display.capture(engine());
    const auto at = [&](Vec2 point) { return picture.at(int(point.x / 10), int(point.y / 10) + 20); };
    EXPECT_EQ(at(camera.worldToScreen({3, 0.5f, 4})), Pixel::from(RED));
    EXPECT_EQ(at({400, 150}), Pixel::from(BLUE));
    // Half of green over blue leaves both near 127.5, with room for rounding.
    EXPECT_NEAR(at({150, 150}).g, 128, 2);
    EXPECT_NEAR(at({150, 150}).b, 128, 2);
    EXPECT_EQ(at({900, -100}), Pixel::from({0, 0, 0}));
    // The 200 cubes share one mesh, so they must go out together and not one call at a time.
    EXPECT_LE(display.draw(engine()), 5);
    EXPECT_THAT(encodePng(picture), testing::StartsWith("\x89PNG"));
}

TEST_F(RenderTest, SoftensTheStairStepsOfEdgesAndLeavesFlatColourAlone) {
    Object& block = addModel(scene().world, "Block", cube(RED), {0, 0, 4});
    block.rotation = euler(0, 30, 0);
    block.scale = Vec3{4};
#ifdef __SANITIZE_ADDRESS__
    // Declared before the window, so it is destroyed after it and covers the driver's allocations
    // for the window's whole life.
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {192, 108}};
    const Bitmap picture = display.capture(engine());
    int blends = 0;
    // Counts pixels where both red and blue are well away from 0 and 255, which neither the flat
    // block nor the flat sky can give.
    for (const Pixel& pixel : picture.pixels)
        blends += pixel.r > 25 && pixel.r < 230 && pixel.b > 25 && pixel.b < 230;
    EXPECT_GT(blends, 20);
    const auto at = [&](Vec2 point) { return picture.at(int(point.x / 10), int(point.y / 10)); };
    EXPECT_EQ(at(camera.worldToScreen({0, 2, 4})), Pixel::from(RED));
    EXPECT_EQ(at({100, 1000}), Pixel::from(BLUE));
}

TEST_F(RenderTest, AModelThatLooksSmallIsDrawnInItsPlainerVersion) {
    auto model = std::make_shared<Mesh>(cube(RED)->data);
    // The plainer version has another colour, so a single pixel tells which of the two was drawn.
    model->distant = cube(GREEN);
    Object& shown = addModel(scene().world, "Model", model, {0, 0, 4});
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {192, 108}};
    struct Case {
        const char* name;
        Vec3 position, scale;
        Vec2 seenAt;
        Color seen;
    };
    // The last reaches from in front of the camera to behind it, and fills the bottom of the view.
    for (const auto& [name, position, scale, seenAt, seen] :
         {Case{"small", {0, 0, 4}, Vec3{2}, {}, GREEN}, Case{"large", {0, 0, 4}, Vec3{10}, {}, RED},
          Case{"around the camera", {0, 9, -9}, {60, 0.1f, 60}, {960, 40}, RED}}) {
        // An empty `seenAt` means that the point to look at is where the model's centre appears.
        // The last case can't use that: its centre lies about 0.6 behind the camera, where a
        // projection makes no sense, so it names a point at the bottom of the view.
        shown.position = position;
        shown.scale = scale;
        const Bitmap picture = display.capture(engine());
        const Vec2 point = (seenAt == Vec2{0} ? camera.worldToScreen(position) : seenAt) / 10.f;
        EXPECT_EQ(picture.at(int(point.x), int(point.y)), Pixel::from(seen)) << name;
    }
}

TEST_F(RenderTest, AModelInAPanelGetsSoftEdgesWhateverItsColour) {
    Object& backstage = scene().controllers.addChild("Backstage");
    Object& stage = backstage.addChild("Stage");
    Object& block = addModel(stage, "Block", cube(RED), {0, 0, 4});
    block.rotation = euler(20, 30, 0);
    block.scale = Vec3{1.5f};
    auto& panelCamera = backstage.addChild("PanelCamera").add<Camera>(stage);
    // Fully transparent, so the green shape behind the view shows wherever the model isn't.
    panelCamera.skyTop = panelCamera.skyBottom = Color{0, 0, 0, 0};
    Widget& panel = scene().canvas.addWidget("Panel", Place::at(anchor::BOTTOM_LEFT, {0, 0}, {900, 900}));
    kit::shape(panel, "Green", Place::fill(0), {GREEN});
    panel.addWidget("View", Place::fill(0)).add<CameraView>(panelCamera);
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {192, 148}};
    // One colour far brighter than the green and one far darker, as softening that judges edges by
    // contrast could miss one of them.
    for (const Color colour : {Color{1, 1, 1}, Color::hex(0x1B1830)}) {
        block.get<MeshRenderer>()->mesh = cube(colour);
        const Bitmap picture = display.capture(engine());
        int model = 0, between = 0;
        // The panel's 900 by 900 become 90 by 90 pixels, above the lower bar of 20.
        for (int y = 20; y < 110; ++y)
            for (int x = 0; x < 90; ++x) {
                const Pixel pixel = picture.at(x, y);
                model += pixel == Pixel::from(colour);
                // Neither the model's colour nor the background's, so a blend of the two along an
                // edge.
                between += pixel != Pixel::from(colour) && pixel != Pixel::from(GREEN);
            }
        EXPECT_GT(model, 100) << colour.r;
        EXPECT_GT(between, 30) << colour.r;
    }
}

TEST_F(RenderTest, ACrowdOfSmallMeshesLooksAsEachWouldAlone) {
    const MeshRef lit = ShapeKit{}.box({}, Color::hex(0xE08040)).build();
    const auto place = [&](int copies) {
        for (int i = 0; i < copies; ++i) {
            Object& block = scene().world.addChild("Block");
            block.add<MeshRenderer>(lit, Color{0.5f, 0.9f, 1});
            block.position = {1, 0.5f, 4};
            block.rotation = euler(10, 35, 5);
            block.scale = {3, 2, 2.5f};
        }
    };
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {192, 108}};
    place(1);
    const Bitmap alone = display.capture(engine());
    // Adds 40 copies to the first, in exactly the same place, so the picture should not change
    // however the renderer groups them. A difference of 2 allows for rounding.
    place(40);
    const Bitmap crowd = display.capture(engine());
    int worst = 0, coloured = 0;
    for (size_t i = 0; i < alone.pixels.size(); ++i) {
        const Pixel a = alone.pixels[i], b = crowd.pixels[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        // The sky has no red, so this counts the block's pixels and rules out that two empty
        // pictures were compared.
        coloured += a.r > a.b;
    }
    EXPECT_LE(worst, 2);
    EXPECT_GT(coloured, 200);
}

TEST(GreySprite, KeepsShapeAndBrightnessAndDropsTheColour) {
    Bitmap coloured{2, 1};
    coloured.at(0, 0) = Pixel::from(RED);
    coloured.at(1, 0) = Pixel::from(GREEN.withAlpha(0.5f));
    const Bitmap grey = greySprite(pointFilteredSprite(coloured))->paint(2, 1);
    // Red weighs 0.299 in the brightness: 0.299 * 255 is about 76. Green weighs 0.587, and at half
    // alpha 0.587 * 255 * 0.5 is about 75, so the stored colour is already multiplied by its
    // alpha.
    EXPECT_EQ(grey.at(0, 0), (Pixel{76, 76, 76, 255}));
    EXPECT_EQ(grey.at(1, 0), (Pixel{75, 75, 75, 128}));
    EXPECT_EQ(greySprite(nullptr), nullptr);
}

TEST_F(RenderTest, AnEmitterKeepsToItsRate) {
    auto& emitter = scene().world.addChild("Sparks").add<ParticleEmitter>(
        cube(RED), [] { return ParticleEmitter::Particle{.lifetime = 2}; });
    emitter.emissionRate = 15;
    wait(5);
    // 15 a second that live for 2 seconds make 30 at a time, and 5 seconds are enough to settle
    // there. Once the rate is 0, waiting just over one lifetime empties the emitter.
    EXPECT_NEAR(double(emitter.count()), 30, 1);
    emitter.emissionRate = 0;
    wait(2.1f);
    EXPECT_EQ(emitter.count(), 0u);
}

TEST_F(RenderTest, CombiningKeepsEachActiveMeshWhereItStood) {
    const MeshRef part = cube(RED);
    addModel(addModel(scene().world, "Outer", part, {10, 0, 0}), "Inner", part, {10, 0, 0});
    addModel(scene().world, "Hidden", part, {99, 0, 0}).setActive(false);
    const MeshRef whole = combineMeshes(scene().world);
    EXPECT_EQ(whole->data.indices.size(), 2 * part->data.indices.size());
    // Inner stands at 10 within Outer's 10, so at 20, and its half width makes 20.5. Had the
    // inactive mesh at 99 been taken in, the radius would be near 100.
    EXPECT_NEAR(whole->radius, 20.5f, 0.1f);
}

// The input method is told where the field stands, so that it offers its words beside it, and what it composes shows
// in the field however long.
TEST_F(RenderTest, TheInputMethodFindsTheFieldAndALongWordShowsWhole) {
    TextInput& field = kit::textField(scene().canvas, "Field", Place::at(anchor::CENTER, {0, 200}, {600, 100}), "");
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {960, 540}};
    EXPECT_EQ(display.fieldArea(engine()), std::nullopt);
    field.focus();
    step();
    const std::optional<Rect> area = display.fieldArea(engine());
    ASSERT_TRUE(area.has_value());
    // On the screen the field spans x 660 to 1260 and y 690 to 790. The display is half that size
    // and the area counts from the top, so y becomes 540 - 395 = 145 to 540 - 345 = 195.
    EXPECT_EQ(area->min, Vec2(330, 145));
    EXPECT_EQ(area->max, Vec2(630, 195));

    const std::string composed = "\u308F\u305F\u3057\u306E\u3057\u307E\u306E\u306A\u307E\u3048\u3067\u3059";
    SDL_Event event{};
    // The 12 letters take 36 bytes, more than the 32 of SDL's ordinary editing event, so the
    // extended one is needed. It carries a pointer that the receiver frees with `SDL_free`, hence
    // the `SDL_strdup`.
    event.editExt = {SDL_TEXTEDITING_EXT, 0, 0, SDL_strdup(composed.c_str()), 0, 0};
    SDL_PushEvent(&event);
    event = {};
    // Queued behind the composed text, so `run` handles that first and then returns.
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    display.run(engine());
    EXPECT_TRUE(sees(composed));
}

// `count` ideographs from `first` on, each a glyph of its own.
std::string ideographs(char32_t first, char32_t count) {
    std::string text;
    for (char32_t code = first; code < first + count; ++code)
        appendUtf8(text, code);
    return text;
}

// The glyph atlas is one page: when new glyphs fill it, it starts afresh and paints again what is still drawn.
TEST_F(RenderTest, GlyphsBeyondWhatTheAtlasHoldsStillDrawRight) {
    Text& text =
        kit::label(scene().canvas, "Text", Place::fill(), ideographs(0x4E00, 600), {.size = 56, .wraps = true});
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {1920, 1080}};
    const Bitmap first = display.capture(engine());
    // The starts are 1024 apart and 600 are taken from each, so these are 2,400 different glyphs.
    // They push the first ones out of the atlas, which must then be painted again to the very same
    // pixels.
    for (const char32_t start : {0x5000, 0x5400, 0x5800, 0x5C00}) {
        text.setText(ideographs(start, 600));
        display.capture(engine());
    }
    text.setText(ideographs(0x4E00, 600));
    EXPECT_TRUE(display.capture(engine()).pixels == first.pixels);
}

// When the page fills in the middle of a frame, what that frame drew before is painted before the page starts afresh.
TEST_F(RenderTest, GlyphsThatFillTheAtlasWithinOneFrameStillDrawRight) {
    const TextStyle outlined{.size = 56, .wraps = true, .outline = 0.25f};
    Text& top = kit::label(scene().canvas, "Top", Place::span({0, 0.55f}, {1, 1}), ideographs(0x4E00, 200), outlined);
    Text& bottom =
        kit::label(scene().canvas, "Bottom", Place::span({0, 0}, {1, 0.45f}), ideographs(0x5000, 200), outlined);
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler driverLeaks;
#endif
    Window display{Window::Mode::OffScreen, {1920, 1080}};
    // Each label is drawn alone first, as the reference for its half of the picture with both. The
    // two use different ideographs, so together they need twice the glyphs in one frame.
    bottom.object().setActive(false);
    const Bitmap topAlone = display.capture(engine());
    top.object().setActive(false);
    bottom.object().setActive(true);
    const Bitmap bottomAlone = display.capture(engine());
    top.object().setActive(true);
    const Bitmap both = display.capture(engine());
    // Rows are stored from the bottom up, so the later half of the pixels is the upper half of the
    // picture. The labels end at 0.45 and begin at 0.55 of the height, so neither reaches across
    // the middle.
    const auto half = [](const Bitmap& picture, bool upper) {
        const auto middle = picture.pixels.begin() + std::ptrdiff_t(picture.pixels.size() / 2);
        return upper ? std::vector<Pixel>(middle, picture.pixels.end())
                     : std::vector<Pixel>(picture.pixels.begin(), middle);
    };
    EXPECT_TRUE(half(both, true) == half(topAlone, true));
    EXPECT_TRUE(half(both, false) == half(bottomAlone, false));
}

} // namespace
} // namespace qorva
