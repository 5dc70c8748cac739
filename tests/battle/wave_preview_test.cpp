/*
 * The preview of coming waves and the button that calls a wave early are watched while waves go
 * out and the game is paused. The portraits are translated back into enemy kinds, so that the
 * tests can compare plain numbers.
 */
#include "art/models.h"
#include "battle/battle_fixture.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;

struct WavePreviewTest : testing::Test, BattleFixture {
    /// The enemy kind of each portrait, in slot order, or -1 for an empty one.
    std::vector<int> portraits() {
        std::vector<int> kinds;
        for (const auto& child : object("CurrentNextWave").children()) {
            if (child->name != "EnemyImage")
                continue;
            // Looks the sprite up among the portraits of the known kinds. An empty slot has no
            // sprite and stays at -1.
            const Sprite shown = child->get<Image>()->sprite;
            int kind = -1;
            for (int candidate = 0; candidate < std::ssize(ENEMY_KINDS); ++candidate)
                if (shown && shown == enemyPortrait(candidate))
                    kind = candidate;
            kinds.push_back(kind);
        }
        return kinds;
    }
};

TEST_F(WavePreviewTest, ThePortraitsMoveOnePlaceForEachWaveAfterTheFirstAndEmptyAtTheEnd) {
    config.waves = {testWave(Enemies::BUZZ), testWave(Enemies::GLOOM), testWave(Enemies::SHELLY)};
    openBattle();
    EXPECT_THAT(portraits(), ElementsAre(Enemies::BUZZ, Enemies::GLOOM, Enemies::SHELLY, -1));
    // The first wave must not move the row: its enemy stays in front until the second wave goes
    // out. The waits cover the movement and then the button's cooldown.
    sendWave();
    wait(1.5f);
    EXPECT_THAT(portraits(), ElementsAre(Enemies::BUZZ, Enemies::GLOOM, Enemies::SHELLY, -1));

    wait(2);
    sendWave();
    wait(1.5f);
    EXPECT_TRUE(sees("Wave 2 / 3"));
    EXPECT_THAT(portraits(), ElementsAre(Enemies::GLOOM, Enemies::SHELLY, -1, -1));
    wait(2);
    sendWave();
    wait(1.5f);
    EXPECT_THAT(portraits(), ElementsAre(Enemies::SHELLY, -1, -1, -1));
}

TEST_F(WavePreviewTest, TheEarlyWaveCooldownStandsStillWhileThePauseMenuIsOpen) {
    config.waves.assign(3, testWave());
    openBattle();
    tap("Next Wave");
    wait(1);
    const Image& overlay = *object("NextWaveButton").find("Cooldown")->get<Image>();
    tap("#PauseButton");
    // The value is read after the menu opens, so any change during the five seconds would be the
    // cooldown running on.
    const float heldAt = overlay.fillAmount;
    wait(5);
    EXPECT_EQ(overlay.fillAmount, heldAt);

    tap("Resume");
    // One second before the pause and one after it do not end the cooldown, but another 1.5 do.
    // Had the five paused seconds counted, the button would be ready by now.
    wait(1);
    EXPECT_LT(overlay.fillAmount, heldAt);
    EXPECT_FALSE(object("NextWaveButton").get<Button>()->interactable());
    wait(1.5f);
    EXPECT_EQ(overlay.fillAmount, 0);
    EXPECT_TRUE(object("NextWaveButton").get<Button>()->interactable());
}

} // namespace
} // namespace qorva
