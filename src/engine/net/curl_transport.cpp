/*
 * Sends forms by HTTP POST through libcurl's multi interface, without blocking the frame.
 * `CurlTransport` keeps a `Transfer` for each request under way; `post` starts it, and `poll`
 * moves them all on, fills in the answers and drops those that are over. A transfer holds its
 * caller's slot only weakly, so an expired slot means either answered or abandoned, and both are
 * cleaned up alike. A request that cannot be sent or completed is answered with status 0.
 */
#include "engine/net/http.h"

#include "engine/log.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <utility>

namespace qorva {
namespace {

constexpr size_t LARGEST_ANSWER = 32 << 20;
constexpr size_t LONGEST_URL_IN_LOG = 80;
constexpr std::string_view HEADER_PADDING = " \t\r\n";

template <class T, auto Free> using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// libcurl hands a header with nothing after its colon over as a lone carriage return.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(HEADER_PADDING);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(HEADER_PADDING) - first + 1);
}

std::string urlEncoded(const Form& form) {
    std::string body;
    const auto append = [&](const std::string& text) {
        for (const char c : text) {
            // The casts keep `isalnum` defined for bytes above 0x7F, which are then escaped one by
            // one: a space becomes %20 and a UTF-8 é becomes %C3%A9.
            const bool plain = std::isalnum(uint8_t(c)) && uint8_t(c) < 0x80;
            body += plain || c == '-' || c == '.' || c == '_' ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
        }
    };
    for (const FormField& field : form) {
        if (!body.empty())
            body += '&';
        append(field.name);
        body += '=';
        append(field.value);
    }
    return body;
}

class Transfer {
public:
    Transfer(CURLM* owner, const HttpRequest& request, const PendingResponse& slot) : destination(slot), multi(owner) {
        if (!easy) {
            refuse(request.url, "no transfer could be made");
            return;
        }
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
        set(CURLOPT_TIMEOUT, long{request.timeoutSeconds});
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEDATA, &body);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // libcurl's own reader would take the body from standard input.
        set(CURLOPT_READFUNCTION, &Transfer::readNothing);
        setForm(request.form);
        // Without this, a large body would wait for the server's go-ahead.
        addHeader("Expect:");
        for (const auto& [name, value] : request.headers) {
            if (!fitsAHeader(name) || !fitsAHeader(value))
                fail("a header holds a control character");
            addHeader(fmt::format("{}: {}", name, value));
        }
        set(CURLOPT_HTTPHEADER, headers.get());
        // Only a transfer without a recorded problem joins the multi handle; `added` then tells
        // the destructor whether there is something to remove.
        if (problem.empty()) {
            const CURLMcode outcome = curl_multi_add_handle(multi, easy.get());
            added = outcome == CURLM_OK;
            if (!added)
                fail(curl_multi_strerror(outcome));
        }
        if (!added)
            refuse(request.url, problem);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // libcurl wants the easy handle out of the multi handle before it is cleaned up; this also
        // cuts off a transfer still under way.
        if (added)
            curl_multi_remove_handle(multi, easy.get());
    }

    bool is(const CURL* handle) const { return handle == easy.get(); }
    bool isOver() const { return destination.expired(); }

    void finish(CURLcode outcome) {
        // Emptying `destination` marks the transfer as over. If the caller has let go of the slot,
        // `lock` gives null and the answer is dropped.
        if (const PendingResponse slot = std::exchange(destination, {}).lock())
            *slot = outcome == CURLE_OK ? response() : HttpResponse{};
    }

private:
    /// Keeps the first thing that went wrong, so that the request is never sent half made.
    void fail(const std::string& reason) {
        if (problem.empty())
            problem = reason;
    }
    void check(CURLcode outcome) {
        if (outcome != CURLE_OK)
            fail(curl_easy_strerror(outcome));
    }
    // The value goes through a C variadic call, so its type must be exactly what the option
    // expects, hence `1L` and `curl_off_t`.
    template <class T> void set(CURLoption option, T value) { check(curl_easy_setopt(easy.get(), option, value)); }

    void refuse(const std::string& url, const std::string& reason) {
        logLine(fmt::format("The request to {}{} was not sent: {}", std::string_view{url}.substr(0, LONGEST_URL_IN_LOG),
                            url.size() > LONGEST_URL_IN_LOG ? "..." : "", reason));
        finish(CURLE_FAILED_INIT);
    }

    void addHeader(const std::string& line) {
        // Appending to a list that is not empty returns the same head, so the old pointer is
        // released first; `reset` alone would free the list just kept. On failure the old list
        // stays owned.
        if (curl_slist* longer = curl_slist_append(headers.get(), line.c_str())) {
            (void)headers.release();
            headers.reset(longer);
        } else {
            check(CURLE_OUT_OF_MEMORY);
        }
    }

    void setForm(const Form& form) {
        if (std::ranges::none_of(form, &FormField::isPng)) {
            // Handed over uncopied: libcurl refuses to copy a body of more than 8,000,000 bytes.
            postBody = urlEncoded(form);
            set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postBody.size()));
            set(CURLOPT_POSTFIELDS, postBody.c_str());
            return;
        }
        parts.reset(curl_mime_init(easy.get()));
        if (!parts) {
            check(CURLE_OUT_OF_MEMORY);
            return;
        }
        for (const FormField& field : form) {
            curl_mimepart* part = curl_mime_addpart(parts.get());
            if (!part) {
                check(CURLE_OUT_OF_MEMORY);
                return;
            }
            check(curl_mime_name(part, field.name.c_str()));
            // Copied by libcurl with an explicit length, so zero bytes inside a picture survive.
            check(curl_mime_data(part, field.value.data(), field.value.size()));
            if (field.isPng)
                check(curl_mime_filename(part, (field.name + ".png").c_str()));
        }
        set(CURLOPT_MIMEPOST, parts.get());
    }

    static size_t readNothing(char*, size_t, size_t, void*) { return CURL_READFUNC_ABORT; }

    static size_t receive(char* data, size_t, size_t count, std::string* target) {
        // Returning less than `count` makes libcurl abort, so an answer over 32 MiB (33,554,432
        // bytes) ends as status 0 rather than cut short.
        target->append(data, count);
        return target->size() > LARGEST_ANSWER ? 0 : count;
    }

    HttpResponse response() {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse answer{int(status), std::move(body)};
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            std::ranges::transform(name, name.begin(), [](uint8_t c) { return char(std::tolower(c)); });
            // A name sent twice keeps its last value.
            answer.headers[name] = trimmed(header->value);
        }
        return answer;
    }

    std::weak_ptr<std::optional<HttpResponse>> destination;
    CURLM* multi;
    // Declared before `easy`, as are `parts` and `postBody`: members are destroyed in reverse, so
    // the handle goes before the data it points to.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<curl_mime, curl_mime_free> parts;
    /// Read by libcurl in place, so it lasts as long as the transfer.
    std::string postBody;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::string body, problem;
    bool added = false;
};

class CurlTransport : public HttpTransport {
public:
    PendingResponse post(HttpRequest request) override {
        auto slot = std::make_shared<std::optional<HttpResponse>>();
        // Built in place in a list, which does not move its elements, because libcurl holds the
        // address of the transfer's `body`.
        transfers.emplace_back(multi.get(), request, slot);
        // Sent straight away, so that a request made as its scene ends still leaves.
        poll();
        return slot;
    }

    void poll() override {
        if (transfers.empty())
            return;
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count))
            for (Transfer& transfer : transfers)
                if (transfer.is(message->easy_handle))
                    transfer.finish(message->data.result);
        // This waits until the loop is done, since removing a handle invalidates the message read
        // from libcurl.
        transfers.remove_if([](const Transfer& transfer) { return transfer.isOver(); });
    }

    void waitForAnswers() override {
        // Each round sleeps until a socket is ready or 100 ms have passed; the loop ends once
        // `poll` has emptied the list.
        for (poll(); !transfers.empty(); poll())
            curl_multi_poll(multi.get(), nullptr, 0, 100, nullptr);
    }

private:
    // Declared before `transfers` so that it outlives them, as they remove themselves from it when
    // destroyed.
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    std::list<Transfer> transfers;
};

} // namespace

bool fitsAHeader(std::string_view text) {
    // The cast keeps bytes of 0x80 and up, as in UTF-8 text, from turning negative and counting as
    // control characters. A tab is refused too.
    return std::ranges::none_of(text, [](const char c) { return uint8_t(c) < 0x20 || uint8_t(c) == 0x7F; });
}

std::unique_ptr<HttpTransport> makeCurlTransport() {
    // A static local, so libcurl's global set-up runs once however many transports are made.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransport>();
}

std::optional<UrlParts> parseUrl(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed{curl_url()};
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    const auto piece = [&](CURLUPart which) {
        char* text = nullptr;
        // A part that the address lacks leaves `text` null and comes back as an empty string.
        curl_url_get(parsed.get(), which, &text, 0);
        const Owned<char, curl_free> owned{text};
        return std::string{text ? text : ""};
    };
    return UrlParts{piece(CURLUPART_SCHEME), piece(CURLUPART_HOST)};
}

} // namespace qorva
