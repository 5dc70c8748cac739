#pragma once

#include "art/kit.h"
#include "battle/hud/arcane_shard_button.h"

namespace qorva {

/// The player's arcane shards, and the panel where they buy abilities.
class InfoPanelArcaneShards : public BattlePart {
public:
    static InfoPanelArcaneShards& build(Widget& parent, BattleScene& battle);
    using BattlePart::BattlePart;

    void init();
    void hideInfoPanel() { panel->setActive(false); }
    void shardButtonPressed(ArcaneShardButton& button);

    void updateShardCount(int arcaneShardsChange);
    /// Two abilities pay more with every wave cleared.
    void updateArcadeShardDesc();
    Vec2 counterPosition() const { return counterIcon->screenRect().center(); }

    /// Hold and release the cooldowns.
    void pause() { isPaused = true; }
    void unpause() { isPaused = false; }

    /// Opens the panel, and shows the count.
    Button* arcaneShardsButton = nullptr;

private:
    /// How a reward's icon flies to the banner, where it is paid.
    struct Flight {
        Sprite icon;
        Widget* target = nullptr;
        float destinationScale = 1, scaleMultiplier = 1.6f, delayBeforeStart = 0;
    };

    void onUpdate() override;
    void showArcadeShardInfo();
    void showPrice();
    int pointsOnOffer() const;
    int goldOnOffer() const;

    void activateShardAbility();
    /// Returns whether the ability exists, and so is to be paid for.
    bool useViewedAbility();
    void grantGold();
    void freezeEnemies(float duration);
    void sendReward(const Flight& flight, std::function<void()> pay);
    Routine AnimateIcon(Flight flight, Vec2 from, std::function<void()> onComplete);
    Routine DropMultipleNukesWithDelay();
    Vec3 getMapCenterPosition() const;

    void addOpenButton();
    void addDescription();
    Widget& addFlyingIcon(Sprite icon);

    Widget *panel = nullptr, *arcaneShardButtonContainer = nullptr, *descriptionContainer = nullptr;
    Widget *counterIcon = nullptr, *activateButton = nullptr;
    Text *arcaneShardTitleText = nullptr, *arcaneShardDescriptionText = nullptr;
    Text *arcaneShardsDisplayText = nullptr, *activateButtonCostText = nullptr;
    Image* activateButtonCooldownImage = nullptr;

    /// In the order they are shown.
    std::vector<ArcaneShardButton*> arcaneShardButtons;
    ArcaneShardButton* viewed = nullptr;
    int currentArcaneShards = 0;
    bool isPaused = false;
};

} // namespace qorva
