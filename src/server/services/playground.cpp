/*
 * Keeps the maps players draw in the editor and prepares them for play. A request becomes a
 * PlayerMap in readMap, which checks every field and works out whether the map is playable, and is
 * stored as JSON in player_maps. Unplayable maps can be saved, but submitting and playing both go
 * through requestedValidMap, which refuses them. Each query that takes a map id from the request
 * also filters by player, so another player's map looks the same as one that does not exist.
 */
#include "core/records/names.h"
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/island.h"
#include "server/rules/waves.h"

#include <fmt/format.h>

namespace qorva::server {
namespace {

/// The map string does not give its width: the editor's maps are all this size.
constexpr int SIDE = 32;
constexpr int EXIT_CODE = 3, FIRST_SPAWN_CODE = 10;
// NEW_MAP is the mapId with which the game asks for a new row instead of overwriting a map.
constexpr int NEW_MAP = -1, MOST_MAPS = 100;
constexpr const char* NO_SUCH_MAP = "You have no such map.";

/// The codes come row by row from the top, with 3 on an exit and 10 + i on spawn point i.
void decodeMapString(const std::vector<int>& codes, PlayerMap& map) {
    constexpr const char* UNREADABLE = "The map's tiles cannot be read.";
    // Must come before the loop, which reads all 1024 codes by index.
    refuseUnless(codes.size() == SIDE * SIDE, UNREADABLE);
    map.grid_width = map.grid_height = SIDE;
    // Sorted by code, so the spawn points end up in the order of their codes and not in that of
    // their tiles. Gaps are accepted: codes 10 and 12 become start positions 0 and 1.
    std::map<int, GridPosition> spawnsByCode;
    for (int row = 0; row < SIDE; ++row) {
        for (int col = 0; col < SIDE; ++col) {
            // Turns the map upside down, as the codes start at the top while row 0 of the grid is
            // the bottom. Column 5 of row 0 is code 5 + 32 * 31 = 997, and column 5 of row 31 is
            // code 5.
            const int code = codes[size_t(col + SIDE * (SIDE - 1 - row))];
            // Exits and spawn points are stored as ground; their places are kept only in the
            // position lists.
            map.map_data.push_back(code == TileCode::ROCK ? TileCode::ROCK : TileCode::GROUND);
            // There may be several exits, but each spawn code may appear only once. Other codes
            // above ROCK are refused if they are below 10.
            if (code == EXIT_CODE)
                map.end_positions.push_back({col, row});
            else if (code > TileCode::ROCK)
                refuseUnless(code >= FIRST_SPAWN_CODE && spawnsByCode.emplace(code, GridPosition{col, row}).second,
                             UNREADABLE);
        }
    }
    for (const auto& [code, spawn] : spawnsByCode)
        map.start_positions.push_back(spawn);
    refuseUnless(hasClearBorder(map), "The edge of the map must be left empty.");
}

// Returns the ids in the order sent. With 1, 2 and 3 on offer, the list 3, 1 passes, while 2, 2
// and 4 are refused; an empty list passes too.
template <class Offered>
std::vector<int> chosenIds(const Fields& fields, const char* field, const std::vector<Offered>& offered) {
    const std::vector<int> ids = fields.numbers(field, offered.size());
    for (const int id : ids)
        refuseUnless(std::ranges::count(offered, id, &Offered::id) == 1 && std::ranges::count(ids, id) == 1,
                     fmt::format("The request's field \"{}\" has an unknown or repeated entry.", field));
    return ids;
}

/// The bounds are those of the editor's settings panel.
PlayerMap readMap(const Call& call) {
    const Fields& fields = call.fields;
    PlayerMap map{.description = fields.name("mapName", LONGEST_MAP_NAME),
                  .num_waves = fields.number("numWaves", 1, MAX_WAVES),
                  .difficulty = fields.number("difficulty", 0, MAX_ENEMY_DIFFICULTY),
                  .initial_gold = fields.number("initialGold", 5, 5000),
                  .initial_time = fields.number("initialTime", 0, 600),
                  .initial_sell_time = fields.fraction("initialSellTime", 60),
                  .sell_time_increment = fields.fraction("sellTimeIncrement", 60),
                  .towers = chosenIds(fields, "towers", call.content.battle.towers),
                  .arcane_shards = chosenIds(fields, "arcaneShards", call.content.battle.arcaneShards),
                  .lives = fields.number("lives", 1, 200),
                  .map_difficulty = fields.number("mapDifficulty", 0, MAX_MAP_DIFFICULTY),
                  .last_updated = readableDate(call.now),
                  .initial_powerups = fields.number("initialPowerups", 0, 1000),
                  .use_game_upgrades = fields.flag("useGameUpgrades"),
                  .use_relic_upgrades = fields.flag("useRelicUpgrades")};
    // These two must be well formed, but selling is always allowed and validity is worked out here.
    fields.flag("allowSelling");
    fields.flag("isValidMap");
    // Has to come before isPlayable, which judges the tiles and positions filled in here. An
    // unplayable map is not refused, only marked.
    decodeMapString(fields.numbers("mapData", SIDE * SIDE), map);
    map.is_valid_map = isPlayable(map);
    return map;
}

// The row's id replaces whatever id the JSON holds.
PlayerMap storedMap(int id, const std::string& json) {
    PlayerMap map = fromJson<PlayerMap>(json).value();
    map.id = id;
    return map;
}

PlayerMap requestedValidMap(Call& call) {
    const int id = call.fields.number("mapId");
    const auto json =
        call.db.find<std::string>("SELECT map FROM player_maps WHERE id = ? AND player = ?", id, call.player);
    refuseUnless(json.has_value(), NO_SUCH_MAP);
    PlayerMap map = storedMap(id, *json);
    refuseUnless(map.is_valid_map, "This map is not valid and needs fixing first.");
    return map;
}

PlayerMapData getPlayerMaps(Call& call) {
    PlayerMapData reply;
    for (const auto& [id, json] : call.db.rows<int, std::string>(
             "SELECT id, map FROM player_maps WHERE player = ? ORDER BY saved_at DESC, id DESC", call.player))
        reply.playerMaps.push_back(storedMap(id, json));
    return reply;
}

SaveMapResponse savePlayerMap(Call& call) {
    PlayerMap map = readMap(call);
    map.id = call.fields.number("mapId", NEW_MAP);
    // A new map first gets a placeholder row, because its id must be known before the map is
    // turned into JSON. The update below then fills the row just as it does for an existing map.
    if (map.id == NEW_MAP) {
        // Only new maps are counted, so a player with 100 maps can still save changes to them.
        refuseUnless(call.db.number("SELECT count(*) FROM player_maps WHERE player = ?", call.player) < MOST_MAPS,
                     fmt::format("You can keep {} maps.  Delete one to make room.", MOST_MAPS));
        map.id = call.db.number("INSERT INTO player_maps (player, map, saved_at) VALUES (?, '', 0) RETURNING id",
                                call.player);
    }
    // No changed row means that the id is unknown or belongs to another player.
    refuseUnless(call.db.run("UPDATE player_maps SET map = ?, saved_at = ? WHERE id = ? AND player = ?", toJson(map),
                             call.now, map.id, call.player),
                 NO_SUCH_MAP);
    return {{}, map};
}

DeletePlayerMapResponse deletePlayerMap(Call& call) {
    refuseUnless(
        call.db.run("DELETE FROM player_maps WHERE id = ? AND player = ?", call.fields.number("mapId"), call.player),
        NO_SUCH_MAP);
    return {};
}

// Submits a copy, so later saves change the player's map but not the submitted one until it is
// submitted again. The update needs no player filter, as requestedValidMap has already checked the
// owner.
SubmitPlayerMapResponse submitPlayerMap(Call& call) {
    call.db.run("UPDATE player_maps SET submitted_map = map WHERE id = ?", requestedValidMap(call).id);
    return {};
}

TournDetailsResponse getPlaygroundGameDetails(Call& call) {
    const PlayerMap map = requestedValidMap(call);
    // Without game upgrades the list still has an entry for each power-up, all 0, so the index
    // below is valid.
    std::vector<float> powerUps = map.use_game_upgrades ? powerUpValues(call) : std::vector<float>(PowerUp::COUNT);
    // The battle takes its starting shards from this power-up alone.
    powerUps[PowerUp::STARTING_SHARDS] += float(map.initial_powerups);
    return {{},
            makeConfig(call.content, map),
            powerUps,
            relicBonusRows(call.content, map.use_relic_upgrades ? ownedRelics(call) : std::vector<UserRelicData>{})};
}

} // namespace

void addPlaygroundRoutes(Routes& routes) {
    routes.add("/playground/v1/getPlayerMaps", getPlayerMaps);
    routes.add("/playground/v1/savePlayerMap", savePlayerMap);
    routes.add("/playground/v1/deletePlayerMap", deletePlayerMap);
    routes.add("/playground/v1/submitPlayerMap", submitPlayerMap);
    routes.add("/game/v1/getPlaygroundGameDetails", getPlaygroundGameDetails);
}

} // namespace qorva::server
