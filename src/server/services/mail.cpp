/*
 * Counts, lists and pays out the player's messages. A message stays in the inbox until claimPrizes
 * deletes it, which is also what keeps its prizes from being paid twice.
 */
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

/// The part that every type of message has.
struct Parcel {
    Prizes prizes = {};
    QORVA_FIELDS(prizes)
};

MailCount getMailCount(Call& call) { return {{}, mailCount(call)}; }

AllMail checkMail(Call& call) {
    AllMail reply;
    for (const auto& [id, type, data] : call.db.rows<int, int, std::string>(
             "SELECT id, type, data FROM mail WHERE player = ? ORDER BY id DESC", call.player))
        reply.mail.push_back({id, type, data});
    return reply;
}

// The row is deleted and its data returned in one statement, so a second claim finds nothing. The
// data is read as a Parcel whatever the message's type.
ClaimPrizeResponse claimPrizes(Call& call) {
    const std::optional<std::string> data = call.db.find<std::string>(
        "DELETE FROM mail WHERE id = ? AND player = ? RETURNING data", call.fields.number("messageId"), call.player);
    refuseUnless(data.has_value(), "That message is no longer in your inbox.");
    const Prizes won = award(call, fromJson<Parcel>(*data).value().prizes);
    // Read after the award, so that level and experience include the prizes.
    const Wallet wallet = walletOf(call);
    return {{},
            wallet.level,
            wallet.exp,
            won.gold,
            won.gems,
            won.goldenTickets,
            won.levelUpGold,
            won.levelUpGems,
            won.levelUpPoints};
}

} // namespace

void addMailRoutes(Routes& routes) {
    routes.add("/mail/v1/getMailCount", getMailCount);
    routes.add("/mail/v1/checkMail", checkMail);
    routes.add("/mail/v1/claimPrizes", claimPrizes);
}

} // namespace qorva::server
