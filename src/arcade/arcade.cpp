/*
 * Runs the arcade screen, which switches between a row of zones and the path of stages inside one
 * zone. Zones and their stages are fetched when first needed, checked, and kept in the data store;
 * the screen itself holds widgets and remembers the open zone and stage as indices into that
 * store. A change of difficulty filters the zones anew, and a tap on a zone or node leads through
 * a lookup and a star check to the next view or a sliding panel. While a panel slides, isBusy
 * turns further taps away. Prizes won in battle wait in the store until the replay ends or the
 * player leaves.
 */
#include "arcade/arcade.h"

#include "arcade/arcade_difficulty_panel.h"
#include "arcade/arcade_stage.h"
#include "arcade/side_stage_details.h"
#include "arcade/stage_details.h"
#include "core/helper.h"
#include "engine/scene/tween.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/player_bar/user_info.h"

namespace qorva {
namespace {

constexpr float SLIDE_SECONDS = 0.5f, TINT_SECONDS = 0.5f;
// The difficulty serves as an index into the colours below, so DIFFICULTIES must not exceed their
// number.
constexpr int DIFFICULTIES = 3, STAGES_IN_VIEW = 6;
constexpr std::array BACKGROUND_COLORS{Color{0.416f, 0.824f, 0.416f}, Color{1, 0.49f, 0}, Color{1, 0.047f, 0}};

// An S-shaped curve, slow at both ends: 0.5 gives 0.125 * (10 - 6) = 0.5. The clamp matters
// because the slides pass in values slightly above 1.
float EaseOut(float t) { return clamp01(t * t * t * (10 + t * (6 * t - 15))); }

float EaseIn(float t) { return clamp01(t * t * t * t * t); }

// The index is -1 after a failed lookup; at() then throws instead of reading outside the list.
Zone& openZone() { return dataStore().zones.at(size_t(dataStore().currentArcadeZoneIndex)); }

// Draws the map once as a trial, so that a stage whose map fails is refused on arrival and not
// when its panel opens. The reward types are limited because SideReward::picture has no icon
// beyond GOLDEN_TICKET.
bool canBeShown(const Stage& stage) {
    const Tournament& map = stage.tournDetails;
    const auto drawMap = [&] {
        Helper::generateMapImage(map.grid_width, map.grid_height, map.map_data, map.start_positions, map.end_positions);
    };
    return tryToShow(drawMap) && std::max(stage.rewardTopType, stage.rewardBottomType) <= SideReward::GOLDEN_TICKET;
}

/// Scrolled so that the played stage is in view, with a little of the path before it.
float scrollPositionFor(int stageNumber, size_t stagesOfAllDifficulties) {
    // With 36 stages over three difficulties, 12 lie on the path and 6 are out of view; stage 5
    // has 3 passed stages, so the position is 3 / 6 = 0.5. A path shorter than the view makes
    // hidden negative, and the clamp turns the result into 0.
    const int passed = stageNumber >= 2 ? stageNumber - 2 : 0;
    const int hidden = int(stagesOfAllDifficulties) / DIFFICULTIES - STAGES_IN_VIEW;
    // Kept apart because the division below would be by zero.
    if (hidden == 0)
        return passed > 0 ? 1 : 0;
    return clamp01(float(passed) / float(hidden));
}

} // namespace

// Both views stay hidden until updateZoneData turns the zones on, which happens at once if they
// were loaded before and otherwise when the reply arrives. After a failed request dataLoaded is
// still false, so the next opening asks again.
void Arcade::show() {
    zoneView->setActive(false);
    stageView->setActive(false);
    if (!dataLoaded) {
        setWaiting(true);
        mainLobby->serverComm->getArcadeZoneData(handler(&Arcade::onArcadeZoneDataLoaded),
                                                 handler(&Arcade::onArcadeData400));
    }
    // Ends in updateZoneData by way of onDifficultyChanged.
    difficultyPanel->init();
    zoneScroller->setPosition(0);
}

void Arcade::setWaiting(bool waiting) { loadingIcon->setActive(waiting); }

void Arcade::onArcadeZoneDataLoaded(const std::string& text) {
    auto reply = readReply<ZoneData>(text);
    if (!reply.succeeded())
        return onArcadeData400();
    setWaiting(false);
    // Has to come before updateZoneData, which does nothing while this is false.
    dataLoaded = true;
    dataStore().zones = std::move(reply.zones);
    updateZoneData();
}

// Serves failed requests and unusable replies alike, for zones and for stages.
void Arcade::onArcadeData400() {
    setWaiting(false);
    showFailure("Unable to load the arcade data");
}

void Arcade::onDifficultyChanged(int difficulty) {
    updateZoneData();
    // Two running transitions would both write the tint. The new one starts from backgroundColor,
    // which holds whatever shade the stopped one had reached, so the colour does not jump.
    colorTransitionRoutine.stop();
    colorTransitionRoutine = start(TransitionBackgroundColor(difficulty));
}

Routine Arcade::TransitionBackgroundColor(int difficulty) {
    const Color from = backgroundColor;
    // A difficulty outside the table keeps the present colour.
    const Color to = difficulty >= 0 && difficulty < DIFFICULTIES ? BACKGROUND_COLORS[size_t(difficulty)] : from;
    co_await tween(TINT_SECONDS, [this, from, to](float t) { tintBackground(blend(from, to, t)); });
}

void Arcade::updateZoneData() {
    if (!dataLoaded)
        return;
    std::vector<const Zone*> shown;
    for (const Zone& zone : dataStore().zones)
        if (zone.zoneDifficulty == dataStore().arcadeDifficulty)
            shown.push_back(&zone);

    // Starts from zero because this runs again at every change of difficulty. The sum grows while
    // the cards are filled, so a card is given the stars up to and including its own zone;
    // onClickedZone later compares with the full sum.
    totalStarsAchieved = 0;
    int starsOnOffer = 0;
    zones.show(shown, [&](ArcadeZone& card, const Zone* zone, int position) {
        totalStarsAchieved += zone->zoneStarsAchieved;
        starsOnOffer += zone->zoneStarsTotal;
        card.init(*zone, zoneImage(size_t(position)), totalStarsAchieved);
    });
    // This card shares the row with the zone cards and has to stay behind the last of them.
    comingSoon->bringToFront();
    totalStarsText->setText(fmt::format("{} / {}", totalStarsAchieved, starsOnOffer));
    zoneView->setActive(true);
}

void Arcade::onClickedZone(int zoneNumber) {
    if (isBusy)
        return;
    mainLobby->click();
    DataManager& data = dataStore();
    // Stored before the request goes out, because the reply is filed under openZone(). On -1 the
    // lookup has already shown its dialog, so returning quietly is enough.
    data.currentArcadeZoneIndex = getZoneIndexForCurrentDifficulty(zoneNumber);
    if (data.currentArcadeZoneIndex < 0)
        return;
    data.arcadeZoneNumber = zoneNumber;
    data.starGoals.clear();
    data.leaveMapEditor();

    const Zone& zone = openZone();
    if (totalStarsAchieved < zone.zoneStarsRequired) {
        mainLobby->audioManager->Play(LobbyAudio::EMPTY_CLICK);
        mainLobby->showNotice("Oh No :(", fmt::format("You need {} total stars to unlock this zone.",
                                                      zone.zoneStarsRequired - zone.zoneStarsAchieved));
    } else if (zone.stages.empty()) {
        setWaiting(true);
        mainLobby->serverComm->getArcadeStageData(zoneNumber, handler(&Arcade::onArcadeStageDataLoaded),
                                                  handler(&Arcade::onArcadeData400));
    } else {
        updateStageData();
    }
}

void Arcade::onArcadeStageDataLoaded(const std::string& text) {
    auto reply = readReply<StageData>(text);
    // One stage that cannot be shown rejects the whole reply, before anything is stored.
    if (!reply.succeeded() || !std::ranges::all_of(reply.stages, canBeShown))
        return onArcadeData400();
    setWaiting(false);
    openZone().stages = std::move(reply.stages);
    updateStageData();
}

// Fills the ready-made nodes with the stages of the current difficulty, in stored order, and hides
// the nodes left over. Stages beyond the number of nodes are dropped.
void Arcade::updateStageData() {
    std::vector<const Stage*> path;
    for (const Stage& stage : openZone().stages)
        if (stage.stageDifficulty == dataStore().arcadeDifficulty && path.size() < stages.size())
            path.push_back(&stage);

    for (size_t i = 0; i < stages.size(); ++i) {
        stages[i]->setActive(i < path.size());
        // The first stage is open from the start; a later one opens with a star in the stage
        // before it.
        if (i < path.size())
            stages[i]->init(*path[i], int(path.size()), i == 0 || path[i - 1]->achievedStars >= 1);
    }
    zoneBGImage->sprite = zoneBackdrop(dataStore().arcadeZoneNumber);
    zoneTitle->setText(openZone().zoneName);
    zoneView->setActive(false);
    stageView->setActive(true);
    stageScroller->setPosition(0);
}

// The order matters. showSelection brings the zone view up, and updateStageData then replaces it
// with the path and resets the scroller, so the scroll position is set last. The nodes are drawn
// with the old star count for the replay to build on.
void Arcade::jumpToStageAfterStageAttempt() {
    DataManager& data = dataStore();
    // Reading the number also clears it.
    const int stageNumber = std::exchange(data.arcadeStageNumber, 0);
    dataLoaded = true;
    difficultyPanel->showSelection();
    updateStageData();
    stageScroller->setPosition(scrollPositionFor(stageNumber, openZone().stages.size()));

    Stage& played = openZone().stages.at(size_t(data.currentArcadeStageIndex));
    // AnimateResults takes the stage by value, so the replay keeps the old count although the new
    // stars are added just below. With 1 star and 2 new ones it runs from 1 to 3, while the store
    // already says 3.
    if (ArcadeStage* node = nodeOf(stageNumber))
        node->start(node->AnimateResults(played));
    played.achievedStars += std::exchange(played.newlyAchievedStars, 0);
}

void Arcade::handOverPrizes() {
    DataManager& data = dataStore();
    // Emptying the store first makes a second call harmless: the replay's end and the back button
    // both come here, and the later one finds nothing to give.
    const Prizes prizes = std::exchange(data.unclaimedPrizes, {});
    // Without a prize there is no coin sound either.
    if (std::max({prizes.gold, prizes.gems, prizes.goldenTickets, prizes.exp}) <= 0)
        return;
    if (prizes.exp > 0)
        mainLobby->userInfo->updateLevelExp(data.exp + prizes.exp, data.level + prizes.levelsGained, prizes.levelUpGold,
                                            prizes.levelUpGems, prizes.levelUpPoints);
    flyIn(prizes.gold, prizes.goldenTickets, prizes.gems);
}

void Arcade::flyIn(int gold, int goldenTickets, int gems) const {
    using enum CurrencyAnimator::CurrencyType;
    mainLobby->audioManager->Play(LobbyAudio::BUY_COINS_GEMS);
    for (const auto& [type, amount] : {std::pair{GoldCoin, gold}, {GoldenTicket, goldenTickets}, {Gems, gems}})
        if (amount > 0)
            mainLobby->currencyAnimator->animate(type, amount);
}

// Finds a node by place, so stage N must be the Nth of its difficulty. Numbers outside the row
// give null, which lets unlockNextStage ignore the step past the last node.
ArcadeStage* Arcade::nodeOf(int stageNumber) const {
    return stageNumber >= 1 && stageNumber <= std::ssize(stages) ? stages[size_t(stageNumber - 1)] : nullptr;
}

void Arcade::unlockNextStage(int stageNumber) {
    if (ArcadeStage* next = nodeOf(stageNumber + 1))
        next->start(next->ActivateMiddleStage());
}

void Arcade::deactivateSideStage(int stageNumber, Side rewardDirection) {
    if (ArcadeStage* node = nodeOf(stageNumber))
        node->start(node->side(rewardDirection).DeactivateSideStage());
}

void Arcade::showStageDetails(int stageNumber) {
    if (isBusy)
        return;
    if (stageNumber > 1) {
        // findStage has already opened a dialog when it returns null.
        const Stage* previous = findStage(stageNumber - 1);
        if (!previous)
            return;
        if (previous->achievedStars < 1) {
            mainLobby->click();
            return mainLobby->showNotice("Oh No :(",
                                         "You need to get at least 1 star in the previous stage to unlock this stage.");
        }
    }
    // jumpToStageAfterStageAttempt reads this index again after the battle.
    dataStore().currentArcadeStageIndex = getStageIndexForCurrentDifficulty(openZone(), stageNumber);
    if (dataStore().currentArcadeStageIndex < 0)
        return;
    stageDetails->init(openZone().stages[size_t(dataStore().currentArcadeStageIndex)]);
    start(SlideInStageDetails(&stageDetails->widget()));
}

void Arcade::showReward(int stageNumber, Side rewardDirection) {
    const Stage* stage = isBusy ? nullptr : findStage(stageNumber);
    if (!stage)
        return;
    if (stage->achievedStars <= 0) {
        mainLobby->click();
        return mainLobby->showNotice("Whoops!",
                                     "You need at least 1 star on the previous stage to unlock this reward.");
    }
    sideStageDetails->init(*stage, rewardDirection);
    start(SlideInStageDetails(&sideStageDetails->widget()));
}

// Needs the dark backdrop to be up, so a tap with no panel open starts no slide.
void Arcade::onStageDetailsClosed() {
    if (!isBusy && darkBG->isActive())
        start(SlideOutStageDetails(stageDetails->isActive() ? &stageDetails->widget() : &sideStageDetails->widget()));
}

Routine Arcade::SlideInStageDetails(Widget* panel) {
    isBusy = true;
    mainLobby->audioManager->Play(LobbyAudio::MENU_OPEN);
    darkBG->setActive(true);
    panel->setActive(true);
    // The curve is read one frame ahead: at t = 0.9 with a frame of 0.05 s it gets 0.9 + 0.05 /
    // 0.5 = 1, fully open.
    co_await tween(SLIDE_SECONDS, [&](float t) { slidePanel(*panel, EaseOut(t + deltaTime() / SLIDE_SECONDS)); });
    isBusy = false;
}

Routine Arcade::SlideOutStageDetails(Widget* panel) {
    isBusy = true;
    mainLobby->audioManager->Play(LobbyAudio::MENU_CLOSE);
    co_await tween(SLIDE_SECONDS, [&](float t) { slidePanel(*panel, 1 - EaseIn(t + deltaTime() / SLIDE_SECONDS)); });
    // The backdrop and panel are hidden only after the slide, or the movement would not be seen.
    isBusy = false;
    darkBG->setActive(false);
    panel->setActive(false);
}

// Zone numbers repeat across difficulties, so both must match. Gives an index, or -1 after opening
// a failure dialog.
int Arcade::getZoneIndexForCurrentDifficulty(int zoneNumber) {
    const std::vector<Zone>& all = dataStore().zones;
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].zoneNumber == zoneNumber && all[i].zoneDifficulty == dataStore().arcadeDifficulty)
            return int(i);
    showFailure("Unable to find the zone data");
    return -1;
}

int Arcade::getStageIndexForCurrentDifficulty(const Zone& zone, int stageNumber) {
    for (size_t i = 0; i < zone.stages.size(); ++i)
        if (zone.stages[i].stageNumber == stageNumber && zone.stages[i].stageDifficulty == dataStore().arcadeDifficulty)
            return int(i);
    showFailure("Unable to find the stage data");
    return -1;
}

// The pointer leads into the zone's vector and is void once those stages are replaced.
Stage* Arcade::findStage(int stageNumber) {
    const int index = getStageIndexForCurrentDifficulty(openZone(), stageNumber);
    return index < 0 ? nullptr : &openZone().stages[size_t(index)];
}

void Arcade::onBackButtonPressed() {
    if (!stageView->isActive())
        return gotoMainLobby();
    mainLobby->click();
    // Leaving the path ends a replay that is still running, but not what it was about to give.
    handOverPrizes();
    stageView->setActive(false);
    zoneView->setActive(true);
}

// Also the way out of the failure dialogs, so it must cope with any state of the screen, including
// a running slide or prizes not yet given.
void Arcade::gotoMainLobby() {
    mainLobby->click();
    handOverPrizes();
    // A slide that is cut short would leave its panel half open and the screen busy.
    isBusy = false;
    for (Widget* overlay : {darkBG, &stageDetails->widget(), &sideStageDetails->widget()})
        overlay->setActive(false);
    mainLobby->closePage(*this);
}

void Arcade::showFailure(const std::string& message) {
    mainLobby->showFailure(*this, message, handler(&Arcade::gotoMainLobby));
}

} // namespace qorva
