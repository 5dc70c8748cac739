#include "battle/battle_fixture.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::IsEmpty;

struct MainManagerTest : testing::Test, BattleFixture {};

TEST_F(MainManagerTest, ABattleIsPlayedByTouchFromTheLoadScreenToThePostedScore) {
    openBattle();
    EXPECT_EQ(server.last("getTournamentGameDetails")["tournId"], "7");
    dragTower(Towers::PELLET_TOWER, 6, 9);
    tap("Upgrade");
    see("Level 2");
    tap("Next Wave");
    wait(3.1f);
    see("Bonus Points +2");
    tap("Next Wave");
    see("You cleared all the enemies!  Great Job!! Your score is 22 and you are currently in 2nd place out of 12");
    EXPECT_THAT(illegibleTexts(), IsEmpty());

    EXPECT_EQ(actions(), "b|0,u|0|0,n|0|0,e|0,k|0|0,n|1|2,e|1,k|1|2,z|3,");
    const auto& post = server.last("saveScore");
    EXPECT_EQ(post["actions"], HistoryManager::getAllActions());
    EXPECT_EQ(post["score"], "22");
    EXPECT_EQ(post["scoreId"], "42");
    EXPECT_EQ(post["shotsFired"], "2");
    EXPECT_EQ(post["creepsKilled"], "2");
    EXPECT_EQ(battle->topBanner->gold, 100 - 10 - 15 + 2 * 3);

    wait(1);
    tap("Back To Lobby");
    waitUntil("the lobby", [&] { return scene().name() == LOBBY_SCENE; });
    EXPECT_EQ(server.count("saveScore"), 1);
}

} // namespace
} // namespace qorva
