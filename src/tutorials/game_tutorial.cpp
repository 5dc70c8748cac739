/*
 * Plays the scripted tutorial battle: the guide talks, shows the map, builds most of a maze and
 * has the player finish it and upgrade a tower, then comes back for a talk after the battle. A
 * table ties each step to the method that shows it and to the step that a tap leads to. Taps
 * arrive in onMoveToNextStep and count only while the presenter's canMoveToNextStep is open. Steps
 * without a follower are left by a routine that watches the battle, by a button's listener or by a
 * call from outside. The steps share the battle, the presenter and currentStep, and each relies on
 * the state that the one before it left behind.
 */
#include "tutorials/game_tutorial.h"

#include "battle/camera_rig.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/hud/info_panel.h"
#include "battle/hud/info_panel_arcane_shards.h"
#include "battle/hud/next_wave_button.h"
#include "battle/hud/top_banner.h"
#include "battle/hud/tower_selection_menu.h"
#include "battle/main_manager.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"
#include "core/data_manager.h"
#include "core/server_comm.h"
#include "tutorials/tutorial_presenter.h"

namespace qorva {
namespace {

using Mood = TutorialPresenter::Mood;

constexpr int NONE = -1;
// Places where the guide can stand, as numbered by the presenter.
constexpr int GUIDE_STATION = 1, BUILD_BAR_STATION = 2, WAVE_STATION = 3, ASIDE_STATION = 4;

/// The first enemies run for this long, and the battle starts again this long after the towers begin to appear.
constexpr float FIRST_RUN_SECONDS = 4, TOWERS_PLACED_SECONDS = 7;
/// The towers that the guide places. The next one is the player's, in the gap.
constexpr int SCRIPTED_TOWERS = 7;
constexpr float BOB_SECONDS = 0.75f;
constexpr float HAND_DRAG_SECONDS = 1.5f;

// The points of the tutorial's map that the script shows.
constexpr Vec3 SPAWN_VIEW{4.26f, 5, 9.84f}, MAZE_VIEW{8, 13, -2}, PLAY_VIEW{8, 12, -0.5f};
constexpr Vec3 GAP_POINT{9, 0, 8};
/// Over the rapid tower's head, rather than on the ground behind it.
constexpr Vec3 RAPID_TOWER_POINT{10, 1.3f, 3.4f};
/// Where a finger lets go of a tower to leave it in the gap: the tower stands up and to the left of the finger.
constexpr Vec3 DRAG_END{11.5f, 0, 4.5f};

// The delay counts in seconds from the moment the guide begins to build. Column and row are a cell
// of the map.
struct ScriptedTower {
    float delay;
    int kind, col, row;
};
// Row 3 gets columns 4, 6, 8 and 10, and row 6 gets 11, 7 and 5, which leaves the gap at column 9.
// The table must stay full: a missing entry would be filled with zeros and still be built, at
// column 0 and row 0.
constexpr ScriptedTower MAZE[SCRIPTED_TOWERS] = {
    {0.5f, Towers::PELLET_TOWER, 4, 3}, {1.0f, Towers::PELLET_TOWER, 6, 3},  {1.5f, Towers::PELLET_TOWER, 8, 3},
    {2.0f, Towers::RAPID_TOWER, 10, 3}, {2.5f, Towers::PELLET_TOWER, 11, 6}, {3.0f, Towers::PELLET_TOWER, 7, 6},
    {3.5f, Towers::PELLET_TOWER, 5, 6}};

// The anchor is a number for the presenter's tipAnchor, and the width and height are the size of
// the tip.
struct WaveTip {
    int wave;
    const char* text;
    float width, height;
    int anchor;
    float removeDelay;
};
// Waves without a row, such as 9 and 10, show no tip. Keep to one row for a wave, because
// waveSpawned goes through the whole table and would show both.
constexpr WaveTip WAVE_TIPS[] = {
    {1, "Shelly is tough and can't be slowed by frost towers.", 253, 152, 2, 8},
    {2, "Slither likes to bunch together.  Cannon towers are their weakness.", 325, 152, 2, 8},
    {3, "Gloom is the fastest enemy.  Use frost towers to slown them down.", 324, 152, 2, 8},
    {4, "Nitro gets faster and faster the longer it's alive!", 233, 152, 2, 8},
    {5, "Boo is lost and goes backwards through your maze.", 258, 152, 2, 8},
    {6, "Havok is a boss enemy.  They are much harder to kill.", 256, 152, 2, 8},
    {7, "Buzz is a basic enemy.  He shouldn't cause much trouble.", 272, 152, 2, 8},
    {8, "Finding it too easy?  Send the next wave early for bonus points!", 418, 120, 1, 10},
    {11, "Pan around the map by dragging 1 finger.  Zoom in and out with 2 fingers.", 322, 152, 3, 10}};
constexpr float TIP_POP_SECONDS = 0.25f;

Vec3 flat(Vec2 point) { return {point, 0}; }

} // namespace

// The script: each step, and the step that a tap leads to.
const GameTutorial::Beat* GameTutorial::beatOf(int step) {
    using namespace TutorialStep;
    // NONE marks a step that no tap can leave. The table has to be static, since beatOf returns
    // pointers into it that are used after it has returned.
    static constexpr Beat SCRIPT[] = {
        {INITIAL_GAME_LOAD, &GameTutorial::showInitialGameGreeting, SHOW_SPAWN_POSITIONS_1},
        {SHOW_SPAWN_POSITIONS_1, &GameTutorial::showSpawnPositions1, SHOW_SPAWN_POSITIONS_2},
        {SHOW_SPAWN_POSITIONS_2, &GameTutorial::showSpawnPositions2, SPAWN_ENEMIES},
        {SPAWN_ENEMIES, &GameTutorial::spawnEnemies, PLACE_TOWERS_1},
        {PLACE_TOWERS_1, &GameTutorial::placeTowers1, PLACE_TOWERS_2},
        {PLACE_TOWERS_2, &GameTutorial::placeTowers2, NONE},
        {ALL_ENEMIES_KILLED, &GameTutorial::allEnemiesKilled, GAME_EXPLAIN_1},
        {GAME_EXPLAIN_1, &GameTutorial::gameExplain1, GAME_EXPLAIN_2},
        {GAME_EXPLAIN_2, &GameTutorial::gameExplain2, GAME_EXPLAIN_2_5},
        {GAME_EXPLAIN_2_5, &GameTutorial::gameExplain2point5, GAME_EXPLAIN_3},
        {GAME_EXPLAIN_3, &GameTutorial::gameExplain3, GAME_EXPLAIN_4},
        {GAME_EXPLAIN_4, &GameTutorial::gameExplain4, GAME_EXPLAIN_5},
        {GAME_EXPLAIN_5, &GameTutorial::gameExplain5, GAME_EXPLAIN_6},
        {GAME_EXPLAIN_6, &GameTutorial::gameExplain6, GAME_EXPLAIN_7},
        {GAME_EXPLAIN_7, &GameTutorial::gameExplain7, GAME_EXPLAIN_8},
        {GAME_EXPLAIN_8, &GameTutorial::gameExplain8, NONE},
        {GAME_EXPLAIN_9, &GameTutorial::towerWasAddedToGap, GAME_EXPLAIN_10},
        {GAME_EXPLAIN_10, &GameTutorial::gameExplain10, NONE},
        {GAME_EXPLAIN_12, &GameTutorial::showUpgradeButton, NONE},
        {GAME_EXPLAIN_13, &GameTutorial::gameExplain13, GAME_EXPLAIN_14},
        {GAME_EXPLAIN_14, &GameTutorial::gameExplain14, GAME_EXPLAIN_15},
        {GAME_EXPLAIN_15, &GameTutorial::gameExplain15, NONE},
        {GAME_OVER_1, &GameTutorial::showGameOver, GAME_OVER_2},
        {GAME_OVER_2, &GameTutorial::gameOver2, GAME_OVER_3},
        {GAME_OVER_3, &GameTutorial::gameOver3, GAME_OVER_4},
        {GAME_OVER_4, &GameTutorial::gameOver4, NONE},
    };
    for (const Beat& beat : SCRIPT)
        if (beat.step == step)
            return &beat;
    // A step without a row gives null. The tap handler checks for this, but enter does not, so
    // enter may only be given steps from the table.
    return nullptr;
}

void GameTutorial::enter(int step) {
    // Set before the method runs, so that if the method itself leads on to another step, that
    // later value is not overwritten.
    currentStep = step;
    (this->*beatOf(step)->show)();
}

void GameTutorial::showStep(int step) {
    setActive(true);
    currentStep = step;
    // Only the first step can be started from outside this way. Any other is logged and kept in
    // currentStep, but nothing is shown for it.
    if (step != FIRST_STEP) {
        logLine(fmt::format("Unhandled Step : {}", step));
        return;
    }
    enter(step);
}

// A tap is dropped while the gate is closed, and also when the current step has no row or no
// follower. PLACE_TOWERS_2, for example, ignores taps however long the player waits.
void GameTutorial::onMoveToNextStep() {
    if (!presenter->canMoveToNextStep)
        return;
    if (const Beat* beat = beatOf(currentStep); beat && beat->next != NONE)
        enter(beat->next);
}

// The notation.

void GameTutorial::talk(std::string text, float width, float height) { talk(std::move(text), width, height, Cue{}); }

// The usual way to change what the guide says. The cue sets the delays of the sound and the
// bubble, and whether the gate closes first, so that a quick second tap cannot skip the new text.
// The pause is passed on to the presenter.
void GameTutorial::talk(std::string text, float width, float height, Cue cue) {
    presenter->playChatBubbleSoundEffect(cue.clickAfter);
    if (cue.closesGate)
        presenter->canMoveToNextStep = false;
    presenter->sayInBubble(std::move(text), width, height, cue.bubbleAfter, cue.gatePause);
}

// The caller has to name the station where the guide now stands, as nothing here checks it. The
// guided part goes 1, 2, 1, 3, 1, 4, so whoever removes or reorders a step must mend the moves
// around it.
void GameTutorial::move(int fromStation, int toStation) { presenter->moveBetweenStations(fromStation, toStation); }

void GameTutorial::entry() {
    presenter->moveCharacter(offStage(), presenter->station(GUIDE_STATION), 0.25f, 1.2f, 0.2f, -2);
}

// For a guide who comes in from off stage. The text is set while the bubble is still hidden, and
// the sound and the bubble share the delay of 1.75 s, so change both together.
void GameTutorial::arrive(std::string text, float width, float height) {
    presenter->canMoveToNextStep = false;
    presenter->playChatBubbleSoundEffect(1.75f);
    presenter->setChatBubbleText(std::move(text), width, height, 0);
    entry();
    presenter->showChatBubble(0.25f, 1.75f, true, 0.5f);
}

// The point is a place on the map when projected is true, and a position on the screen when it is
// false.
void GameTutorial::arrow(Vec3 point, Vec3 offset, float angle, float delay, float scale, bool projected) {
    presenter->showArrow(point, offset, angle, BOB_SECONDS, delay, scale, projected);
}

void GameTutorial::picture(int mood, float delay) { presenter->setCharacterImage(mood, delay); }

// The enemies are paused separately from the rest of the battle, so both calls are needed, here
// and in resumeBattle.
void GameTutorial::pauseGame() {
    battle.mainManager->pauseGame();
    battle.enemyManager->pauseEnemies();
}

// Starts the banner's wave timer too, which resumeBattle leaves as it is.
void GameTutorial::unpauseGame() {
    battle.topBanner->unpauseTimer();
    resumeBattle();
}

void GameTutorial::resumeBattle() {
    battle.mainManager->unpauseGame();
    battle.enemyManager->unpauseEnemies();
}

// The guided part.

void GameTutorial::showInitialGameGreeting() {
    picture(Mood::GREETING);
    pauseGame();
    presenter->backdrop->setActive(true);
    // Starts out invisible, for the fade at the end of this method to bring it up.
    presenter->backdrop->alpha = 0;
    presenter->character->setActive(false);
    presenter->chatBubble->setActive(false);
    // This button and the sell button stay off until gameExplain15, so that the player can neither
    // send a wave nor sell a tower that the script counts on.
    battle.nextWaveButton->button->setInteractable(false);
    battle.infoPanel->sellButton->setInteractable(false);
    arrive("Alright, let me quickly teach you how to play.", 528, 471);
    presenter->fadeInItem(*presenter->backdrop, 0.5f, 1);
}

void GameTutorial::showSpawnPositions1() {
    picture(Mood::EXPLAINING);
    talk("In every map, there will be one or more <color=#229753>blue spawn points</color> that look like this.", 566,
         435);
    presenter->fadeOutItem(*presenter->backdrop, 0.75f, 0, true);
    presenter->panCameraToPoint(SPAWN_VIEW, 2.5f);
    // The arrow marks the first spawn point only, so the tutorial's map must have at least one.
    const GridPosition spawn = battle.config.startPositions.at(0);
    // The arrow waits 2.5 s, the same figure that the camera pan is given, so it appears when the
    // view has arrived.
    arrow({float(spawn.col) + 0.9f, 0, float(spawn.row) + 0.6f}, {heightOver(15), 0, 0}, -90, 2.5f, 1, true);
}

void GameTutorial::showSpawnPositions2() { talk("This is where the enemies will spawn from.", 496, 471); }

void GameTutorial::spawnEnemies() {
    presenter->removeArrow();
    talk("Those enemies will move towards the <color=#229753>red exit</color> here using the <color=#229753>shortest "
         "path</color> possible.",
         659, 435, {.gatePause = 3.75f});
    // This also starts the wave timer. Four seconds later the enemies are frozen again, part of
    // the way along their path, while the guide goes on talking.
    unpauseGame();
    after(FIRST_RUN_SECONDS, [this] { pauseGame(); });
    presenter->panCameraToPoint(MAZE_VIEW, 3);
    const GridPosition exit = battle.config.endPositions.at(0);
    arrow({float(exit.col) + 1.5f, 0, float(exit.row) + 0.5f}, {heightOver(25), 0, 0}, -90, 3, 0.7f, true);
}

void GameTutorial::placeTowers1() {
    presenter->removeArrow();
    talk("Your job is to use <color=#229753>towers</color> to kill the enemies before they reach the exit.", 639, 471);
}

void GameTutorial::placeTowers2() {
    talk("To help you out, I'll place some towers for you.", 477, 471);
    // The towers appear one by one from 0.5 to 3.5 s, all well before the battle goes on at 7 s.
    for (const ScriptedTower& tower : MAZE)
        addTower(tower.kind, tower.col, tower.row, tower.delay);
    // Leaves the wave clock alone: it still runs, unless the first enemies are already dead and step 119 stopped it.
    after(TOWERS_PLACED_SECONDS, [this] { resumeBattle(); });
    picture(Mood::ALARMED, 5.25f);
    // The times follow from each other: the bubble starts to hide at 5 s and takes 0.15 s, the
    // text changes at 5.15 s while it is out of sight, and at 5.25 s it returns together with the
    // new face and the sound.
    presenter->hideChatBubble(0.15f, 5);
    presenter->setChatBubbleText("Oh no!<br>Here come the enemies!", 478, 471, 5.15f);
    presenter->showChatBubble(0.25f, 5.25f, true, 0.5f);
    presenter->playChatBubbleSoundEffect(5.25f);
    // No tap leads out of this step, so this routine is the only way on.
    start(WatchForAllEnemiesKilled());
}

// Builds a tower without the player's drag, by giving the tower manager the position and the
// destination itself. Everything is captured by value, because the work is done long after this
// call has returned.
void GameTutorial::addTower(int towerType, int col, int row, float delay) {
    after(delay, [this, towerType, col, row] {
        TowerManager& towers = *battle.towerManager;
        towers.placeNewTower(towerType, {col, 0.2f, row});
        towers.destination = {col, 0.01f, row};
        towers.placeTowerAtCurrentPosition();
        battle.mapManager->addTowerAt(col, row);
        // Must follow addTowerAt, so that the enemies' paths are worked out with the new tower in
        // the way.
        battle.mapManager->updateGridPaths();
    });
}

Routine GameTutorial::WatchForAllEnemiesKilled() {
    // Looks once a frame. The first enemies must have spawned before this starts, or an empty list
    // would end the wait at once.
    while (!battle.enemyManager->enemies().empty())
        co_await nextFrame();
    enter(TutorialStep::ALL_ENEMIES_KILLED);
}

void GameTutorial::allEnemiesKilled() {
    picture(Mood::CHEERFUL, 0.15f);
    talk("Hey, we did it!<br><br>We killed them all!", 389, 435);
    // The wave timer stands still for the rest of the guided part, so that no new wave interrupts
    // it. gameExplain15 starts it again.
    battle.topBanner->pauseTimer();
}

void GameTutorial::gameExplain1() {
    picture(Mood::EXPLAINING);
    talk("For every enemy you kill, you'll get <color=#229753>gold</color>.  Use that gold to build more towers and "
         "upgrade your current towers.",
         702, 435);
    // An icon of the banner lies on the screen rather than on the map, so the arrow below is not
    // projected.
    const Vec2 gold = TutorialPresenter::screenPositionOf(*battle.topBanner->goldCoinIcon);
    arrow({gold.x - heightOver(20), gold.y - heightOver(20), 0}, {-heightOver(25), -heightOver(25), 0}, 135, 0, 1,
          false);
}

void GameTutorial::gameExplain2() {
    presenter->removeArrow();
    // The sound and the bubble are held back by one second because the guide changes stations in
    // this step. The later steps with a move do the same.
    talk("There are <color=#229753>different types</color> of towers to choose from.  Each with different strengths "
         "and weaknesses.",
         643, 435, {.clickAfter = 1, .bubbleAfter = 1});
    move(GUIDE_STATION, BUILD_BAR_STATION);
    // The arrow points at the last button of the build bar.
    const Vec2 last = TutorialPresenter::screenPositionOf(battle.towerSelectionMenu->availableTowers.back()->widget());
    arrow({last.x + heightOver(7), last.y + heightOver(7), 0}, {-heightOver(25), -heightOver(25), 0}, 315, 0, 1, false);
}

void GameTutorial::gameExplain2point5() {
    presenter->removeArrow();
    talk("The <color=#229753>Yellow Pellet Towers</color> are the <color=#229753>cheapest</color> and are the best for "
         "building your maze.  Use the other towers once you have a good setup.",
         776, 435, {.clickAfter = 1});
}

void GameTutorial::gameExplain3() {
    presenter->removeArrow();
    talk("As the game progresses, the enemies will get harder and harder.", 657, 471,
         {.clickAfter = 1, .bubbleAfter = 1});
    move(BUILD_BAR_STATION, GUIDE_STATION);
}

void GameTutorial::gameExplain4() {
    talk(
        "If an enemy makes it to the exit, you will <color=#229753>lose a life</color>.<br><br>Lose all your lives and "
        "your game will be over.",
        861, 435);
    const Vec2 lives = TutorialPresenter::screenPositionOf(*battle.topBanner->livesHeartIcon);
    arrow({lives.x + heightOver(16), lives.y - heightOver(15), 0}, {heightOver(25), -heightOver(25), 0}, 225, 0, 1,
          false);
}

void GameTutorial::gameExplain5() {
    presenter->removeArrow();
    talk("Here you can see which type of enemy will spawn next.<br><br>Each enemy type has <color=#229753>different "
         "qualities</color>.  I'll teach you more about that later.",
         980, 399, {.clickAfter = 1, .bubbleAfter = 1});
    move(GUIDE_STATION, WAVE_STATION);
    const Vec2 wave = currentWaveValue();
    arrow({wave.x + heightOver(10), wave.y + heightOver(10), 0}, {heightOver(25), heightOver(25), 0}, 315, 0.75f, 1,
          false);
}

void GameTutorial::gameExplain6() {
    presenter->removeArrow();
    talk("Tower placement is <color=#229753>very important</color>.  Don't place towers randomly in the map.  You'll "
         "want to build a <color=#229753>maze</color> for the enemies to run through to maximize the chance of you "
         "killing them.",
         1052, 435, {.clickAfter = 1, .bubbleAfter = 1});
    move(WAVE_STATION, GUIDE_STATION);
}

void GameTutorial::gameExplain7() {
    talk("Now it's your turn.  We need to fix that gap in our maze.<br>Let's add a <color=#229753>yellow pellet "
         "tower</color> into the gap.",
         926, 471);
    // This arrow is left in place through the next step, and goes only when the player's tower
    // stands.
    arrow(GAP_POINT, {0, heightOver(25), 0}, 0, 0.75f, 0.75f, true);
}

void GameTutorial::gameExplain8() {
    // From here on only the player's tower moves the script forward: the gate is closed and the
    // step has no follower.
    presenter->canMoveToNextStep = false;
    presenter->hideChatBubble(0.15f, 0);
    move(GUIDE_STATION, ASIDE_STATION);
    // The first button of the build bar has to be the yellow pellet tower that the guide has just
    // asked for.
    const Vec2 button =
        TutorialPresenter::screenPositionOf(battle.towerSelectionMenu->availableTowers.front()->widget());
    // The build bar stands on the screen's bottom edge: the hand presses the tower's picture, above the button's
    // middle rather than below it, so that all of the hand stays in sight.
    presenter->showHand({button.x, button.y + heightOver(40), 0}, battle.cameraRig->camera().worldToScreen(DRAG_END),
                        315, HAND_DRAG_SECONDS, 0.75f, 1, false);
    // Out of the way while the player drags the tower. towerWasAddedToGap brings it back.
    presenter->backdrop->setActive(false);
    start(WatchForTowerInGap());
}

Routine GameTutorial::WatchForTowerInGap() {
    // The eighth tower ends the wait. This relies on all seven scripted towers standing by now:
    // with only six, the player would have to build two.
    while (battle.towerManager->towers().size() <= SCRIPTED_TOWERS)
        co_await nextFrame();
    enter(TutorialStep::GAME_EXPLAIN_9);
}

// Reached from the routine above and not by a tap. The guide stepped aside in gameExplain8, so he
// makes a new entrance through arrive.
void GameTutorial::towerWasAddedToGap() {
    presenter->removeHand();
    presenter->removeArrow();
    // The tower just built must not stay selected, since the next step asks the player to select
    // one by tapping it.
    battle.mainManager->deselectTower();
    presenter->backdrop->setActive(true);
    picture(Mood::CHEERFUL);
    arrive("Nice work!  Our maze is looking good now!", 429, 471);
}

void GameTutorial::gameExplain10() {
    presenter->canMoveToNextStep = false;
    // Changes only the number of the step, without going through enter, so the text and the arrow
    // stay as they are. The delay leaves a second in which the step is still GAME_EXPLAIN_10.
    after(1, [this] { currentStep = SELECT_STEP; });
    talk("<color=#229753>Upgrading towers</color> makes them more powerful.  Upgrade that red rapid tower so it does "
         "<color=#229753>more damage</color> and <color=#229753>shoots faster</color>.  Tap the tower to select it.",
         921, 435);
    picture(Mood::GREETING);
    arrow(RAPID_TOWER_POINT, {0, heightOver(25), 0}, 0, 0.75f, 0.75f, true);
}

// No row of the script leads here, so it takes a call from outside to begin this step.
void GameTutorial::gameExplain12() { enter(UPGRADE_STEP); }

void GameTutorial::showUpgradeButton() {
    talk("Now tap the <color=#229753>upgrade button</color> to do the upgrade.", 504, 471, {.closesGate = false});
    picture(Mood::GREETING);
    presenter->backdrop->setActive(false);
    presenter->removeArrow();
    // The panel shows the tower only once the tap that began this step has been handled.
    after(0, [this] { arrow(flat(arrowPos2()), {-heightOver(25), heightOver(25), 0}, 45, 0, 1, false); });
    Button& upgrade = *battle.infoPanel->upgradeButton;
    // The button's own listener is kept and wrapped: a click first does the real upgrade and then
    // moves the script on. This step must not be entered again before gameExplain13 has put the
    // listener back, or upgradeClick would hold the wrapper instead.
    upgradeClick = upgrade.onClick;
    upgrade.onClick = [this] {
        if (upgradeClick)
            upgradeClick();
        enter(TutorialStep::GAME_EXPLAIN_13);
    };
}

void GameTutorial::gameExplain13() {
    Button& upgrade = *battle.infoPanel->upgradeButton;
    // The listener that called this step is still running.
    engine().atEndOfFrame([this, &upgrade] { upgrade.onClick = std::move(upgradeClick); });
    // Prevents a second upgrade during the closing words. gameExplain15 turns the button on again.
    upgrade.setInteractable(false);
    presenter->canMoveToNextStep = false;
    presenter->backdrop->setActive(true);
    presenter->hideChatBubble(0.15f, 0);
    presenter->setChatBubbleText("Nice!  There is so much more to learn, but you'll figure it out as you go.", 658, 471,
                                 0.15f);
    presenter->showChatBubble(0.25f, 0.25f, true, 0.5f);
    picture(Mood::EXPLAINING);
    presenter->removeArrow();
}

void GameTutorial::gameExplain14() {
    talk("If you are ready, <color=#229753>I'll let you take over</color>.  Build more towers and upgrade them to kill "
         "as many waves of enemies as you can.  <color=#229753>Good luck!!</color>",
         781, 435);
    // The server is told while the last words are still on show, one tap before the end. A failed
    // request is ignored and the script goes on all the same.
    battle.serverComm->updateTutorialStatus(TutorialStep::MAIN_TUTORIAL, 1,
                                            handler(&GameTutorial::onUpdateTutorialStatus), [](const std::string&) {});
}

void GameTutorial::onUpdateTutorialStatus(const std::string& response) { keepTutorialStatus(response); }

void GameTutorial::gameExplain15() {
    presenter->playChatBubbleSoundEffect(0);
    presenter->hideChatBubble(0.15f, 0);
    presenter->moveCharacter(presenter->station(GUIDE_STATION), {-400, -175}, 0.35f, 0.75f, 0.2f, -2);
    // From here on, what the guided steps held back is released: the timer stopped in
    // allEnemiesKilled, and the buttons turned off in showInitialGameGreeting and gameExplain13.
    battle.topBanner->unpauseTimer();
    presenter->backdrop->setActive(false);
    presenter->panCameraToPoint(PLAY_VIEW, 1.25f);
    battle.mainManager->inTutorial = TutorialPhase::FREE_PLAY;
    setBattleButtonsInteractable(true);
    showMenuButtons();
}

void GameTutorial::setBattleButtonsInteractable(bool interactable) {
    for (Button* button : {battle.menuButton, battle.nextWaveButton->button, battle.infoPanel->upgradeButton,
                           battle.infoPanel->sellButton})
        button->setInteractable(interactable);
}

void GameTutorial::hideMenuButtons() { setMenuButtonsShown(false); }

void GameTutorial::showMenuButtons() { setMenuButtonsShown(true); }

// Not the same set as in setBattleButtonsInteractable: the shards button is only shown or hidden,
// while the upgrade and sell buttons are only turned on or off.
void GameTutorial::setMenuButtonsShown(bool shown) {
    for (Button* button :
         {battle.menuButton, battle.nextWaveButton->button, battle.infoPanelArcaneShards->arcaneShardsButton})
        button->setActive(shown);
}

// The free part.

void GameTutorial::waveSpawned(int wave) {
    for (const WaveTip& tip : WAVE_TIPS)
        if (tip.wave == wave)
            presenter->showInfoTip(tip.text, presenter->tipAnchor(tip.anchor), tip.width, tip.height, TIP_POP_SECONDS,
                                   0, tip.removeDelay);
}

// The presenter runs routines of its own, so both sets have to be stopped, or a watcher could
// still enter a step later on.
void GameTutorial::reset() {
    stopAllRoutines();
    presenter->stopAllRoutines();
    presenter->infoTipContainer->setActive(false);
}

// The talk after the battle.

void GameTutorial::gameOver1(const std::string& state) {
    // Kept because showGameOver and gameOver2 both choose their words by it, so it must be set
    // before the step is entered.
    gameOverState = state;
    presenter->character->setActive(false);
    presenter->chatBubble->setActive(false);
    pauseGame();
    standGuideAfterTheBattle();
    enter(TutorialStep::GAME_OVER_1);
}

void GameTutorial::showGameOver() {
    // Any state other than these two counts as having lost all lives.
    const bool gaveUp = gameOverState == "gaveUp", cleared = gameOverState == "clearedAllEnemies";
    picture(cleared ? Mood::CHEERFUL : Mood::DISAPPOINTED);
    const char* text = gaveUp    ? "Oh no!  You gave up."
                       : cleared ? "Oh wow!  You cleared all the levels!"
                                 : "Oh no!  You lost all your lives.";
    presenter->fadeInItem(*presenter->backdrop, 0.5f, 1);
    presenter->backdrop->setActive(true);
    presenter->backdrop->alpha = 0;
    // Each of the three texts has its own bubble width, so a changed text needs a new figure here.
    arrive(text, gaveUp ? 288 : cleared ? 428 : 349, 471);
}

void GameTutorial::gameOver2() {
    // Giving up and losing get the same words here. Only a cleared battle gets different ones.
    const bool cleared = gameOverState == "clearedAllEnemies";
    picture(Mood::EXPLAINING);
    if (cleared)
        talk("There are tons of different tournaments each with different difficult levels.  Each time you play you "
             "will improve and learn <color=#229753>new strategies</color> to make it further and get "
             "<color=#229753>bigger scores</color>.",
             1017, 435);
    else
        talk("But don't worry!  Each time you play you will improve and learn <color=#229753>new strategies</color> to "
             "make it further and get <color=#229753>bigger scores</color>.",
             700, 435);
}

void GameTutorial::gameOver3() {
    talk("Let's head back to the <color=#229753>Tournament Lobby</color> where we can see how well you did.", 528, 435);
}

// The last step has no follower, so further taps do nothing.
void GameTutorial::gameOver4() {
    presenter->playChatBubbleSoundEffect(0);
    move(GUIDE_STATION, ASIDE_STATION);
    presenter->fadeOutItem(*presenter->backdrop, 0.75f, 0, false);
}

} // namespace qorva
