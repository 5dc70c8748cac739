/*
 * Joins the client side of the game to a real GameServer in the same process and lets a test act
 * on both. What the scripted server passes on goes through forward into backEnd, ask calls that
 * server directly with a token of its own, and editSave writes to its database file. On the client
 * side, follow turns a line of text into one action, and findWayHome looks at the screen and acts
 * on it, again and again, until the home screen is free.
 */
#include "app/whole_game.h"

#include "app/game_scenes.h"
#include "core/records/tower_kinds.h"
#include "core/scenes.h"
#include "core/server_comm.h"
#include "editor/editor_config.h"
#include "engine/platform/files.h"

#include <SQLiteCpp/Database.h>
#include <fmt/ranges.h>

namespace qorva {
namespace {

// Each attempt first waits 0.8 seconds, so giving up takes at least 150 * 0.8 = 120 seconds of the
// game's time.
constexpr int MOST_STEPS_HOME = 150;

/// A player who sees the guide talk taps what it says, and that lands on whatever lies behind: most often the
/// guide's backdrop, which moves it on.
constexpr const char* GUIDE_BUBBLE = "#ChatBubble";

// The ways out, the most pressing first.
constexpr std::array WAYS_OUT{
    "Discard",      "Don't Save", "#ModalButton1", "Claim",         "Woot!",          "Ask Me Later",       "Okay",
    "Cancel",       "#Close",     "#Back",         "Back To Lobby", "Back To Arcade", "Back To Playground", "Give Up",
    "#PauseButton", "Quit",       "Submit",        GUIDE_BUBBLE};

/// What the guide of the first battle asks for, where a tap on its bubble does not move it on: what shows, and the
/// drag or tap that answers it.
constexpr struct {
    // A cue that begins with '#' is looked up as an object, any other as visible text. Where from
    // is null, to is tapped instead of being the end of a drag.
    const char *cue, *from, *to;
} GUIDE_ASKS[] = {{"#TutorialHand", "#BuildButton0", "cell:11,4"},
                  {"Tap the tower to select it.", nullptr, "cell:10,3"},
                  {"Now tap the upgrade button", nullptr, "#UpgradeButton"}};

std::string sampleMapString() {
    std::vector<int> codes = initializeConfigUsingDefaults().mapData;
    // The index is the column plus 32 for each row, so this changes entry 10 + 512 = 522 and the
    // next line entry 533, both in row 16 of the default map.
    codes[10 + 32 * 16] = 10;
    codes[21 + 32 * 16] = 3;
    return fmt::to_string(fmt::join(codes, ","));
}

} // namespace

WholeGame::WholeGame() {
    // The save lies in the device's data folder, where editSave looks for it. The server reads
    // device.time through the lambda each time it asks, so both sides go by one clock.
    backEnd.emplace(server::GameServer::Options{device.dataFolder(), programFolder() / "assets/content",
                                                [this] { return device.time; }});
    server.otherwise = [this](const ScriptedServer::Request& request) { return forward(request); };
    defineScenes(engine());
}

HttpResponse WholeGame::forward(const ScriptedServer::Request& request) {
    constexpr std::string_view BASE = "/prod", BEARER = "Bearer ";
    server::Request call{request.url.substr(request.url.find(BASE) + BASE.size()),
                         {},
                         request.headers.at("Authorization").substr(BEARER.size())};
    // Where a field is sent twice, the last value wins.
    for (const FormField& field : request.form)
        call.fields[field.name] = field.value;
    const server::Response answer = backEnd->answer(call);
    // The new token travels back as a header, as it would over the network, and may be empty.
    return {answer.status, answer.body, {{"auth-token", answer.newToken}}};
}

std::string WholeGame::ask(const std::string& path, std::map<std::string, std::string> fields) {
    // Set last, so it replaces any version that the caller passed.
    fields["version"] = applicationVersion();
    const server::Response answer = backEnd->answer({path, std::move(fields), token});
    // A refusal throws here, so a test's preparation stops at the call that failed and not
    // somewhere later.
    if (!readReply<Reply>(answer.body).succeeded())
        throw std::runtime_error(path + " answered " + answer.body);
    // An answer without a new token leaves the old one in use.
    if (!answer.newToken.empty())
        token = answer.newToken;
    return answer.body;
}

// Opens a connection of its own for this one call. Without the create flag a missing save throws,
// where otherwise an empty database would appear.
void WholeGame::editSave(const std::string& sql) const {
    SQLite::Database{device.dataFolder() / server::GameServer::DATABASE_FILE, SQLite::OPEN_READWRITE}.exec(sql);
}

void WholeGame::createVeteran() {
    // The account has to come first: the calls after it are made with the token that ask keeps.
    ask("/user/v1/createAccount",
        {{"username", "Robin"}, {"deviceId", device.deviceId()}, {"guid", ServerComm::getGuid()}, {"os", "google"}});
    for (const char* position : {"0", "1", "2", "3"})
        ask("/user/v1/updateTutorialStatus", {{"position", position}, {"value", "1"}});
    ask("/user/v1/theyLeftAReview");
    ask("/playground/v1/savePlayerMap", {{"mapId", "-1"},
                                         {"mapName", "Isle"},
                                         {"mapData", sampleMapString()},
                                         {"numWaves", "200"},
                                         {"difficulty", "0"},
                                         {"mapDifficulty", "1"},
                                         {"initialGold", "5000"},
                                         {"initialTime", "5"},
                                         {"initialSellTime", "1"},
                                         {"sellTimeIncrement", "0"},
                                         {"towers", fmt::format("{}", fmt::join(playableTowers(), ","))},
                                         {"lives", "200"},
                                         {"allowSelling", "1"},
                                         {"arcaneShards", "1,2,3,4,5,6"},
                                         {"useGameUpgrades", "0"},
                                         {"useRelicUpgrades", "0"},
                                         {"initialPowerups", "1000"},
                                         {"isValidMap", "1"}});

    // The stages are asked for because the table goes by tournId, which the server chooses. One
    // star each goes to the first three stages at difficulty 0.
    const auto stages = readReply<StageData>(ask("/arcade/v1/getArcadeStageData", {{"zoneNumber", "1"}})).stages;
    for (const Stage& stage : stages)
        if (stage.stageDifficulty == 0 && stage.stageNumber <= 3)
            editSave(fmt::format("INSERT INTO stages (player, stage, stars) VALUES (1, {}, 1)", stage.tournId));
    // The SQL here and above names player 1, which fits only while the account just made is the
    // first in this save.
    editSave("UPDATE players SET gold = 50000, gems = 500;"
             "INSERT INTO relics (player, type, level, tower, slot) VALUES (1, 0, 1, -1, -1), (1, 0, 1, -1, -1)");
}

void WholeGame::launch() {
    restartGame();
    step();
}

void WholeGame::follow(const std::string& step) {
    // "type Kim" types "Kim" and "wait 0.5" waits half a second; both prefixes are five characters
    // long with their space. Anything else is taken as a target, and stof throws when no number
    // follows "wait ".
    if (step.starts_with("type "))
        type(step.substr(5));
    else if (step.starts_with("wait "))
        wait(std::stof(step.substr(5)));
    else
        tap(step);
}

bool WholeGame::isHome() {
    // A wheel that is still drawn means the screen is not free yet, even if both buttons behind it
    // can be touched. One with an alpha of zero does not count.
    const auto spins = [](const Placed& item) { return item.widget->name == "Wheel" && item.tint.a > 0; };
    return canTouch("Tournaments") && canTouch("Arcade") && std::ranges::none_of(placeWidgets(scene().canvas), spins);
}

void WholeGame::findWayHome() {
    std::string tried;
    for (int attempt = 0; attempt < MOST_STEPS_HOME; ++attempt) {
        // Lets the previous tap take effect before the screen is judged again.
        wait(0.8f);
        if (isHome())
            return;
        // There is no continue here, so the search below can tap a button such as Submit in the
        // same attempt.
        if (canTouch("#UsernameInput")) {
            tap("#UsernameInput");
            type("Kim");
        }
        // The guide's requests come before WAYS_OUT, and answering one ends the attempt, so no way
        // out is tapped on top of it.
        const auto* ask = std::ranges::find_if(GUIDE_ASKS, [this](const auto& shown) {
            return shown.cue[0] == '#' ? find(shown.cue).has_value() : sees(shown.cue);
        });
        if (ask != std::end(GUIDE_ASKS)) {
            tried += fmt::format(" [{}]", ask->to);
            ask->from ? drag(ask->from, ask->to) : tap(ask->to);
            continue;
        }
        // The first match in the list wins: with both "Okay" and "#PauseButton" in reach, "Okay"
        // is tapped. The bubble need only be there, as it is not what takes the tap.
        const auto* way = std::ranges::find_if(WAYS_OUT, [this](const char* target) {
            return canTouch(target) || (target == GUIDE_BUBBLE && find(target));
        });
        if (way != WAYS_OUT.end()) {
            tried += fmt::format(" [{}]", *way);
            // Tapping the point instead of the name lets a tap on the bubble reach whatever lies
            // there.
            const Vec2 point = find(*way)->position;
            tap(fmt::format("@{},{}", point.x, point.y));
        }
    }
    throw std::runtime_error(
        fmt::format("There is no way home after{}; the visible texts are:\n{}", tried, fmt::join(texts(), " | ")));
}

} // namespace qorva
