/*
 * Fills a row from a general message or a tournament result, and passes the player's taps on to
 * the inbox, which does the server work and the navigation. A tap while the inbox is busy is
 * dropped.
 */
#include "lobby/inbox/mail_item.h"

#include "engine/scene/tween.h"
#include "lobby/inbox/inbox.h"

namespace qorva {
namespace {

constexpr float SHRINK_SECONDS = 0.2f;

} // namespace

void MailItem::showMessage(const NormalMessageData& data) {
    mainTitle->setText(data.mainTitle);
    message->setText(data.message);
    prizesTitle->setText(data.prizesTitle);
    claimButton->setLabel(data.buttonText);
    const Prizes& won = data.prizes;
    prizes.showWon(won);
    // Comes after the texts are set, because the layout measures the message to size the card.
    layOutMessage(won.exp != 0 || won.gold != 0 || won.gems != 0 || won.goldenTickets != 0);
}

void MailItem::showTournamentResult(const TournamentEndedData& data) {
    // Comes first, because it creates the place and entry labels that are filled below.
    layOutTournamentResult();
    tournId = data.tournId;
    message->setText(data.tournDesc);
    placeValue->setText(placeText(data.place));
    numEntriesValue->setText("Out of " + culture().grouped(data.numEntries));
    prizes.showWon(data.prizes);
}

void MailItem::onClaimButtonPressed() {
    if (inbox->isBusy())
        return;
    claimButton->setInteractable(false);
    inbox->claim(*this, messageId);
}

void MailItem::onTapMailItem() {
    if (!inbox->isBusy())
        inbox->openTournament(tournId);
}

Routine MailItem::ShrinkAway(std::function<void()> done) {
    Widget* item = &widget();
    // The starting height is kept, as the tween overwrites it: from 200, t = 0.25 gives 150.
    const float height = item->size().y;
    co_await tween(SHRINK_SECONDS, [=](float t) {
        item->scale = Vec3{1 - t};
        item->setHeight((1 - t) * height);
    });
    done();
    item->destroy();
}

} // namespace qorva
