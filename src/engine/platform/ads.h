/*
 * Asks for advertisements through calls that return nothing and tell their outcome through the
 * listener handed to each of them. Success and failure have separate callbacks, and those about an
 * advertisement name its unit, so one listener can follow several.
 */
#pragma once

#include <string>

namespace qorva {

/// A rewarded-video service.
class AdService {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onInitializationComplete() = 0;
        virtual void onInitializationFailed(const std::string& error, const std::string& message) = 0;
        virtual void onAdLoaded(const std::string& adUnit) = 0;
        virtual void onAdFailedToLoad(const std::string& adUnit, const std::string& error,
                                      const std::string& message) = 0;
        virtual void onAdShowComplete(const std::string& adUnit, bool watchedToEnd) = 0;
        virtual void onAdShowFailed(const std::string& adUnit, const std::string& error,
                                    const std::string& message) = 0;
    };

    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    // The listener may be called before this returns, as `NoAds` does, so a caller must have its
    // own state ready first.
    virtual void initialize(const std::string& gameId, bool testMode, Listener& listener) = 0;
    virtual void load(const std::string& adUnit, Listener& listener) = 0;
    virtual void show(const std::string& adUnit, Listener& listener) = 0;
};

} // namespace qorva
