/*
 * Passes requests for a rewarded video to the platform's ad service and turns its answers into
 * callbacks. Loading and showing each keep one pair of callbacks, so a new request replaces the
 * pair of the one before. Both callbacks must hold a function, since calling an empty
 * std::function throws.
 */
#include "core/ad_manager.h"

#include "core/game_settings.h"
#include "engine/engine.h"

namespace qorva {

void AdManager::onStart() {
    // Without support `initComplete` stays false, and loadAd then fails at once.
    if (platform().ads().isSupported())
        platform().ads().initialize(gameSettings().adGameId, testMode, *this);
}

void AdManager::onInitializationFailed(const std::string& error, const std::string& message) {
    logLine("Advertising could not be started: " + error);
    logLine(message);
}

void AdManager::loadAd(Callback callback, Callback failedCallback) {
    // Stored before the service is called, so that even an immediate answer finds them.
    adLoadedCallback = std::move(callback);
    adFailedCallback = std::move(failedCallback);
    if (initComplete)
        platform().ads().load(adUnitId, *this);
    else
        adFailedCallback("");
}

void AdManager::onAdLoaded(const std::string& adUnit) {
    (adUnit == adUnitId ? adLoadedCallback : adFailedCallback)("");
}

void AdManager::onAdFailedToLoad(const std::string& adUnit, const std::string& error, const std::string& message) {
    logLine(fmt::format("Could not load {}: {} - {}", adUnit, error, message));
    adFailedCallback("");
}

void AdManager::showAd(Callback callback, Callback failedCallback) {
    onWatchedVideoCallback = std::move(callback);
    onWatchedVideoFailedCallback = std::move(failedCallback);
    platform().ads().show(adUnitId, *this);
}

// Only a video of this unit that was watched to the end counts as success; a skipped one takes the
// failure path.
void AdManager::onAdShowComplete(const std::string& adUnit, bool watchedToEnd) {
    (adUnit == adUnitId && watchedToEnd ? onWatchedVideoCallback : onWatchedVideoFailedCallback)("");
}

void AdManager::onAdShowFailed(const std::string& adUnit, const std::string& error, const std::string& message) {
    logLine(fmt::format("Could not show {}: {} - {}", adUnit, error, message));
    onWatchedVideoFailedCallback("");
}

} // namespace qorva
