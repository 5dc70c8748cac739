/*
 * Feeds the inbox prepared mail through the fake server and follows claims from the tap to the
 * player's balances. `openInbox` answers `checkMail` before the lobby opens, while claim replies
 * are often held back so that a test can act during the request. Failures, links to a tournament
 * and the unread badge's refresh interval are covered as well.
 */
#include "lobby/inbox/inbox_button.h"
#include "lobby/lobby_fixture.h"
#include "lobby/sample_replies.h"

namespace qorva {
namespace {

const Mail GIFT{1, MessageType::NORMAL, toJson(NormalMessageData{"Hello", "For you", "Take", "Gifts", {.gold = 2500}})};
const Mail RESULT{2, MessageType::TOURNAMENT_ENDED, toJson(TournamentEndedData{44, "Cup 44", 0, 1025, {.exp = 30}})};

// Gold, gems and tickets in the reply are gains, but `exp` is a new total: left at 0, it leaves
// the player's 900 as it was.
ClaimPrizeResponse claimed(const Prizes& won) { return {{}, 5, won.exp, won.gold, won.gems, won.goldenTickets}; }

struct InboxTest : LobbyFixture {
    void openInbox(std::vector<Mail> mail) {
        server.answer("checkMail", AllMail{{}, std::move(mail)});
        openLobby();
        tap("Inbox");
        step(2);
    }
};

TEST_F(InboxTest, ShowsTheKindsItKnowsAndCountsThemAll) {
    const Mail news{3, MessageType::NORMAL, toJson(NormalMessageData{"News", "None", "Fine", "No gifts"})};
    // The mail of type 5 has a body that is not JSON. It gets no entry but still counts, which
    // makes the badge 4 rather than 3.
    openInbox({GIFT, RESULT, {9, 5, "?"}, news});
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Hello", "Gifts", "2500", "Cup 44", "1st", "Out of 1,025", "News"}));
    EXPECT_FALSE(sees("No gifts"));
    EXPECT_EQ(textOf("NumMessagesContainer"), "4");
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());
}

TEST_F(InboxTest, ClaimsOneMessageAtATimeAndCreditsItsPrizes) {
    openInbox({GIFT, RESULT});
    tap("Take");
    // The first claim is still unanswered, so this tap on the other message must not send a
    // request.
    tap("Claim");
    EXPECT_EQ(server.count("claimPrizes"), 1);
    server.answer("claimPrizes", claimed({.gold = 2500, .gems = 3, .goldenTickets = 1}));
    see("3,500");
    EXPECT_FALSE(sees("Hello"));
    EXPECT_EQ(std::tuple(dataStore().gems, dataStore().goldenTickets, dataStore().exp), std::tuple(103, 2, 900));

    // 930 is the old 900 plus the message's 30, and lies 117 into level 5.
    server.answer("claimPrizes", claimed({.exp = 930}));
    tap("Claim");
    see("No new messages");
    see("117 / 345");
    EXPECT_EQ(server.last("claimPrizes")["messageId"], "2");
    EXPECT_FALSE(shows("NumMessagesContainer"));
}

TEST_F(InboxTest, PrizesArriveEvenIfTheInboxIsReloadedMeanwhile) {
    openInbox({GIFT});
    tap("Take");
    // The claim is still out while the inbox closes and loads again; its reply must still add 5 to
    // the 1,000 gold.
    tap("#Close");
    tap("Inbox");
    server.answer("claimPrizes", claimed({.gold = 5}));
    see("1,005");
}

TEST_F(InboxTest, ARefusedClaimAndUnreadableMailBothCloseTheInbox) {
    server.refuse("claimPrizes", "No");
    openInbox({GIFT});
    tap("Take");
    see("Unable to connect to the server");
    tap("Ok");
    EXPECT_FALSE(shows("Inbox"));
    EXPECT_EQ(dataStore().numMessages, 1);

    openInbox({{1, MessageType::NORMAL, "<html>"}});
    see("Unable to get your mail");
}

TEST_F(InboxTest, AResultOpensItsTournamentWhateverWasPlayedLastAndBackKeepsTheMail) {
    openInbox({RESULT});
    // The flag is set to show that a result leads to its own tournament in playground mode too.
    dataStore().isPlaygroundMode = true;
    tap("Cup 44");
    EXPECT_EQ(server.last("getTournamentLobbyDetails")["tournId"], "44");
    tap("#Back");
    EXPECT_TRUE(sees("Out of 1,025") && shows("Home"));
    EXPECT_EQ(server.count("checkMail"), 1);
}

TEST_F(InboxTest, TheBadgeAsksAtMostEveryTwoMinutesUnlessForced) {
    server.answer("getMailCount", MailCount{{}, 6});
    openLobby();
    // Returns the running total of requests, not those of one call, so the expected counts build
    // up from 0 to 2.
    const auto requestsAfter = [&](float sinceLast, bool force) {
        dataStore().timeLastUpdatedMail = gameTime() - sinceLast;
        lobby->inboxButton->refreshCount(force);
        step(2);
        return server.count("getMailCount");
    };
    EXPECT_EQ(requestsAfter(119, false), 0);
    EXPECT_EQ(requestsAfter(121, false), 1);
    EXPECT_EQ(requestsAfter(0, true), 2);
    EXPECT_EQ(textOf("NumMessagesContainer"), "6");
}

} // namespace
} // namespace qorva
