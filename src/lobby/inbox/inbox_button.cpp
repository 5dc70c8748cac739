/*
 * Keeps the badge in step with the message count, which lives in the data store with the time of
 * its last update. The count comes from a request, a freshly loaded inbox or a claimed message,
 * and each route ends in updateMessageCount().
 */
#include "lobby/inbox/inbox_button.h"

#include "core/data_manager.h"
#include "core/server_comm.h"
#include "engine/engine.h"

namespace qorva {
namespace {

constexpr float COUNT_KEPT_SECONDS = 120;

} // namespace

void InboxButton::refreshCount(bool force) {
    updateMessageCount();
    if (!force && gameTime() - dataStore().timeLastUpdatedMail <= COUNT_KEPT_SECONDS)
        return;
    // Stamped before the answer arrives, so unforced calls do not send a second request meanwhile.
    // With a stamp of 100, a call at 220 still returns early and one at 221 asks.
    dataStore().timeLastUpdatedMail = gameTime();
    serverComm->getMailCount(handler(&InboxButton::onMailCountLoaded), [](const std::string&) {});
}

void InboxButton::onMailCountLoaded(const std::string& response) {
    const auto reply = readReply<MailCount>(response);
    if (!reply.succeeded())
        return;
    dataStore().numMessages = reply.numMessages;
    updateMessageCount();
}

void InboxButton::setMailCount(int num) {
    dataStore().numMessages = num;
    dataStore().timeLastUpdatedMail = gameTime();
    updateMessageCount();
}

void InboxButton::onMailMessageDismissed() {
    --dataStore().numMessages;
    updateMessageCount();
}

void InboxButton::updateMessageCount() {
    numMessagesText->setText(std::to_string(dataStore().numMessages));
    numMessagesText->object().parent()->setActive(dataStore().numMessages > 0);
}

} // namespace qorva
