/*
 * Gives the player more lives after a lost battle, by one of two paths. The gem path asks the
 * server and grants the number of lives in its reply, while the free path grants the configured
 * amount at once. Both meet in grantLives. From request to answer the buttons are off, and the
 * screen around them is told through onBusy.
 */
#include "battle/hud/continue_offer.h"

#include "battle/main_manager.h"
#include "core/data_manager.h"
#include "core/history_manager.h"
#include "core/modal_message.h"
#include "core/server_comm.h"

namespace qorva {

void ContinueOffer::show() {
    gemCostText->setText(std::to_string(battle.config.continueLivesGemCost));
    gemLivesText->setText(fmt::format("+{} Lives", battle.config.continueLivesGemsAmount));
    videoLivesText->setText(fmt::format("+{} Lives", battle.config.continueLivesVideoAmount));
    // The gem button is left as it is, because GameOverScreen turns that one on after its fade.
    videoButton->setInteractable(true);
    setActive(true);
}

void ContinueOffer::setInteractable(bool value) {
    gemButton->setInteractable(value);
    videoButton->setInteractable(value);
}

void ContinueOffer::setBusy(bool busy) {
    setInteractable(!busy);
    if (onBusy)
        onBusy(busy);
}

void ContinueOffer::onPurchaseLifesWithGems() {
    battle.play(GameAudio::BUTTON_PRESS);
    // Checked before anything is sent or turned off, so this refusal has no busy state to undo.
    if (dataStore().gems < battle.config.continueLivesGemCost) {
        showRefusal("Oh no :(", "You do not have enough gems");
        return;
    }
    setBusy(true);
    battle.serverComm->buyLivesWithGems(dataStore().tournamentData.value().id,
                                        handler(&ContinueOffer::onBuyLivesWithGemsResponse),
                                        handler(&ContinueOffer::onBuyLivesWithGems400));
}

void ContinueOffer::onBuyLivesWithGemsResponse(const std::string& body) {
    // Comes first, so that the buttons work again whether the purchase went through or was
    // refused.
    setBusy(false);
    const auto purchase = readReply<BuyLivesWithGemsResponse>(body);
    if (purchase.succeeded())
        grantLives(Actions::BUY_MORE_LIVES_GEMS, purchase.lives);
    else
        showRefusal("Oh no :(", purchase.errorMessage);
}

void ContinueOffer::onBuyLivesWithGems400() {
    setBusy(false);
    showRefusal("Oh No :(", "Unable to purchase lives");
}

void ContinueOffer::onPurchaseLifesWithVideo() {
    battle.play(GameAudio::BUTTON_PRESS);
    grantLives(Actions::BUY_MORE_LIVES_VIDEO, battle.config.continueLivesVideoAmount);
}

void ContinueOffer::grantLives(char action, int lives) {
    if (onContinued)
        onContinued();
    battle.mainManager->boughtContinueLives(lives);
    HistoryManager::addAction(action, lives);
}

void ContinueOffer::showRefusal(const std::string& title, const std::string& message) {
    // The lambda holds the dialog itself and not this offer, so closing it does not depend on the
    // offer.
    battle.modalMessage->show(title, message, "Ok", [dialog = battle.modalMessage](const auto&) { dialog->hide(); });
}

} // namespace qorva
