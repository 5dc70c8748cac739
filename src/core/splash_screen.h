#pragma once

#include "core/load_screen.h"
#include "engine/scene/scene.h"

namespace qorva {

class ModalMessage;
class ServerComm;
class Text;

/// The first scene: checks the version, logs the device in and loads the lobby.
class SplashScreen : public Component {
public:
    static void build(Scene& scene);

private:
    void onCreate() override;
    void onStart() override;

    void checkVersion();
    void onGetVersions(const std::string& body);
    void onGetVersions400();
    void loadLobby(const std::string& body);
    void onLogin400();
    void showRefusal(const std::string& message);
    void redirectToAppStoreForUpdate();

    ServerComm* serverComm = nullptr;
    LoadScreen* cover = nullptr;
    ModalMessage* modalMessage = nullptr;
    Text* gameVersion = nullptr;
};

} // namespace qorva
