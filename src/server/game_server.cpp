/*
 * Carries each request through the route table inside one database transaction, and turns every
 * outcome into a `Response`. `answer` finds the route, takes the lock, builds the `Call` and runs
 * `follow`, which checks the login where the route asks for one and then calls the operation. An
 * exception passes through the transaction before it reaches the handlers of `answer`, so the
 * writes are already undone when the reply is made.
 */
#include "server/game_server.h"

#include "server/routes.h"
#include "server/rules/calendar.h"
#include "server/rules/logins.h"

#include <fmt/format.h>

#include <mutex>

namespace qorva::server {
namespace {

constexpr int HTTP_OK = 200, HTTP_UNAUTHORIZED = 401, HTTP_NOT_FOUND = 404, HTTP_SERVER_ERROR = 500;
// An error code for the reply's body. The HTTP status of a refusal stays 200.
constexpr int REFUSED = 400;

Routes allRoutes() {
    Routes routes;
    for (const auto add :
         {addAccountRoutes, addArcadeRoutes, addDailyRewardRoutes, addMailRoutes, addPlaygroundRoutes, addPowerUpRoutes,
          addProfileRoutes, addRelicRoutes, addShopRoutes, addSupportRoutes, addTournamentRoutes, addTowerRoutes})
        add(routes);
    return routes;
}

std::filesystem::path databaseIn(const std::filesystem::path& folder) {
    std::error_code error;
    // The result is false for a folder that already exists, so only `error` tells of a failure.
    if (std::filesystem::create_directories(folder, error); error)
        throw std::runtime_error(fmt::format("The folder {} cannot be made ({}). Let this user write there, or choose "
                                             "another folder with --data-dir.",
                                             folder.string(), error.message()));
    return folder / GameServer::DATABASE_FILE;
}

// A failure returned from here, unlike one thrown, lets the transaction commit.
Response follow(const Routes::Route& route, Call& call, const std::string& token) {
    if (route.access == Access::Players) {
        if (token.empty())
            return failure(HTTP_UNAUTHORIZED, Reply::UNAUTHORIZED, "You are not logged in.");
        const std::optional<int> player = playerOfToken(call, token);
        if (!player)
            return failure(HTTP_UNAUTHORIZED, Reply::SESSION_EXPIRED, "Your login has expired.");
        call.player = *player;
        catchUpWithClock(call);
    }
    // The operation must run before the reply is put together, since it may set `call.newToken`.
    std::string body = route.answer(call);
    return {HTTP_OK, std::move(body), call.newToken};
}

} // namespace

Response failure(int httpStatus, int errorCode, const std::string& message) {
    return {httpStatus, toJson(Reply{"Error", errorCode, message})};
}

// Members are made in the order they are declared, so faulty content throws before the data folder
// or the database is touched.
struct GameServer::State {
    explicit State(const Options& options)
        : content(loadContent(options.contentFolder)), db(databaseIn(options.dataFolder)), clock(options.clock),
          random(options.seed) {}

    const Routes routes = allRoutes();
    const Content content;
    Database db;
    decltype(Options::clock) clock;
    std::mt19937_64 random;
    // Guards `db` and `random`, which change with requests. `routes` is constant, so it is
    // searched without the lock.
    std::mutex oneAtATime;
};

GameServer::GameServer(const Options& options) : state(std::make_unique<State>(options)) {
    state->db.transaction([&] { openTutorial(state->db, state->content); });
}

// Defined here because `State` must be complete where the pointer to it is deleted.
GameServer::~GameServer() = default;

Response GameServer::answer(const Request& request) try {
    const Routes::Route* route = state->routes.find(request.path);
    if (!route)
        return failure(HTTP_NOT_FOUND, HTTP_NOT_FOUND, "There is no such operation.");

    const std::lock_guard lock{state->oneAtATime};
    // Read under the lock and cut to whole seconds, so one moment holds for the whole request:
    // 12:00:00.9 counts as 12:00:00.
    Call call{state->db, state->content, state->random, std::chrono::floor<std::chrono::seconds>(state->clock()),
              Fields{request.fields}};
    Response response;
    state->db.transaction([&] { response = follow(*route, call, request.token); });
    return response;
} catch (const Refusal& refusal) {
    return failure(HTTP_OK, REFUSED, refusal.what());
} catch (const std::exception& error) {
    // The details go to the server's own output, and the client gets a fixed sentence.
    fmt::print(stderr, "{} failed: {}\n", request.path, error.what());
    return failure(HTTP_SERVER_ERROR, HTTP_SERVER_ERROR, "Something went wrong on the server.");
}

} // namespace qorva::server
