#include "server/connections.h"

#include <netdb.h>
#include <poll.h>

#include <array>
#include <cerrno>

namespace qorva::server {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for a slow sender looks whether the server is stopping.
constexpr auto STOP_CHECK = std::chrono::milliseconds{100};

void addressOf(int socket, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if ((peer ? getpeername(socket, raw, &length) : getsockname(socket, raw, &length)) != 0)
        return;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        port = std::atoi(service.data());
    }
}

/// One connection's socket, read against the time its request must have arrived by.
class ArrivalStream : public httplib::Stream {
public:
    struct Times {
        Clock::time_point arrival;
        Clock::duration eachRead, eachWrite;
    };

    ArrivalStream(socket_t socket, const Times& times, const std::atomic<socket_t>& listening)
        : sock(socket), times(times), listening(listening) {}

    bool is_readable() const override { return unread() > 0 || ready(POLLIN, readBy(), true); }
    bool is_writable() const override { return ready(POLLOUT, Clock::now() + times.eachWrite, false); }

    ssize_t read(char* destination, size_t size) override {
        if (unread() == 0) {
            if (!ready(POLLIN, readBy(), true))
                return -1;
            const ssize_t received = retried([&] { return recv(sock, buffer.data(), buffer.size(), 0); });
            if (received <= 0)
                return received;
            start = 0;
            end = size_t(received);
        }
        const size_t taken = std::min(size, unread());
        std::copy_n(buffer.data() + start, taken, destination);
        start += taken;
        return ssize_t(taken);
    }

    ssize_t write(const char* source, size_t size) override {
        if (!is_writable())
            return -1;
        // A client that has gone would otherwise end the whole program with a signal.
        return retried([&] { return send(sock, source, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(sock, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(sock, false, ip, port); }
    socket_t socket() const override { return sock; }

private:
    size_t unread() const { return end - start; }

    Clock::time_point readBy() const { return std::min(times.arrival, Clock::now() + times.eachRead); }

    template <class Call> static ssize_t retried(const Call& call) {
        ssize_t result = 0;
        do
            result = call();
        while (result < 0 && errno == EINTR);
        return result;
    }

    /// A wait for reading gives up when the server stops; one for writing lets an answer finish.
    bool ready(short events, Clock::time_point by, bool endsOnStop) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(by - Clock::now());
            if (left.count() <= 0 || (endsOnStop && listening == INVALID_SOCKET))
                return false;
            pollfd watched{sock, events, 0};
            const int outcome = poll(&watched, 1, int(std::min(left, STOP_CHECK).count()));
            if (outcome > 0)
                return true;
            if (outcome < 0 && errno != EINTR)
                return false;
        }
    }

    socket_t sock;
    Times times;
    const std::atomic<socket_t>& listening;
    std::array<char, 4096> buffer{};
    size_t start = 0, end = 0;
};

} // namespace

void ConnectionThreads::enqueue(std::function<void()> connection) {
    const std::lock_guard lock{mutex};
    waiting.push_back(std::move(connection));
    // Counting what is already waiting keeps two connections from being promised the same idle thread.
    if (waiting.size() > idle && threads.size() < most)
        threads.emplace_back([this] { serve(); });
    else
        wake.notify_one();
}

void ConnectionThreads::shutdown() {
    {
        const std::lock_guard lock{mutex};
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

void ConnectionThreads::serve() {
    std::unique_lock lock{mutex};
    for (;;) {
        ++idle;
        wake.wait(lock, [this] { return !waiting.empty() || stopping; });
        --idle;
        if (waiting.empty())
            return;
        const std::function<void()> connection = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        connection();
        lock.lock();
    }
}

BoundedServer::BoundedServer(const ConnectionLimits& limits) : limits(limits) {
    // The library takes the queue over.
    new_task_queue = [most = limits.connections] { return std::make_unique<ConnectionThreads>(most).release(); };
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
    const auto seconds = [](time_t whole, time_t micro) {
        return std::chrono::seconds{whole} + std::chrono::microseconds{micro};
    };
    const ArrivalStream::Times times{Clock::now() + limits.arrival, seconds(read_timeout_sec_, read_timeout_usec_),
                                     seconds(write_timeout_sec_, write_timeout_usec_)};
    ArrivalStream stream{sock, times, svr_sock_};
    // One request for each connection, so that none waits idle on a thread.
    bool closed = false;
    const bool served = process_request(stream, true, closed, nullptr);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace qorva::server
