/*
 * Runs the transport from `makeCurlTransport` against a real `httplib` server on the loopback
 * address, so that encoding, headers, timeouts and refusals are checked on the wire. A test first
 * registers its handlers, then calls `listen`, which starts the server's thread and gives the
 * address, and then sends requests through `exchange`. A second fixture collects the log lines as
 * well, for requests that must be refused before they leave.
 */
#include "engine/log.h"
#include "engine/net/http.h"
#include "support/fakes.h"
#include "support/self_signed.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

namespace qorva {
namespace {

struct HttpTest : testing::Test {
    // Runs after `TearDown`, so the transport is gone by now. `stop` makes `listen_after_bind`
    // return, without which `join` would wait forever. A test that fails before `listen` has no
    // thread to join.
    ~HttpTest() override {
        server->stop();
        if (thread.joinable())
            thread.join();
    }
    // Binds before the thread starts, so the port is known here and parallel runs don't compete
    // for a fixed one. The wait matters because `stop` has an effect only on a server that is
    // already running.
    std::string listen(const std::string& scheme = "http") {
        const int port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread{[this] { server->listen_after_bind(); }};
        while (!server->is_running())
            std::this_thread::yield();
        return fmt::format("{}://127.0.0.1:{}/", scheme, port);
    }
    // Turns the asynchronous `post` into a plain call: after `waitForAnswers` the pending response
    // must hold a value, and `value()` throws if it doesn't.
    HttpResponse exchange(HttpRequest request) {
        const PendingResponse pending = transport->post(std::move(request));
        transport->waitForAnswers();
        return pending->value();
    }
    void TearDown() override { transport.reset(); }

    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::thread thread;
    std::unique_ptr<HttpTransport> transport = makeCurlTransport();
};

TEST_F(HttpTest, PostsBothKindsOfFormAndReadsTheAnswersHeaders) {
    server->Post("/", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("Auth-Token", request.get_header_value("Authorization"));
        response.body = request.is_multipart_form_data() ? request.get_file_value("picture").content : request.body;
    });
    const std::string url = listen();

    // The two bytes of ż become %C5%BC, a space becomes %20 and not a plus, and a real plus
    // becomes %2B. The empty field keeps its name, and the fields keep their order.
    const HttpResponse encoded = exchange({url, {{"b", "x&y=ż +"}, {"a", ""}}, {{"Authorization", "Bearer t"}}, 5});
    EXPECT_EQ(encoded.result(), HttpResponse::Result::Success);
    EXPECT_EQ(encoded.body, "b=x%26y%3D%C5%BC%20%2B&a=");
    EXPECT_EQ(encoded.headers.at("auth-token"), "Bearer t");

    // The length is given because the first byte is a NUL, at which a plain C string would end.
    const std::string binary{"\0\r\n\xFF", 4};
    EXPECT_EQ(exchange({url, {{"picture", binary, true}, {"version", "1"}}, {}, 5}).body, binary);
}

TEST_F(HttpTest, TellsErrorsApartFollowsNoRedirectAndTimesOutWithoutBlocking) {
    // Holds the slow handler until the client has given up, so only the timeout can end that
    // request. If an exception leaves the test early, destroying the promise releases the handler
    // too, and the fixture's destructor can still join.
    std::promise<void> testOver;
    server->Post("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/missing"); });
    server->Post("/slow", [over = testOver.get_future().share()](const auto&, auto&) { over.wait(); });
    const std::string url = listen();

    EXPECT_EQ(exchange({url + "missing", {}, {}, 5}).result(), HttpResponse::Result::ProtocolError);
    // Following the redirect would have ended at /missing with a 404, so a 302 shows that the
    // answer came back as it was.
    EXPECT_EQ(exchange({url + "moved", {}, {}, 5}).status, 302);

    const PendingResponse slow = transport->post({url + "slow", {}, {}, 1});
    transport->poll();
    EXPECT_FALSE(slow->has_value());
    transport->waitForAnswers();
    EXPECT_EQ(slow->value().result(), HttpResponse::Result::ConnectionError);
    testOver.set_value();
}

TEST_F(HttpTest, TrimsTheAnswersHeaderValuesSoThatAnEmptyOneStaysEmpty) {
    server->Post("/", [](const auto&, httplib::Response& response) {
        // Set directly, as a careless server writes them; `set_header` would refuse some.
        response.headers.emplace("Auth-Token", "");
        response.headers.emplace("X-Padded", " \t a b \t");
        response.headers.emplace("X-Blank", " \t ");
    });
    const HttpResponse answer = exchange({listen(), {}, {}, 5});
    EXPECT_EQ(answer.headers.at("auth-token"), "");
    EXPECT_EQ(answer.headers.at("x-padded"), "a b");
    EXPECT_EQ(answer.headers.at("x-blank"), "");
}

struct HttpRefusalTest : HttpTest {
    HttpRefusalTest() {
        setLogSink([this](LogKind, std::string_view text) { log.emplace_back(text); });
    }
    // Clears the sink while `log` still exists, as the sink's lambda writes to it through `this`.
    ~HttpRefusalTest() override { setLogSink({}); }
    std::vector<std::string> log;
};

TEST_F(HttpRefusalTest, SendsABodyOfAnySizeWholeAndNothingElse) {
    // Read in pieces, as the library limits a form that it reads whole to 8 kB.
    server->Post("/", [](const auto&, httplib::Response& response, const httplib::ContentReader& reader) {
        // The comma expression appends the piece and then yields true, which tells the reader to
        // go on.
        reader([&response](const char* data, size_t size) { return response.body.append(data, size), true; });
    });
    const std::string url = listen();
    // libcurl refuses to copy more than 8,000,000 bytes, and would then send standard input instead.
    const std::string large(9'000'000, 'a');
    const HttpResponse answer = exchange({url, {{"guid", large}, {"version", "1"}}, {}, 20});
    EXPECT_EQ(answer.status, 200);
    // The 15 are the 5 bytes of "guid=" and the 10 of "&version=1".
    EXPECT_EQ(answer.body.size(), large.size() + 15);
    // Compared within `EXPECT_TRUE`, so a failure doesn't print nine million letters.
    EXPECT_TRUE(answer.body == "guid=" + large + "&version=1");
    EXPECT_EQ(exchange({url, {}, {}, 5}).body, "");
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(HttpRefusalTest, ARequestThatCannotBeMadeWholeIsNeverSentAndFailsWithALoggedLine) {
    int received = 0;
    server->Post(".*", [&received](const auto&, auto&) { ++received; });
    const std::string url = listen();
    const HttpRequest cases[] = {
        {url, {}, {{"Authorization", "Bearer a\rb"}}, 5},
        {url, {}, {{"Authorization", "Bearer a\nX-Injected: 1"}}, 5},
        {url, {}, {{"Authorization", std::string{"Bearer a\0b", 10}}}, 5},
        {url, {}, {{"Authorization", "Bearer \x01"}}, 5},
        // libcurl refuses an address this long.
        {url + std::string(9'000'000, 'p'), {}, {}, 5},
    };
    for (const HttpRequest& request : cases) {
        EXPECT_EQ(exchange(request).result(), HttpResponse::Result::ConnectionError);
        // Must be an `ASSERT`, since `front()` on an empty vector is undefined. The exchange below
        // empties the log, so the count starts from zero for the next request.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_THAT(std::exchange(log, {}).front(), testing::StartsWith("The request to http://127.0.0.1:"));
    }
    EXPECT_EQ(received, 0);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const SelfSigned made;
    server = std::make_unique<httplib::SSLServer>(made.certificate.get(), made.key.get());
    // A server without a usable certificate would also end in a connection error, and the test
    // would then pass for the wrong reason.
    ASSERT_TRUE(server->is_valid());

    EXPECT_EQ(exchange({listen("https"), {}, {}, 5}).result(), HttpResponse::Result::ConnectionError);
}

} // namespace
} // namespace qorva
