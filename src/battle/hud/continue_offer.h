#pragma once

#include "art/kit.h"
#include "battle/battle_scene.h"

namespace qorva {

/// The two ways to carry on with more lives, for gems or for free, on either end screen.
class ContinueOffer : public BattlePart {
public:
    /// The title and the two buttons under it.
    static constexpr Vec2 SIZE{880, 230};

    /// Hidden, with both buttons off.
    static ContinueOffer& build(Widget& parent, const Place& place, BattleScene& battle);
    using BattlePart::BattlePart;

    /// Shows the battle's terms, and turns the free button on.
    void show();
    void hide() { setActive(false); }
    void setInteractable(bool value);

    /// A gem purchase has been sent, or answered: the screen shows that it is busy meanwhile.
    std::function<void(bool busy)> onBusy;
    /// Just before the battle gets its lives and hides the screen.
    std::function<void()> onContinued;

    Button *gemButton = nullptr, *videoButton = nullptr;

private:
    void onPurchaseLifesWithGems();
    void onPurchaseLifesWithVideo();
    void onBuyLivesWithGemsResponse(const std::string& body);
    void onBuyLivesWithGems400();
    void setBusy(bool busy);
    void grantLives(char action, int lives);
    void showRefusal(const std::string& title, const std::string& message);

    Text *gemCostText = nullptr, *gemLivesText = nullptr, *videoLivesText = nullptr;
};

} // namespace qorva
