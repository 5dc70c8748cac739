/*
 * Builds a mail row and arranges it for its two kinds. build() makes the shared parts on a card of
 * tournament height; then either layOutMessage() resizes the card to its text or
 * layOutTournamentResult() adds the result's own labels at the fixed height. Both add widgets, so
 * a row is laid out once.
 */
#include "lobby/inbox/mail_item.h"

namespace qorva {
namespace {

using namespace theme;

// The message icon starts at 30 and is 136 wide, so it ends at 166 and leaves 30 before the text.
constexpr float TEXT_LEFT = 196, TEXT_WIDTH = 1010, TEXT_TOP = 78, SHORTEST_TEXT = 70;
constexpr float PRIZES_HEIGHT = 72, RESULT_HEIGHT = 220;

} // namespace

MailItem& MailItem::build(Widget& list, Inbox& inbox, int messageId) {
    Widget& root = kit::card(list, "MailItem", Place::top(RESULT_HEIGHT));
    auto& item = root.add<MailItem>();
    item.inbox = &inbox;
    item.messageId = messageId;
    item.mainTitle = &kit::label(root, "MainTitle", Place::at(anchor::TOP_LEFT, {TEXT_LEFT, -16}, {TEXT_WIDTH, 58}), "",
                                 HEADING.aligned(anchor::LEFT));
    item.message = &kit::label(root, "Message", Place::at(anchor::TOP_LEFT, {TEXT_LEFT, -TEXT_TOP}, {TEXT_WIDTH, 46}),
                               "", BODY.wrapped().aligned(anchor::TOP_LEFT));
    item.prizeBlock = &kit::well(root, "PrizeBlock",
                                 Place::at(anchor::BOTTOM_LEFT, {TEXT_LEFT - 4, 16}, {TEXT_WIDTH, PRIZES_HEIGHT}));
    item.prizesTitle = &kit::label(*item.prizeBlock, "PrizesTitle", Place::left(250, {22, 4}), "Prizes",
                                   VALUE.sized(32).colored(TEXT_GOLD).aligned(anchor::LEFT));
    item.prizes = PrizeStrip::build(*item.prizeBlock, Place::fill({284, 0, 0, 0}), 36);
    item.claimButton = &kit::button(root, "ClaimButton", Place::at(anchor::RIGHT, {-24, 0}, {250, 108}), "Claim",
                                    kit::Tone::Green, item.handler(&MailItem::onClaimButtonPressed));
    return item;
}

void MailItem::layOutMessage(bool hasPrizes) {
    kit::image(widget(), "Icon", Place::at(anchor::LEFT, {30, 0}, {136, 136}),
               kit::icon(hasPrizes ? "chest" : "inbox"));
    prizeBlock->setActive(hasPrizes);
    // Wrapped at the text width with no limit on height, the text reports the room it really
    // needs.
    const float needed = layOutText(message->text(), message->style(), {TEXT_WIDTH, UNLIMITED_ROOM}).size.y + 2;
    // Without prizes a minimum applies: a text needing 42 gets 70, for a card of 78 + 70 + 20 =
    // 168, which still holds the 136 high icon.
    const float textHeight = hasPrizes ? needed : std::max(needed, SHORTEST_TEXT);
    message->widget().setHeight(textHeight);
    // The prize block reaches 16 + 72 = 88 from the bottom. The 20 + 82 added here below the text
    // therefore leave 14 between the two.
    widget().setHeight(TEXT_TOP + textHeight + 20 + (hasPrizes ? PRIZES_HEIGHT + 10 : 0));
}

void MailItem::layOutTournamentResult() {
    kit::tappable(widget(), handler(&MailItem::onTapMailItem));
    mainTitle->setText("Tournament Ended");
    kit::label(widget(), "Hint", Place::at(anchor::TOP_LEFT, {TEXT_LEFT, -22}, {TEXT_WIDTH - 12, 46}),
               "Tap for the final standings",
               CAPTION.sized(29).colored(TEXT_MUTED.lighter(0.35f)).aligned(anchor::RIGHT));
    kit::image(widget(), "Icon", Place::at(anchor::TOP_LEFT, {48, -14}, {100, 100}), kit::icon("trophy"));
    placeValue = &kit::label(widget(), "PlaceValue", Place::at(anchor::BOTTOM_LEFT, {14, 50}, {168, 58}), "",
                             HEADING.sized(52).colored(TEXT_GOLD));
    numEntriesValue = &kit::label(widget(), "NumEntriesValue", Place::at(anchor::BOTTOM_LEFT, {14, 16}, {168, 36}), "",
                                  BODY.sized(29));
}

} // namespace qorva
