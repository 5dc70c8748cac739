#include "server/http_server.h"
#include "server/over_http.h"
#include "server/raw_connection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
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

void inWallMilliseconds(benchmark::internal::Benchmark* bench) { bench->UseRealTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(BM_Server, details, "/user/v1/details")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, list, "/game/v1/getTournamentList")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, standings, "/game/v1/getTournamentLobbyDetails")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, globalBoards, "/game/v1/getGlobalLeaderboardData")->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_Server, join, "/game/v1/joinTournament")->Apply(inWallMilliseconds);
BENCHMARK(BM_ServerSaveScore)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerOpens, onePlayer, false)->Apply(inWallMilliseconds);
BENCHMARK_CAPTURE(BM_ServerOpens, tenThousandPlayers, true)->Apply(inWallMilliseconds);
BENCHMARK(BM_ServerBesideSlowSenders)->Iterations(1)->Apply(inWallMilliseconds);

} // namespace
} // namespace qorva::server
