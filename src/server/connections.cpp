#include "server/connections.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace qorva::server {
namespace {

namespace net = boost::asio;
namespace ssl = net::ssl;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;

// Files that the server needs besides its connections: the database, its journal, the log, the listener.
constexpr size_t FILES_BESIDES = 64;
// After an answer, for how long and how much of what the peer still sends is read and dropped, so that the answer is
// not lost to a reset.
constexpr auto LINGER = std::chrono::seconds{1};
constexpr size_t MOST_LINGERED = 1 << 20;
// What a body is read in at a time.
constexpr size_t BODY_READ = 64 << 10;

std::string describe(const std::exception_ptr& thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of no known kind";
    }
}

/// A socket whose every read and write must come within `silence` of the one before it, and before `limit`; the
/// socket is closed when either runs out. TLS goes over it, so its handshake is watched as closely as the request.
class Watched {
public:
    using executor_type = tcp::socket::executor_type;
    using lowest_layer_type = tcp::socket::lowest_layer_type;

    explicit Watched(tcp::socket socket) : state(std::make_shared<State>(std::move(socket))) {}

    executor_type get_executor() { return state->socket.get_executor(); }
    lowest_layer_type& lowest_layer() { return state->socket.lowest_layer(); }
    const lowest_layer_type& lowest_layer() const { return state->socket.lowest_layer(); }
    tcp::socket& socket() { return state->socket; }
    /// Whether it was closed for silence or time.
    bool ranOut() const { return state->ranOut; }

    void watch(Clock::time_point until, Clock::duration quiet) {
        limit = until;
        silence = quiet;
    }
    /// Watches nothing while the connection waits for the game to answer: the peer has nothing more to say.
    void rest() {
        watch(Clock::time_point::max(), std::chrono::hours{1});
        // Also a wait that has run out but not yet been handled then finds time left.
        state->timer.expires_at(Clock::time_point::max());
    }

    template <class Buffers, class Token> auto async_read_some(const Buffers& buffers, Token&& token) {
        rearm();
        return state->socket.async_read_some(buffers, std::forward<Token>(token));
    }
    template <class Buffers, class Token> auto async_write_some(const Buffers& buffers, Token&& token) {
        rearm();
        return state->socket.async_write_some(buffers, std::forward<Token>(token));
    }

private:
    struct State {
        explicit State(tcp::socket socket) : socket(std::move(socket)), timer(this->socket.get_executor()) {}
        tcp::socket socket;
        net::steady_timer timer;
        bool ranOut = false;
    };

    void rearm() {
        state->timer.expires_at(std::min(limit, Clock::now() + silence));
        // Weak, since a wait that has already run out may still be queued when the connection ends.
        state->timer.async_wait([weak = std::weak_ptr{state}](const ErrorCode& error) {
            const auto watched = weak.lock();
            if (!error && watched && watched->timer.expiry() <= Clock::now()) {
                watched->ranOut = true;
                watched->socket.close();
            }
        });
    }

    std::shared_ptr<State> state;
    Clock::time_point limit = Clock::time_point::max();
    Clock::duration silence = std::chrono::hours{1};
};

/// Counts the connections held, in all and by address, and the bytes that each address's bodies may take.
class Admission : public std::enable_shared_from_this<Admission> {
public:
    Admission(size_t most, size_t mostFromOne, size_t bodyBytesFromOne)
        : most(most), mostFromOne(mostFromOne), bodyBytesFromOne(bodyBytesFromOne) {}

    /// Held for as long as the connection is; empty when its address has had its share, or the server is full.
    std::shared_ptr<void> admit(const std::string& address) {
        const std::lock_guard lock{mutex};
        if (total >= most || (byAddress.contains(address) && byAddress[address].connections >= mostFromOne))
            return nullptr;
        ++byAddress[address].connections;
        ++total;
        return {this, [self = shared_from_this(), address](void*) { self->leave(address); }};
    }

    /// Held for as long as the body is, by a connection that `admit` let in; empty when it would take the address
    /// past its share.
    std::shared_ptr<void> holdBody(const std::string& address, size_t bytes) {
        const std::lock_guard lock{mutex};
        size_t& held = byAddress.at(address).bodyBytes;
        if (bytes > bodyBytesFromOne - held)
            return nullptr;
        held += bytes;
        return {this, [self = shared_from_this(), address, bytes](void*) { self->letGo(address, bytes); }};
    }

    const size_t most, mostFromOne, bodyBytesFromOne;

private:
    struct Held {
        size_t connections = 0, bodyBytes = 0;
    };

    void leave(const std::string& address) {
        const std::lock_guard lock{mutex};
        --total;
        if (--byAddress[address].connections == 0)
            byAddress.erase(address);
    }

    void letGo(const std::string& address, size_t bytes) {
        const std::lock_guard lock{mutex};
        byAddress[address].bodyBytes -= bytes;
    }

    std::mutex mutex;
    std::unordered_map<std::string, Held> byAddress;
    size_t total = 0;
};

struct Shared {
    ConnectionLimits limits;
    size_t largestBody;
    Connections::Read read;
    Connections::Answer answer;
    /// Where requests are answered, one at a time.
    net::io_context& game;
    std::shared_ptr<Admission> admission = {};
};

void logEnd(const std::string& peer, const std::string& why) {
    fmt::print(stderr, "connection from {} ended: {}\n", peer, why);
}

/// One connection and its one request. `Stream` is a `Watched` socket, or TLS over one.
template <class Stream> class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, std::shared_ptr<const Shared> shared, std::shared_ptr<void> admitted, std::string peer)
        : stream(std::move(stream)), shared(std::move(shared)), admitted(std::move(admitted)), peer(std::move(peer)),
          buffer(2 * Connections::MOST_HEADER_BYTES) {
        parser.header_limit(uint32_t(Connections::MOST_HEADER_BYTES));
        parser.body_limit(this->shared->largestBody);
    }

    void start() {
        watched().watch(Clock::now() + shared->limits.arrival, shared->limits.silence);
        if constexpr (SECURE)
            stream.async_handshake(ssl::stream_base::server, step([](Connection& self, const ErrorCode& error) {
                                       if (error)
                                           return self.endUnanswered(error, "its TLS handshake failed");
                                       self.readHeader();
                                   }));
        else
            readHeader();
    }

private:
    static constexpr bool SECURE = !std::is_same_v<Stream, Watched>;

    Watched& watched() {
        if constexpr (SECURE)
            return stream.next_layer();
        else
            return stream;
    }

    /// Runs `work` so that whatever it throws ends this connection alone, with a line in the log.
    template <class Work> void guarded(Work&& work) {
        try {
            work();
        } catch (...) {
            logEnd(peer, describe(std::current_exception()));
        }
    }

    /// `then` as a handler of what this connection waits for, guarded.
    template <class Then> auto step(Then then) {
        return [self = this->shared_from_this(), then](const ErrorCode& error, auto&&...) {
            self->guarded([&] { then(*self, error); });
        };
    }

    void readHeader() {
        http::async_read_header(stream, buffer, parser,
                                step([](Connection& self, const ErrorCode& error) { self.onHeader(error); }));
    }

    void onHeader(const ErrorCode& error) {
        if (error)
            return refuseUnreadable(error);
        const auto& header = parser.get();
        if (size_t(std::distance(header.begin(), header.end())) > Connections::MOST_HEADER_LINES)
            return refuse(http::status::request_header_fields_too_large);
        // Two lengths, or one that is not a plain number ("12, 40", "12abc", "+12"), leave it open where the body ends.
        const auto lengths = header.count(http::field::content_length);
        const auto length = header[http::field::content_length];
        if (lengths > 1 || (lengths == 1 && (length.empty() || !std::ranges::all_of(length, [](char c) {
                                                 return c >= '0' && c <= '9';
                                             }))))
            return refuse(http::status::bad_request);
        // What arrives in chunks may come to the largest body.
        const size_t bodyBytes = parser.chunked() ? shared->largestBody : size_t(parser.content_length().value_or(0));
        if (bodyBytes > 0 && !(body = shared->admission->holdBody(peer, bodyBytes)))
            return refuse(http::status::too_many_requests);
        if (beast::iequals(header[http::field::expect], "100-continue")) {
            auto carryOn = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            return http::async_write(stream, *carryOn, step([carryOn](Connection& self, const ErrorCode& error) {
                                         if (error)
                                             return self.endUnanswered(error, "it stopped reading");
                                         self.readBody();
                                     }));
        }
        readBody();
    }

    void readBody() {
        // The parser empties the buffer as it goes, which left as it was would take a body 512 bytes at a time, each
        // read a round of the event loop.
        if (body)
            buffer.reserve(BODY_READ);
        http::async_read(stream, buffer, parser, step([](Connection& self, const ErrorCode& error) {
                             if (error)
                                 return self.refuseUnreadable(error);
                             self.answer();
                         }));
    }

    /// A request that cannot be read is told why; one whose connection broke off or ran out of time is not.
    void refuseUnreadable(const ErrorCode& error) {
        if (error.category() != http::make_error_code(http::error::end_of_stream).category() ||
            error == http::error::end_of_stream || error == http::error::partial_message)
            return endUnanswered(error, "its request broke off");
        refuse(error == http::error::header_limit || error == http::error::buffer_overflow
                   ? http::status::request_header_fields_too_large
               : error == http::error::body_limit ? http::status::payload_too_large
                                                  : http::status::bad_request);
    }

    void refuse(http::status status) { write(unreadable(int(status))); }

    void answer() {
        std::variant<Request, Response> read =
            shared->read({std::string{parser.get().method_string()}, std::string{parser.get().target()},
                          std::string{parser.get()[http::field::content_type]},
                          std::string{parser.get()[http::field::authorization]}, std::move(parser.get().body())});
        if (auto* refused = std::get_if<Response>(&read))
            return write(std::move(*refused));
        watched().rest();
        net::post(shared->game, [self = this->shared_from_this(), request = std::move(std::get<Request>(read))] {
            self->guarded([&] {
                Response response = self->shared->answer(request);
                net::post(self->stream.get_executor(), [self, response = std::move(response)]() mutable {
                    self->guarded([&] { self->write(std::move(response)); });
                });
            });
        });
    }

    void write(Response response) {
        answering = true;
        auto out = std::make_shared<http::response<http::string_body>>();
        out->result(unsigned(response.status));
        out->set(http::field::content_type, "application/json");
        if (!response.newToken.empty())
            out->set("auth-token", response.newToken);
        out->keep_alive(false);
        out->body() = std::move(response.body);
        out->prepare_payload();
        watched().watch(Clock::now() + shared->limits.arrival, shared->limits.silence);
        http::async_write(stream, *out, step([out](Connection& self, const ErrorCode& error) {
                              if (error)
                                  return self.endUnanswered(error, "its answer could not be written");
                              self.close();
                          }));
    }

    /// Whether the peer has sent nothing but, over TLS, a finished handshake.
    bool saidNothing() {
        if constexpr (SECURE) {
            SSL* const tls = stream.native_handle();
            if (!SSL_is_init_finished(tls))
                return BIO_number_read(SSL_get_rbio(tls)) == 0;
        }
        return !parser.got_some();
    }

    /// One line in the log for a connection that ends before its answer is written whole, unless it closed before
    /// saying anything, or ran out of its time before its answer was due: those are its bounds at work.
    void endUnanswered(const ErrorCode& error, std::string_view what) {
        const bool closed = error == http::error::end_of_stream || error == net::error::eof ||
                            error == ssl::error::stream_truncated || error == net::error::connection_reset;
        const bool nothingSaid = closed && saidNothing();
        if (answering)
            logEnd(peer, fmt::format("{}: {}", what, watched().ranOut() ? "it took too long" : error.message()));
        else if (!nothingSaid && !watched().ranOut())
            logEnd(peer, fmt::format("{}: {}", what, error.message()));
    }

    void close() {
        watched().watch(Clock::now() + LINGER, LINGER);
        if constexpr (SECURE)
            stream.async_shutdown(step([](Connection& self, const ErrorCode&) { self.linger(); }));
        else
            linger();
    }

    /// Reads and drops what the peer still sends until it closes, for a short while, so that an answer given before
    /// the whole request was read reaches it.
    void linger() {
        ErrorCode ignored;
        watched().socket().shutdown(tcp::socket::shutdown_send, ignored);
        watched().async_read_some(net::buffer(drain),
                                  [self = this->shared_from_this()](const ErrorCode& error, size_t dropped) {
                                      if (!error && (self->lingered += dropped) < MOST_LINGERED)
                                          self->linger();
                                  });
    }

    Stream stream;
    std::shared_ptr<const Shared> shared;
    // The body's share is let go of before the connection's.
    std::shared_ptr<void> admitted, body;
    std::string peer;
    beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    std::array<char, 4096> drain{};
    size_t lingered = 0;
    bool answering = false;
};

bool isLoopback(const std::string& host) {
    ErrorCode error;
    const auto address = net::ip::make_address(host, error);
    return host == "localhost" || (!error && address.is_loopback());
}

/// As many connections as the limit of open files leaves room for.
size_t roomForConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur > 2 * FILES_BESIDES ? size_t(files.rlim_cur) - FILES_BESIDES : FILES_BESIDES;
}

} // namespace

Response unreadable(int status) { return failure(status, status, "The request is too large or cannot be read."); }

struct Connections::Running {
    Running(const Address& address, const ConnectionLimits& limits, size_t largestBody, Read read, Answer answer)
        : shared(std::make_shared<Shared>(limits, largestBody, std::move(read), std::move(answer), game)) {
        const size_t most = limits.connections ? limits.connections : roomForConnections();
        shared->admission = std::make_shared<Admission>(
            most, std::clamp<size_t>(limits.perAddress, 1, std::max<size_t>(1, most / 8)), limits.bodyBytesPerAddress);
        if (address.certificate.empty() && !isLoopback(address.host))
            throw std::runtime_error("Listening beyond this machine needs a certificate and its key.");
        if (!address.certificate.empty()) {
            secure.emplace(ssl::context::tls_server);
            ErrorCode error;
            secure->use_certificate_chain_file(address.certificate.string(), error);
            if (!error)
                secure->use_private_key_file(address.key.string(), ssl::context::pem, error);
            if (error || SSL_CTX_check_private_key(secure->native_handle()) != 1)
                throw std::runtime_error("The certificate and its key cannot be read, or do not belong together.");
            SSL_CTX_set_min_proto_version(secure->native_handle(), TLS1_2_VERSION);
        }
        listen(address);
        accept();
        const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < threads; ++i)
            serving.emplace_back([this] { run(io); });
        answering = std::thread{[this] { run(game); }};
    }

    ~Running() {
        io.stop();
        game.stop();
        for (std::thread& thread : serving)
            thread.join();
        answering.join();
    }

    void listen(const Address& address) {
        ErrorCode error;
        const auto failed = [&] {
            return std::runtime_error(fmt::format("Cannot listen on {}, port {}.", address.host, address.port));
        };
        const auto found = tcp::resolver{io}.resolve(address.host, std::to_string(address.port),
                                                     tcp::resolver::numeric_service, error);
        if (error || found.empty())
            throw failed();
        const tcp::endpoint endpoint = found.begin()->endpoint();
        if (acceptor.open(endpoint.protocol(), error); error)
            throw failed();
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        acceptor.bind(endpoint, error);
        if (!error)
            acceptor.listen(net::socket_base::max_listen_connections, error);
        if (error)
            throw failed();
    }

    void accept() {
        acceptor.async_accept(net::make_strand(io), [this](const ErrorCode& error, tcp::socket socket) {
            if (error == net::error::operation_aborted)
                return;
            if (error) {
                // Out of files, most likely: wait for some to close rather than spin.
                pause.expires_after(std::chrono::milliseconds{100});
                return pause.async_wait([this](const ErrorCode& waited) {
                    if (!waited)
                        accept();
                });
            }
            // First, so that what throws in letting one in (out of memory, most likely) stops no later one.
            accept();
            admit(std::move(socket));
        });
    }

    /// Beyond its address's share, or the server's room, a connection is closed at once.
    void admit(tcp::socket socket) {
        ErrorCode error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error)
            return;
        std::string from = peer.address().to_string();
        auto admitted = shared->admission->admit(from);
        if (!admitted)
            return;
        socket.set_option(tcp::no_delay(true), error);
        if (secure)
            std::make_shared<Connection<ssl::stream<Watched>>>(
                ssl::stream<Watched>{Watched{std::move(socket)}, *secure}, shared, std::move(admitted), std::move(from))
                ->start();
        else
            std::make_shared<Connection<Watched>>(Watched{std::move(socket)}, shared, std::move(admitted),
                                                  std::move(from))
                ->start();
    }

    /// What escapes a connection's own guard ends no more than the handler it came from.
    static void run(net::io_context& context) {
        const auto work = net::make_work_guard(context);
        for (;;)
            try {
                context.run();
                return;
            } catch (...) {
                fmt::print(stderr, "a connection ended: {}\n", describe(std::current_exception()));
            }
    }

    // Before the contexts, since connections still waiting in them when they go hold on to these. The game's
    // context goes first, as what waits in it holds connections of the other.
    std::optional<ssl::context> secure;
    std::shared_ptr<Shared> shared;
    net::io_context io, game;
    tcp::acceptor acceptor{io};
    net::steady_timer pause{io};
    std::vector<std::thread> serving;
    std::thread answering;
};

Connections::Connections(const Address& address, const ConnectionLimits& limits, size_t largestBody, Read read,
                         Answer answer)
    : running(std::make_unique<Running>(address, limits, largestBody, std::move(read), std::move(answer))) {}

Connections::~Connections() = default;

int Connections::port() const { return running->acceptor.local_endpoint().port(); }
size_t Connections::mostConnections() const { return running->shared->admission->most; }
size_t Connections::mostFromOneAddress() const { return running->shared->admission->mostFromOne; }

} // namespace qorva::server
