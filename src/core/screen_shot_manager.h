#pragma once

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace qorva {

class ServerComm;

/// Captures screens and uploads them. No screen of the game calls it.
class ScreenShotManager : public Component {
public:
    explicit ScreenShotManager(ServerComm& server) : serverComm(&server) {}

    void captureScreenshot();
    void sendScreenshotsToServer();

private:
    void capture();

    ServerComm* serverComm;
    std::vector<Bitmap> capturedScreenshots;
};

} // namespace qorva
