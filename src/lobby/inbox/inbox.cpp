/*
 * Loads the mail, lists a row for each message of the two known types, and pays out claimed
 * prizes. show() asks the server, onMailLoaded() builds the rows and updates the badge, and
 * finishWork() takes the spinner down. A row calls claim(), whose answer comes back here rather
 * than to the row. The spinner doubles as the busy flag, so success and failure alike have to hide
 * it.
 */
#include "lobby/inbox/inbox.h"

#include "lobby/inbox/inbox_button.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/currency_animator.h"
#include "lobby/player_bar/user_info.h"

namespace qorva {
namespace {

template <class Content> Content readContent(const Mail& mail) {
    if (auto content = fromJson<Content>(mail.messageData))
        return *content;
    throw std::invalid_argument(fmt::format("Inbox : Unable to read message {}", mail.id));
}

} // namespace

void Inbox::show(bool skipLoadingNewMail) {
    noNewMessages->setActive(false);
    if (skipLoadingNewMail)
        return;
    clearItems();
    loadingIcon->setActive(true);
    mainLobby->serverComm->checkMail(handler(&Inbox::onMailLoaded), handler(&Inbox::onMail400));
}

void Inbox::clearItems() {
    for (const auto& item : listing->content().children()) {
        item->setActive(false);
        item->destroy();
    }
    listing->setPosition(0);
}

void Inbox::onMailLoaded(const std::string& results) {
    const auto reply = readReply<AllMail>(results);
    // Reopened in a hurry, the inbox gets two answers.
    clearItems();
    const auto addItems = [&] {
        for (const Mail& mail : reply.mail)
            addItem(mail);
    };
    // A failed reply and rows that could not be shown end alike, in the failure dialog.
    if (!reply.succeeded() || !tryToShow(addItems))
        return onMail400();
    // finishWork() decides on the empty note from the stored count, so the count has to be set
    // first.
    mainLobby->inboxButton->setMailCount(int(reply.mail.size()));
    finishWork();
}

void Inbox::addItem(const Mail& mail) {
    const auto newItem = [&]() -> MailItem& { return MailItem::build(listing->content(), *this, mail.id); };
    // The content is read before the row is built: if readContent() throws, no empty row is left
    // in the list. Another message type adds nothing.
    if (mail.messageType == MessageType::NORMAL) {
        const auto content = readContent<NormalMessageData>(mail);
        newItem().showMessage(content);
    } else if (mail.messageType == MessageType::TOURNAMENT_ENDED) {
        const auto content = readContent<TournamentEndedData>(mail);
        newItem().showTournamentResult(content);
    }
}

void Inbox::finishWork() {
    loadingIcon->setActive(false);
    noNewMessages->setActive(dataStore().numMessages == 0);
}

void Inbox::claim(MailItem& item, int messageId) {
    mainLobby->click();
    loadingIcon->setActive(true);
    // The inbox takes the answer, so that the prizes arrive even if the item is gone by then.
    mainLobby->serverComm->claimInboxPrize(
        messageId,
        [this, claimed = Handle{&item}](const std::string& response) { onClaimPrizesLoaded(claimed, response); },
        handler(&Inbox::onClaimPrizes400));
}

void Inbox::onClaimPrizesLoaded(Handle<MailItem> item, const std::string& response) {
    const auto reply = readReply<ClaimPrizeResponse>(response);
    if (!reply.succeeded())
        return onClaimPrizes400();
    creditPrizes(reply);
    // This lowers the stored count before the row's shrinking ends in finishWork(). Claiming the
    // last message takes it from 1 to 0, and the empty note then appears.
    mainLobby->inboxButton->onMailMessageDismissed();
    if (item)
        item->remove(handler(&Inbox::finishWork));
}

void Inbox::creditPrizes(const ClaimPrizeResponse& won) {
    using enum CurrencyAnimator::CurrencyType;
    mainLobby->audioManager->Play(LobbyAudio::BUY_COINS_GEMS);
    if (won.exp > 0)
        mainLobby->userInfo->updateLevelExp(won.exp, won.level, won.levelUpGold, won.levelUpGems, won.levelUpPoints);
    // Zero amounts start no animation: gold 50, tickets 0 and gems 5 give two calls.
    for (const auto& [type, amount] :
         {std::pair{GoldCoin, won.gold}, {GoldenTicket, won.goldenTickets}, {Gems, won.gems}})
        if (amount > 0)
            mainLobby->currencyAnimator->animate(type, amount);
}

void Inbox::openTournament(int tournId) {
    mainLobby->onInboxCloseButtonPressed();
    mainLobby->viewTournament(tournId, CameFrom::Inbox);
}

void Inbox::onMail400() { fail("Unable to get your mail"); }

void Inbox::onClaimPrizes400() { fail(UNABLE_TO_CONNECT); }

void Inbox::fail(const std::string& message) {
    loadingIcon->setActive(false);
    mainLobby->showFailure(*this, message, [this] { mainLobby->onInboxCloseButtonPressed(); });
}

} // namespace qorva
