/*
 * Shows the awards of a level-up and pays them out on claiming. show keeps the gold and gems,
 * because they are paid only after the fade-out.
 */
#include "lobby/player_bar/level_up_screen.h"

#include "engine/scene/tween.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/currency_animator.h"

namespace qorva {
namespace {

constexpr float FADE_SECONDS = 0.5f;

} // namespace

void LevelUpScreen::show(int level, int goldPrize, int gemsPrize, int levelPointsPrize) {
    mainLobby->audioManager->Play(LobbyAudio::LEVEL_UP);
    gold = goldPrize;
    gems = gemsPrize;
    levelText->setText(std::to_string(level));
    goldText->setText(std::to_string(gold));
    gemsText->setText(std::to_string(gems));
    levelPointText->setText(fmt::format("MAX +{}", levelPointsPrize));
    dataStore().level = level;
    start(fade(&widget(), 0, 1, FADE_SECONDS));
}

void LevelUpScreen::onClaimPrizes() {
    mainLobby->click();
    // Keeps a second press from paying twice.
    claimButton->setInteractable(false);
    // A fade-in still running would fight the fade-out over alpha.
    stopAllRoutines();
    start(FadeOutAndPay());
}

Routine LevelUpScreen::FadeOutAndPay() {
    co_await fade(&widget(), widget().alpha, 0, FADE_SECONDS);
    mainLobby->currencyAnimator->animate(CurrencyAnimator::CurrencyType::GoldCoin, gold);
    mainLobby->currencyAnimator->animate(CurrencyAnimator::CurrencyType::Gems, gems);
    // Comes last; the streams run on the lobby's animator and outlive the popup.
    object().destroy();
}

} // namespace qorva
