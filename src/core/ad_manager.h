/*
 * Declares the link between the game and the ad service. The listener is a private base, so only
 * the class itself can pass itself to the service as the receiver of its answers.
 */
#pragma once

#include "core/callback.h"
#include "core/single_instance.h"
#include "engine/platform/ads.h"

namespace qorva {

/// Rewarded videos. It is started with the game, but no screen asks it for one.
class AdManager : public SingleInstance<AdManager>, private AdService::Listener {
public:
    void loadAd(Callback callback, Callback failedCallback);
    void showAd(Callback callback, Callback failedCallback);

private:
    void onStart() override;

    void onInitializationComplete() override { initComplete = true; }
    void onInitializationFailed(const std::string& error, const std::string& message) override;
    void onAdLoaded(const std::string& adUnit) override;
    void onAdFailedToLoad(const std::string& adUnit, const std::string& error, const std::string& message) override;
    void onAdShowComplete(const std::string& adUnit, bool watchedToEnd) override;
    void onAdShowFailed(const std::string& adUnit, const std::string& error, const std::string& message) override;

    const std::string adUnitId = "Android_Rewarded";
    const bool testMode = false;
    // Set only by the service's success answer and never reset, so a failed start keeps loadAd
    // failing.
    bool initComplete = false;
    // One pair for loading and one for showing, so the two kinds of request do not overwrite each
    // other.
    Callback adLoadedCallback, adFailedCallback;
    Callback onWatchedVideoCallback, onWatchedVideoFailedCallback;
};

} // namespace qorva
