#pragma once

#include "arcade/arcade_zone.h"
#include "lobby/main_lobby.h"
#include "lobby/row_list.h"

namespace qorva {

class ArcadeDifficultyPanel;
class ArcadeStage;
class SideStageDetails;
class StageDetails;

/// The two sides of the stage path on which a reward may lie.
enum class Side { Top, Bottom };

/// The lobby's arcade screen: the zones of one difficulty, and the path of stages through one zone.
class Arcade : public ArcadeScreen {
public:
    static constexpr size_t MAX_STAGES_POSSIBLE = 30;

    static Arcade& build(MainLobby& lobby);

    void show() override;
    /// Reopens the played zone and replays what the battle won.
    void jumpToStageAfterStageAttempt() override;

    void onDifficultyChanged(int difficulty);
    void onClickedZone(int zoneNumber);
    void showStageDetails(int stageNumber);
    void showReward(int stageNumber, Side rewardDirection);
    void onStageDetailsClosed();

    /// The open zone's stage at the current difficulty; null, with a dialog, when there is none.
    Stage* findStage(int stageNumber);
    void unlockNextStage(int stageNumber);
    void deactivateSideStage(int stageNumber, Side rewardDirection);

    /// Lets the prizes that the player bar has been holding back fly in.
    void handOverPrizes();
    void flyIn(int gold, int goldenTickets, int gems) const;

    /// While a request is out the screen takes no touches, so that its answer finds the stage it was sent for.
    void setWaiting(bool waiting);

    MainLobby* mainLobby = nullptr;

private:
    void onArcadeZoneDataLoaded(const std::string& text);
    void onArcadeStageDataLoaded(const std::string& text);
    void onArcadeData400();
    void updateZoneData();
    void updateStageData();
    int getZoneIndexForCurrentDifficulty(int zoneNumber);
    int getStageIndexForCurrentDifficulty(const Zone& zone, int stageNumber);
    ArcadeStage* nodeOf(int stageNumber) const;

    void onBackButtonPressed();
    void gotoMainLobby();
    void showFailure(const std::string& message);

    Routine SlideInStageDetails(Widget* panel);
    Routine SlideOutStageDetails(Widget* panel);
    Routine TransitionBackgroundColor(int difficulty);
    void slidePanel(Widget& panel, float openness);
    void tintBackground(Color color);
    static Sprite zoneImage(size_t position);
    static Sprite zoneBackdrop(int zoneNumber);

    Widget* loadingIcon = nullptr;
    ArcadeDifficultyPanel* difficultyPanel = nullptr;
    Shape* backgroundImage = nullptr;
    Color backgroundColor = theme::SKY_TOP;
    RoutineHandle colorTransitionRoutine;

    Widget* zoneView = nullptr;
    ScrollView* zoneScroller = nullptr;
    Widget* comingSoon = nullptr;
    Text* totalStarsText = nullptr;
    RowList<ArcadeZone> zones;

    Widget* stageView = nullptr;
    ScrollView* stageScroller = nullptr;
    Image* zoneBGImage = nullptr;
    Text* zoneTitle = nullptr;
    std::vector<ArcadeStage*> stages;

    Widget* darkBG = nullptr;
    StageDetails* stageDetails = nullptr;
    SideStageDetails* sideStageDetails = nullptr;

    bool dataLoaded = false;
    /// A panel is sliding.
    bool isBusy = false;
    int totalStarsAchieved = 0;
};

} // namespace qorva
