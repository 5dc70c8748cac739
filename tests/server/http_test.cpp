/*
 * Starts the HTTP server inside the test process and talks to it over local sockets. Where
 * ordinary requests will do, a player posts them through the game's own transport; where the bytes
 * or their timing matter, a raw connection or a slow sender writes them by hand. Checks look at
 * the status line, at how long a connection lived, at the rows left in the database and at the
 * lines written to stderr. Tests of a limit start a second server with that limit made small, so
 * that it is reached within a second or so.
 */
#include "server/http_server.h"
#include "server/over_http.h"
#include "server/raw_connection.h"
#include "server/server_test.h"
#include "server/text.h"
#include "support/self_signed.h"

#include <httplib.h>

#include <fstream>
#include <future>
#include <thread>

namespace qorva::server {
namespace {

// The base classes are built before the members, so `options` is ready when `http` starts, and
// `http` is listening before `player` asks it for its URL. On the way out the player goes first,
// while the server still runs.
struct ServerOverHttp : testing::Test, TestServer {
    HttpServer http{options, {}};
    HttpPlayer player{http.url()};
};

TEST_F(ServerOverHttp, FormsOfEveryShapeArrive) {
    // No account exists yet, so the token is empty and the request is turned away with 401.
    EXPECT_EQ(player.ask("/user/v1/details").errorCode, 401);
    // The name holds the characters that have a meaning in a form's encoding, and one beyond
    // ASCII. Were one of them left unescaped, the name read back would be cut or changed.
    player.createAccount("Zoë & 100%+=");
    EXPECT_EQ(player.ask<UserDataRequest>("/user/v1/details").userData.username, "Zoë & 100%+=");

    // 20'000 entries of 9 bytes make 180'000 bytes in one field. The experience expected below
    // equals the number of entries, so a log cut short on its way would show in it.
    std::string longLog;
    for (int i = 0; i < 20'000; ++i)
        longLog += "b|12.3|0,";
    // The score saved next belongs to this tournament, so it has to be joined first.
    player.ask("/game/v1/joinTournament", {{"tournId", 1}});
    player.ask(SAVE_SCORE,
               with(battleFigures(1, longLog), {{"tournId", 1}, {"scoreId", 1}, {"step", 2}, {"deductFee", 1}}));
    EXPECT_EQ(player.ask<AllTowerAndRelicData>("/relics/v1/getTowerData").towerExperience.at(0), 20'000);

    // Line breaks, a byte above 127 and 50'000 zero bytes would each suffer if the picture were
    // handled as text. It is 8 + 50'000 + 3 = 50'011 bytes long, so two of them must add up to
    // 100'022 in the database.
    const std::string picture = "\x89PNG\r\n\x1a\n" + std::string(50'000, '\0') + "end";
    player.await(
        player.send("/game/v1/saveScreenShots", {{"imageData0", picture, true}, {"imageData1", picture, true}}));
    EXPECT_EQ(db.number("SELECT sum(length(png)) FROM screenshots"), 2 * std::ssize(picture));

    const TestForm line{{"messageId", 7}, {"message", "hello"}, {"data", ""}};
    EXPECT_TRUE(player.ask("/admin/logMessage", line).succeeded());
    // The padding alone is as long as the largest body, so its name and the other fields take the
    // form over the limit.
    EXPECT_EQ(
        player.post("/admin/logMessage", with(line, {{"padding", std::string(HttpServer::LARGEST_BODY, 'x')}})).status,
        413);
    // Only the first message was logged: the one answered with 413 left no row.
    EXPECT_EQ(db.number("SELECT count(*) FROM client_log"), 1);
    EXPECT_EQ(player.post("/admin/giveGold").status, 404);
}

// `count` is in pieces, not in bytes or code points: 16 times "e" with a combining accent is 16
// characters to the eye, but 32 code points and 48 bytes.
std::string times(int count, const std::string& piece) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += piece;
    return repeated;
}

TEST_F(ServerOverHttp, ANameIsCountedAsItIsSeenAndARefusalSaysWhy) {
    player.createAccount("Ann");
    const std::string length = "A name must be 1 to 16 characters long.";
    // The family is three people held together by two joiners, so five code points show as one
    // character. The flag is a pair of regional letters that show as one as well. Sixteen families
    // are thus 80 code points and still fit.
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467", flag = "\U0001F1E9\U0001F1EA";
    // An empty second string means that the name is accepted. The cases with 16 and 17 pieces
    // stand on either side of the limit. The Korean one has 8 * 2 + 1 = 17 syllables, and the "a"
    // with 400 accents is a single character, which the length alone would let through.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Zoë勇者 🎮👍", ""},
        {times(16, "e\u0301"), ""},
        {times(17, "e\u0301"), length},
        {times(16, family), ""},
        {times(17, family), length},
        {times(16, flag), ""},
        {times(8, "한국") + "어", length},
        {"a" + times(400, "\u0301"), "A name cannot carry that many accents and marks."},
        {"An\tn", "A name cannot hold control characters, such as line breaks or tabs."},
        {"Ann\u0085", "A name cannot hold control characters, such as line breaks or tabs."},
        {"Ann\u202Enib", "A name cannot hold marks that turn text round, since they make it read as another."},
        {"\u2066Ann\u2069", "A name cannot hold marks that turn text round, since they make it read as another."},
        {"\u3164", "A name needs at least one letter that can be seen."},
        {"\u2800\u3000\u2800", "A name needs at least one letter that can be seen."},
        {"Bob\u200B", "A name cannot hold <, > or invisible characters."},
        {"\u0645\u0631\u064A\u0645\u061C", "A name cannot hold <, > or invisible characters."},
    };
    for (const auto& [name, refusal] : cases) {
        SCOPED_TRACE(name);
        const auto reply = player.ask<ChangeUsernameResponse>("/user/v1/changeUsername", {{"username", name}});
        EXPECT_EQ(reply.errorMessage, refusal);
        // An accepted name must come back as it was sent, byte for byte, with no accent composed
        // and no joiner dropped.
        if (refusal.empty()) {
            EXPECT_EQ(player.ask<UserDataRequest>("/user/v1/details").userData.username, name);
        }
    }
    // Blanks of other kinds at either end go as plain ones do.
    const auto reply = player.ask<ChangeUsernameResponse>("/user/v1/changeUsername",
                                                          {{"username", "\u3000Zo\u00EB \u52C7\u00A0\u3164"}});
    EXPECT_EQ(reply.errorMessage, "");
    // The reply carries the name as it was kept: the wide space in front and the two blanks behind
    // are gone, while the space between the words stays.
    EXPECT_EQ(reply.username, "Zo\u00EB \u52C7");
}

TEST_F(ServerOverHttp, ARepeatedFieldKeepsItsLastValue) {
    player.createAccount("Ann");
    const Form repeated{{"messageId", "7"}, {"message", "first"}, {"message", "last"}, {"data", ""}};
    // The same fields go out twice, first as a plain encoded form, then in parts because of the
    // picture. Both ways of reading must settle a repeated name alike.
    for (const bool inParts : {false, true}) {
        Form form = repeated;
        if (inParts)
            form.push_back({"picture", "\x89PNG", true});
        ASSERT_TRUE(readReply<Reply>(player.await(player.send("/admin/logMessage", form)).body).succeeded());
        // The newest row is asked for, so that the second pass is not judged by the row of the
        // first.
        EXPECT_EQ(db.find<std::string>("SELECT message FROM client_log ORDER BY id DESC"), "last") << inParts;
    }
}

// The requests are written by hand, since the length lines themselves are what is tested and the
// player's transport writes its own.
TEST_F(ServerOverHttp, TwoLengthsAreRefused) {
    player.createAccount("Ann");
    const std::string form = "messageId=7&message=hello&data=";
    const std::string length = std::to_string(form.size());
    // `lengths` holds whole header lines with their line ends, and the format adds the blank line
    // that closes the headers. What comes back is the status line alone.
    const auto send = [&](const std::string& lengths) {
        RawConnection connection{http.url()};
        connection.send(fmt::format("POST /prod/admin/logMessage HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer "
                                    "{}\r\nContent-Type: application/x-www-form-urlencoded\r\n{}\r\n{}",
                                    player.token, lengths, form));
        EXPECT_TRUE(connection.ended(5s));
        return connection.heard.substr(0, connection.heard.find("\r\n"));
    };
    // The form is 31 bytes long. This request is the control: it differs from the refused ones in
    // nothing but its length lines.
    EXPECT_EQ(send(fmt::format("Content-Length: {}\r\n", length)), "HTTP/1.1 200 OK");
    // Two lengths are refused even if they agree. If they differ, as 31 and 9 do below, two
    // readers of the same bytes could disagree on where the body ends and the next request begins.
    EXPECT_EQ(send(fmt::format("Content-Length: {0}\r\nContent-Length: {0}\r\n", length)), "HTTP/1.1 400 Bad Request");
    EXPECT_EQ(send(fmt::format("Content-Length: {}\r\nContent-Length: 9\r\n", length)), "HTTP/1.1 400 Bad Request");
    // Whatever the case, and two in one, or one that is not a plain number.
    for (const std::string& lengths :
         {fmt::format("content-length: {0}\r\nCONTENT-LENGTH: {0}\r\n", length),
          fmt::format("Content-Length: {}, 9\r\n", length), fmt::format("Content-Length: {}abc\r\n", length),
          fmt::format("Content-Length: +{}\r\n", length)})
        EXPECT_EQ(send(lengths), "HTTP/1.1 400 Bad Request") << lengths;
    // The one row comes from the first request, so none of the refused ones was acted on.
    EXPECT_EQ(db.number("SELECT count(*) FROM client_log"), 1);
}

TEST_F(ServerOverHttp, AFormInPartsIsReadWholeOrRefused) {
    player.createAccount("Ann");
    // Builds one whole part, delimiter line and trailing line break included, for the boundary
    // "B". The closing "--B--" is left to the caller, so that a case can leave it out.
    const auto part = [](const std::string& name, const std::string& value) {
        return fmt::format("--B\r\nContent-Disposition: form-data; name=\"{}\"; filename=\"f\"\r\n\r\n{}\r\n", name,
                           value);
    };
    // Both fields are well formed, so a case built on them is refused for what it adds or lacks.
    const std::string fields = part("messageId", "7") + part("data", "");
    std::string tooMany;
    for (int i = 0; i < 65; ++i)
        tooMany += part(fmt::format("f{}", i), "x");
    // A line that looks like a delimiter but names another boundary belongs to the value. The
    // boundary may be quoted, and the last line break may be missing. Refused are a form without
    // its closing delimiter, a part without a name, a type without a boundary, and too many
    // fields. In the last case 65 separators make 66 fields, of which the 63 empty ones count too.
    const struct {
        std::string type, body;
        const char* answer;
    } cases[] = {
        {"multipart/form-data; boundary=B", fields + part("message", "a\r\n--C\r\n") + "--B--\r\n", "HTTP/1.1 200"},
        {"multipart/form-data; boundary=\"B\"", fields + part("message", "quoted") + "--B--", "HTTP/1.1 200"},
        {"multipart/form-data; boundary=B", fields + part("message", "unended"), "HTTP/1.1 400"},
        {"multipart/form-data; boundary=B", fields + "--B\r\nContent-Type: text/plain\r\n\r\nx\r\n--B--",
         "HTTP/1.1 400"},
        {"multipart/form-data; boundary=B", fields + "--B\r\n\r\nx\r\n--B--", "HTTP/1.1 400"},
        {"multipart/form-data", fields + "--B--", "HTTP/1.1 400"},
        {"multipart/form-data; boundary=B", tooMany + "--B--", "HTTP/1.1 400"},
        {"application/x-www-form-urlencoded", "messageId=7&data=&message=" + std::string(63, '&'), "HTTP/1.1 400"},
    };
    for (const auto& [type, body, answer] : cases) {
        RawConnection connection{http.url()};
        connection.send(fmt::format("POST /prod/admin/logMessage HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer "
                                    "{}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                                    player.token, type, body.size(), body));
        EXPECT_TRUE(connection.ended(5s));
        EXPECT_THAT(connection.heard, testing::StartsWith(answer)) << body;
    }
    // The accepted messages are stored byte for byte, and the refused forms left no row, not even
    // for the fields read before the fault.
    EXPECT_THAT(db.rows<std::string>("SELECT message FROM client_log ORDER BY id"),
                testing::ElementsAre(std::tuple{"a\r\n--C\r\n"}, std::tuple{"quoted"}));
}

// Often enough that no wait for the next byte runs out.
constexpr auto TRICKLE = 1s;

TEST_F(ServerOverHttp, SlowSendersHoldUpNoOneElse) {
    // More than one for each core, which was as many connections as were served at once.
    const size_t slowOnes = std::thread::hardware_concurrency() + 16;
    std::vector<std::unique_ptr<SlowSender>> slow;
    for (size_t i = 0; i < slowOnes; ++i)
        slow.push_back(std::make_unique<SlowSender>(http.url()));

    // Sent once the slow connections are open, so it gets through only if none of them keeps the
    // server waiting.
    const PendingResponse normal = player.sendFields("/user/v1/details", {});
    // Set one interval back, so that the first pass through the loop sends a byte at once.
    // `giveUp` is counted from here as well, which leaves about four seconds, not five.
    auto lastByte = std::chrono::steady_clock::now() - TRICKLE;
    for (const auto giveUp = lastByte + 5s; !normal->has_value() && std::chrono::steady_clock::now() < giveUp;) {
        if (std::chrono::steady_clock::now() - lastByte >= TRICKLE) {
            lastByte = std::chrono::steady_clock::now();
            for (const auto& sender : slow)
                EXPECT_TRUE(sender->trickle());
        }
        // The transport moves on only when polled, so without this the answer would not be noticed
        // however soon it came.
        player.transport->poll();
        std::this_thread::sleep_for(10ms);
    }
    // The next line reads the answer, which must not be done while there is none.
    ASSERT_TRUE(normal->has_value());
    EXPECT_EQ((*normal)->status, 401);
}

TEST_F(ServerOverHttp, ARequestMustArriveWithinItsTime) {
    // Only the arrival time is set; the other limits keep their defaults.
    const HttpServer bounded{options, {}, {.arrival = 1s}};
    SlowSender trickling{bounded.url()};
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() - start < 5s) {
        // A failed trickle is the sign that the server has closed the connection.
        ended = !trickling.trickle();
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(ended);
    // A byte every 100 ms means that the connection was not idle, and the lower bound shows that
    // it was given its full second.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);

    // The same short limit must not touch a request that arrives at once.
    RawConnection prompt{bounded.url()};
    prompt.send("POST /prod/user/v1/details HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(prompt.ended(5s));
    EXPECT_THAT(prompt.heard, testing::StartsWith("HTTP/1.1 401"));
}

TEST_F(ServerOverHttp, AHeaderHasNoRoomToFillTheMemory) {
    // As much as the largest body, and more, in one header line, which the server would otherwise keep whole until
    // the request's time ran out.
    RawConnection huge{http.url()};
    // The padding line is left without its line break, so the headers never end and the server
    // cannot start on a request.
    huge.send("POST /prod/user/v1/details HTTP/1.1\r\nHost: localhost\r\nX-Padding: ");
    // The result is not looked at, since the server may close the connection before it has taken
    // everything.
    huge.send(std::string(HttpServer::LARGEST_BODY + (1 << 20), 'x'));
    EXPECT_TRUE(huge.ended(5s));

    // A fresh connection shows that the server outlived the flood and still answers.
    RawConnection next{http.url()};
    next.send("POST /prod/user/v1/details HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(next.ended(5s));
    EXPECT_THAT(next.heard, testing::StartsWith("HTTP/1.1 401"));
}

TEST_F(ServerOverHttp, HeadersAreBoundedApartFromTheBody) {
    // Each line is 5 bytes long, so a multiple of 5 gives an exact number of lines: 98 * 5 makes
    // 98.
    const auto linesOf = [](size_t bytes) {
        std::string lines;
        while (lines.size() < bytes)
            lines += "a:b\r\n";
        return lines;
    };
    const std::string start = "POST /prod/user/v1/details HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n";
    // With `Host` and `Content-Length`, 98 lines make 100 headers, which pass, and 99 make 101,
    // which do not. The last case breaks the limit on bytes with a single line, and the first goes
    // far beyond both limits.
    const struct {
        std::string lines;
        const char* answer;
    } cases[] = {
        {linesOf(6 << 20), "HTTP/1.1 431"},
        // Besides the two of `start`.
        {linesOf(98 * 5), "HTTP/1.1 401"},
        {linesOf(99 * 5), "HTTP/1.1 431"},
        {"X-Padding: " + std::string(Connections::MOST_HEADER_BYTES, 'x') + "\r\n", "HTTP/1.1 431"},
    };
    for (const auto& [lines, answer] : cases) {
        RawConnection connection{http.url()};
        const auto sent = std::chrono::steady_clock::now();
        connection.send(start);
        // In pieces, as the server may refuse before the last of them.
        for (size_t at = 0; at < lines.size() && connection.send(std::string_view{lines}.substr(at, 64 << 10));)
            at += 64 << 10;
        // The blank line ends the headers. The case that passes needs it, while a refused one may
        // have been closed already, so the result is not looked at.
        connection.send("\r\n");
        EXPECT_TRUE(connection.ended(5s)) << lines.size();
        EXPECT_THAT(connection.heard, testing::StartsWith(answer)) << lines.size();
        // A refusal has to come soon, not after a wait for the rest of the request or for its time
        // to run out.
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 3s) << lines.size();
    }
}

TEST_F(ServerOverHttp, ASilentConnectionIsClosed) {
    const auto [certificate, key] = SelfSigned{}.writeTo(folder.path);
    const ConnectionLimits limits{.silence = 500ms};
    const HttpServer plain{options, {}, limits}, secure{options, {"127.0.0.1", 0, certificate, key}, limits};
    // Silence is tried before the first byte and in the middle of something, with and without TLS.
    // The three bytes in the last pair are fewer than the five of a TLS record's header, so the
    // handshake cannot go on.
    for (const auto& [url, said] : {std::pair{plain.url(), ""},
                                    {plain.url(), "POST /prod/user/v1/details HTTP/1.1\r\n"},
                                    {secure.url(), ""},
                                    {secure.url(), "\x16\x03\x01"}}) {
        RawConnection silent{url};
        silent.send(said);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(silent.ended(3s)) << url << said;
        // 400 ms rather than 500, because the clock here starts after the connection was made and
        // the bytes were sent, when some of the silence has already passed.
        EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms) << url << said;
    }
    // One that keeps sending is left to the request's time.
    SlowSender trickling{plain.url()};
    // A byte every 200 ms stays within the 500 ms of silence allowed, and 1500 ms is three times
    // that limit, so a server that timed the whole connection would have closed it by then.
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 1500ms;) {
        ASSERT_TRUE(trickling.trickle());
        std::this_thread::sleep_for(200ms);
    }
}

TEST_F(ServerOverHttp, OneAddressHoldsNoMoreThanItsShare) {
    const HttpServer shared{options, {}, {.perAddress = 3}};
    EXPECT_EQ(shared.mostFromOneAddress(), 3);
    // `from` is the local address that the connection is made from. Addresses beginning with 127
    // stay on this machine, so two of them can stand for two clients.
    const auto answered = [&](const char* from) {
        RawConnection asking{shared.url(), from};
        asking.send("POST /prod/user/v1/details HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n");
        return asking.ended(2s) && asking.heard.starts_with("HTTP/1.1 401");
    };
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawConnection>(shared.url()));
        // Each is counted before the next is made.
        EXPECT_FALSE(held.back()->ended(100ms));
    }
    // The fourth connection is closed without a word: `heard` stays empty, with no status line.
    RawConnection beyond{shared.url()};
    EXPECT_TRUE(beyond.ended(2s));
    EXPECT_EQ(beyond.heard, "");
    EXPECT_FALSE(answered("127.0.0.1"));
    // The share is counted for each address, so a full one does not shut out another.
    EXPECT_TRUE(answered("127.0.0.2"));

    // Destroying a connection closes it. The pause gives the server time to notice and to free the
    // place.
    held.pop_back();
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(answered("127.0.0.1"));
}

TEST_F(ServerOverHttp, OneAddressSendsNoMoreThanItsShareOfBodiesAtOnce) {
    // Room for one body of the largest size and 1 MiB more, which is all that is left once
    // `arriving` has claimed its part.
    const HttpServer shared{options, {}, {.bodyBytesPerAddress = HttpServer::LARGEST_BODY + (1 << 20)}};
    const std::string start = "POST /prod/user/v1/details HTTP/1.1\r\nHost: localhost\r\n";
    const auto lengthOf = [](size_t bytes) { return fmt::format("Content-Length: {}\r\n\r\n", bytes); };
    RawConnection arriving{shared.url()};
    // Announces the largest body but sends two bytes of it. The announced length is what counts,
    // so the claim stands while the connection waits for the rest.
    arriving.send(start + lengthOf(HttpServer::LARGEST_BODY) + "a=");
    EXPECT_FALSE(arriving.ended(300ms));

    const auto answer = [&](const char* from, const std::string& request) {
        RawConnection asking{shared.url(), from};
        asking.send(request);
        EXPECT_TRUE(asking.ended(5s)) << from << request.substr(0, 100);
        return asking.heard.substr(0, asking.heard.find("\r\n"));
    };
    const auto sending = [&](size_t bytes) { return start + lengthOf(bytes) + std::string(bytes, 'x'); };
    // What comes in chunks is counted as the largest body.
    const std::string chunked = start + "Transfer-Encoding: chunked\r\n\r\n3\r\na=b\r\n0\r\n\r\n";
    // 3 << 19 is 1.5 MiB, more than the 1 MiB left, while 1 << 19 is 0.5 MiB and fits. The chunked
    // form holds 3 bytes but counts as a largest body, so it is refused too. The 401 answers show
    // requests that were read whole and failed only for want of a token.
    EXPECT_EQ(answer("127.0.0.1", sending(3 << 19)), "HTTP/1.1 429 Too Many Requests");
    EXPECT_EQ(answer("127.0.0.1", chunked), "HTTP/1.1 429 Too Many Requests");
    EXPECT_EQ(answer("127.0.0.1", sending(1 << 19)), "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(answer("127.0.0.2", sending(3 << 19)), "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(answer("127.0.0.2", chunked), "HTTP/1.1 401 Unauthorized");

    // Once the unfinished request is gone its claim must be given back, so the 1.5 MiB refused
    // before now get through.
    arriving.reset();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(answer("127.0.0.1", sending(3 << 19)), "HTTP/1.1 401 Unauthorized");
}

TEST_F(ServerOverHttp, WhatGoesWrongOnAConnectionEndsItAlone) {
    // This server is given a function that answers in place of the game. The function sees the
    // path without the "/prod" that the request line carries.
    const HttpServer fragile{[](const Request& request) -> Response {
                                 if (request.path == "/out/of/memory")
                                     throw std::bad_alloc{};
                                 // An int is not a `std::exception`, so a handler that caught only
                                 // those would let it through. The log then has no message to
                                 // quote and says "an exception".
                                 if (request.path == "/odd")
                                     throw 7;
                                 return {200, "{}"};
                             },
                             {}};
    const auto ask = [&](const std::string& path) {
        RawConnection asking{fragile.url()};
        asking.send(fmt::format("POST /prod{} HTTP/1.1\r\nHost: localhost\r\nContent-Length: 0\r\n\r\n", path));
        EXPECT_TRUE(asking.ended(5s)) << path;
        return asking.heard;
    };
    testing::internal::CaptureStderr();
    // An empty answer means that the connection was closed without a status line.
    EXPECT_EQ(ask("/out/of/memory"), "");
    EXPECT_EQ(ask("/odd"), "");
    EXPECT_THAT(ask("/fine"), testing::StartsWith("HTTP/1.1 200"));
    const std::string log = testing::internal::GetCapturedStderr();
    // The log ends in a line break, so splitting it leaves an empty last element. Matching the
    // whole list also shows that the request that went well logged nothing.
    EXPECT_THAT(split(log, '\n'), testing::ElementsAre(HasSubstr("127.0.0.1 ended: std::bad_alloc"),
                                                       HasSubstr("127.0.0.1 ended: an exception"), ""));
}

TEST_F(ServerOverHttp, AConnectionThatBreaksOffLeavesOneLineInTheLog) {
    const auto [certificate, key] = SelfSigned{}.writeTo(folder.path);
    const ConnectionLimits limits{.silence = 300ms};
    // 64 MiB is more than the socket buffers are expected to take, so writing it stalls if the
    // peer does not read. The handler refers to this string, which is declared before the servers
    // and so outlives them.
    const std::string large(64 << 20, 'x');
    const auto answer = [&](const Request&) { return Response{200, large}; };
    const HttpServer plain{answer, {}, limits}, secure{answer, {"127.0.0.1", 0, certificate, key}, limits};
    const std::string request = "POST /prod/large HTTP/1.1\r\nHost: localhost\r\nContent-Length: 4\r\n\r\n";
    // `reset` makes the peer break the connection off, where otherwise it stays until the server
    // gives up. `line` is what the log must say, or null if it must say nothing. The request
    // announces 4 bytes, so "ab" leaves it unfinished and "abcd" completes it.
    const struct {
        const HttpServer& server;
        std::string said;
        bool reset;
        const char* line;
    } cases[] = {
        // Those that say nothing, or only run out of time, are the bounds at work.
        {plain, "", false, nullptr},
        {plain, "", true, nullptr},
        {plain, "POST /prod/large HTTP/1.1\r\n", false, nullptr},
        {secure, "", false, nullptr},
        {secure, "", true, nullptr},
        {plain, request.substr(0, 20), true, "its request broke off: Connection reset by peer"},
        {plain, request + "ab", true, "its request broke off: Connection reset by peer"},
        {secure, "\x16\x03\x01\x00", true, "its TLS handshake failed"},
        {secure, request, false, "its TLS handshake failed: http request"},
        {plain, request + "abcd", false, "its answer could not be written: it took too long"},
    };
    std::vector<testing::Matcher<std::string_view>> lines;
    testing::internal::CaptureStderr();
    for (const auto& [server, said, reset, line] : cases) {
        RawConnection peer{server.url()};
        peer.send(said);
        // Reads nothing of what the server says, until it gives up.
        std::this_thread::sleep_for(reset ? 200ms : 700ms);
        if (reset)
            peer.reset();
        // Lets the server write its line before the next case begins, which keeps the log in the
        // order of the cases.
        std::this_thread::sleep_for(200ms);
        if (line)
            lines.push_back(HasSubstr(fmt::format("127.0.0.1 ended: {}", line)));
    }
    lines.push_back("");
    // The lists must match in full, so a second line for one connection, or a line for a quiet
    // case, fails the test.
    EXPECT_THAT(split(testing::internal::GetCapturedStderr(), '\n'), testing::ElementsAreArray(lines));
}

TEST_F(ServerOverHttp, AFormIsReadBesideTheGameWhileItAnswersAnother) {
    // `entered` tells the test that the handler is running, and `release` lets it go on. Both are
    // declared before the server, so they outlive it.
    std::promise<void> entered, release;
    // The future is shared because that kind can be copied, and so the handler that holds it can
    // be too.
    const HttpServer busy{[&, released = release.get_future().share()](const Request&) {
                              // A promise can be set only once. A second request that reached the
                              // handler would throw here, so this also depends on the refused form
                              // being stopped before it.
                              entered.set_value();
                              released.wait();
                              return Response{200, "{}"};
                          },
                          {}};
    const std::string start = "POST /prod/admin/logMessage HTTP/1.1\r\nHost: localhost\r\n";
    RawConnection answered{busy.url()};
    answered.send(start + "Content-Length: 0\r\n\r\n");
    // Without this wait the form below might be read before the game is busy, and the test would
    // prove nothing.
    ASSERT_EQ(entered.get_future().wait_for(5s), std::future_status::ready);

    // The game is held, and a form that cannot be read is still refused.
    const std::string unended = "--B\r\nContent-Disposition: form-data; name=\"message\"\r\n\r\nhello";
    RawConnection refused{busy.url()};
    refused.send(fmt::format("{}Content-Type: multipart/form-data; boundary=B\r\nContent-Length: {}\r\n\r\n{}", start,
                             unended.size(), unended));
    // The handler is still blocked at this point, so the refusal cannot have waited for it.
    EXPECT_TRUE(refused.ended(2s));
    EXPECT_THAT(refused.heard, testing::StartsWith("HTTP/1.1 400"));

    // Has to come before the wait for the first answer, which cannot be given until then.
    release.set_value();
    EXPECT_TRUE(answered.ended(5s));
    EXPECT_THAT(answered.heard, testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(ServerOverHttp, OverTlsTooTheHandshakeCountsAsPartOfTheRequest) {
    const auto [certificate, key] = SelfSigned{}.writeTo(folder.path);
    const HttpServer secure{options, {"127.0.0.1", 0, certificate, key}, {.arrival = 1s}};
    RawConnection trickling{secure.url()};
    // The start of a handshake record of 16 KB, whose body then comes a byte at a time.
    trickling.send(std::string_view{"\x16\x03\x01\x40\x00", 5});
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() - start < 5s) {
        trickling.send("x");
        // Waiting 100 ms for the end also paces the loop: a record of that size would take far
        // longer than the 5 seconds allowed.
        ended = trickling.ended(100ms);
    }
    EXPECT_TRUE(ended);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);

    // A request of some size still arrives whole.
    httplib::SSLClient client{"127.0.0.1", std::stoi(secure.url().substr(secure.url().rfind(':') + 1))};
    // The certificate is self-signed, so no authority known to the client vouches for it and the
    // check would fail.
    client.enable_server_certificate_verification(false);
    const httplib::Result account = client.Post(
        "/prod/user/v1/createAccount", httplib::Params{{"username", "Ann"}, {"deviceId", "phone"}, {"guid", "Ann"}});
    ASSERT_TRUE(account);
    ASSERT_EQ(account->status, 200);
    // 300'011 bytes do not fit into one TLS record, which holds at most 16'384, so the server has
    // to put the body together from many.
    const std::string picture = "\x89PNG\r\n\x1a\n" + std::string(300'000, '\0') + "end";
    const httplib::Result saved = client.Post(
        "/prod/game/v1/saveScreenShots", {{"Authorization", "Bearer " + account->get_header_value("auth-token")}},
        httplib::MultipartFormDataItems{{"imageData0", picture, "shot.png", "image/png"}});
    ASSERT_TRUE(saved);
    EXPECT_TRUE(readReply<Reply>(saved->body).succeeded()) << saved->body;
    EXPECT_EQ(db.number("SELECT sum(length(png)) FROM screenshots"), std::ssize(picture));
}

TEST_F(ServerOverHttp, RacingRequestsSpendGemsOnce) {
    player.createAccount("Ann");
    // Exactly enough for three of the first pack, so a balance read by two requests before either
    // wrote it would show as a fourth purchase.
    db.run("UPDATE players SET gems = ?", 3 * shippedContent().shop.packs.goldPrices[0]);
    std::vector<PendingResponse> race;
    // All thirty are sent before an answer is awaited, so that they overlap on the server.
    for (int i = 0; i < 30; ++i)
        race.push_back(player.sendFields("/shop/v1/purchaseGoldFromShop",
                                         {{"purchaseGoldId", 1}, {"goldAmount", 0}, {"gemCost", 0}}));
    int bought = 0;
    for (const PendingResponse& pending : race) {
        // A purchase refused for want of gems still has status 200; only the body tells the two
        // apart. The first await waits for the whole race, and the later ones find their answers
        // ready.
        EXPECT_EQ(player.await(pending).status, 200);
        bought += readReply<Reply>(player.await(pending).body).succeeded();
    }
    EXPECT_EQ(bought, 3);
}

TEST_F(ServerOverHttp, ItWillNotStartUnsafely) {
    // The server is built inside the inner lambda and dropped at once, so the error must come from
    // its constructor.
    const auto failsWith = [&](const HttpServer::Address& address, const char* reason) {
        EXPECT_THAT([&] { HttpServer(options, address); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    };
    failsWith({"0.0.0.0"}, "needs a certificate");
    // A host name that merely begins like a local address must not pass for one.
    failsWith({"127.example.org"}, "needs a certificate");
    failsWith({"127.0.0.1", 0, folder.path / "no.pem", folder.path / "no.key"}, "cannot be read");
    // The port is the one that the fixture's own server already holds.
    failsWith({"127.0.0.1", std::stoi(http.url().substr(http.url().rfind(':') + 1))}, "Cannot listen");

    const DataFolder damaged;
    // The fixture's server was built before this, so the change reaches only the one made below.
    options.dataFolder = damaged.path;
    const std::string junk(4096, 'x');
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the server looks at it.
    std::ofstream{damaged.path / GameServer::DATABASE_FILE} << junk;
    failsWith({}, "cannot be opened");
    // A file that is not a database is refused and left as it was, not replaced by a new one.
    EXPECT_EQ(readFile(damaged.path / GameServer::DATABASE_FILE), junk);
}

} // namespace
} // namespace qorva::server
