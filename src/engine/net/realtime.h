/*
 * Sets out an abstract client for a real-time server, so that callers depend on no particular
 * networking library. Connecting, setting up encryption and logging in return nothing; their
 * outcomes come back as `Listener` calls, with failure told by a flag or an error text, once the
 * caller runs `processEvents`.
 */
#pragma once

#include <string>

namespace qorva {

/// A connection to a real-time game server.
class RealtimeClient {
public:
    enum class LogLevel { Debug, Info, Warning, Error };
    enum class DisconnectReason { Manual, Idle, Kick, Ban, Unknown };

    struct Options {
        std::string host, zone;
        int tcpPort = 0, httpPort = 0, httpsPort = 0;
        bool useHttpTunnel = false, useHttps = false, debug = false;
    };

    // The client refers to it by a raw pointer that keeps nothing alive, so whoever sets
    // `listener` must clear it before destroying the object.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onConnection(bool success) = 0;
        virtual void onConnectionLost(DisconnectReason reason) = 0;
        virtual void onEncryptionSetUp(bool success, const std::string& error) = 0;
        virtual void onLogin() = 0;
        virtual void onLoginError(const std::string& error) = 0;
    };

    virtual ~RealtimeClient() = default;

    /// Events are queued, and reach the listener only from `processEvents`.
    Listener* listener = nullptr;
    virtual void processEvents() = 0;

    virtual void enableConsoleTrace(LogLevel level) = 0;
    virtual void connect(const Options& options) = 0;
    virtual void setUpEncryption() = 0;
    virtual void login(const std::string& username) = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
    virtual std::string version() const = 0;
    virtual std::string connectionMode() const = 0;
};

} // namespace qorva
