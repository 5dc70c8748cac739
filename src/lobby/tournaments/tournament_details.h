/*
 * Keeps the state of a page that is refilled by each show() instead of being built anew. Loading,
 * the countdown and joining run at different times and share the loaded tournament, the `filled`
 * flag and the way the page was opened. The private methods are mostly handlers for the server's
 * replies, taps and frames.
 */
#pragma once

#include "lobby/row_list.h"
#include "lobby/tournaments/leader_board_position.h"
#include "lobby/tournaments/tournament_listing.h"

namespace qorva {

/// A tournament's page: its rules, its scores, and the way into its battle.
class TournamentDetails : public Component {
public:
    static TournamentDetails& build(Widget& parent, MainLobby& lobby);

    /// `redirected` when the page is not opened from the list.
    void show(int tournId, bool redirected);

    /// What the lobby's guide points at.
    Button& joinGameButton() const { return *joinButton; }
    Button& tournDetailsBackButton() const { return *backButton; }
    ScrollView& tournDetailsScrollRect() const { return *scores; }

private:
    // Holds bare pointers, so the texts must outlive it. String literals do, but the characters of
    // a temporary string would not.
    struct Refusal {
        const char* message;
        const char* title = ":(";
    };

    void buildRules(Widget& panel);
    void buildScores(Widget& panel);
    void buildTimeWarning();

    void onUpdate() override;
    void clearPage();
    void onTournamentDetailsLoaded(const std::string& results);
    void onGetDetails400();
    void showTournament(const TournDetails& reply);
    void updateTimeLeft();

    bool hasEnded() const;
    // Needs a loaded tournament, as does hasEnded(), since both read `tournamentData` directly.
    std::optional<Refusal> refusal() const;
    bool isAllowedToEnterTournament(bool showReasonModal) const;
    void fadeJoinButton(bool faded);
    // The way in for a tap, which may stop at the time warning. joinTournament() is the step after
    // it and does not warn.
    void onJoinButtonPressed();
    void joinTournament();
    void onJoinTournamentResponse(const std::string& response);
    void onJoinTournament400();
    void failToJoin(const std::string& message);

    void cancelTimeWarningModal() { timeWarningModal->setActive(false); }
    void timeWarningModalLetsPlay();
    void onIUnderstandCheckboxChanged(bool ticked);
    void onPrizeToolTip();
    void onMapImageTouched() { touchMapStartTime = gameTime(); }
    void onMapImageReleased();

    MainLobby* mainLobby = nullptr;
    MapPreview mapImage;
    Widget* topLoadingIcon = nullptr;
    Text* tournamentDescription = nullptr;
    Text* levelRestrictionValue = nullptr;
    Text* hiddenTournIdValue = nullptr;
    TournamentFigures figures;
    Button* joinButton = nullptr;
    Button* backButton = nullptr;
    ScrollView* scores = nullptr;
    RowList<LeaderBoardPosition> leaderBoardPositions;
    Widget* noScoresYet = nullptr;
    Widget* timeWarningModal = nullptr;

    /// The last one that loaded, which is the one on the page while `filled`.
    std::optional<Tournament> tournamentData;
    // False from clearPage() until a reply is being shown, and onUpdate() leaves the page alone in
    // the meantime.
    bool filled = false;
    // Kept from show() because refusal() needs it for as long as the page is open.
    bool redirect = false;
    DateTime startingSystemTime;
    Countdown timeLeft;
    SecondTicker ticker;
    // The game time when the map was last pressed, which onMapImageReleased() compares with the
    // time of release.
    float touchMapStartTime = 0;
};

} // namespace qorva
