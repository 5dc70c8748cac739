#include "art/kit.h"
#include "lobby/main_lobby.h"
#include "tutorials/lobby_tutorial.h"

namespace qorva {
namespace {

using namespace theme;

/// The guide's middle. 1 stands in the bottom left corner, clear of the pages' lists; 2 a little further in, clear
/// of a tournament page's Join button; 3 is off the left edge, where the guide leaves to; 4 stands below the towers
/// menu's level bar, out of the arrow's way.
const TutorialPresenter::Places STATIONS{.stations = {
                                             Place::at(anchor::BOTTOM_LEFT, {175, 165}, {0, 0}),
                                             Place::at(anchor::BOTTOM_LEFT, {790, 150}, {0, 0}),
                                             Place::at(anchor::BOTTOM_LEFT, {-260, 165}, {0, 0}),
                                             Place::at(anchor::BOTTOM_RIGHT, {-1200, 150}, {0, 0}),
                                         }};

/// After the tutorial battle the guide talks over the tournament's map picture, so that the standings, the figures
/// and the Join button of its page stay in sight.
const Place OVER_TOURNAMENT_MAP = Place::at(anchor::BOTTOM_LEFT, {180, 600}, {0, 0});
/// On the relics screen it talks over the side panel's emblem, clear of the collection and of the panel's help.
const Place OVER_RELIC_EMBLEM = Place::at(anchor::BOTTOM_RIGHT, {-130, 600}, {0, 0});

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
    const Place& first = step == TutorialStep::EXPLAIN_TOURNAMENT_DETAILS_2 ? OVER_TOURNAMENT_MAP
                         : step == TutorialStep::RELIC_EXPLAIN_1            ? OVER_RELIC_EMBLEM
                                                                            : STATIONS.stations[0];
    presenter->stations[0]->setPlace(first);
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
