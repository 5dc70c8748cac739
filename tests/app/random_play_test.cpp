/*
 * Plays the whole game with random input from several starting scenes, and checks that nothing
 * throws and that the lobby can still be reached. `RandomPlayer` draws each choice from one seeded
 * generator, so the seed shown with a failure repeats the same run. Each round builds a game of
 * its own, walks to the scene by the listed steps and hands over to the player until the engine's
 * clock has passed the round's length.
 */
#include "app/whole_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

/// Touches the game at random: mostly its controls, and otherwise anywhere, with taps, drags, pinches and typing.
class RandomPlayer {
public:
    RandomPlayer(WholeGame& played, uint64_t seed) : game(played), random(seed) {}

    void act() {
        const Vec2 from = pickPoint(), to = anywhere();
        Input& input = engine().input;
        // Of twenty outcomes one turns the wheel, one types an unclosed tag with a character
        // beyond ASCII, ten tap (2 to 11), six drag (12 to 17) and two drag with a second finger
        // down (18 and 19).
        const int kind = random.whole(0, 19);
        if (kind == 0)
            input.turnWheel({from, random.range(-4, 4)});
        else if (kind == 1)
            input.type({KeyStroke::Kind::Text, "<size=9é"});
        else
            touch(from, kind < 12 ? from : to, kind >= 18);
        // One time in five it waits 10 to 60 frames, which lets animations and answers move on.
        // Otherwise the next act follows within three frames, often in the middle of them.
        game.step(random.whole(0, 4) == 0 ? random.whole(10, 60) : random.whole(0, 3));
    }

private:
    Vec2 anywhere() {
        // Drawing x in a statement of its own fixes the order of the two draws, on which a
        // repeatable seed depends.
        const float x = random.range(0, screen().size.x);
        return {x, random.range(0, screen().size.y)};
    }

    Vec2 pickPoint() {
        // Only controls that take presses and show some part of themselves count, each by the
        // centre of that visible part.
        std::vector<Vec2> controls;
        for (const Placed& item : placeWidgets(game.scene().canvas))
            if (item.widget->control() && item.widget->control()->wantsPresses() && !item.visibleRect().empty())
                controls.push_back(item.visibleRect().center());
        // The frontmost controls are the ones that a dialog leaves within reach.
        const int count = int(controls.size()), choice = random.whole(0, 3);
        if (count == 0 || choice == 0)
            return anywhere();
        // Choice 1 picks among the last four, as the list runs from back to front: of ten
        // controls, numbers 6 to 9. With fewer than four, `max` keeps the lower bound at 0.
        // Choices 2 and 3 pick among them all.
        return controls[size_t(random.whole(choice == 1 ? std::max(0, count - 4) : 0, count - 1))];
    }

    void touch(Vec2 from, Vec2 to, bool secondFinger) {
        Input& input = engine().input;
        // Drawn before the first finger goes down, and even when no second finger follows.
        const Vec2 other = pickPoint();
        input.fingerDown(1, from);
        game.step(random.whole(0, 2));
        if (secondFinger)
            input.fingerDown(2, other);
        // A tap has no moves. A drag takes up to twelve, and the last lands on `to` because the
        // fraction is then exactly 1.
        const int frames = from == to ? 0 : random.whole(1, 12);
        for (int frame = 1; frame <= frames; ++frame) {
            input.fingerMove(1, blend(from, to, float(frame) / float(frames)));
            game.step();
        }
        input.fingerUp(1, to);
        game.step(random.whole(0, 2));
        // Sent even if the second finger never went down, so the game also meets a lift without a
        // press.
        input.fingerUp(2, other);
    }

    WholeGame& game;
    Random random;
};

struct Start {
    const char* name;
    std::vector<std::string> steps;
    /// Whether the lobby's walk-throughs and the review prompt are still to come.
    bool guided = false;
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

struct RandomPlay : testing::TestWithParam<Start> {};

// For a longer run: QORVA_RANDOM_ROUNDS=100 app-tests --gtest_filter='RandomPlay*'
TEST_P(RandomPlay, RaisesNoExceptionAndAlwaysLeavesAWayHome) {
    constexpr int FRAMES_PER_ROUND = 2500;
    const char* wanted = std::getenv("QORVA_RANDOM_ROUNDS");
    // The round's number is the seed, so a longer run begins with the same three rounds as a short
    // one.
    for (int round = 0, rounds = wanted ? std::stoi(wanted) : 3; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("seed {}", round));
        WholeGame game;
        game.createVeteran();
        if (GetParam().guided)
            game.editSave("DELETE FROM tutorials WHERE position > 0; UPDATE players SET ask_for_review_at = 0");
        game.launch();
        for (const std::string& step : GetParam().steps)
            game.follow(step);

        RandomPlayer player{game, uint64_t(round)};
        // Counted on the engine's clock and not in acts, since an act may take anything from no
        // frame to many.
        const double end = engine().time.real + FRAMES_PER_ROUND * Engine::FRAME_SECONDS;
        while (engine().time.real < end)
            player.act();
        // Controls may be gone or covered by dialogs after the random play; this fails if no way
        // leads back from there.
        EXPECT_NO_THROW(game.findWayHome());
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Values(Start{"Lobby", {}}, Start{"Guides", {}, true}, Start{"Shop", {"Shop"}},
                                         Start{"Towers", {"Towers"}}, Start{"Relics", {"Relics"}},
                                         Start{"Arcade", {"Arcade", "#Zone0"}},
                                         Start{"Tournament", {"Tournaments", "View", "Join", "wait 1"}},
                                         Start{"Stage", {"Arcade", "#Zone0", "#Stage1", "Play", "wait 1"}},
                                         Start{"MapTest", {"Playground", "Test", "wait 1"}},
                                         Start{"Editor", {"Playground", "Edit", "wait 1"}}),
                         [](const auto& start) { return start.param.name; });

} // namespace
} // namespace qorva
