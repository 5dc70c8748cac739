/*
 * Serves version and patch note requests, and stores what the game sends in for support: log
 * messages and screenshots. Both stores are trimmed as they are written, so neither needs a
 * separate cleanup.
 */
#include "server/routes.h"

namespace qorva::server {
namespace {

constexpr int LOG_LINES_KEPT = 1000;
constexpr size_t LONGEST_LOG_TEXT = 8 << 10, LARGEST_SCREENSHOT = 4 << 20;

VersionData getVersions(Call&) {
    const std::string v = API_VERSION;
    return {{}, false, {v, v, v, v, v, v, v, v, v}};
}

PatchNotesData getPatchNotes(Call& call) { return {{}, call.content.releaseNotes}; }

Reply logMessage(Call& call) {
    const int id = call.db.number(
        "INSERT INTO client_log (player, logged_at, code, message, data) VALUES (?, ?, ?, ?, ?) RETURNING id",
        call.player, call.now, call.fields.number("messageId"), call.fields.text("message", LONGEST_LOG_TEXT),
        call.fields.text("data", LONGEST_LOG_TEXT));
    // After inserting id 1500, ids up to 500 go, which leaves at most 1000 lines for all players
    // together.
    call.db.run("DELETE FROM client_log WHERE id <= ?", id - LOG_LINES_KEPT);
    return {};
}

/// Only each player's latest set is kept.
Reply saveScreenShots(Call& call) {
    const auto fieldOf = [](int position) { return "imageData" + std::to_string(position); };
    call.db.run("DELETE FROM screenshots WHERE player = ?", call.player);
    // Reads imageData0, imageData1 and so on up to the first number that is missing, so a gap ends
    // the set.
    for (int position = 0; call.fields.has(fieldOf(position)); ++position) {
        const std::string& picture = call.fields.text(fieldOf(position), LARGEST_SCREENSHOT);
        refuseUnless(picture.starts_with("\x89PNG\r\n\x1a\n"), "A screenshot must be a PNG picture.");
        // The cast stores the picture as bytes instead of text.
        call.db.run("INSERT INTO screenshots VALUES (?, ?, CAST(? AS BLOB))", call.player, position, picture);
    }
    return {};
}

} // namespace

void addSupportRoutes(Routes& routes) {
    // Neither of these two answers depends on the player.
    routes.add("/version/getVersions", getVersions, Access::Anyone);
    routes.add("/version/getPatchNotes", getPatchNotes, Access::Anyone);
    routes.add("/admin/logMessage", logMessage);
    routes.add("/game/v1/saveScreenShots", saveScreenShots);
}

} // namespace qorva::server
