/*
 * Runs the shop for arcane shard abilities. init builds the buttons in order, shardButtonPressed
 * makes one of them the viewed ability, and activateShardAbility checks the count and cooldown
 * before it uses that ability and charges for it. Most of the code works on viewed, which stays
 * null until a button is first chosen. Rewards such as gold and lives are paid by a callback when
 * their icon lands, whereas the shards are taken at once.
 */
#include "battle/hud/info_panel_arcane_shards.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/hud/sidebar_game_stats.h"
#include "battle/hud/top_banner.h"
#include "battle/main_manager.h"
#include "battle/numbers.h"
#include "core/audio_manager.h"
#include "core/data_manager.h"
#include "core/helper.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float UNAFFORDABLE_ALPHA = 0.5f;
constexpr float FLIGHT_SECONDS = 1, FLIGHT_ARC = 2;
constexpr int GOLD_COINS = 3;
constexpr float COIN_INTERVAL = 0.2f;
constexpr float NUKE_COOLDOWN = 30, NUKE_INTERVAL = 0.25f;
constexpr Vec3 NUKE_OFFSETS[] = {{-7, 0, 7}, {7, 0, 7}, {7, 0, -7}, {-7, 0, -7}};

} // namespace

void InfoPanelArcaneShards::init() {
    std::vector<ArcaneShards> abilities = battle.config.arcaneShards;
    // The sort works on a copy, so the config keeps its order, and abilities with equal sortBy
    // stay in config order.
    std::ranges::stable_sort(abilities, {}, &ArcaneShards::sortBy);
    for (const ArcaneShards& ability : abilities)
        arcaneShardButtons.push_back(&ArcaneShardButton::build(*arcaneShardButtonContainer, battle, ability));
    // The count starts at 0, so the starting shards go in as a change. Nothing is viewed yet, so
    // showPrice returns early.
    updateShardCount(wholePart(dataStore().gameUpgrade(PowerUp::STARTING_SHARDS)));
}

void InfoPanelArcaneShards::onUpdate() {
    // A pause passes 0 seconds instead of skipping the call, so cooldowns hold their value.
    for (ArcaneShardButton* button : arcaneShardButtons)
        button->advanceCooldown(isPaused ? 0 : deltaTime());
    activateButtonCooldownImage->fillAmount = viewed ? viewed->cooldownShare() : 0;
}

void InfoPanelArcaneShards::showArcadeShardInfo() {
    battle.mainManager->deselectTower();
    panel->setActive(true);
    // Choosing the first ability sets viewed, which activateShardAbility dereferences without a
    // check.
    if (!arcaneShardButtons.empty())
        shardButtonPressed(*arcaneShardButtons.front());
    battle.play(GameAudio::BUTTON_PRESS);
}

void InfoPanelArcaneShards::shardButtonPressed(ArcaneShardButton& button) {
    viewed = &button;
    for (ArcaneShardButton* other : arcaneShardButtons)
        other->showSelected(other == viewed);
    arcaneShardTitleText->setText(button.arcaneShard().title);
    updateArcadeShardDesc();
    showPrice();
    descriptionContainer->setActive(true);
}

void InfoPanelArcaneShards::updateShardCount(int arcaneShardsChange) {
    currentArcaneShards += arcaneShardsChange;
    arcaneShardsDisplayText->setText(std::to_string(currentArcaneShards));
    showPrice();
}

void InfoPanelArcaneShards::showPrice() {
    if (!viewed)
        return;
    const int cost = viewed->arcaneShard().cost;
    activateButtonCostText->setText(std::to_string(cost));
    // The button is only dimmed. The refusal itself is made in activateShardAbility.
    activateButton->alpha = currentArcaneShards < cost ? UNAFFORDABLE_ALPHA : 1;
}

void InfoPanelArcaneShards::updateArcadeShardDesc() {
    if (!viewed)
        return;
    const ArcaneShards& ability = viewed->arcaneShard();
    const std::string amount = ability.id == Ability::POINTS ? std::to_string(pointsOnOffer())
                               : ability.id == Ability::GOLD ? std::to_string(goldOnOffer())
                                                             : culture().number(ability.value1);
    // The range test depends on the order of the Ability enumerators. Abilities outside it, and
    // NUKE, show their description unfilled.
    const bool hasAmount =
        ability.id >= Ability::BONUS_TIME && ability.id <= Ability::COUNT && ability.id != Ability::NUKE;
    arcaneShardDescriptionText->setText(hasAmount ? Helper::fillPlaceholders(ability.desc, {amount}) : ability.desc);
}

int InfoPanelArcaneShards::pointsOnOffer() const {
    const double cleared = battle.sidebarGameStats->wavesCleared();
    // With no waves cleared this is 0 + 10 + (8 + 40) * 0.03 = 11.44 before rounding. The exponent
    // keeps its float precision, since a slightly different value could tip the rounding.
    return roundedUp(cleared + 10 + (8 * std::pow(cleared + 1, double(2.02f)) - 30 * cleared + 40) * 0.03);
}

int InfoPanelArcaneShards::goldOnOffer() const {
    const ArcaneShards& ability = viewed->arcaneShard();
    // value2 is the base and value1 the gain for each wave cleared.
    return wholePart(ability.value2 + ability.value1 * float(battle.sidebarGameStats->wavesCleared()));
}

void InfoPanelArcaneShards::activateShardAbility() {
    // Read before the ability is used, because POINTS raises its own cost on the way. The purchase
    // is charged at the old price, and updateShardCount then refreshes the price on show.
    const int price = viewed->arcaneShard().cost;
    if (currentArcaneShards < price || viewed->isCooldownActive())
        battle.play(GameAudio::EMPTY_CLICK);
    else if (useViewedAbility())
        updateShardCount(-price);
}

bool InfoPanelArcaneShards::useViewedAbility() {
    TopBanner* banner = battle.topBanner;
    const float value = viewed->arcaneShard().value1;
    switch (viewed->arcaneShard().id) {
    case Ability::BONUS_TIME:
        battle.play(GameAudio::GEM);
        sendReward({.icon = kit::icon("hourglass"), .target = banner->timeHolder, .destinationScale = 0.2f},
                   [=] { banner->addBonusTime(value); });
        return true;
    case Ability::POINTS:
        battle.play(GameAudio::BUY_POINTS);
        sendReward({.icon = kit::icon("trophy"), .target = banner->trophyIcon},
                   [banner, points = pointsOnOffer()] { banner->addScore(float(points)); });
        viewed->raiseCost(wholePart(value));
        return true;
    case Ability::GOLD:
        grantGold();
        return true;
    case Ability::LIVES:
        battle.play(GameAudio::BUY_HEART);
        sendReward({.icon = kit::icon("heart"), .target = banner->livesHeartIcon, .scaleMultiplier = 0.6f},
                   [=] { banner->addLives(wholePart(value)); });
        return true;
    case Ability::NUKE:
        viewed->startCooldown(NUKE_COOLDOWN);
        start(DropMultipleNukesWithDelay());
        return true;
    case Ability::FREEZE_TIME:
        freezeEnemies(value);
        return true;
    default:
        return false;
    }
}

void InfoPanelArcaneShards::grantGold() {
    const int gold = goldOnOffer();
    for (int coin = 0; coin < GOLD_COINS; ++coin) {
        const float delay = COIN_INTERVAL * float(coin);
        battle.audioManager->Play(GameAudio::GOLD_COIN, delay);
        // The last coins carry the remainder.
        sendReward({kit::icon("gold"), battle.topBanner->goldCoinIcon, 1, 2, delay},
                   [this, share = (gold + coin) / GOLD_COINS] { battle.mainManager->earnGold(share); });
    }
}

void InfoPanelArcaneShards::freezeEnemies(float duration) {
    battle.play(GameAudio::FREEZE_TIME);
    // The cooldown lasts as long as the freeze, so the ability cannot be bought again before that
    // time has run.
    viewed->startCooldown(duration);
    battle.topBanner->pauseTimer();
    battle.enemyManager->pauseEnemies();
    for (const Enemy* enemy : battle.enemyManager->enemies())
        battle.effects->shockwave(enemy->position(), theme::SKY_BOTTOM, 2.5f);
    battle.mainManager->continueGameWithoutEnemyMovement(wholePart(duration));
}

void InfoPanelArcaneShards::sendReward(const Flight& flight, std::function<void()> pay) {
    start(AnimateIcon(flight, viewed->widget().screenRect().center(), std::move(pay)));
}

// The flight is taken by value because the routine outlives the temporary that its caller passes.
Routine InfoPanelArcaneShards::AnimateIcon(Flight flight, Vec2 from, std::function<void()> onComplete) {
    if (flight.delayBeforeStart > 0)
        co_await seconds(flight.delayBeforeStart);
    Widget& icon = addFlyingIcon(flight.icon);
    const Vec2 to = flight.target->screenRect().center();
    co_await tween(FLIGHT_SECONDS, [&](float progress) {
        // Squaring makes the icon start slowly, and the swell is zero at both ends. At half time t
        // is 0.25 and the swell about 0.71, so the icon is a quarter of the way along, 1.41 off
        // the straight line and, with the default scales, about 2.13 times its size.
        const float t = progress * progress, swell = std::sin(PI * t);
        icon.setScreenPosition(blend(from, to, t) + Vec2{0, FLIGHT_ARC * swell});
        icon.scale = Vec3{(1 + swell * flight.scaleMultiplier) * blend(1.f, flight.destinationScale, t)};
    });
    icon.destroy();
    onComplete();
}

Vec3 InfoPanelArcaneShards::getMapCenterPosition() const {
    // A 20 by 10 grid gives (10.5, 0, 5.5), so the first nuke falls at (3.5, 0, 12.5).
    return Vec3{battle.config.gridWidth / 2, 0, battle.config.gridHeight / 2} + Vec3{0.5f, 0, 0.5f};
}

Routine InfoPanelArcaneShards::DropMultipleNukesWithDelay() {
    for (const Vec3& offset : NUKE_OFFSETS) {
        battle.play(GameAudio::NUKE_EXPLOSION);
        battle.effects->nuke(getMapCenterPosition() + offset);
        // Takes no position: the offset moves only the visual effect, and the enemies are hit once
        // for each of the four blasts.
        battle.enemyManager->nukeEnemies();
        co_await seconds(NUKE_INTERVAL);
    }
}

} // namespace qorva
