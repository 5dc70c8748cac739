#pragma once

#include "engine/engine.h"
#include "lobby/plug_ins.h"
#include "tutorials/tutorial_presenter.h"

#include <map>

namespace qorva {

class MainLobby;
class TournamentListing;

/// The lobby's guide: short walk-throughs over the screens that start them, and the prompt to review the game.
class LobbyTutorial : public LobbyGuide {
public:
    /// Hidden until a screen asks for a step.
    static LobbyTutorial& build(MainLobby& lobby);

    bool shouldShowStep(int step) const override;
    void showStep(int step) override;
    void reset() override;

    /// The tap on the backdrop that moves the guide on, once the bubble has popped in.
    void onMoveToNextStep();
    /// Lets the tutorial tournament's row be viewed, and only that one.
    void enableViewButton();

    void onUpdateTutorialStatus(const std::string& response);
    void onUpdateTutorialStatus400() {}

    // The review prompt's answers.
    void notWantingToLeaveReview();
    void askForReviewLater();
    void leaveReview();
    void onClickReviewOkay();

    int currentStep = -1;
    TutorialPresenter* presenter = nullptr;

private:
    /// Every slide of the guide, and when in it the guide tilts.
    static constexpr float GUIDE_SLIDE_SECONDS = 0.25f, WIGGLE_DELAY = 0.2f;

    using Step = void (LobbyTutorial::*)();
    struct Cue {
        Step show;
        /// Where a tap leads, or 0 where only a lobby button or nothing goes on.
        int next = 0;
        /// Whether a screen may begin here.
        bool entry = false;
    };
    static const std::map<int, Cue>& script();

    void buildReviewPanel(Widget& layer);
    /// Where the guide's stations, and the room for its bubble, are for the walk-through that begins at `step`.
    void standGuideFor(int step);
    /// Right under the towers menu's level bar, which the arrow points at.
    const Widget& towerUpgradeButton() const;
    void runStep(int step);
    void onUpdate() override;

    // The scripts, one method a step.
    void explainTournamentLobby1();
    void explainTournamentLobby2();
    void explainTournamentLobby3();
    void explainTournamentLobby4();
    void explainTournamentLobby5();
    void explainTournamentLobby8();
    void explainTournamentLobby9();
    void explainTournamentDetails1();
    void explainTournamentDetails2();
    void explainTournamentDetails3();
    void explainTournamentDetails4();
    void explainTournamentDetails5();
    void relicExplain1();
    void relicExplain2();
    void relicExplain3();
    void relicExplain4();
    void relicExplain5();
    void towerExplain1();
    void towerExplain2();
    void towerExplain3();
    void towerExplain4();
    void towerExplain5();
    void towerExplain6();
    void profileExplain1();
    void profileExplain2();
    void profileExplain3();
    void profileExplain4();
    void profileExplain5();
    void profileExplain6();
    void profileExplain7();
    void leaveReview1();

    // The scripts' notation.
    enum class Gate { Close, Keep };
    /// A new line in the bubble, which pops in after `bubbleDelay` and then opens the tap gate.
    void talk(std::string text, float width, float height, float bubbleDelay = 0.25f, Gate gate = Gate::Close);
    /// The guide comes in from below the left edge over a fading-in backdrop; its first line should wait a second.
    void enter();
    void move(int fromStation, int toStation);
    /// The guide walks off from a station and the backdrop fades, `fades` fades at once.
    void leave(int fades = 1, int fromStation = 1);
    /// Bobs the arrow between two points set off from the middle of `target`, kept within reach of it and, where a
    /// control lies next to the target, moved sideways off `clear`.
    void arrow(const Widget& target, Vec2 from, Vec2 to, float angle, float delay = 0, const Widget* clear = nullptr);
    void arrow(const Rect& shown, Vec2 from, Vec2 to, float angle, float delay = 0, const Widget* clear = nullptr);
    /// The tip of an arrow that bobs by `bob`, moved across the arrow just far enough that no part of it, anywhere on
    /// its way, lies over `kept`.
    Vec2 sidestep(Vec2 tip, Vec2 bob, float angle, const Rect& kept) const;
    /// Where a label's letters stand, which may be much less than the label: the arrow aims at those.
    static Rect lettersOf(Text& label);
    using Mood = TutorialPresenter::Mood;
    void picture(Mood mood) { presenter->setCharacterImage(mood, 0); }
    void click(float delay = 0) { presenter->playChatBubbleSoundEffect(delay); }
    void showBackdrop(bool shown);
    void writeProgress(int position, int value);
    const TournamentListing& firstRow() const;

    // The review panel.
    void setReviewButtonsInteractable(bool interactable) const;
    /// The guide walks off and the panel fades out.
    void closeReview(float guideDelay, float panelDelay);
    Routine EnableReviewButtonsAfterDelay();
    Routine LeaveReview();

    MainLobby* mainLobby = nullptr;
    /// The page that the guide is showing the way round while the player has the run of it.
    const Component* explainedPage = nullptr;
    Widget* leaveReview_GO = nullptr;
    Widget* headerText = nullptr;
    Text* reviewMainText = nullptr;
    Button* noThanksButton = nullptr;
    Button* askMeLasterButton = nullptr;
    Button* leaveReviewButton = nullptr;
    Button* okayButton = nullptr;
};

} // namespace qorva
