/*
 * Runs a real `GameServer` inside the test process, on a temporary folder and a clock that moves
 * only when the test changes `now`. `TestPlayer` hands requests straight to `GameServer::answer`
 * with the account's token, and the other helpers build on `post`. Scenes that would take long to
 * play out are written through `db`, which opens the same database file as the server.
 */
#pragma once

#include "core/records/arcade.h"
#include "engine/platform/files.h"
#include "server/content/content.h"
#include "server/database.h"
#include "server/fields.h"
#include "server/game_server.h"

#include <fmt/format.h>

#include <concepts>

namespace qorva::server {

inline std::filesystem::path contentFolder() { return programFolder() / "assets" / "content"; }

// Loaded on first use and then shared by all tests in the program, hence const.
inline const Content& shippedContent() {
    static const Content content = loadContent(contentFolder());
    return content;
}

/// An empty folder that is removed afterwards.
struct DataFolder {
    DataFolder() {
        // `mkdtemp` writes the unique name over the X's, so it needs a string it can change.
        std::string name = std::filesystem::temp_directory_path() / "qorva-server-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Could not make a temporary folder");
        path = name;
    }
    // A copy would remove the folder while the other still uses it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

// Lets a form mix text and whole numbers in one braced list: 15 becomes "15".
struct FieldValue : std::string {
    using std::string::string;
    FieldValue(std::string text) : std::string(std::move(text)) {}
    FieldValue(std::integral auto number) : std::string(std::to_string(number)) {}
};
using TestForm = std::map<std::string, FieldValue>;

/// `form` with some fields changed or added.
inline TestForm with(const TestForm& form, TestForm changes) {
    // `insert` leaves keys that are already there alone, so the changes win: a score of 100
    // changed to 5 stays 5.
    changes.insert(form.begin(), form.end());
    return changes;
}

/// The fields that every posted battle has.
inline TestForm battleFigures(int score, const std::string& actions = "") {
    return {{"score", score},   {"shotsFired", 100}, {"creepsKilled", 20},
            {"towersBuilt", 3}, {"towersSold", 1},   {"actions", actions}};
}

/// A server on a clock that the test moves, with direct access to its file for setting a scene.
struct TestServer {
    /// A Wednesday.
    Time now = std::chrono::sys_days{std::chrono::year{2028} / 2 / 9} + std::chrono::minutes{90};
    // Declared before the server and the database, so it is made first and removed last, once both
    // have let go of their files.
    DataFolder folder;
    // The clock reads `now` on each call, so a test can move time between two requests.
    GameServer::Options options{folder.path, contentFolder(), [this] { return now; }};
    GameServer game{options};
    Database db{folder.path / GameServer::DATABASE_FILE};
};

/// An account on a `TestServer`.
class TestPlayer {
public:
    TestPlayer(TestServer& host, const std::string& name) : server(host) {
        // The token has to be stored before `details` runs, because `post` sends it with each
        // request.
        token = post("/user/v1/createAccount", {{"username", name}, {"deviceId", "phone"}, {"guid", "guid-" + name}})
                    .newToken;
        id = details().userId;
    }

    Response post(const std::string& path, const TestForm& form = {}) {
        return server.game.answer({path, {form.begin(), form.end()}, token});
    }

    /// Throws unless the request succeeds.
    template <class Record = Reply> Record ask(const std::string& path, const TestForm& form = {}) {
        const auto reply = readReply<Record>(post(path, form).body);
        if (!reply.succeeded())
            throw std::runtime_error(fmt::format("{} failed: {}", path, reply.errorMessage));
        return reply;
    }

    /// The reason given to the player, or nothing unless the rules turned the request down.
    std::string refusal(const std::string& path, const TestForm& form = {}) {
        // A status other than 200 gives an empty text too, so a crash never passes for a refusal.
        // Use `ask` to prove success.
        const Response response = post(path, form);
        return response.status == 200 ? readReply<Reply>(response.body).errorMessage : "";
    }

    UserData details() { return ask<UserDataRequest>("/user/v1/details").userData; }
    UserGameStats stats() { return ask<GameStatData>("/user/v1/getUserGameStats", {{"userId", id}}).userGameStats; }
    AllTowerAndRelicData belongings() { return ask<AllTowerAndRelicData>("/relics/v1/getTowerAndRelicData"); }
    std::vector<Mail> mail() { return ask<AllMail>("/mail/v1/checkMail").mail; }

    std::optional<Tournament> tournament(std::string_view title) {
        // The first title with this beginning counts; when there is none the result is empty, and
        // `.value()` in a test then throws.
        for (const Tournament& listed : ask<RunningTounaments>("/game/v1/getTournamentList").tournaments)
            if (listed.description.starts_with(title))
                return listed;
        return std::nullopt;
    }

    /// Joins, and returns the form that would save the score.
    TestForm play(int tournId, int score, const std::string& actions = "") {
        // The join happens now and the score is saved only when the form is posted, so a test can
        // hold the form back past the tournament's end.
        const int scoreId = ask<JoinTournamentResponse>("/game/v1/joinTournament", {{"tournId", tournId}}).scoreId;
        return with(battleFigures(score, actions),
                    {{"tournId", tournId}, {"scoreId", scoreId}, {"step", 2}, {"deductFee", 1}});
    }

    // Replaces all four balances rather than adding to them; leaving out `tickets` sets it to 0.
    void own(int exp, int gold, int gems, int tickets = 0) {
        server.db.run("UPDATE players SET exp = ?, gold = ?, gems = ?, tickets = ? WHERE id = ?", exp, gold, gems,
                      tickets, id);
    }

    // Skips the game's rules. A tower and slot of -1 mean that the relic is not placed.
    int giveRelic(int type, int level) {
        return server.db.number(
            "INSERT INTO relics (player, type, level, tower, slot) VALUES (?, ?, ?, -1, -1) RETURNING id", id, type,
            level);
    }

    int id = 0;
    std::string token;

private:
    TestServer& server;
};

} // namespace qorva::server
