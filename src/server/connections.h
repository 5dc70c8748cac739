#pragma once

#include "server/game_server.h"

#include <variant>

namespace qorva::server {

struct ConnectionLimits {
    /// For the whole request, TLS handshake, headers and body. The game gives up on an answer after 20 s, so a request
    /// that takes longer to arrive is of use to nobody, and would only hold its connection.
    std::chrono::milliseconds arrival = std::chrono::seconds{20};
    /// A connection that sends nothing for this long, or reads nothing of its answer, is closed.
    std::chrono::milliseconds silence = std::chrono::seconds{5};
    /// Held at once; 0 takes as many as the limit of open files leaves room for.
    size_t connections = 0;
    /// Of those, what one address may hold, so that one host cannot take the rest. Never more than an eighth of them.
    size_t perAddress = 128;
    /// What the bodies of one address's requests may take at once, as they are held whole while they arrive; a request
    /// beyond it is refused at its header with 429.
    size_t bodyBytesPerAddress = 48 << 20;
};

/// A request that has arrived whole.
struct ArrivedRequest {
    std::string method, target, contentType, authorization, body;
};

/// The answer to a request that is too large or cannot be read, `status` being both its HTTP status and its code.
Response unreadable(int status);

/// Serves HTTP or HTTPS connections, event-driven on a few threads, one request for each connection. Each request is
/// read into the game's form by `read` on those threads; what it gives the game is handed to `answer` one at a time, on
/// a thread of its own, so that the game's state needs no more than one lock and neither a slow answer nor a large form
/// holds up any other.
class Connections {
public:
    struct Address {
        std::string host = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// PEM files, which every host but a loopback one needs.
        std::filesystem::path certificate = {}, key = {};
    };
    /// The game's request, or an answer at once for one that cannot be read.
    using Read = std::function<std::variant<Request, Response>(const ArrivedRequest&)>;
    using Answer = std::function<Response(const Request&)>;

    /// At most this much of a request besides its body, in at most so many header lines.
    static constexpr size_t MOST_HEADER_BYTES = 64 << 10, MOST_HEADER_LINES = 100;

    /// Throws one plain sentence when it cannot start.
    Connections(const Address& address, const ConnectionLimits& limits, size_t largestBody, Read read, Answer answer);
    ~Connections();

    int port() const;
    /// As held, after the limit of open files.
    size_t mostConnections() const;
    size_t mostFromOneAddress() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

} // namespace qorva::server
