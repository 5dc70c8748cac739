/*
 * Drives the enemies screen by taps and drags on top of `CollectionFixture`. One test walks the
 * camera along the whole row of models and compares its position and the panel's text at every
 * stop. The other turns a model by dragging, then leaves and reopens the menu to see what is kept.
 */
#include "lobby/collection_fixture.h"
#include "lobby/enemies/enemy_gallery.h"

namespace qorva {
namespace {

struct EnemiesMenuTest : CollectionFixture {
    EnemiesMenuTest() { openScreen("Enemies"); }

    // The heading is in degrees about the vertical axis: 0 faces +z, and positive angles turn
    // towards +x.
    float headingOf(const std::string& enemy) {
        const Vec3 forward = object(enemy).rotation * Vec3{0, 0, 1};
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
};

TEST_F(EnemiesMenuTest, AGlideWrapsChangesThePanelHalfwayAndCannotBeInterrupted) {
    // The second tap and Back fall within the glide that the first tap starts, so neither may have
    // an effect.
    tap("#PrevEnemy");
    tap("#PrevEnemy");
    tap("#Back");
    EXPECT_EQ(textOf("EnemyName"), "Buzz");
    see(std::string(ENEMY_GALLERY.back()->displayName));
    // Two units between two models; the glide back from the row's start goes on from a copy beyond its end.
    const float last = 2 * float(ENEMY_GALLERY.size() - 1);
    EXPECT_NEAR(object("EnemyCamera").position.x, last + 1, 0.2f);
    wait(0.5f);
    EXPECT_EQ(object("EnemyCamera").position.x, last);
    for (const auto& row : object("Qualities").children())
        EXPECT_TRUE(fitsAFinger(row->find("Help")));

    // The row stands at its last enemy here, so the first tap wraps to position 0.
    for (size_t position = 0; position < ENEMY_GALLERY.size(); ++position) {
        tap("#NextEnemy");
        wait(0.8f);
        EXPECT_EQ(object("EnemyCamera").position.x, 2 * float(position));
        EXPECT_EQ(textOf("EnemyName"), ENEMY_GALLERY[position]->displayName);
        EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
        if (textOf("EnemyName") == "Magma") {
            std::vector<std::string> qualities;
            for (const auto& row : object("Qualities").children())
                qualities.push_back(row->find("Value")->get<Text>()->plainText());
            EXPECT_THAT(qualities, testing::ElementsAre("Yes", "No", "No", "No", "Yes"));
        }
    }
    tap("Extra Fast");
    dismiss("50% faster than other enemies");
}

TEST_F(EnemiesMenuTest, DragsTurnTheEnemyUntilTheMenuIsOpenedAgain) {
    tap("#NextEnemy");
    wait(1);
    drag("@600,500", "@500,500");
    // 100 pixels to the left add 30 degrees to the initial 131; 200 to the right then take off 60,
    // and the vertical movement counts for nothing.
    EXPECT_NEAR(headingOf("Shelly"), 161, 0.01f);
    drag("@400,300", "@600,600");
    EXPECT_NEAR(headingOf("Shelly"), 101, 0.01f);

    tap("#Back");
    tap("Enemies");
    EXPECT_EQ(textOf("EnemyName"), "Shelly");
    EXPECT_NEAR(headingOf("Shelly"), 131, 0.01f);
}

} // namespace
} // namespace qorva
