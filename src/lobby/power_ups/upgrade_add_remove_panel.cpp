/*
 * Shows one power-up with a text for each level, and asks the server to add or remove a point.
 * `init` fills the panel from a copy of the item; a button press then checks the rules, raises the
 * busy sign and sends the request. A success goes to `GameCustomizations`, which closes the panel,
 * while a refusal or an error ends in `fail`, which leaves it open.
 */
#include "lobby/power_ups/upgrade_add_remove_panel.h"

#include "core/helper.h"
#include "core/records/power_up_tiers.h"
#include "engine/engine.h"
#include "lobby/main_lobby.h"
#include "lobby/power_ups/game_customizations.h"
#include "lobby/power_ups/game_upgrade.h"

namespace qorva {
namespace {

constexpr float DIMMED = 0.35f;
constexpr float POINTS_PER_HIT_POINT = 1.25f;

} // namespace

void PowerupLevelDesc::update(int number, std::string text, bool isCurrent) {
    level->setText(std::to_string(number));
    description->setText(std::move(text));
    glow.highlight(isCurrent);
}

void UpgradeAddRemovePanel::init(const GameUpgradeItem& item, bool isOwn) {
    upgradeInfo = item;
    icon->sprite = powerUpIcon(item.id);
    titleText->setText(item.title);
    descriptionText->setText(item.description);
    addCostText->setText(std::to_string(item.costToAdd));
    removeCostText->setText(std::to_string(item.costToRemove));
    // Another player's power-up can be viewed but not changed, so both button groups are hidden
    // for it.
    addContainer->setActive(isOwn);
    removeContainer->setActive(isOwn);
    // This check is silent and changes only how the buttons look. A press runs it again and shows
    // the reason for a refusal.
    dimButtons(!isAllowedToAddPowerups(false), !isAllowedToRemovePowerups(false));

    // Levels count from 1 and rows from 0. At level 0 no row is highlighted.
    powerUpLevelDescRows.show(item.upgradeValues, [&](PowerupLevelDesc& row, float, int index) {
        row.update(index + 1, levelText(index + 1), index + 1 == item.currentLevel);
    });
    levelList->setPosition(0);
}

std::string UpgradeAddRemovePanel::levelText(int level) const {
    const auto is = [this](int powerUp) { return upgradeInfo.id == powerUp + 1; };
    if (level == 1 && is(PowerUp::EXTRA_LIVES))
        return "1 extra life to start each game";
    if (level == 1 && is(PowerUp::STARTING_SHARDS))
        return "1 extra Arcane Shard to start each game";

    const float value = upgradeInfo.upgradeValues.at(size_t(level - 1));
    std::vector figures{culture().number(value)};
    // This power-up has a second figure: a value of 8 gives 8 and 8 x 1.25 = 10 to fill the
    // description's placeholders.
    if (is(PowerUp::ENEMY_HIT_POINTS))
        figures.push_back(culture().number(value * POINTS_PER_HIT_POINT));
    return Helper::fillPlaceholders(upgradeInfo.upgradeValueDesc, figures);
}

// An empty result means that the removal is allowed. The level is tested before the gold, so a
// player short of both reads about the level. Gold equal to the cost is enough.
std::optional<std::string> UpgradeAddRemovePanel::reasonNotToRemove() const {
    if (upgradeInfo.currentLevel <= 0)
        return "There are no powerups available to remove";
    if (dataStore().gold < upgradeInfo.costToRemove)
        return "You do not have enough gold to remove the powerup";
    return std::nullopt;
}

bool UpgradeAddRemovePanel::isAllowedToAddPowerups(bool showReasonModal) const {
    return allows(tiers::reasonNotToAdd(upgradeInfo, dataStore().level), showReasonModal);
}

bool UpgradeAddRemovePanel::isAllowedToRemovePowerups(bool showReasonModal) const {
    return allows(reasonNotToRemove(), showReasonModal);
}

void UpgradeAddRemovePanel::dimButtons(bool add, bool remove) {
    addContainer->alpha = add ? DIMMED : 1;
    removeContainer->alpha = remove ? DIMMED : 1;
}

bool UpgradeAddRemovePanel::allows(const std::optional<std::string>& refusal, bool showReasonModal) const {
    if (refusal && showReasonModal)
        mainLobby->showNotice(":(", *refusal);
    return !refusal;
}

// Each way out has to take the busy sign down again: the response handlers do so on success, and
// `fail` does otherwise. After a success the buttons stay dimmed, as the panel closes and the next
// `init` sets them anew.
void UpgradeAddRemovePanel::beginRequest() {
    mainLobby->showBusy(true);
    dimButtons(true, true);
}

void UpgradeAddRemovePanel::onAddPowerupsButtonPressed() {
    mainLobby->click();
    if (!isAllowedToAddPowerups(true))
        return;
    beginRequest();
    mainLobby->serverComm->addPowerup(upgradeInfo.id, handler(&UpgradeAddRemovePanel::onAddPowerupResponse),
                                      handler(&UpgradeAddRemovePanel::onAddPowerup400));
}

void UpgradeAddRemovePanel::onRemovePowerupsButtonPressed() {
    mainLobby->click();
    if (!isAllowedToRemovePowerups(true))
        return;
    beginRequest();
    mainLobby->serverComm->removePowerup(upgradeInfo.id, handler(&UpgradeAddRemovePanel::onRemovePowerupResponse),
                                         handler(&UpgradeAddRemovePanel::onRemovePowerup400));
}

// A reply that cannot be parsed becomes a default-made one, which then goes through the same
// check. A refusal's own message is shown if it has one.
void UpgradeAddRemovePanel::onAddPowerupResponse(const std::string& response) {
    // Not `readReply`: a refusal without a reason has its own text here.
    const auto reply = fromJson<GameUpgradeChanged>(response).value_or(GameUpgradeChanged{});
    if (!reply.succeeded())
        return reply.errorMessage.empty() ? onAddPowerup400() : fail(reply.errorMessage);
    mainLobby->showBusy(false);
    customizations->onGameUpgradeAdded(reply);
}

void UpgradeAddRemovePanel::onRemovePowerupResponse(const std::string& response) {
    const auto reply = readReply<GameUpgradeChanged>(response);
    if (!reply.succeeded())
        return onRemovePowerup400();
    mainLobby->showBusy(false);
    customizations->onGameUpgradeRemoved(reply);
}

void UpgradeAddRemovePanel::onAddPowerup400() { fail("Failed to add the powerup"); }

void UpgradeAddRemovePanel::onRemovePowerup400() { fail("Failed to remove the powerup"); }

void UpgradeAddRemovePanel::fail(const std::string& message) {
    mainLobby->showBusy(false);
    dimButtons(false, false);
    mainLobby->showNotice("Oh No :(", message);
}

} // namespace qorva
