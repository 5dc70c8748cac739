/*
 * Declares the screen that ends an arcade battle and the state it carries from one ending to the
 * next. A battle that goes on after a continue comes back to the same object, so some fields last
 * for the battle while `show` resets the others. The routines run over many frames and use these
 * fields between their waits.
 */
#pragma once

#include "arcade/star_slot.h"
#include "battle/hud/continue_offer.h"
#include "core/callback.h"
#include "core/records/arcade.h"

namespace qorva {

/// Ends an arcade battle. The result is sent as step 1 while the battle may go on after a continue, and only the answer
/// to step 2 is booked.
class GameOverScreenArcade : public BattlePart, public EndScreen {
public:
    static GameOverScreenArcade& build(BattleScene& scene);
    using BattlePart::BattlePart;

    void show(bool cleared, bool quit) override;
    void hide() override { setActive(false); }

private:
    static constexpr int PROVISIONAL_STEP = 1, FINAL_STEP = 2;

    struct Goal {
        StarSlot starIcon;
        Text* goalDesc = nullptr;
        Text* resultDesc = nullptr;

        // Colours only the result text; the star has its own state in `starIcon`.
        void colorResult(bool achieved) const;
    };

    void buildGoals(Widget& parent);
    void buildStats(Widget& parent);

    Routine FadeInScreen();
    Routine FadeInScreenContent(ArcadeGameResultsResponse results);
    Routine ShowStars(ArcadeGameResultsResponse results);
    Routine ShowStar(const Goal* goal, StarResult result);
    void displayGameStats();
    void setBusy(bool busy);

    void send(int step, Callback answered);
    void getArcadeResults();
    void onArcadeResultsResponse(const std::string& text);
    void retryGetArcadeResults();
    void showResults(const ArcadeGameResultsResponse& results);
    void offerRetry(Callback retry);

    void onBackToLobby();
    void onSaveScoreBackToLobby(const std::string& text);
    void retrySaveScoreBackToLobby();
    void dontSaveScore();

    Widget* mainContent = nullptr;
    Widget* loadingIcon = nullptr;
    Text *stageHeader = nullptr, *gameOverReason = nullptr;
    // In the order of one, two and three stars; `ShowStars` passes pointers into this array to
    // routines, so it must stay in place while they run.
    std::array<Goal, 3> goals;
    Text *gameScoreValue = nullptr, *gameLengthValue = nullptr, *wavesClearedValue = nullptr;
    Text *livesLostValue = nullptr, *enemiesKilledValue = nullptr, *shotsFiredValue = nullptr;
    Text *towersBuiltValue = nullptr, *towersSoldValue = nullptr, *wavesSentEarlyValue = nullptr;
    ContinueOffer* continueOffer = nullptr;
    Button* backToArcadeButton = nullptr;

    bool noMoreEnemies = false, gaveUp = false;
    /// The continue has been offered, whether or not it was taken.
    bool boughtMoreLives = false;
    // True once the current request has any answer, a refusal included.
    bool gameResultsReturned = false;
    // Moves only from provisional to final, on a clearance or a continue, and `show` doesn't set
    // it back.
    int saveStep = PROVISIONAL_STEP;
};

} // namespace qorva
