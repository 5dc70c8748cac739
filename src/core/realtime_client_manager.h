#pragma once

#include "core/single_instance.h"
#include "engine/net/realtime.h"
#include "engine/ui/text.h"

namespace qorva {

/// Connects and logs in to a real-time game server. No screen of the game asks it to.
class RealtimeClientManager : public SingleInstance<RealtimeClientManager>, private RealtimeClient::Listener {
public:
    void connectToRealtimeServer();

    /// Each may be left empty.
    Handle<Object> loginPanel, mainPanel;
    Handle<Text> errorText;

    bool useHttpTunnel = false;
    bool encrypt = false;

private:
    void onStart() override;
    void onUpdate() override;
    void onQuit() override;

    void onConnection(bool success) override;
    void onConnectionLost(RealtimeClient::DisconnectReason reason) override;
    void onEncryptionSetUp(bool success, const std::string& error) override;
    void onLogin() override;
    void onLoginError(const std::string& error) override;

    void Login();
    void showError(const std::string& text);

    /// Shared, so that it lasts through the event in which it is let go of.
    std::shared_ptr<RealtimeClient> client;
};

} // namespace qorva
