/*
 * Builds the long-lived objects under the engine's survivors and finishes them together, once all
 * three components are attached; a restart clears the store before it loads the splash scene.
 */
#include "core/scenes.h"

#include "core/ad_manager.h"
#include "core/data_manager.h"
#include "core/realtime_client_manager.h"
#include "engine/engine.h"

namespace qorva {

void addLastingServices() {
    Object& home = engine().survivors();
    home.addChild("DataManager").add<DataManager>();
    home.addChild("AdManager").add<AdManager>();
    home.addChild("RealtimeClientManager").add<RealtimeClientManager>();
    finishBuilding(home);
}

void restartGame() {
    dataStore().clear();
    engine().loadScene(SPLASH_SCENE);
}

} // namespace qorva
