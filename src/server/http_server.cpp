#include "server/http_server.h"

#include "server/fields.h"
#include "server/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qorva::server {
namespace {

constexpr std::string_view BASE_PATH = "/prod", PATH_START = "/prod/";
// Counts what follows "/prod/".
constexpr size_t LONGEST_PATH = 100;
constexpr int UNREADABLE = 400, NO_ROUTE = 404;
constexpr size_t MOST_FIELDS = 64;

std::string urlDecoded(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        uint8_t byte = 0;
        // Both digits must be there and be hexadecimal, or the percent sign stays as it is: "%41"
        // becomes "A", while "%4" and "%4G" are kept unchanged.
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        plain += escaped ? char(byte) : text[i] == '+' ? ' ' : text[i];
        i += escaped ? 2 : 0;
    }
    return plain;
}

std::optional<FieldMap> readUrlEncoded(std::string_view body) {
    // Counted before anything is split or stored. 64 fields have 63 separators between them, so a
    // 64th is too many.
    if (size_t(std::ranges::count(body, '&')) >= MOST_FIELDS)
        return std::nullopt;
    FieldMap fields;
    // Decoding comes after the splitting, so an escaped separator stays in its value: "a=1%262"
    // gives "1&2". A piece without "=" is skipped.
    for (const std::string_view pair : split(body, '&'))
        if (const size_t equals = pair.find('='); equals != std::string_view::npos)
            fields[urlDecoded(pair.substr(0, equals))] = urlDecoded(pair.substr(equals + 1));
    return fields;
}

std::string lowered(std::string_view text) {
    std::string lower{text};
    // Taken as unsigned, because `tolower` is undefined for negative values, which bytes from 0x80
    // on can be as plain `char`.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

/// The value of `name` among the parameters of a header such as `form-data; name="x"`, quotes taken off.
std::optional<std::string_view> parameter(std::string_view header, std::string_view name) {
    for (std::string_view part : split(header, ';')) {
        part = trimmed(part);
        // The "=" must follow at once, so "names=x" is not taken for "name". The size is tested
        // first to keep the index in range.
        if (part.size() > name.size() && part.starts_with(name) && part[name.size()] == '=') {
            std::string_view value = part.substr(name.size() + 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return std::nullopt;
}

std::optional<FieldMap> readMultipart(std::string_view body, std::string_view contentType) {
    const auto boundary = parameter(contentType, "boundary");
    if (!boundary || boundary->empty())
        return std::nullopt;
    // The line break before a delimiter belongs to the delimiter, so it does not end up in the
    // value.
    const std::string delimiter = fmt::format("--{}", *boundary), between = "\r\n" + delimiter;
    if (!body.starts_with(delimiter))
        return std::nullopt;
    FieldMap fields;
    size_t parts = 0;
    // `at` stands just behind a delimiter at the start of each turn. There "--" closes the form
    // and a line break opens another part.
    for (size_t at = delimiter.size();;) {
        if (body.substr(at).starts_with("--"))
            return fields;
        if (!body.substr(at).starts_with("\r\n") || ++parts > MOST_FIELDS)
            return std::nullopt;
        const size_t headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string_view::npos)
            return std::nullopt;
        // An empty value still has the blank line's end before the next delimiter.
        const size_t contentStart = headersEnd + 4, contentEnd = body.find(between, headersEnd + 2);
        // When the two are equal the value is empty. An end before the start means that a
        // delimiter came straight after the blank line, without a line break of its own.
        if (contentEnd == std::string_view::npos || contentEnd < contentStart)
            return std::nullopt;
        std::optional<std::string_view> name;
        // From the end of the delimiter's line to the blank line, which may come at once.
        for (const std::string_view line : split(body.substr(at + 2, headersEnd - at), '\n')) {
            const size_t colon = line.find(':');
            if (colon != std::string_view::npos && lowered(trimmed(line.substr(0, colon))) == "content-disposition")
                name = parameter(line.substr(colon + 1), "name");
        }
        // One part without a name refuses the whole form.
        if (!name)
            return std::nullopt;
        // A repeated field is given its last value, as in a form that is not in parts.
        fields[std::string{*name}] = body.substr(contentStart, contentEnd - contentStart);
        at = contentEnd + between.size();
    }
}

// Only the test ignores case. The header is passed on as it came, since the boundary must match
// the body letter for letter.
std::optional<FieldMap> readForm(const ArrivedRequest& request) {
    return lowered(request.contentType).starts_with("multipart/form-data")
               ? readMultipart(request.body, request.contentType)
               : readUrlEncoded(request.body);
}

std::string bearerToken(std::string_view header) {
    constexpr std::string_view SCHEME = "Bearer ";
    return header.starts_with(SCHEME) ? std::string{trimmed(header.substr(SCHEME.size()))} : "";
}

/// On the connection's thread, so that the game is spent on no form, however large or malformed.
std::variant<Request, Response> read(const ArrivedRequest& request) {
    const bool routed = request.method == "POST" && request.target.starts_with(PATH_START) &&
                        request.target.size() > PATH_START.size() &&
                        request.target.size() <= PATH_START.size() + LONGEST_PATH;
    if (!routed)
        return Response{NO_ROUTE};
    std::optional<FieldMap> fields = readForm(request);
    if (!fields)
        return unreadable(UNREADABLE);
    // The slash stays, so "/prod/user/v1/details" becomes "/user/v1/details", the form in which
    // routes are kept.
    return Request{request.target.substr(BASE_PATH.size()), std::move(*fields), bearerToken(request.authorization)};
}

} // namespace

HttpServer::HttpServer(const GameServer::Options& options, const Address& address, const ConnectionLimits& limits)
    : game(std::make_unique<GameServer>(options)) {
    // Capturing `this` holds because the object can be neither copied nor moved.
    listen([this](const Request& request) { return game->answer(request); }, address, limits);
}

HttpServer::HttpServer(Connections::Answer answer, const Address& address, const ConnectionLimits& limits) {
    listen(std::move(answer), address, limits);
}

void HttpServer::listen(Connections::Answer answer, const Address& address, const ConnectionLimits& limits) {
    connections = std::make_unique<Connections>(address, limits, LARGEST_BODY, read, std::move(answer));
    // A colon in the host means an IPv6 address, which a URL needs in brackets: "::1" becomes
    // "[::1]". The port is asked of the connections because the one requested may be 0.
    const bool ipv6 = address.host.find(':') != std::string::npos;
    baseUrl = fmt::format("{}://{}:{}{}", address.certificate.empty() ? "http" : "https",
                          ipv6 ? "[" + address.host + "]" : address.host, connections->port(), BASE_PATH);
}

HttpServer::~HttpServer() = default;

} // namespace qorva::server
