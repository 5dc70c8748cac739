#include "art/kit.h"
#include "lobby/main_lobby.h"
#include "lobby/towers/towers_menu.h"
#include "tutorials/lobby_tutorial.h"

namespace qorva {
namespace {

using namespace theme;

/// The guide's middle. 1 stands in the bottom left corner; 2 a little further in, on the tournament list; 3 is off
/// the left edge, where the guide leaves to; 4, on the towers menu, in the lower right corner of the tower's picture,
/// away from the arrow at the level bar. A walk-through may stand 1 and 2 elsewhere on its own screen.
const TutorialPresenter::Places STATIONS{.stations = {
                                             Place::at(anchor::BOTTOM_LEFT, {175, 165}, {0, 0}),
                                             Place::at(anchor::BOTTOM_LEFT, {790, 150}, {0, 0}),
                                             Place::at(anchor::BOTTOM_LEFT, {-260, 165}, {0, 0}),
                                             Place::at(anchor::BOTTOM_RIGHT, {-1440, 400}, {0, 0}),
                                         }};

/// On a tournament's page the guide talks over its map picture, so that the standings, the figures and the Join button
/// stay in sight: after the tutorial battle, and before it, where it comes over from the list at station 2. The
/// picture hangs from the top of the page, and so does the guide, however tall the screen.
const Place OVER_TOURNAMENT_MAP = Place::at(anchor::TOP_LEFT, {180, -495}, {0, 0});
/// On the relics screen it talks over the side panel's emblem, which hangs from the top too, clear of the collection
/// and of the panel's help.
const Place OVER_RELIC_EMBLEM = Place::at(anchor::TOP_RIGHT, {-130, -480}, {0, 0});
/// On the towers menu it stands in the lower left corner of the tower's picture, above the description and clear of
/// the buttons that change the tower.
const Place TOWER_PICTURE_LEFT = Place::at(anchor::BOTTOM_LEFT, {230, 400}, {0, 0});
/// On the profile it stands over the power-ups of the highest levels, clear of their names, of the points and of the
/// View buttons.
const Place OVER_HIGH_POWER_UPS = Place::at(anchor::BOTTOM_RIGHT, {-405, 150}, {0, 0});

const Place REVIEW_PANEL = Place::around(anchor::CENTER, {140, 0}, {1080, 640});
const Place REVIEW_BUTTONS = Place::bottom(120, {0, 8});
constexpr Vec2 REVIEW_BUTTON{316, 116};

} // namespace

LobbyTutorial& LobbyTutorial::build(MainLobby& lobby) {
    Widget& root = lobby.layers.tutorial->addWidget("LobbyTutorial", Place::fill());
    auto& tutorial = root.add<LobbyTutorial>();
    tutorial.mainLobby = &lobby;
    tutorial.buildReviewPanel(root);
    tutorial.presenter = &TutorialPresenter::build(root, *lobby.audioManager, PresenterOptions::lobby(), STATIONS,
                                                   tutorial.handler(&LobbyTutorial::onMoveToNextStep));
    root.setActive(false);
    return tutorial;
}

void LobbyTutorial::standGuideFor(int step) {
    for (size_t i = 0; i < STATIONS.stations.size(); ++i)
        presenter->stations[i]->setPlace(STATIONS.stations[i]);
    presenter->bubbleRoom.reset();
    switch (step) {
    case TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_1:
        // The guide stands at 2 since the list, and so at this page's 2 as soon as the page is up.
        presenter->stations[1]->setPlace(OVER_TOURNAMENT_MAP);
        presenter->character->setScreenPosition(presenter->station(2));
        break;
    case TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_2:
        presenter->stations[0]->setPlace(OVER_TOURNAMENT_MAP);
        break;
    case TutorialStep::RELIC_EXPLAIN_1:
        presenter->stations[0]->setPlace(OVER_RELIC_EMBLEM);
        break;
    case TutorialStep::TOWER_EXPLAIN_1: {
        presenter->stations[0]->setPlace(TOWER_PICTURE_LEFT);
        // The bubble stays over the picture, whichever corner the guide is in.
        const float levelPanel = mainLobby->towersMenu->towerLevelContainer->parentWidget()->screenRect().min.x;
        presenter->bubbleRoom = Rect{{0, 0}, {levelPanel, screen().size.y}};
        break;
    }
    case TutorialStep::PROFILE_EXPLAIN_4:
        presenter->stations[0]->setPlace(OVER_HIGH_POWER_UPS);
        break;
    default:
        break;
    }
}

const Widget& LobbyTutorial::towerUpgradeButton() const {
    return *mainLobby->towersMenu->widget().find("UpgradeButton")->asWidget();
}

void LobbyTutorial::buildReviewPanel(Widget& layer) {
    leaveReview_GO = &kit::dimmer(layer, "LeaveReview");
    const kit::Dialog frame = kit::dialog(*leaveReview_GO, "ReviewPanel", REVIEW_PANEL, "Enjoying Qorva?");
    // The thanks stand alone, without the question's band.
    headerText = frame.title.widget().parentWidget();
    reviewMainText =
        &kit::label(frame.body, "ReviewMainText", Place::fill({10, 0, 10, 130}),
                    "We're so glad you're here!<br><br>Would you take a moment to <color=#99ff00>rate us</color> in "
                    "the store?  Every review helps other players find the game.",
                    BODY.sized(38).wrapped());

    Widget& buttons = kit::row(frame.body, "Buttons", REVIEW_BUTTONS, 24);
    const auto button = [&](const char* name, const char* text, kit::Tone tone, void (LobbyTutorial::*answer)()) {
        return &kit::button(buttons, name, Place::sized(REVIEW_BUTTON), text, tone, handler(answer));
    };
    noThanksButton = button("NoThanksButton", "No Thanks", kit::Tone::Slate, &LobbyTutorial::notWantingToLeaveReview);
    askMeLasterButton = button("AskMeLaterButton", "Ask Me Later", kit::Tone::Blue, &LobbyTutorial::askForReviewLater);
    leaveReviewButton = button("LeaveReviewButton", "Rate Qorva", kit::Tone::Green, &LobbyTutorial::leaveReview);
    okayButton = button("OkayButton", "Okay", kit::Tone::Green, &LobbyTutorial::onClickReviewOkay);

    okayButton->setActive(false);
    leaveReview_GO->setActive(false);
}

} // namespace qorva
