#include "art/kit.h"
#include "art/models.h"
#include "art/sounds.h"
#include "engine/platform/files.h"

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

TEST(Models, StayWithinTheTriangleBudget) {
    const auto triangles = [](const MeshRef& mesh) { return mesh->data.indices.size() / 3; };
    for (int kind = 0; kind < 8; ++kind)
        EXPECT_LE(triangles(towerModel(kind).base) + triangles(towerModel(kind).top), 400u) << "tower " << kind;
    for (int kind = 0; kind <= SPIKE_ENEMY_MODEL; ++kind)
        EXPECT_LE(triangles(enemyModel(kind)), 400u) << "enemy " << kind;
}

} // namespace
} // namespace qorva
