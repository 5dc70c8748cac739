#pragma once

#include "battle/hud/continue_offer.h"
#include "core/callback.h"

namespace qorva {

/// Ends a tournament battle or a map test. A tournament's score is posted as step 1 while a continue is on offer, and
/// as step 2 once it is final.
class GameOverScreen : public BattlePart, public EndScreen {
public:
    static GameOverScreen& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void show(bool noMoreEnemies, bool gaveUp) override;
    void hide() override { setActive(false); }

private:
    enum class Outcome { GaveUp, Cleared, OutOfLives };
    static constexpr int PROVISIONAL_STEP = 1, FINAL_STEP = 2;

    bool inTutorial() const;
    std::string describeOutcome() const;
    void showTestResult();
    Routine FadeInScreen();
    void fadeInScreenContent();
    /// Shows the spinner and turns the buttons off, or the reverse.
    void setBusy(bool busy);

    void getGameResults();
    void onGameResultsResponse(const std::string& body);
    void onGameResults400();
    void retryGetGameResults();

    void postScore(int step, Callback answered, Callback failed);
    void saveScore();
    void onSaveScore(const std::string& body);
    void onSaveScore400();
    void retrySaveScore();
    void offerRetry(const std::string& title, const std::string& message, Callback retry);

    void onBackToLobby();
    void onGoToLobbySaveScore(const std::string& body);
    void onGoToLobbySaveScore400();
    void goToLobbyRetrySaveScore();
    void dontSaveScore();
    void onBackToPlayground();

    /// The title, the colours and the emblem.
    void showOutcome();

    Shape* background = nullptr;
    Widget *gameOverContent = nullptr, *loadingIcon = nullptr;
    Image *emblem = nullptr, *rays = nullptr;
    Text *gameOverTitle = nullptr, *gameOverDesc = nullptr;
    ContinueOffer* continueOffer = nullptr;
    Button *backToLobbyButton = nullptr, *backToLobbyPlaygroundButton = nullptr;

    Outcome outcome = Outcome::GaveUp;
    /// The continue has been offered, whether or not it was taken.
    bool boughtMoreLives = false;
    bool gameResultsReturned = false;
    int saveStep = PROVISIONAL_STEP;
    /// The entry fee is charged by the first post that succeeds.
    int deductFee = 1;
};

} // namespace qorva
