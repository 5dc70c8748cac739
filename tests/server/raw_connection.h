#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qorva::server {

/// A client on loopback that sends the server whatever bytes it is given, as slowly as it likes.
class RawConnection {
public:
    /// `url` ends in the server's port and, perhaps, a path. `from` is a loopback address to connect from.
    explicit RawConnection(const std::string& url, const char* from = "127.0.0.1")
        : sock(socket(AF_INET, SOCK_STREAM, 0)) {
        const std::string afterHost = url.substr(url.rfind(':') + 1);
        sockaddr_in address{}, source{};
        address.sin_family = source.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(std::stoi(afterHost)));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A send that the server no longer reads gives up rather than hang.
        const timeval patience{5, 0};
        setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        if (sock < 0 || inet_pton(AF_INET, from, &source.sin_addr) != 1 ||
            bind(sock, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            connect(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(sock);
            throw std::runtime_error("Could not connect to the server");
        }
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(sock); }

    /// False once the server has closed the connection.
    bool send(std::string_view bytes) {
        return ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }

    /// Breaks the connection off at once, as a peer that fails does.
    void reset() {
        const linger abrupt{1, 0};
        setsockopt(sock, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        close(sock);
        sock = -1;
    }

    /// Reads what the server says until it closes the connection; false if it has not closed it within `patience`.
    bool ended(std::chrono::milliseconds patience) {
        for (const auto giveUp = std::chrono::steady_clock::now() + patience;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
            pollfd watched{sock, POLLIN, 0};
            // With no patience left it still looks once.
            if (poll(&watched, 1, int(std::max<int64_t>(left.count(), 0))) <= 0)
                return false;
            char piece[4096];
            const ssize_t received = recv(sock, piece, sizeof piece, 0);
            if (received <= 0)
                return true;
            heard.append(piece, size_t(received));
        }
    }

    /// Everything the server has said so far.
    std::string heard;

private:
    int sock;
};

/// A request that never ends, sent a byte at a time, each of which restarts the server's wait for the next.
class SlowSender {
public:
    explicit SlowSender(const std::string& url, const char* from = "127.0.0.1") : connection(url, from) {}

    /// False once the server has closed the connection.
    bool trickle() {
        static constexpr std::string_view NEVER_ENDING = "POST /prod/user/v1/details HTTP/1.1\r\nX-Padding: ";
        const std::string_view next = sent < NEVER_ENDING.size() ? NEVER_ENDING.substr(sent, 1) : "x";
        ++sent;
        return connection.send(next) && !connection.ended(std::chrono::milliseconds{0});
    }

    /// False once the server has closed the connection, for one that sends nothing.
    bool open() { return !connection.ended(std::chrono::milliseconds{0}); }

private:
    RawConnection connection;
    size_t sent = 0;
};

} // namespace qorva::server
