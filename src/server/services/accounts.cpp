/*
 * Logs a device in, creates and renames its account, and keeps the state the game loads at its
 * start: wallet, tutorial steps and the review prompt. A device is recognised by its installation
 * hash, which login and createAccount look up before any player is known; the other handlers work
 * on call.player. Both ways of setting a name go through freeUsername, and both ways of changing a
 * tutorial step go through setTutorialStatus, which answers with the full list of steps. The
 * review prompt is spread over two tables: its due time and gift flag are in players, its outcome
 * is the LEAVE_REVIEW step in tutorials.
 */
#include "core/records/names.h"
#include "core/records/wire.h"
#include "server/routes.h"
#include "server/rules/belongings.h"
#include "server/rules/calendar.h"
#include "server/rules/logins.h"
#include "server/rules/wallet.h"

namespace qorva::server {
namespace {

// Values of a tutorial step, next to the 0 of a step that has no row yet. DECLINED is accepted for
// LEAVE_REVIEW only.
constexpr int DONE = 1, DECLINED = 2;

// Empty when no player row carries this device's hash, which is how login and createAccount tell a
// new device from a known one.
std::optional<int> playerOfInstallation(Call& call) {
    return call.db.find<int>("SELECT id FROM players WHERE installation_hash = ?", installationHash(call));
}

// The query leaves out the caller's own row, so players may send the name they already have
// without being told it is taken.
std::string freeUsername(Call& call) {
    std::string name = call.fields.name("username", LONGEST_USERNAME);
    refuseUnless(!call.db.find<int>("SELECT id FROM players WHERE name = ? AND id != ?", name, call.player),
                 "That name is already taken.");
    return name;
}

// Starts from zeros for every position up to LEAVE_REVIEW and lays the stored rows over them, so a
// step without a row reads as 0. A single stored row with position 0 and value 1 gives a list that
// starts with 1 and is 0 elsewhere. A stored position past the end would make at throw.
std::vector<int> tutorialStatus(Call& call) {
    std::vector<int> status(TutorialStep::LEAVE_REVIEW + 1);
    for (const auto& [position, value] :
         call.db.rows<int, int>("SELECT position, value FROM tutorials WHERE player = ?", call.player))
        status.at(size_t(position)) = value;
    return status;
}

// Callers must have checked the position, because a row outside the list would make every later
// tutorialStatus of this player throw. The answer is read back after the write and so includes the
// change.
TutorialStatusResponse setTutorialStatus(Call& call, int position, int value) {
    call.db.run("REPLACE INTO tutorials VALUES (?, ?, ?)", call.player, position, value);
    return {{}, tutorialStatus(call)};
}

/// An unknown device succeeds without a token, and goes on to create its account.
LoginData login(Call& call) {
    if (const std::optional<int> player = playerOfInstallation(call))
        logIn(call, *player);
    return {};
}

ChangeUsernameResponse changeUsername(Call& call) {
    const std::string name = freeUsername(call);
    call.db.run("UPDATE players SET name = ? WHERE id = ?", name, call.player);
    return {{}, name};
}

ChangeUsernameResponse createAccount(Call& call) {
    // The first answer may have been lost on its way.
    if (const std::optional<int> player = playerOfInstallation(call)) {
        // A repeated request reuses the account and gives it the name sent this time, instead of
        // inserting a second player. The login comes first because changeUsername works on
        // call.player.
        logIn(call, *player);
        return changeUsername(call);
    }
    const Economy& economy = call.content.economy;
    // Checked before the insert, so a taken name leaves no player row behind.
    const std::string name = freeUsername(call);
    logIn(call, call.db.number("INSERT INTO players (installation_hash, name, joined_at, seen_at, ask_for_review_at, "
                               "gold, gems) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
                               installationHash(call), name, call.now, call.now, call.now + economy.firstReviewAfter,
                               economy.startingGold, economy.startingGems));
    return {{}, name};
}

// seen_at is written only if it lies before the start of today. After a visit yesterday at 23:00,
// one at 09:00 today writes the new time, and another at 17:00 leaves 09:00 in place.
UserDataRequest details(Call& call) {
    // Only the day is shown, which spares most visits a write.
    call.db.run("UPDATE players SET seen_at = ? WHERE id = ? AND seen_at < ?", call.now, call.player,
                std::chrono::sys_days{today(call)});
    const auto [name, askForReviewAt] =
        call.db.row<std::string, Time>("SELECT name, ask_for_review_at FROM players WHERE id = ?", call.player).value();
    const Wallet wallet = walletOf(call);
    // A player whose levels are all 0 is sent an empty upgrade list instead of computed values.
    // std::ranges::max needs at least one element, so powerUpLevels must not return an empty list.
    const bool spentPoints = std::ranges::max(powerUpLevels(call, call.player)) > 0;
    const std::vector<int> tutorials = tutorialStatus(call);
    return {{},
            {.userId = call.player,
             .username = name,
             .level = wallet.level,
             .exp = wallet.exp,
             .gold = wallet.gold,
             .gems = wallet.gems,
             .goldenTickets = wallet.goldenTickets,
             .numMessages = mailCount(call),
             .startingServerTime = formatWireTime(call.now),
             .gameUpgrades = spentPoints ? powerUpValues(call) : std::vector<float>{},
             .tutorialStatus = tutorials,
             .askForReviewAt = formatWireTime(askForReviewAt),
             .reviewStatus = tutorials[TutorialStep::LEAVE_REVIEW],
             .claimedReward = call.db.number("SELECT count(*) > 0 FROM daily_claims WHERE player = ? AND reward = ?",
                                             call.player, dailyRewardId(today(call)))}};
}

TutorialStatusResponse updateTutorialStatus(Call& call) {
    const int position = call.fields.number("position", 0, TutorialStep::LEAVE_REVIEW);
    // The position is read first because it sets the range of the value: LEAVE_REVIEW takes 0 to
    // 2, the other steps 0 or 1.
    const int highest = position == TutorialStep::LEAVE_REVIEW ? DECLINED : DONE;
    return setTutorialStatus(call, position, call.fields.number("value", 0, highest));
}

// The delay counts from this request, not from the time at which the prompt was due.
Reply askForReviewLater(Call& call) {
    call.db.run("UPDATE players SET ask_for_review_at = ? WHERE id = ?",
                call.now + call.content.economy.nextReviewAfter, call.player);
    return {};
}

TutorialStatusResponse theyLeftAReview(Call& call) {
    // The condition on review_rewarded lets the update change the row only once, so repeated calls
    // send no second gift.
    if (call.db.run("UPDATE players SET review_rewarded = 1 WHERE id = ? AND NOT review_rewarded", call.player)) {
        const NormalMessageData thanks{"Thank You!", "Thanks for reviewing Qorva.  These are for you!", "Claim",
                                       "Your Gift", Prizes{.gems = call.content.economy.reviewGems}};
        sendMail(call, call.player, MessageType::NORMAL, toJson(thanks));
    }
    // Runs on repeated calls too, so the game gets the same kind of answer whether or not a gift
    // was sent.
    return setTutorialStatus(call, TutorialStep::LEAVE_REVIEW, DONE);
}

} // namespace

// The first two routes are open to anyone because a device has no login yet when it calls them.
void addAccountRoutes(Routes& routes) {
    routes.add("/auth/v1/login", login, Access::Anyone);
    routes.add("/user/v1/createAccount", createAccount, Access::Anyone);
    routes.add("/user/v1/changeUsername", changeUsername);
    routes.add("/user/v1/details", details);
    routes.add("/user/v1/updateTutorialStatus", updateTutorialStatus);
    routes.add("/user/v1/askForReviewLater", askForReviewLater);
    routes.add("/user/v1/theyLeftAReview", theyLeftAReview);
}

} // namespace qorva::server
