#pragma once

#include "lobby/row_parts.h"

namespace qorva {

class Inbox;

/// One message in the inbox: a general one, or the result of a tournament.
class MailItem : public Component {
public:
    static MailItem& build(Widget& list, Inbox& inbox, int messageId);

    void showMessage(const NormalMessageData& data);
    void showTournamentResult(const TournamentEndedData& data);

    /// Shrinks to nothing, then calls `done` and is destroyed.
    void remove(std::function<void()> done) { start(ShrinkAway(std::move(done))); }

private:
    void layOutMessage(bool hasPrizes);
    void layOutTournamentResult();
    void onClaimButtonPressed();
    void onTapMailItem();
    Routine ShrinkAway(std::function<void()> done);

    Inbox* inbox = nullptr;
    int messageId = 0, tournId = 0;

    Text* mainTitle = nullptr;
    Text* message = nullptr;
    Widget* prizeBlock = nullptr;
    Text* prizesTitle = nullptr;
    PrizeStrip prizes;
    kit::FatButton* claimButton = nullptr;
    Text* placeValue = nullptr;
    Text* numEntriesValue = nullptr;
};

} // namespace qorva
