#pragma once

#include "server/game_server.h"

#include <thread>

namespace httplib {
class Server;
}

namespace qorva::server {

struct ConnectionLimits {
    /// For the whole request, headers and body. The game gives up on an answer after 20 s, so a request that takes
    /// longer to arrive is of use to nobody, and would only hold its connection.
    std::chrono::milliseconds arrival = std::chrono::seconds{20};
    /// Connections served at once, each on a thread of its own.
    size_t connections = 256;
};

/// A `GameServer` behind HTTP. It answers on threads of its own from construction to destruction.
class HttpServer {
public:
    struct Address {
        std::string host = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// PEM files, which every host but a loopback one needs.
        std::filesystem::path certificate = {}, key = {};
    };

    static constexpr size_t LARGEST_BODY = 6 << 20;

    /// Throws one plain sentence when it cannot start.
    HttpServer(const GameServer::Options& options, const Address& address, const ConnectionLimits& limits = {});
    ~HttpServer();

    /// The base address that the game appends its paths to.
    const std::string& url() const { return baseUrl; }

private:
    int bind(const Address& address);

    std::unique_ptr<httplib::Server> http;
    GameServer game;
    std::string baseUrl;
    std::thread listener;
};

} // namespace qorva::server
