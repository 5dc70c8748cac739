#pragma once

#include "server/connections.h"

namespace qorva::server {

/// A `GameServer` behind HTTP. It answers on threads of its own from construction to destruction.
class HttpServer {
public:
    using Address = Connections::Address;

    static constexpr size_t LARGEST_BODY = 6 << 20;

    /// Throws one plain sentence when it cannot start.
    HttpServer(const GameServer::Options& options, const Address& address, const ConnectionLimits& limits = {});
    /// Answers with `answer` in place of a game, for tests of what the connections withstand.
    HttpServer(Connections::Answer answer, const Address& address, const ConnectionLimits& limits = {});
    ~HttpServer();

    /// The base address that the game appends its paths to.
    const std::string& url() const { return baseUrl; }

    size_t mostConnections() const { return connections->mostConnections(); }
    size_t mostFromOneAddress() const { return connections->mostFromOneAddress(); }

private:
    void listen(Connections::Answer answer, const Address& address, const ConnectionLimits& limits);

    /// Before the connections, which answer with it until they are gone.
    std::unique_ptr<GameServer> game;
    std::unique_ptr<Connections> connections;
    std::string baseUrl;
};

} // namespace qorva::server
