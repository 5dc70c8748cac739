/*
 * Exercises the services that scenes share, each on a small scripted game: sounds and their fades,
 * the dialog, the object pool, the data store and the lobby's cover, then the action log and the
 * helper functions, which need no scene. Time passes only through step and wait, so frame counts
 * and fades are exact, and sounds are judged by the list of what the audio device was told to
 * play.
 */
#include "core/audio_manager.h"
#include "core/helper.h"
#include "core/history_manager.h"
#include "core/load_screen.h"
#include "core/modal_message.h"
#include "core/pool_manager.h"
#include "core/records/tables.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::HasSubstr;

struct ServicesTest : testing::Test, TestGame {
    AudioManager& sounds = scene().services.addChild("Sounds").add<AudioManager>(lobbySounds());
};

TEST_F(ServicesTest, ASoundIsGuardedForSixToNineFramesFromWhenItPlays) {
    sounds.Play(LobbyAudio::GEM);
    // The 0.5 is a delay in seconds, so this sound is not held back by the one just played: it
    // starts around frame 30, long after that guard has ended.
    sounds.Play(LobbyAudio::GEM, 0.5f);
    step(5);
    // Frame 5 is still within the guard, so nothing is added; by frame 9 the guard is over and the
    // next call plays.
    sounds.PlayOneShot(LobbyAudio::GEM, 2, 2, 1);
    EXPECT_EQ(audio.played.size(), 1u);
    step(4);
    sounds.PlayOneShot(LobbyAudio::GEM, 2, 2, 0.5f);
    wait(0.5f);
    ASSERT_EQ(audio.played.size(), 3u);
    // Entry 1 is the one-shot at half volume. Entry 2 is the delayed sound, which still has the
    // pitch of 2 that the one-shot set.
    EXPECT_FLOAT_EQ(audio.played[1].gain, audio.played[0].gain / 2);
    EXPECT_EQ(audio.played[2].pitch, 2);
}

TEST_F(ServicesTest, AFadeEndsStoppedAtTheVolumeItBeganWithAndTheMixerScalesWhatPlays) {
    step();
    sounds.Play(LobbyAudio::BG_MUSIC);
    const float full = audio.played[0].gain;
    sounds.fadeOut(LobbyAudio::BG_MUSIC);
    wait(0.5f);
    // The fade takes one second, so stopping it halfway holds the music at half its gain.
    sounds.stopMusicFadeOut();
    wait(1);
    EXPECT_NEAR(audio.played[0].gain, full / 2, 0.01f);
    EXPECT_FALSE(audio.played[0].stopped);

    sounds.fadeOut(LobbyAudio::BG_MUSIC);
    wait(1.1f);
    EXPECT_TRUE(audio.played[0].stopped);
    // The second fade began at half gain, and that is what the replay gets back, not silence.
    // About -6.02 dB halves it once more, hence a quarter of the full gain.
    sounds.Play(LobbyAudio::BG_MUSIC);
    engine().mixer.setDecibels(MUSIC_VOLUME, -6.0206f);
    EXPECT_NEAR(audio.played.at(1).gain, full / 4, 0.01f);
    // The logarithm of 0 is minus infinity, which must give a gain of 0 and not a NaN.
    engine().mixer.setDecibels(MUSIC_VOLUME, 20 * std::log10(0.f));
    EXPECT_EQ(audio.played[1].gain, 0);
}

TEST_F(ServicesTest, ADialogShowsOnlyTheButtonsOfItsLastShowAndNeverClosesItself) {
    ModalMessage& dialog = ModalMessage::build(scene().canvas);
    std::vector<std::string> pressed;
    const auto record = [&](std::string name) {
        // The name is captured by value because it is a parameter that has gone by the time a
        // button is pressed.
        return [&, name](const std::string& text) { pressed.push_back(name + "(" + text + ")"); };
    };
    dialog.show("First", "One or two?", "One", record("one"), "Two", record("two"));
    dialog.show("Second", "Only this.", "Okay", record("okay"));
    step();
    EXPECT_TRUE(sees("Only this."));
    EXPECT_FALSE(sees("Two"));
    tap("Okay");
    tap("Okay");
    EXPECT_THAT(pressed, testing::ElementsAre("okay()", "okay()"));
    EXPECT_TRUE(sees("Second"));
}

TEST_F(ServicesTest, APoolHandsOutTheOldestAndGrowsByItsStep) {
    auto& pools = scene().world.addChild("Pools").add<PoolManager>();
    // The templates must be in place before building finishes, since the pool is filled from them
    // then.
    pools.templates = {{"BasicBullet", [](Object& parent) -> Object& { return parent.addChild(""); }}};
    finishBuilding(pools.object());

    Object* first = pools.getObject("BasicBullet");
    pools.returnObject(*first);
    EXPECT_FALSE(first->isActive());
    // The returned object went to the back of a queue of 50, so 49 others come out first and it is
    // the 50th. One more request finds the queue empty and adds 15.
    for (int taken = 1; taken < 50; ++taken)
        ASSERT_NE(pools.getObject("BasicBullet"), first);
    EXPECT_EQ(pools.getObject("BasicBullet"), first);
    EXPECT_EQ(pools.object().children().size(), 50u);
    EXPECT_TRUE(pools.getObject("BasicBullet")->isActive());
    EXPECT_EQ(pools.object().children().size(), 65u);

    EXPECT_EQ(pools.getObject("Stranger"), nullptr);
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("ERROR POOL MANAGER"), "ERROR POOL MANAGER : Stranger"));
}

TEST_F(ServicesTest, TheFirstDataStoreWinsAndARestartKeepsTheEditorsState) {
    DataManager& store = dataStore();
    store.gold = store.userId = store.isTestingMap = store.unclaimedPrizes.gems = 5;
    open("next", [](Scene& scene) { scene.services.addChild("Second").add<DataManager>(); });
    EXPECT_EQ(&dataStore(), &store);
    EXPECT_FALSE(scene().root.find("Second"));

    store.clear();
    EXPECT_EQ(store.gold + store.unclaimedPrizes.gems, 0);
    // Both kept their 5, while gold and gems went to 0.
    EXPECT_EQ(store.userId + store.isTestingMap, 10);
    EXPECT_EQ(store.currentArcadeZoneIndex, -1);
    EXPECT_EQ(store.gameUpgrade(PowerUp::DAMAGE) + store.relicUpgrade(Towers::NONE, 0), 0);
}

TEST_F(ServicesTest, TheLobbysCoverFadesInHalfASecondAndHandsItsFlagOn) {
    auto& cover = LoadScreen::build<LobbyLoadScreen>(scene().canvas, "Cover");
    // Optional, to tell a callback that has not run from one that passed false.
    std::optional<bool> flag;
    cover.onDoneFading = [&](bool value) { flag = value; };
    step();
    cover.fadeOutToLobbyScreen(true);
    step(15);
    EXPECT_NEAR(cover.widget().alpha, 0.5f, 0.001f);
    EXPECT_FALSE(flag);
    step(16);
    EXPECT_EQ(flag, true);
}

TEST(ActionLog, StampsEachEntryWithTheRoundedTime) {
    float time = 0;
    HistoryManager::init([&] { return time; });
    HistoryManager::addAction(Actions::SPAWN_ENEMY, 0);
    // 61.25 is exact in binary and is logged as 61.3, so halves round up and not to the even
    // digit.
    time = 61.25f;
    HistoryManager::addAction(Actions::KILL_ENEMY, 2, 0);
    HistoryManager::addAction(Actions::QUIT_GAME);
    EXPECT_EQ(HistoryManager::getAllActions(), "e|0.0|0,k|61.3|2|0,q|61.3,");
}

TEST(Helpers, TextsAndSums) {
    for (const std::string place :
         {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "101st", "111th", "0th", "-1th"})
        EXPECT_EQ(Helper::getPosition(std::stoi(place)), place);
    // Negative coordinates round down, -0.5 to column -1, and the row comes from the third
    // coordinate.
    EXPECT_EQ(Helper::getColRowFromWorldPoint({-0.5f, 5, 7}), (GridPosition{-1, 7}));
    const TowerData tower{.cost = {10, 15, 20, 99}};
    // Level 2 has cost 10 + 15 + 20 = 45. The other mode gives half, 22.5, rounded to 23.
    EXPECT_EQ(Helper::getSellAmount(tower, 2, true), 45);
    EXPECT_EQ(Helper::getSellAmount(tower, 2, false), 23);
    // Text that was filled in is not searched again, so the "{1}" put in place of {0} survives.
    // Numbers without a value and stray braces stay as they are.
    EXPECT_EQ(Helper::fillPlaceholders("{1}{{0}} {2} {} {", {"{1}", "b"}), "b{{1}} {2} {} {");
}

TEST(Helpers, AMapsPictureIsCentredTheRightWayUpAndRefusesBadData) {
    const std::vector<int> ground(60, TileCode::GROUND);
    const Bitmap picture = Helper::generateMapImage(10, 6, ground, {{0, 0}, {9, 5}}, {{9, 5}});
    ASSERT_EQ(picture.width, 12);
    // The picture is 12 wide, so 10 columns start at x = 1 and 6 rows at y = 3; this pixel lies
    // just outside the map.
    EXPECT_EQ(picture.at(1, 2), (Pixel{10, 28, 51, 255}));
    EXPECT_EQ(picture.at(1, 3), (Pixel{0, 131, 255, 255}));
    EXPECT_EQ(picture.at(2, 3), (Pixel{239, 255, 177, 255}));
    // Cell (9, 5) is in both lists, and the colour of the second list wins.
    EXPECT_EQ(picture.at(10, 8), (Pixel{255, 0, 0, 255}));

    EXPECT_THROW(Helper::generateMapImage(10, 7, ground, {}, {}), std::invalid_argument);
    // -10 times -6 is 60, the length of the data, so comparing the product alone would let this
    // through.
    EXPECT_THROW(Helper::generateMapImage(-10, -6, ground, {}, {}), std::invalid_argument);
    EXPECT_THROW(Helper::generateMapImage(10, 6, ground, {}, {{0, 6}}), std::invalid_argument);
    EXPECT_THROW(Helper::generateMapImage(1, 1, {4}, {}, {}), std::invalid_argument);
}

} // namespace
} // namespace qorva
