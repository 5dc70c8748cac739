/*
 * Shows one stage's state on its node and replays a battle's result there. The replay plays the
 * new stars one after another, then, on a first win, opens the side rewards and the next stage,
 * and at the end has the arcade pay out the prizes.
 */
#include "arcade/arcade_stage.h"

#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float REPLAY_DELAY = 1.5f, FADE_SECONDS = 0.5f;

} // namespace

void ArcadeStage::init(const Stage& stage, int totalStages, bool isUnlocked) {
    const bool reached = stage.achievedStars >= 1;
    stageNumber = stage.stageNumber;
    stageNumberText->setText(std::to_string(stageNumber));
    for (size_t i = 0; i < stars.size(); ++i)
        stars[i].setWon(int(i) < stage.achievedStars);
    // The blue disc covers the grey one with its lock, so its alpha alone makes the stage look
    // open or locked.
    middleBlueBG->alpha = starContainer->alpha = isUnlocked ? 1 : 0;
    invitation->setActive(isUnlocked && !reached);

    // The last stage has no neighbour to lead to.
    pathRight->setActive(stageNumber < totalStages);
    pathRight->alpha = reached ? SideStage::darkLine : SideStage::lightLine;
    for (const Side which : {Side::Top, Side::Bottom})
        side(which).setPrize(SideReward::of(stage, which), reached);
}

Routine ArcadeStage::AnimateResults(Stage stage) {
    MainLobby& lobby = *arcade->mainLobby;
    lobby.audioManager->Play(LobbyAudio::ARCADE_POSITIVE);
    co_await seconds(REPLAY_DELAY);
    // The prizes are counted up from the account, which a slow server may not have sent yet.
    while (lobby.isCovered())
        co_await nextFrame();

    // Capped at three stars: 2 before and 2 new give 3, so one star is played, at index 2.
    const int before = stage.achievedStars, after = std::min(before + stage.newlyAchievedStars, int(stars.size()));
    for (int star = before; star >= 0 && star < after; ++star) {
        lobby.audioManager->Play(LobbyAudio::ARCADE_COLLECT_STAR);
        co_await stars[size_t(star)].AnimateStar();
    }
    // True for the first win only; a better result later opens nothing new.
    if (before == 0 && after > 0) {
        lobby.audioManager->Play(LobbyAudio::ARCADE_STAGE_REVEAL);
        invitation->setActive(false);
        for (const Side which : {Side::Top, Side::Bottom})
            if (SideReward::of(stage, which).exists())
                start(side(which).ActivateSideStage());
        arcade->unlockNextStage(stageNumber);
        co_await fade(pathRight, SideStage::lightLine, SideStage::darkLine, FADE_SECONDS);
    }
    arcade->handOverPrizes();
}

Routine ArcadeStage::ActivateMiddleStage() {
    co_await tween(FADE_SECONDS, [this](float t) { middleBlueBG->alpha = starContainer->alpha = t; });
    invitation->setActive(true);
}

} // namespace qorva
