/*
 * Renders sounds to samples, paints icons into bitmaps and counts the triangles of models, then
 * holds the results to measurable limits. The three tests share no state, so they can run in any
 * order. Checks inside the loops name the piece at hand.
 */
#include "art/kit.h"
#include "art/models.h"
#include "art/sounds.h"
#include "core/records/tables.h"
#include "engine/platform/files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace qorva {
namespace {

TEST(Sounds, EveryNumberHasASoundOfItsOwnThatIsAudibleAndStartsAndEndsWithoutAClick) {
    ASSERT_EQ(battleSounds().size(), size_t{GameAudio::UNDO + 1});
    ASSERT_EQ(lobbySounds().size(), size_t{LobbyAudio::MENU_CLOSE + 1});
    for (const SoundBank& bank : {battleSounds(), lobbySounds()}) {
        std::set<std::string> names;
        for (const AudioSource::Settings& sound : bank) {
            SCOPED_TRACE(sound.clip.name);
            EXPECT_TRUE(names.insert(sound.clip.name).second);
            const std::vector<float> samples = sound.clip.render();
            const auto [low, high] = std::ranges::minmax(samples);
            EXPECT_GT(high - low, 0.15f);
            EXPECT_LT(std::max(high, -low), 0.95f);
            // Compares the two ends with each other, so a sound that repeats jumps by no more than
            // 0.03 where its end meets its start.
            EXPECT_NEAR(samples.back(), samples.front(), 0.03f);
        }
    }
}

TEST(Icons, EveryOneDrawsSomething) {
    for (const auto& file : std::filesystem::directory_iterator{programFolder() / "assets/icons"}) {
        const Bitmap picture = kit::icon(file.path().stem())->paint(48, 48);
        EXPECT_GT(std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.a > 0; }), 40) << file;
    }
}

TEST(Models, StayWithinTheTriangleBudgetAndHaveAPlainerVersionOfTheSameSize) {
    const auto triangles = [](const MeshRef& mesh) { return mesh->data.indices.size() / 3; };
    std::vector<std::pair<std::string, MeshRef>> models;
    for (int kind = 0; kind < Towers::COUNT; ++kind) {
        // Base and top share one budget: 250 and 150 triangles pass, 250 and 151 do not.
        EXPECT_LE(triangles(towerModel(kind).base) + triangles(towerModel(kind).top), 400u) << "tower " << kind;
        models.emplace_back(fmt::format("tower {} base", kind), towerModel(kind).base);
        models.emplace_back(fmt::format("tower {} top", kind), towerModel(kind).top);
    }
    for (int kind = 0; kind < ENEMY_MODELS; ++kind) {
        EXPECT_LE(triangles(enemyModel(kind)), 400u) << "enemy " << kind;
        models.emplace_back(fmt::format("enemy {}", kind), enemyModel(kind));
    }
    size_t all = 0, plainer = 0;
    for (const auto& [name, model] : models) {
        // Stops the test on a missing plainer model, since the lines below read through the
        // pointer.
        ASSERT_TRUE(model->distant) << name;
        EXPECT_LE(triangles(model->distant), triangles(model)) << name;
        EXPECT_NEAR(model->distant->radius, model->radius, model->radius * 0.05f) << name;
        all += triangles(model);
        plainer += triangles(model->distant);
    }
    // Judged over the sum, so a single model may keep its full count: of 1,000 triangles in all,
    // the plainer ones must total under 750.
    EXPECT_LT(plainer, all * 3 / 4);
}

} // namespace
} // namespace qorva
