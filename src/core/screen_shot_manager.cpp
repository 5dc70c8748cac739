/*
 * Collects screen captures in a list, each taken at the end of a frame, and uploads the whole list
 * on request. The list is kept after an upload.
 */
#include "core/screen_shot_manager.h"

#include "core/server_comm.h"
#include "engine/engine.h"

namespace qorva {

void ScreenShotManager::captureScreenshot() {
    if (isActive())
        engine().atEndOfFrame(handler(&ScreenShotManager::capture));
    else
        logLine("ERRRROR");
}

void ScreenShotManager::capture() {
    capturedScreenshots.push_back(platform().captureScreen());
    logLine(
        fmt::format("Screenshot captured and added to the list. Total screenshots: {}", capturedScreenshots.size()));
}

void ScreenShotManager::sendScreenshotsToServer() {
    logLine("SENDING SCREENSHOTS");
    // The upload is still under way when this returns; a callback can run in a later frame at the
    // earliest.
    serverComm->uploadScreenShots(
        capturedScreenshots, [](const std::string&) { logLine("SAVED SCREENSHOTS!!!!"); },
        [](const std::string&) { logLine("FAILED TO SAVE SCREENSHOTS"); });
    logLine("All captured screenshots sent to the server.");
}

} // namespace qorva
