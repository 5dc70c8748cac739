/*
 * Describes a stage and takes the player from its Play button into the battle. `init` keeps the
 * stage and fills the panel; a press locks the button and asks the server to start. On success the
 * reply is stored for the battle before the lobby is told to join, and on failure `showRefusal`
 * frees the button for another try.
 */
#include "arcade/stage_details.h"

namespace qorva {
namespace {

constexpr int ALL_STARS = 3;
constexpr float EARNED_OPACITY = 0.3f;

} // namespace

void StageDetails::init(const Stage& shown) {
    // Copied, because the press and the server's answer come after this call and read it again.
    stage = shown;
    const Tournament& map = stage.tournDetails;
    playButton->setInteractable(true);
    stageHeader->setText(fmt::format("Stage {}", stage.stageNumber));
    mapName->setText(map.description);
    stageDescription->setText(stage.description);
    starGoalDescs[0]->setText(stage.oneStarDesc);
    starGoalDescs[1]->setText(stage.twoStarDesc);
    starGoalDescs[2]->setText(stage.threeStarDesc);
    mapImage.show(map);

    // By `RewardType`; the row closes up around the slots that are hidden.
    const std::array amounts{stage.rewardGold, stage.rewardGems, stage.rewardGoldenTicket, stage.rewardExp};
    // `amounts` must have an entry for every slot, as the loop runs to the size of `rewards`.
    for (size_t type = 0; type < rewards.size(); ++type) {
        rewards[type].init(int(type), amounts[type]);
        // An amount of 0 hides its slot: gold 50 and gems 0 leave the gold tile without a gap
        // behind it.
        rewards[type].root->setActive(amounts[type] >= 1);
        rewards[type].root->alpha = stage.achievedStars == ALL_STARS ? EARNED_OPACITY : 1;
    }
    alreadyEarnedRewards->setActive(stage.achievedStars == ALL_STARS);
}

void StageDetails::onPlayButtonPressed() {
    playButton->setInteractable(false);
    arcade->mainLobby->click();
    arcade->handOverPrizes();
    arcade->setWaiting(true);
    arcade->mainLobby->serverComm->playArcadeStage(stage.zoneNumber, stage.stageNumber, dataStore().arcadeDifficulty,
                                                   handler(&StageDetails::onArcadeTournDataLoaded),
                                                   handler(&StageDetails::onArcadeTournData400));
}

void StageDetails::onArcadeTournDataLoaded(const std::string& text) {
    const auto reply = readReply<JoinTournamentResponse>(text);
    if (!reply.succeeded())
        return showRefusal("Oh no :(", "Entering arcade stage failed");
    arcade->setWaiting(false);
    DataManager& data = dataStore();
    // Replaces the whole record, so nothing but the id is carried over and the other fields start
    // from their defaults.
    data.tournamentData = Tournament{.id = stage.tournId};
    data.arcadeStageNumber = stage.stageNumber;
    data.starGoals = reply.starGoalsArray;
    data.leaveMapEditor();
    data.setBattleBonuses(reply.gameUpgrades, reply.relicUpgrades);
    arcade->mainLobby->onJoinTournament();
}

void StageDetails::onArcadeTournData400() { showRefusal("Oh No :(", "Unable to load the arcade data"); }

// A successful start doesn't pass through here, so Play then stays locked until the next `init`.
void StageDetails::showRefusal(const std::string& title, const std::string& message) {
    arcade->setWaiting(false);
    playButton->setInteractable(true);
    arcade->mainLobby->showNotice(title, message);
}

} // namespace qorva
