#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qorva {

struct FormField {
    std::string name, value;
    /// A PNG picture, which makes the whole form a multipart one.
    bool isPng = false;
};
using Form = std::vector<FormField>;

struct HttpRequest {
    std::string url;
    Form form;
    std::map<std::string, std::string> headers;
    int timeoutSeconds = 0;
};

struct HttpResponse {
    enum class Result { Success, ConnectionError, ProtocolError };

    /// 0 when no answer came.
    int status = 0;
    std::string body = {};
    /// Names are in lower case.
    std::map<std::string, std::string> headers = {};

    Result result() const {
        return status == 0 ? Result::ConnectionError : status >= 400 ? Result::ProtocolError : Result::Success;
    }
};

/// Where a request's answer will appear. Letting go of it abandons the request.
using PendingResponse = std::shared_ptr<std::optional<HttpResponse>>;

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    virtual PendingResponse post(HttpRequest request) = 0;

    /// Moves the requests on without blocking. Called once a frame.
    virtual void poll() = 0;

    /// Blocks until every request is answered, for runs in which game time must not depend on the network.
    virtual void waitForAnswers() {}
};

/// False for text with a control character, which would break a header line or end it early; the transport refuses to
/// send such a header.
bool fitsAHeader(std::string_view text);

/// Real HTTP. It verifies certificates and follows no redirect.
std::unique_ptr<HttpTransport> makeCurlTransport();

struct UrlParts {
    std::string scheme, host;
};
/// As the transport itself reads the address.
std::optional<UrlParts> parseUrl(const std::string& url);

} // namespace qorva
