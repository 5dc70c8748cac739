#include "battle/camera_rig.h"
#include "battle/hud/info_panel.h"
#include "core/audio_manager.h"
#include "tutorials/game_tutorial.h"
#include "tutorials/tutorial_presenter.h"

namespace qorva {
namespace {

/// The guide's stations: left of the map; right of it, by the build bar, while it shows the build bar and the wave
/// preview; and out of the way, while the player builds and at the end. The tips stand clear of the map too.
const TutorialPresenter::Places PLACES{.stations = {Place::at(anchor::BOTTOM_LEFT, {150, 370}, {0, 0}),
                                                    Place::at(anchor::BOTTOM_RIGHT, {-230, 250}, {0, 0}),
                                                    Place::at(anchor::BOTTOM_RIGHT, {-230, 250}, {0, 0}),
                                                    Place::at(anchor::TOP_LEFT, {150, -440}, {0, 0})},
                                       .tipAnchors = {Place::at(anchor::BOTTOM_RIGHT, {-600, 290}, {0, 0}),
                                                      Place::at(anchor::BOTTOM_LEFT, {20, 240}, {0, 0}),
                                                      Place::at(anchor::BOTTOM_LEFT, {20, 440}, {0, 0})}};

/// After the battle the guide talks from higher up, beside the game-over title and clear of the result. Both stand in
/// the middle of the screen's height, which a tablet makes taller.
const Place ABOVE_THE_RESULT = Place::at(anchor::LEFT, {150, 20}, {0, 0});

/// On the left of the upgrade button, which the arrow points at from above and to the left, clear of the figures.
constexpr Vec2 UPGRADE_ARROW_FROM_CENTER{-80, -5};

} // namespace

GameTutorial& GameTutorial::build(BattleScene& battle) {
    Widget& root = battle.overlays->addWidget("GameTutorial", Place::fill());
    auto& tutorial = root.add<GameTutorial>(battle);
    tutorial.presenter =
        &TutorialPresenter::build(root, *battle.audioManager, PresenterOptions::battle(battle.cameraRig->camera()),
                                  PLACES, tutorial.handler(&GameTutorial::onMoveToNextStep));
    root.setActive(false);
    return tutorial;
}

void GameTutorial::standGuideAfterTheBattle() { presenter->stations[0]->setPlace(ABOVE_THE_RESULT); }

Vec2 GameTutorial::arrowPos2() const {
    return TutorialPresenter::screenPositionOf(battle.infoPanel->upgradeButton->widget()) + UPGRADE_ARROW_FROM_CENTER;
}

Vec2 GameTutorial::currentWaveValue() const {
    return TutorialPresenter::screenPositionOf(*battle.hud->find("CurrentWaveValue")->asWidget());
}

} // namespace qorva
