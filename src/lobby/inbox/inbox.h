/*
 * Declares the mail panel: build() sets its widget pointers, and its rows call back through
 * isBusy(), claim() and openTournament().
 */
#pragma once

#include "lobby/inbox/mail_item.h"

namespace qorva {

class MainLobby;

/// The player's mail. It does one thing at a time: a load, or a claim.
class Inbox : public Component {
public:
    static Inbox& build(Widget& parent, MainLobby& lobby);

    void show(bool skipLoadingNewMail);

    // The spinner's own visibility is the busy state, with no separate flag. Rows check it before
    // they call claim() or openTournament(), which do not check it themselves.
    bool isBusy() const { return loadingIcon->isActiveSelf(); }
    void claim(MailItem& item, int messageId);
    void openTournament(int tournId);

private:
    void clearItems();
    void onMailLoaded(const std::string& results);
    void addItem(const Mail& mail);
    void onClaimPrizesLoaded(Handle<MailItem> item, const std::string& response);
    void creditPrizes(const ClaimPrizeResponse& won);
    void finishWork();
    void onMail400();
    void onClaimPrizes400();
    void fail(const std::string& message);

    MainLobby* mainLobby = nullptr;
    Widget* loadingIcon = nullptr;
    ScrollView* listing = nullptr;
    Widget* noNewMessages = nullptr;
};

} // namespace qorva
