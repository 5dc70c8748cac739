#include "server/http_server.h"
#include "server/over_http.h"
#include "server/raw_connection.h"
#include "support/self_signed.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

namespace qorva::server {
namespace {

constexpr int PLAYERS = 10'000;

/// A full tournament, asked about over HTTP by the player in last place, whose rank takes longest to count.
struct CrowdedServer : TestServer {
    CrowdedServer() {
        TestPlayer last{*this, "Last"};
        tournId = last.tournament("Daily").value().id;
        last.ask("/game/v1/saveScore", last.play(tournId, 0));
        player.token = last.token;
        db.transaction([&] {
            for (int i = 2; i <= PLAYERS; ++i) {
                const int shuffled = i * 7919 % PLAYERS;
                db.run("INSERT INTO players (id, installation_hash, name, joined_at, seen_at, ask_for_review_at, gold, "
                       "gems, exp, stars) VALUES (?1, ?2, ?2, 0, 0, 0, 0, 0, ?3, ?3 % 270)",
                       i, fmt::format("Player {}", i), shuffled);
                db.run("INSERT INTO battles (id, player, tournament, reported) VALUES (?1, ?1, ?2, 1)", i, tournId);
                db.run("INSERT INTO scores (player, tournament, score, battle, waves) VALUES (?1, ?2, ?3, ?1, 0)", i,
                       tournId, 1'000'000 + shuffled);
            }
        });
    }

    HttpServer http{options, {}};
    HttpPlayer player{http.url()};
    int tournId = 0;
};

CrowdedServer& crowded() {
    static CrowdedServer server;
    return server;
}

void expectSuccess(benchmark::State& state, const char* path, const TestForm& form) {
    if (!crowded().player.ask(path, form).succeeded())
        state.SkipWithError("The server refused");
}

void BM_Server(benchmark::State& state, const char* path) {
    const TestForm form{{"tournId", crowded().tournId}, {"userExp", 0}};
    for ([[maybe_unused]] auto request : state)
        expectSuccess(state, path, form);
}

/// Each is a new battle of 50 waves and a new best score.
void BM_ServerSaveScore(benchmark::State& state) {
    static int score = 0;
    const TestForm which{{"tournId", crowded().tournId}, {"step", 2}, {"deductFee", 1}};
    std::string log;
    for (int enemy = 0; enemy < 500; ++enemy)
        log += fmt::format("e|{0}.0|{1},k|{0}.5|{1}|0,b|{0}.7|{2},", enemy, enemy / 10, enemy % 6);
    for ([[maybe_unused]] auto request : state) {
        state.PauseTiming();
        const int scoreId = crowded().player.ask<JoinTournamentResponse>("/game/v1/joinTournament", which).scoreId;
        const TestForm form = with(with(which, battleFigures(++score, log)), {{"scoreId", scoreId}});
        state.ResumeTiming();
        expectSuccess(state, "/game/v1/saveScore", form);
    }
}

/// Opening the saved state, which reads all of it to see that it is whole.
void BM_ServerOpens(benchmark::State& state, bool isCrowded) {
    TestServer lone;
    TestPlayer{lone, "Lone"};
    const GameServer::Options& options = isCrowded ? crowded().options : lone.options;
    for ([[maybe_unused]] auto opening : state)
        GameServer{options};
}

/// A client of the server on this machine; over TLS it takes the tests' certificate, which nobody vouches for.
std::unique_ptr<httplib::ClientImpl> loopbackClient(int port, bool secure) {
    if (!secure)
        return std::make_unique<httplib::ClientImpl>("127.0.0.1", port);
    auto tls = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    tls->enable_server_certificate_verification(false);
    return tls;
}

/// One request that brings the largest body there is, as the upload of a screenshot may, over HTTP or HTTPS.
void BM_ServerTakesLargestBody(benchmark::State& state, bool secure) {
    const TestServer server;
    const auto [certificate, key] = SelfSigned{}.writeTo(server.folder.path);
    const HttpServer http{server.options,
                          secure ? HttpServer::Address{"127.0.0.1", 0, certificate, key} : HttpServer::Address{}};
    const int port = std::stoi(http.url().substr(http.url().rfind(':') + 1));
    const std::unique_ptr<httplib::ClientImpl> client = loopbackClient(port, secure);
    const std::string body = "padding=" + std::string(HttpServer::LARGEST_BODY - 1024, 'x');
    for ([[maybe_unused]] auto request : state) {
        const httplib::Result answer = client->Post("/prod/user/v1/details", body, "application/x-www-form-urlencoded");
        if (!answer || answer->status != 401)
            state.SkipWithError("The server refused");
    }
}

/// A player asks one thing after another for 30 s while 40 connections each send a byte every 4 s, and open again
/// when the server closes them. Reports how long the player waited for each answer.
void BM_ServerBesideSlowSenders(benchmark::State& state) {
    using namespace std::chrono_literals;
    constexpr int SLOW = 40;
    constexpr auto TRICKLE = 4s, LENGTH = 30s;
    constexpr auto BETWEEN_ASKS = 100ms;
    const TestServer server;
    const HttpServer http{server.options, {}};
    HttpPlayer player{http.url()};
    for ([[maybe_unused]] auto run : state) {
        std::atomic<bool> over = false;
        std::jthread senders{[&] {
            std::vector<std::unique_ptr<SlowSender>> slow;
            for (int i = 0; i < SLOW; ++i)
                slow.push_back(std::make_unique<SlowSender>(http.url()));
            for (auto next = std::chrono::steady_clock::now(); !over; std::this_thread::sleep_for(10ms)) {
                if (std::chrono::steady_clock::now() < next)
                    continue;
                next += TRICKLE;
                for (auto& sender : slow)
                    if (!sender->trickle())
                        sender = std::make_unique<SlowSender>(http.url());
            }
        }};
        std::vector<double> waits;
        for (const auto end = std::chrono::steady_clock::now() + LENGTH; std::chrono::steady_clock::now() < end;) {
            const auto asked = std::chrono::steady_clock::now();
            if (player.post("/user/v1/details").status != 401)
                state.SkipWithError("A request went unanswered");
            waits.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
            std::this_thread::sleep_for(BETWEEN_ASKS);
        }
        over = true;
        std::ranges::sort(waits);
        state.counters["median_ms"] = waits[waits.size() / 2];
        state.counters["slowest_ms"] = waits.back();
        state.counters["asked"] = double(waits.size());
    }
}

using namespace std::chrono_literals;

/// Loopback addresses that a crowd connects from in turn: 127.0.1.1 and on.
const char* crowdAddress(int index) {
    static const std::vector<std::string> addresses = [] {
        std::vector<std::string> all;
        for (int i = 1; i <= 100; ++i)
            all.push_back(fmt::format("127.0.1.{}", i));
        return all;
    }();
    return addresses[size_t(index) % addresses.size()].c_str();
}

/// Enough open files for a crowd and the server that it visits, both in this process.
void allowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

double residentMegabytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// `count` connections that each send a request a byte every 2 s, or nothing at all, from `addresses` loopback
/// addresses in turn. One that the server closes (or turns away) is opened again at the next round.
class Crowd {
public:
    Crowd(const std::string& url, bool trickling, int count, int addresses) {
        senders = std::jthread{[=, this](const std::stop_token& stop) {
            std::vector<std::unique_ptr<SlowSender>> crowd(static_cast<size_t>(count));
            for (auto next = std::chrono::steady_clock::now(); !stop.stop_requested();
                 std::this_thread::sleep_until(next)) {
                next += 2s;
                for (size_t i = 0; i < crowd.size() && !stop.stop_requested(); ++i) {
                    if (crowd[i] && (trickling ? crowd[i]->trickle() : crowd[i]->open()))
                        continue;
                    try {
                        crowd[i] = std::make_unique<SlowSender>(url, crowdAddress(int(i) % addresses));
                        ++opened;
                    } catch (const std::runtime_error&) {
                        crowd[i].reset();
                    }
                }
                ready = true;
            }
        }};
        while (!ready)
            std::this_thread::sleep_for(10ms);
    }

    /// Connections opened, the first ones included.
    std::atomic<int> opened = 0;

private:
    std::atomic<bool> ready = false;
    std::jthread senders;
};

/// A player that asks for its details every 0.5 s, each request on a connection of its own with the game's 20 s limit,
/// while `during` runs. Reports the waits in `state`.
template <class During> void askEveryHalfSecond(benchmark::State& state, const std::string& url, During during) {
    const bool secure = url.starts_with("https");
    const std::string afterHost = url.substr(url.rfind(':') + 1);
    const int port = std::stoi(afterHost);
    std::vector<std::future<double>> asks;
    const auto ask = [&] {
        const auto asked = std::chrono::steady_clock::now();
        const std::unique_ptr<httplib::ClientImpl> client = loopbackClient(port, secure);
        client->set_connection_timeout(20s);
        client->set_read_timeout(20s);
        client->set_write_timeout(20s);
        const httplib::Result answer = client->Post("/prod/user/v1/details");
        const double waited =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
        return answer && answer->status == 401 ? waited : -1;
    };
    for (const auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;) {
        asks.push_back(std::async(std::launch::async, ask));
        for (const auto next = std::chrono::steady_clock::now() + 500ms; std::chrono::steady_clock::now() < next;) {
            during();
            std::this_thread::sleep_for(50ms);
        }
    }
    std::vector<double> waits;
    int unanswered = 0;
    for (auto& pending : asks) {
        const double waited = pending.get();
        unanswered += waited < 0;
        if (waited >= 0)
            waits.push_back(waited);
    }
    std::ranges::sort(waits);
    state.counters["asked"] = double(asks.size());
    state.counters["unanswered"] = unanswered;
    state.counters["over_1s"] = double(std::ranges::count_if(waits, [](double wait) { return wait > 1000; }));
    state.counters["median_ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
    state.counters["slowest_ms"] = waits.empty() ? 0 : waits.back();
}

/// A player asks every 0.5 s for 20 s beside 1,000 connections, which send a request a byte every 2 s (or nothing,
/// over TLS) from 100 loopback addresses or from one.
void BM_ServerBesideCrowd(benchmark::State& state, bool trickling) {
    allowManyFiles();
    const TestServer server;
    const auto [certificate, key] = SelfSigned{}.writeTo(server.folder.path);
    const HttpServer http{server.options,
                          trickling ? HttpServer::Address{} : HttpServer::Address{"127.0.0.1", 0, certificate, key}};
    for ([[maybe_unused]] auto run : state) {
        const Crowd crowd{http.url(), trickling, 1'000, int(state.range(0))};
        askEveryHalfSecond(state, http.url(), [] {});
        state.counters["crowd_opened"] = crowd.opened.load();
    }
}

/// 16 connections that each send 6 MB of header lines "a:b", and a player who asks every 0.5 s for 20 s beside them.
/// Reports how far the server let them come and its memory, which is this process's.
void BM_ServerBesideHeaderFloods(benchmark::State& state) {
    constexpr int FLOODS = 16;
    constexpr size_t FLOOD = 6 << 20;
    const TestServer server;
    const HttpServer http{server.options, {}};
    for ([[maybe_unused]] auto run : state) {
        const double before = residentMegabytes();
        double most = before;
        std::atomic<size_t> furthest = 0;
        std::atomic<int> refused = 0;
        std::vector<std::jthread> floods;
        for (int i = 0; i < FLOODS; ++i)
            floods.emplace_back([&, i] {
                RawConnection flood{http.url(), crowdAddress(i)};
                std::string lines;
                while (lines.size() < 64 << 10)
                    lines += "a:b\r\n";
                size_t sent = 0;
                for (bool open = flood.send("POST /prod/user/v1/details HTTP/1.1\r\n"); open && sent < FLOOD;
                     sent += lines.size())
                    open = flood.send(lines);
                flood.send("\r\n");
                flood.ended(20s);
                refused += flood.heard.starts_with("HTTP/1.1 4");
                furthest = std::max<size_t>(furthest, sent);
            });
        askEveryHalfSecond(state, http.url(), [&] { most = std::max(most, residentMegabytes()); });
        floods.clear();
        state.counters["refused"] = refused.load();
        state.counters["most_sent_kb"] = double(furthest >> 10);
        state.counters["memory_before_mb"] = before;
        state.counters["memory_most_mb"] = most;
    }
}

void inWallMilliseconds(benchmark::internal::Benchmark* bench) { bench->UseRealTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(BM_Server, details, "/user/v1/details")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, list, "/game/v1/getTournamentList")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, standings, "/game/v1/getTournamentLobbyDetails")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, globalBoards, "/game/v1/getGlobalLeaderboardData")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, join, "/game/v1/joinTournament")->Apply(inWallMilliseconds);
BENCHMARK(BM_ServerSaveScore)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerOpens, onePlayer, false)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerOpens, tenThousandPlayers, true)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerTakesLargestBody, http, false)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerTakesLargestBody, https, true)->Apply(inWallMilliseconds);
BENCHMARK(BM_ServerBesideSlowSenders)->Iterations(1)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerBesideCrowd, trickling, true)->Arg(100)->Arg(1)->Iterations(1)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerBesideCrowd, silentTls, false)->Arg(100)->Arg(1)->Iterations(1)->Apply(inWallMilliseconds);
BENCHMARK(BM_ServerBesideHeaderFloods)->Iterations(1)->Apply(inWallMilliseconds);

} // namespace
} // namespace qorva::server
