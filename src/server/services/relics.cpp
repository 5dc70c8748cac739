/*
 * Answers the requests that read, sell and combine a player's relics. Selling and combining both
 * go through takeAway, which deletes the relic's row and hands back a copy, so the later steps
 * work from that copy rather than the database.
 */
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

UserRelicData takeAway(Call& call, const char* field) {
    const UserRelicData relic = ownedRelic(call, call.fields.number(field));
    call.db.run("DELETE FROM relics WHERE id = ?", relic.id);
    return relic;
}

AllTowerAndRelicData getTowerAndRelicData(Call& call) {
    return {{},
            powerUpLevels(call, call.player),
            powerUpValues(call),
            call.content.relics,
            ownedRelics(call),
            towerExperience(call),
            call.content.towerDetails};
}

SellRelicResponse sellRelic(Call& call) {
    const UserRelicData relic = takeAway(call, "relicId");
    // Types count from 0 and levels from 1: a level 3 relic takes sellPrices[2].
    const int price = int(call.content.relics.at(size_t(relic.type)).sellPrices.at(size_t(relic.level - 1)));
    award(call, {.gold = price});
    return {{}, relic.id, price};
}

CombineRelicResponse combineRelics(Call& call) {
    // One relic named twice must not pass as a pair.
    refuseUnless(call.fields.number("relic1Id") != call.fields.number("relic2Id"), "It takes two relics to combine.");
    const UserRelicData first = takeAway(call, "relic1Id"), second = takeAway(call, "relic2Id");
    refuseUnless(first.type == second.type && first.level == second.level,
                 "Only relics of the same type and level can be combined.");
    refuseUnless(first.level < RelicType::MAX_LEVEL, "These relics are already max level.");

    // The new relic inherits a place on a tower: the first relic's if it had one, otherwise
    // whatever the second has, which may be none.
    const UserRelicData& placed = first.assignedToTower != Towers::NONE ? first : second;
    const UserRelicData made =
        giveRelic(call, first.type, first.level + 1, placed.assignedToTower, placed.towerPosition);
    return {{}, first.id, second.id, made.id, made.type, made.level, made.assignedToTower, made.towerPosition};
}

} // namespace

void addRelicRoutes(Routes& routes) {
    routes.add("/relics/v1/getTowerAndRelicData", getTowerAndRelicData);
    // Both paths give the same full answer.
    routes.add("/relics/v1/getTowerData", getTowerAndRelicData);
    routes.add("/relics/v1/sellRelic", sellRelic);
    routes.add("/relics/v1/combineRelics", combineRelics);
}

} // namespace qorva::server
