/*
 * Reads and changes the balances of `call.player`. Each payment tests the balance and takes the
 * amount in a single UPDATE, so a refused one changes nothing. The level is not stored but worked
 * out from experience, which is how award finds the levels gained.
 */
#include "server/rules/wallet.h"

#include "core/records/progression.h"

namespace qorva::server {

Wallet walletOf(Call& call) {
    // The player must exist, since value() throws when there is no row.
    const auto [exp, gold, gems, tickets] =
        call.db.row<int, int, int, int>("SELECT exp, gold, gems, tickets FROM players WHERE id = ?", call.player)
            .value();
    return {exp, levelForExp(exp), gold, gems, tickets};
}

void payGold(Call& call, int amount) {
    // With 50 gold and a price of 60 no row matches, nothing is updated, and the request is
    // refused.
    refuseUnless(call.db.run("UPDATE players SET gold = gold - ?1 WHERE id = ?2 AND gold >= ?1", amount, call.player),
                 "You do not have enough gold");
}

void payGems(Call& call, int amount) {
    refuseUnless(call.db.run("UPDATE players SET gems = gems - ?1 WHERE id = ?2 AND gems >= ?1", amount, call.player),
                 "You do not have enough gems");
}

void payTickets(Call& call, int amount) {
    refuseUnless(
        call.db.run("UPDATE players SET tickets = tickets - ?1 WHERE id = ?2 AND tickets >= ?1", amount, call.player),
        "You need more golden tickets to enter");
}

Prizes award(Call& call, Prizes prizes) {
    // Must be read before the experience is added. Going from level 4 to 6 then gives 2 levels, 2
    // points and twice the level-up gold and gems.
    const int levelBefore = walletOf(call).level;
    call.db.run("UPDATE players SET exp = exp + ? WHERE id = ?", prizes.exp, call.player);
    prizes.levelUpPoints = prizes.levelsGained = walletOf(call).level - levelBefore;
    prizes.levelUpGold = prizes.levelsGained * call.content.economy.levelUpGold;
    prizes.levelUpGems = prizes.levelsGained * call.content.economy.levelUpGems;
    call.db.run("UPDATE players SET gold = gold + ?, gems = gems + ?, tickets = tickets + ? WHERE id = ?",
                prizes.gold + prizes.levelUpGold, prizes.gems + prizes.levelUpGems, prizes.goldenTickets, call.player);
    return prizes;
}

} // namespace qorva::server
