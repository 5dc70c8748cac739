#pragma once

#include "engine/net/realtime.h"
#include "engine/platform/ads.h"
#include "engine/render/bitmap.h"
#include "engine/text/culture.h"

#include <filesystem>
#include <memory>

namespace qorva {

/// What the game asks of the device it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::string deviceId() const = 0;
    virtual std::filesystem::path dataFolder() const = 0;
    virtual DateTime now() const = 0;
    virtual const Culture& culture() const = 0;

    virtual void openUrl(const std::string& url) = 0;
    virtual void showKeyboard(bool shown) = 0;
    /// A desktop keeps its window unless it was started in full screen.
    virtual void keepFullScreen() {}
    /// A desktop always does.
    virtual void keepRunningInBackground() {}
    /// The scene as it would be drawn now.
    virtual Bitmap captureScreen() = 0;

    virtual AdService& ads() = 0;
    virtual std::unique_ptr<RealtimeClient> makeRealtimeClient() = 0;
};

/// The application's version, such as "1.0.0".
std::string applicationVersion();

} // namespace qorva
