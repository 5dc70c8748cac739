/*
 * Builds the arcade result screen once, hidden, with empty texts that are filled when a battle
 * ends. `build` makes the frame, the footer and the spinner, and calls `buildGoals` and
 * `buildStats` for the two panels between them. It also ties the continue offer to the screen,
 * through one callback that locks the buttons and one that makes the next result final.
 */
#include "arcade/game_over_screen_arcade.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float PANELS_HEIGHT = 600, GOALS_WIDTH = 1040, STATS_WIDTH = 660;
constexpr Color starAchievedColor = TEXT_GOOD, starFailedColor = TEXT_BAD;

} // namespace

GameOverScreenArcade& GameOverScreenArcade::build(BattleScene& scene) {
    Widget& root = scene.overlays->addWidget("GameOverScreenArcade", Place::fill());
    kit::sky(root, PURPLE.darker(0.55f), SKY_TOP);
    auto& screen = root.add<GameOverScreenArcade>(scene);

    // The results keep the height they have at 16:9 and stand in the middle of a taller screen, with the sky around.
    constexpr float HALF = Screen::MIN_HEIGHT / 2;
    // Both vertical anchors lie at the middle and each inset of -HALF moves an edge outward, so
    // the height is 2 * HALF, or MIN_HEIGHT, on any screen.
    Widget& content =
        *(screen.mainContent = &root.addWidget("MainContent", Place::span({0, 0.5f}, {1, 0.5f}, {0, -HALF, 0, -HALF})));
    screen.stageHeader = &kit::label(content, "StageHeader", Place::top(96, MARGIN), "", TITLE.sized(84));
    screen.gameOverReason =
        &kit::label(content, "GameOverReason", Place::top(64, {MARGIN, 130}), "", HEADING.sized(50).colored(TEXT_GOLD));

    // The reason above ends at 130 + 64 = 194, which leaves 10 before the panels at 204.
    Widget& panels = kit::row(content, "Panels", Place::top(PANELS_HEIGHT, {0, 204}), MARGIN);
    screen.buildGoals(kit::panel(panels, "Goals", Place::sized({GOALS_WIDTH, PANELS_HEIGHT})));
    screen.buildStats(kit::panel(panels, "Stats", Place::sized({STATS_WIDTH, PANELS_HEIGHT})));

    Widget& foot = kit::row(content, "Foot", Place::bottom(ContinueOffer::SIZE.y, {0, 24}), 110);
    screen.continueOffer = &ContinueOffer::build(foot, Place::sized(ContinueOffer::SIZE), scene);
    screen.continueOffer->onBusy = screen.handler(&GameOverScreenArcade::setBusy);
    // After a continue the next ending can't be continued again, so its first request already asks
    // for the final step.
    screen.continueOffer->onContinued = [&screen] { screen.saveStep = FINAL_STEP; };
    screen.backToArcadeButton = &kit::button(foot, "BackToArcadeButton", Place::sized({540, 128}), "Back To Arcade",
                                             kit::Tone::Blue, screen.handler(&GameOverScreenArcade::onBackToLobby));

    // Hangs from the root, as the content is inactive while the first answer is awaited.
    screen.loadingIcon = &kit::spinner(root, "ArcadeLoadingIcon");
    screen.hide();
    return screen;
}

// Fills the existing `goals` in place, so the cards stand in the order in which `ShowStars` goes
// through them.
void GameOverScreenArcade::buildGoals(Widget& parent) {
    Widget& list = kit::column(parent, "List", Place::fill(PADDING), GAP, anchor::CENTER);
    for (Goal& goal : goals) {
        Widget& card = kit::card(list, "Goal", Place::top(170));
        // The star spans 22 to 154 from the left, so the texts start at 180. In the card's height
        // of 170 the goal takes 20 to 86 and the result 90 to 150.
        goal.starIcon = StarSlot::build(card, Place::at(anchor::LEFT, {22, 0}, {132, 132}));
        goal.goalDesc =
            &kit::label(card, "GoalDesc", Place::top(66, {180, 20, PADDING, 0}), "", HEADING.aligned(anchor::LEFT));
        goal.resultDesc = &kit::label(card, "ResultDesc", Place::bottom(60, {180, 0, PADDING, 20}), "",
                                      BODY.sized(38).bold().aligned(anchor::LEFT));
    }
}

void GameOverScreenArcade::Goal::colorResult(bool achieved) const {
    resultDesc->setColor(achieved ? starAchievedColor : starFailedColor);
}

void GameOverScreenArcade::buildStats(Widget& parent) {
    // Nine lines of 55 and eight gaps of 6 take 543 of the panel's 600. A tenth line would need
    // 604, so adding one means making the lines smaller.
    Widget& list = kit::column(parent, "List", Place::fill(PADDING), 6, anchor::CENTER);
    // Returns the value's text, which the caller must keep, since `displayGameStats` writes
    // through these pointers. The caption doubles as the line's widget name.
    const auto addLine = [&](const char* icon, const char* caption) {
        Widget& line = kit::shape(list, caption, Place::top(55), {.top = WELL.withAlpha(0.55f), .radius = 14}).widget();
        kit::image(line, "Icon", Place::left(44, {12, 0}), kit::icon(icon));
        kit::label(line, "Caption", Place::fill({70, 0, 220, 0}), caption, BODY.aligned(anchor::LEFT));
        return &kit::label(line, "Value", Place::right(200, {GAP, 0}), "", VALUE.aligned(anchor::RIGHT));
    };
    gameScoreValue = addLine("trophy", "Score");
    gameLengthValue = addLine("clock", "Game Length");
    wavesClearedValue = addLine("flag", "Waves Cleared");
    livesLostValue = addLine("heart", "Lives Lost");
    enemiesKilledValue = addLine("kills", "Enemies Killed");
    shotsFiredValue = addLine("target", "Shots Fired");
    towersBuiltValue = addLine("towers", "Towers Built");
    towersSoldValue = addLine("sell", "Towers Sold");
    wavesSentEarlyValue = addLine("fast_forward", "Waves Sent Early");
}

} // namespace qorva
