#include "server/http_server.h"

#include "server/connections.h"
#include "server/fields.h"
#include "server/text.h"

#include <fmt/format.h>

namespace qorva::server {
namespace {

constexpr std::string_view BASE_PATH = "/prod";
constexpr int HTTP_BAD_REQUEST = 400, HTTP_TOO_LARGE = 413;
constexpr size_t MOST_FIELDS = 64;

bool isLoopback(const std::string& host) {
    in_addr address{};
    const bool numeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    return host == "localhost" || host == "::1" || (numeric && host.starts_with("127."));
}

std::unique_ptr<httplib::Server> makeServer(const HttpServer::Address& address, const ConnectionLimits& limits) {
    if (address.certificate.empty()) {
        if (!isLoopback(address.host))
            throw std::runtime_error("Listening beyond this machine needs a certificate and its key.");
        return std::make_unique<BoundedServer<httplib::Server>>(limits);
    }
    auto secure =
        std::make_unique<BoundedServer<httplib::SSLServer>>(limits, address.certificate.c_str(), address.key.c_str());
    if (!secure->is_valid())
        throw std::runtime_error("The certificate and its key cannot be read, or do not belong together.");
    return secure;
}

std::string urlDecoded(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        uint8_t byte = 0;
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        plain += escaped ? char(byte) : text[i] == '+' ? ' ' : text[i];
        i += escaped ? 2 : 0;
    }
    return plain;
}

// The library's own form reader stops at 8 KB, which is less than a battle's log.
std::optional<FieldMap> readForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    FieldMap fields;
    std::string body;
    std::string* target = &body;
    size_t total = 0;
    const auto receive = [&](const char* data, size_t size) {
        target->append(data, size);
        return (total += size) <= HttpServer::LARGEST_BODY;
    };
    size_t parts = 0;
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        // A repeated field is given its last value, as in a form that is not in parts.
        target = &fields[part.name];
        target->clear();
        return ++parts <= MOST_FIELDS;
    };
    const bool complete = request.is_multipart_form_data() ? reader(beginPart, receive) : reader(receive);
    if (!complete || size_t(std::ranges::count(body, '&')) >= MOST_FIELDS)
        return std::nullopt;

    for (const std::string_view pair : split(body, '&'))
        if (const size_t equals = pair.find('='); equals != std::string_view::npos)
            fields[urlDecoded(pair.substr(0, equals))] = urlDecoded(pair.substr(equals + 1));
    return fields;
}

std::string bearerToken(const httplib::Request& request) {
    constexpr std::string_view SCHEME = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(SCHEME) ? std::string{trimmed(header.substr(SCHEME.size()))} : "";
}

void send(const Response& response, httplib::Response& out) {
    out.status = response.status;
    out.set_content(response.body, "application/json");
    if (!response.newToken.empty())
        out.set_header("auth-token", response.newToken);
}

Response unreadable(int status) { return failure(status, status, "The request is too large or cannot be read."); }

void serve(GameServer& game, const httplib::Request& request, httplib::Response& out,
           const httplib::ContentReader& reader) {
    std::optional<FieldMap> fields = readForm(request, reader);
    send(fields ? game.answer({request.path.substr(BASE_PATH.size()), std::move(*fields), bearerToken(request)})
                : unreadable(out.status == HTTP_TOO_LARGE ? HTTP_TOO_LARGE : HTTP_BAD_REQUEST),
         out);
}

// Two lengths, or one that is not a plain number ("12, 40", "12abc"), leave it open where the body ends, and the
// library would read by the first number it finds.
httplib::Server::HandlerResponse refuseUnclearLengths(const httplib::Request& request, httplib::Response& out) {
    const size_t lengths = request.get_header_value_count("Content-Length");
    const std::string length = request.get_header_value("Content-Length");
    if (lengths == 0 ||
        (lengths == 1 && !length.empty() && std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; })))
        return httplib::Server::HandlerResponse::Unhandled;
    send(unreadable(HTTP_BAD_REQUEST), out);
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

HttpServer::HttpServer(const GameServer::Options& options, const Address& address, const ConnectionLimits& limits)
    : http(makeServer(address, limits)), game(options) {
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(LARGEST_BODY);
    http->set_pre_routing_handler(refuseUnclearLengths);
    http->Post(fmt::format("{}/.{{1,100}}", BASE_PATH),
               [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& reader) { serve(game, request, response, reader); });

    const bool ipv6 = address.host.find(':') != std::string::npos;
    baseUrl = fmt::format("{}://{}:{}{}", address.certificate.empty() ? "http" : "https",
                          ipv6 ? "[" + address.host + "]" : address.host, bind(address), BASE_PATH);

    listener = std::thread{[this] { http->listen_after_bind(); }};
    // The library ignores a stop that comes before it is running.
    while (!http->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer() {
    http->stop();
    listener.join();
}

int HttpServer::bind(const Address& address) {
    int listening = -1;
    // The default options would let a second server share the port unnoticed.
    http->set_socket_options([&](int socket) {
        const int on = 1;
        setsockopt(listening = socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int port = address.port == 0                                ? http->bind_to_any_port(address.host)
                     : http->bind_to_port(address.host, address.port) ? address.port
                                                                      : -1;
    http->set_socket_options(nullptr);
    // The library queues only five connections, and a sixth would wait a second to try again.
    if (port < 0 || listen(listening, SOMAXCONN) != 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}, port {}.", address.host, address.port));
    return port;
}

} // namespace qorva::server
