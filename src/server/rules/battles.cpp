/*
 * Opens a row for each battle, finds a player's newest one, and folds reports into it. A battle
 * can be reported repeatedly with running totals, so the row and its per-tower counts keep the
 * highest figures seen, and tower experience is paid only for the rise.
 */
#include "server/rules/battles.h"

#include "server/rules/belongings.h"

namespace qorva::server {

JoinTournamentResponse beginBattle(Call& call, int tournId) {
    const int battle =
        call.db.number("INSERT INTO battles (player, tournament) VALUES (?, ?) RETURNING id", call.player, tournId);
    return {{}, battle, tournId, powerUpValues(call), relicBonusRows(call.content, ownedRelics(call))};
}

int latestBattle(Call& call, int tournId) {
    // Battle ids only grow, so the highest id is the newest attempt.
    const std::optional<int> battle = call.db.find<int>(
        "SELECT id FROM battles WHERE player = ? AND tournament = ? ORDER BY id DESC LIMIT 1", call.player, tournId);
    refuseUnless(battle.has_value(), "You have not started this battle.");
    return *battle;
}

void countBattle(Call& call, int battle, const BattleReport& report) {
    // max() keeps a late report with smaller totals from lowering what is already counted.
    call.db.run("UPDATE battles SET reported = 1, shots = max(shots, ?), kills = max(kills, ?), "
                "built = max(built, ?), sold = max(sold, ?) WHERE id = ?",
                report.shotsFired, report.creepsKilled, report.towersBuilt, report.towersSold, battle);

    for (const TowerData& tower : call.content.battle.towers) {
        const int built = report.builtByKind.at(size_t(tower.id));
        const int counted =
            call.db.find<int>("SELECT built FROM battle_towers WHERE battle = ? AND tower = ?", battle, tower.id)
                .value_or(0);
        // With 3 counted and 5 now reported, 5 is stored and 2 experience is added. A further
        // report of 5, or a late one of 4, adds nothing.
        if (built > counted) {
            call.db.run("REPLACE INTO battle_towers VALUES (?, ?, ?)", battle, tower.id, built);
            addTowerExperience(call, tower.id, built - counted);
        }
    }
}

} // namespace qorva::server
