/*
 * Builds the splash scene's objects and fills in the component's pointers, which its callbacks use
 * without checking for null.
 */
#include "core/modal_message.h"
#include "core/server_comm.h"
#include "core/splash_screen.h"

namespace qorva {

void SplashScreen::build(Scene& scene) {
    auto& splash = scene.controllers.addChild("SplashScreen").add<SplashScreen>();
    splash.cover = &LoadScreen::build(scene.canvas, "Cover");
    splash.gameVersion = &kit::label(scene.canvas, "GameVersion", Place::at(anchor::BOTTOM_RIGHT, {-36, 24}, {300, 44}),
                                     "", theme::VALUE.sized(30).aligned(anchor::RIGHT));
    splash.modalMessage = &ModalMessage::build(scene.canvas);
    splash.serverComm = &scene.services.addChild("ServerComm").add<ServerComm>();
    // The screen and the server component share this one dialog, so it has to be built before this
    // line.
    splash.serverComm->modalMessage = splash.modalMessage;
    // A restart would send the same version check and login again at once.
    splash.serverComm->expiredLoginRestarts = false;
}

} // namespace qorva
