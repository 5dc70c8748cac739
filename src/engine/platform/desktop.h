#pragma once

#include "engine/platform/platform.h"

#include <functional>

namespace qorva {

/// A desktop computer: no advertisements and no real-time server.
class Desktop : public Platform {
public:
    /// Makes the data folder if need be.
    Desktop(std::filesystem::path data, std::function<Bitmap()> screenCapture);

    std::string deviceId() const override;
    std::filesystem::path dataFolder() const override { return folder; }
    DateTime now() const override { return std::chrono::system_clock::now(); }
    const Culture& culture() const override { return deviceCulture; }
    void openUrl(const std::string& url) override;
    void showKeyboard(bool shown) override;
    Bitmap captureScreen() override { return capture(); }
    AdService& ads() override;
    std::unique_ptr<RealtimeClient> makeRealtimeClient() override;

private:
    std::filesystem::path folder;
    std::function<Bitmap()> capture;
    Culture deviceCulture;
};

} // namespace qorva
