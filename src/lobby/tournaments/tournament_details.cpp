/*
 * Loads one tournament, shows it, keeps its time left and Join button up to date, and starts its
 * battle. show() empties the page and asks the server, and the reply fills the page and starts the
 * countdown that onUpdate() refreshes. Joining goes through a warning when little time is left,
 * then the entry rules, then the server. The rules and the countdown read `tournamentData` without
 * testing it, so they may run only after a tournament has loaded.
 */
#include "lobby/tournaments/tournament_details.h"

#include "lobby/main_lobby.h"
#include "lobby/tournaments/tournament_lobby.h"

namespace qorva {
namespace {

constexpr const char* UNDERSTANDS_END_TIME = "UnderstandTournEndTime";
constexpr std::chrono::hours WARNING_TIME{1};
constexpr float REVEAL_ID_SECONDS = 3;
constexpr float FADED = 0.5f;

} // namespace

void TournamentDetails::show(int tournId, bool redirected) {
    redirect = redirected;
    clearPage();
    topLoadingIcon->setActive(true);
    // Taken before the request goes out, so the wait for the reply counts as time already gone. If
    // the reply takes 2 seconds, the countdown may show up to 2 seconds too little, but not too
    // much.
    startingSystemTime = deviceTime();
    mainLobby->serverComm->getTournamentLobbyDetails(tournId, handler(&TournamentDetails::onTournamentDetailsLoaded),
                                                     handler(&TournamentDetails::onGetDetails400));
    // The tutorial's own tournament, reached by redirection, gets the second step without asking
    // whether the tutorial is due. Otherwise the first step shows only if it is.
    if (redirect && tournId == TUTORIAL_TOURNAMENT_ID)
        mainLobby->showTutorialStep(TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_2);
    else if (mainLobby->shouldShowStep(TutorialStep::MAIN_TUTORIAL))
        mainLobby->showTutorialStep(TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_1);
}

void TournamentDetails::clearPage() {
    // Keeps onUpdate() from writing the earlier tournament's time onto the emptied page, since
    // `tournamentData` still holds that tournament.
    filled = false;
    joinButton->setInteractable(false);
    fadeJoinButton(true);
    leaderBoardPositions.hideAll();
    noScoresYet->setActive(false);
    mapImage.hide();
    hiddenTournIdValue->setActive(false);
    for (Text* text : {tournamentDescription, levelRestrictionValue, hiddenTournIdValue})
        text->setText("");
    figures.clear();
    scores->setPosition(0);
}

void TournamentDetails::onTournamentDetailsLoaded(const std::string& results) {
    topLoadingIcon->setActive(false);
    const auto reply = readReply<TournDetails>(results);
    if (!reply.succeeded()) {
        if (tournamentData)
            mapImage.show(*tournamentData);
    } else if (!tryToShow([&] { showTournament(reply); })) {
        onGetDetails400();
    }
}

void TournamentDetails::showTournament(const TournDetails& reply) {
    const Tournament& tournament = reply.tournDetails;
    mapImage.show(tournament);
    // Must be set, like `timeLeft` below, before updateTimeLeft() runs, which reads both.
    tournamentData = tournament;
    filled = true;
    tournamentDescription->setText(tournament.description);
    hiddenTournIdValue->setText(std::to_string(tournament.id));
    levelRestrictionValue->setText(levelRangeText(tournament).value_or("None"));
    figures.show(tournament);
    // Enabled even for a player who may not enter, because the tap is what brings up the reason.
    // Only the fading tells the two cases apart.
    joinButton->setInteractable(true);
    timeLeft.set(tournament.current_time, tournament.end_time, startingSystemTime);
    ticker.tickNextFrame();
    updateTimeLeft();

    noScoresYet->setActive(reply.scores.empty());
    leaderBoardPositions.show(reply.scores, [](LeaderBoardPosition& row, const TournamentScore& score, int position) {
        row.populateData(position, score);
    });
}

void TournamentDetails::onGetDetails400() {
    topLoadingIcon->setActive(false);
    // With nothing loaded there is nothing to stay for, so the failure message is given the way
    // back to the list.
    mainLobby->showFailure(*this, UNABLE_TO_CONNECT,
                           [this] { mainLobby->tournamentLobby->onTournamentDetailsBackButtonPressed(); });
}

void TournamentDetails::onUpdate() {
    // tick() comes last because it counts only when called, so the ticker stands still while the
    // page is empty or loading.
    if (filled && !topLoadingIcon->isActive() && ticker.tick())
        updateTimeLeft();
}

void TournamentDetails::updateTimeLeft() {
    // The tutorial's tournament does not run out, so the countdown is not written over its
    // figures.
    if (tournamentData->id != TUTORIAL_TOURNAMENT_ID)
        figures.timeLeftValue->setText(timeLeft.text().value_or("Ended"));
    fadeJoinButton(!isAllowedToEnterTournament(false));
}

// Times that could not be read leave a length of zero, so such a tournament counts as ended.
bool TournamentDetails::hasEnded() const { return tournamentData->id != TUTORIAL_TOURNAMENT_ID && !timeLeft.text(); }

// Gives the first rule that stands in the player's way, or nothing if the player may enter. A
// limit of 0 means no limit. With levels 5 to 10, a player at 4 or 11 is refused while 5 and 10
// pass. A fee of 3 is met by exactly 3 tickets, and a limit of 50 players is full at 50.
std::optional<TournamentDetails::Refusal> TournamentDetails::refusal() const {
    const Tournament& rules = *tournamentData;
    const DataManager& player = dataStore();
    if (hasEnded())
        return Refusal{"Tournament has ended"};
    if (rules.min_level > 0 && player.level < rules.min_level)
        return Refusal{"Your level is not high enough to enter this tournament"};
    if (rules.max_level > 0 && player.level > rules.max_level)
        return Refusal{"Your level is too high to enter this tournament"};
    if (rules.entry_fee_gt > 0 && player.goldenTickets < rules.entry_fee_gt)
        return Refusal{"You need more golden tickets to enter"};
    if (rules.max_players > 0 && rules.num_players >= rules.max_players)
        return Refusal{"This tournament is now full"};
    // Stands last, so the tutorial's closing words appear only when no other rule refuses.
    if (redirect && rules.id == TUTORIAL_TOURNAMENT_ID)
        return Refusal{"You have completed the tutorial.  Tap the back button to choose a new tournament to enter.",
                       "Tutorial Completed"};
    return std::nullopt;
}

// The countdown asks quietly, about once a second, to set the fading, and a tap on Join asks aloud
// to have the reason shown.
bool TournamentDetails::isAllowedToEnterTournament(bool showReasonModal) const {
    const auto reason = refusal();
    if (reason && showReasonModal)
        mainLobby->showNotice(reason->title, reason->message);
    return !reason;
}

void TournamentDetails::fadeJoinButton(bool faded) { joinButton->widget().alpha = faded ? FADED : 1; }

void TournamentDetails::onJoinButtonPressed() {
    // The text is tested as well because the time left turns negative after the end and would pass
    // for less than an hour. A tournament that is over skips the warning and is refused in
    // joinTournament().
    const bool endsSoon = timeLeft.text() && timeLeft.left() < WARNING_TIME;
    if (endsSoon && preferences().getInt(UNDERSTANDS_END_TIME, 0) != 1)
        timeWarningModal->setActive(true);
    else
        joinTournament();
}

void TournamentDetails::timeWarningModalLetsPlay() {
    timeWarningModal->setActive(false);
    joinTournament();
}

void TournamentDetails::onIUnderstandCheckboxChanged(bool ticked) {
    // Saved as soon as the box changes, so the choice holds even if the warning is then cancelled.
    preferences().setInt(UNDERSTANDS_END_TIME, ticked ? 1 : 0);
    preferences().save();
}

void TournamentDetails::joinTournament() {
    mainLobby->click();
    // Checked again here because time may have run out since the last tick or while the warning
    // was open.
    if (!isAllowedToEnterTournament(true))
        return fadeJoinButton(true);
    // Keeps a second tap from sending a second request. This, the fading music and the busy sign
    // are all undone in failToJoin(), which both kinds of failure reach.
    joinButton->setInteractable(false);
    mainLobby->audioManager->fadeOut(LobbyAudio::BG_MUSIC);
    mainLobby->showBusy(true);
    mainLobby->serverComm->joinTournament(tournamentData->id, handler(&TournamentDetails::onJoinTournamentResponse),
                                          handler(&TournamentDetails::onJoinTournament400));
}

void TournamentDetails::onJoinTournamentResponse(const std::string& response) {
    const auto reply = readReply<JoinTournamentResponse>(response);
    if (!reply.succeeded()) {
        fadeJoinButton(true);
        return failToJoin(reply.errorMessage);
    }
    DataManager& data = dataStore();
    // The store is made ready before the battle starts, so no arcade zone or stage from earlier
    // play is left in it.
    data.tournamentData = tournamentData;
    data.leaveMapEditor();
    data.arcadeZoneNumber = data.arcadeStageNumber = 0;
    mainLobby->startTournamentBattle(reply);
}

void TournamentDetails::onJoinTournament400() { failToJoin(UNABLE_TO_CONNECT); }

void TournamentDetails::failToJoin(const std::string& message) {
    mainLobby->showBusy(false);
    joinButton->setInteractable(true);
    mainLobby->showNotice("Oh no :(", message);
    // The fade begun in joinTournament() is stopped before the music is started again.
    mainLobby->audioManager->stopMusicFadeOut();
    mainLobby->audioManager->Play(LobbyAudio::BG_MUSIC);
}

void TournamentDetails::onPrizeToolTip() {
    mainLobby->click();
    mainLobby->showNotice("Prizes", "Prizes are awarded to all players when the tournament ends.<br>Placing higher in "
                                    "the tournament will get you bigger and better prizes.");
}

void TournamentDetails::onMapImageReleased() {
    // The hold is measured on release: letting go after 2 seconds does nothing, after 4 it reveals
    // the id. clearPage() hides it again for the next tournament.
    if (gameTime() - touchMapStartTime > REVEAL_ID_SECONDS)
        hiddenTournIdValue->setActive(true);
}

} // namespace qorva
