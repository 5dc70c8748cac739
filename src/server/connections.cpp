#include "server/connections.h"

#include <fcntl.h>
#include <netdb.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

namespace qorva::server {
namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for a slow sender looks whether the server is stopping.
constexpr auto STOP_CHECK = std::chrono::milliseconds{100};
// What a request may bring besides its body. The library keeps a header line however long, so without a bound a
// sender could fill the memory within the request's time.
constexpr size_t MOST_BESIDES_BODY = 64 << 10;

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

/// Moves a connection's bytes without blocking.
class Channel {
public:
    /// Besides a count of bytes, and 0 at the end of the connection.
    static constexpr ssize_t FAILED = -1, WAIT_TO_READ = -2, WAIT_TO_WRITE = -3;

    Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    virtual ~Channel() = default;

    /// 0 once the connection is ready for the request.
    virtual ssize_t open() { return 0; }
    virtual ssize_t receive(char* destination, size_t size) = 0;
    virtual ssize_t send(const char* source, size_t size) = 0;
    /// Bytes already taken off the socket but not yet read.
    virtual bool holdsMore() const { return false; }
};

class PlainChannel : public Channel {
public:
    explicit PlainChannel(socket_t socket) : sock(socket) {}

    ssize_t receive(char* destination, size_t size) override {
        return outcome([&] { return recv(sock, destination, size, 0); }, WAIT_TO_READ);
    }
    ssize_t send(const char* source, size_t size) override {
        return outcome([&] { return ::send(sock, source, size, MSG_NOSIGNAL); }, WAIT_TO_WRITE);
    }

private:
    template <class Call> static ssize_t outcome(const Call& call, ssize_t wait) {
        for (;;) {
            const ssize_t result = call();
            if (result >= 0)
                return result;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return wait;
            if (errno != EINTR)
                return FAILED;
        }
    }

    socket_t sock;
};

class SecureChannel : public Channel {
public:
    explicit SecureChannel(SSL* ssl) : ssl(ssl) {}

    ssize_t open() override {
        ERR_clear_error();
        const int result = SSL_accept(ssl);
        return result == 1 ? 0 : std::min(outcome(result), FAILED);
    }
    ssize_t receive(char* destination, size_t size) override {
        ERR_clear_error();
        return outcome(SSL_read(ssl, destination, int(std::min<size_t>(size, INT_MAX))));
    }
    ssize_t send(const char* source, size_t size) override {
        ERR_clear_error();
        return outcome(SSL_write(ssl, source, int(std::min<size_t>(size, INT_MAX))));
    }
    bool holdsMore() const override { return SSL_pending(ssl) > 0; }

private:
    ssize_t outcome(int result) const {
        if (result > 0)
            return result;
        switch (SSL_get_error(ssl, result)) {
        case SSL_ERROR_WANT_READ:
            return WAIT_TO_READ;
        case SSL_ERROR_WANT_WRITE:
            return WAIT_TO_WRITE;
        case SSL_ERROR_ZERO_RETURN:
            return 0;
        default:
            return FAILED;
        }
    }

    SSL* ssl;
};

/// One connection, read against the time its request must have arrived by.
class ArrivalStream : public httplib::Stream {
public:
    struct Times {
        Clock::time_point arrival;
        Clock::duration eachRead, eachWrite;
    };

    /// Of the request, at most `most` bytes are read.
    ArrivalStream(socket_t socket, Channel& channel, const Times& times, size_t most,
                  const std::atomic<socket_t>& listening)
        : sock(socket), channel(channel), times(times), left(most), listening(listening) {}

    /// A secure connection's handshake counts as part of the request.
    bool open() {
        for (ssize_t result = channel.open(); result != 0; result = channel.open())
            if (result == Channel::FAILED || !ready(result, times.arrival, true))
                return false;
        return true;
    }

    bool is_readable() const override {
        return unread() > 0 || channel.holdsMore() || ready(Channel::WAIT_TO_READ, readBy(), true);
    }
    bool is_writable() const override { return ready(Channel::WAIT_TO_WRITE, Clock::now() + times.eachWrite, false); }

    ssize_t read(char* destination, size_t size) override {
        if (unread() == 0) {
            if (left == 0)
                return -1;
            ssize_t received = 0;
            while ((received = channel.receive(buffer.data(), std::min(buffer.size(), left))) < 0)
                if (received == Channel::FAILED || !ready(received, readBy(), true))
                    return -1;
            start = 0;
            end = size_t(received);
            left -= end;
        }
        const size_t taken = std::min(size, unread());
        std::copy_n(buffer.data() + start, taken, destination);
        start += taken;
        return ssize_t(taken);
    }

    ssize_t write(const char* source, size_t size) override {
        ssize_t sent = 0;
        while ((sent = channel.send(source, size)) < 0)
            if (sent == Channel::FAILED || !ready(sent, Clock::now() + times.eachWrite, false))
                return -1;
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(sock, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(sock, false, ip, port); }
    socket_t socket() const override { return sock; }

private:
    size_t unread() const { return end - start; }

    Clock::time_point readBy() const { return std::min(times.arrival, Clock::now() + times.eachRead); }

    /// A wait for the request gives up when the server stops; one for sending lets an answer finish.
    bool ready(ssize_t wait, Clock::time_point by, bool endsOnStop) const {
        const short events = wait == Channel::WAIT_TO_WRITE ? POLLOUT : POLLIN;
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
    Channel& channel;
    Times times;
    size_t left;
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
    // A client that goes before its answer is written would otherwise end the whole program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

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

template <class Library> bool BoundedServer<Library>::process_and_close_socket(socket_t sock) {
    const auto seconds = [](time_t whole, time_t micro) {
        return std::chrono::seconds{whole} + std::chrono::microseconds{micro};
    };
    const ArrivalStream::Times times{Clock::now() + limits.arrival,
                                     seconds(this->read_timeout_sec_, this->read_timeout_usec_),
                                     seconds(this->write_timeout_sec_, this->write_timeout_usec_)};
    const size_t most = this->payload_max_length_ + MOST_BESIDES_BODY;
    // Every wait is the stream's own, so that none outlasts the request's time.
    const bool waitsItself = fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK) == 0;
    // One request for each connection, so that none waits idle on a thread or holds up stopping.
    bool served = false, closed = false;
    if constexpr (std::is_same_v<Library, httplib::SSLServer>) {
        const std::unique_ptr<SSL, decltype(&SSL_free)> ssl{SSL_new(this->ssl_context()), SSL_free};
        if (ssl && SSL_set_fd(ssl.get(), sock) == 1) {
            SecureChannel channel{ssl.get()};
            ArrivalStream stream{sock, channel, times, most, this->svr_sock_};
            served = waitsItself && stream.open() &&
                     this->process_request(stream, true, closed,
                                           [&](httplib::Request& request) { request.ssl = ssl.get(); });
            if (served)
                SSL_shutdown(ssl.get());
        }
    } else {
        PlainChannel channel{sock};
        ArrivalStream stream{sock, channel, times, most, this->svr_sock_};
        served = waitsItself && this->process_request(stream, true, closed, nullptr);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

template class BoundedServer<httplib::Server>;
template class BoundedServer<httplib::SSLServer>;

} // namespace qorva::server
