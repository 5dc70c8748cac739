/*
 * Turns a tower's numbers into the labelled rows of its panel. Both public functions go through
 * one switch on the tower's kind: a kind is shown at level index 0 without a surge, a built tower
 * at its own level and surge, followed by what it has done so far. Damage and fire rate have the
 * player's relic and power-up bonuses worked in, while the radius is shown as it stands in the
 * data.
 */
#include "battle/hud/tower_figures.h"

#include "battle/numbers.h"
#include "battle/towers/teleport_tower.h"
#include "core/data_manager.h"
#include "core/records/tower_kinds.h"

namespace qorva {
namespace {

using enum InfoPanelIcons;

std::string oneDecimal(float value) { return culture().fixed(value, 1); }

// The two percentages are added, not compounded: 0.10 and 0.05 give 0.15.
float bonus(const TowerData& kind, int relicColumn, int powerUp) {
    return percent(dataStore().relicUpgrade(kind.id, relicColumn)) + percent(dataStore().gameUpgrade(powerUp));
}

// With a bonus of 0.15, a damage of 20 shows as 23.0; a surge of 0.5 multiplies that to 34.5 and
// adds the colour tag.
std::string attackDamage(const TowerData& kind, size_t level, float surgePercent) {
    const float damage = (bonus(kind, RelicType::ATTACK_DAMAGE, PowerUp::DAMAGE) + 1) * float(kind.damage[level]);
    return surgePercent > 0 ? "<color=#FFC300>" + oneDecimal(damage * (surgePercent + 1)) + "</color>"
                            : oneDecimal(damage);
}

std::string shotsPerMinute(const TowerData& kind, size_t level) {
    const float shotTimer = kind.shotTimer[level];
    // The bonus shortens the wait between shots rather than raising the rate: 2 seconds with 0.25
    // become 1.5, hence 40 shots a minute, not 37.5. It must stay below 1, where the wait would
    // reach zero.
    return oneDecimal(60 / (shotTimer - shotTimer * bonus(kind, RelicType::ATTACK_SPEED, PowerUp::FIRE_RATE)));
}

std::vector<TowerFigure> figuresAt(const TowerData& kind, size_t level, float surgePercent) {
    const TowerFigure radius{"Radius", std::to_string(kind.radius[level]), RADIUS};
    switch (kind.id) {
    case Towers::FROST_TOWER:
        return {{"Slow", kind.special2[level], SLOW}, radius};
    case Towers::SURGE_TOWER: {
        // The relic's value is added as percentage points: 25 and 5 show as "+30.0% Damage".
        const float power = dataStore().relicUpgrade(kind.id, RelicType::SURGE_COLUMN) + float(kind.damage[level]);
        return {{"Power", "+" + oneDecimal(power) + "% Damage", POWER}, radius};
    }
    case Towers::VOLCANO_TOWER:
        return {{"Damage Per Lava", attackDamage(kind, level, 0), ATTACK_DAMAGE},
                {"Lava Per Minute", shotsPerMinute(kind, level), SHOTS_PER_MINUTE}};
    case Towers::TELEPORT_TOWER:
        return {{"Charge Time", oneDecimal(TeleportTower::chargeTime(kind.shotTimer[level])) + " seconds",
                 SHOTS_PER_MINUTE},
                radius};
    default:
        return {{"Attack Damage", attackDamage(kind, level, surgePercent), ATTACK_DAMAGE},
                radius,
                {"Shots Per Minute", shotsPerMinute(kind, level), SHOTS_PER_MINUTE}};
    }
}

} // namespace

std::vector<TowerFigure> towerFigures(const TowerData& kind) { return figuresAt(kind, 0, 0); }

std::vector<TowerFigure> towerFigures(const Tower& tower) {
    std::vector<TowerFigure> figures = figuresAt(tower.data(), size_t(tower.level), tower.surgePercent);
    if (tower.towerType == Towers::VOLCANO_TOWER)
        figures.push_back({"Current Lava", std::to_string(tower.lavaCount), ATTACK_DAMAGE});
    // Teleport towers count creeps instead of kills, and kinds with an aura get neither row. An
    // ordinary tower's three figures and its kills fill all four rows of the panel.
    if (tower.towerType == Towers::TELEPORT_TOWER)
        figures.push_back({"Creeps Teleported", std::to_string(tower.creepsTeleported), KILLS});
    else if (towerKind(tower.towerType).aura == TowerKind::Aura::NONE)
        figures.push_back({"Kills", std::to_string(tower.kills), KILLS});
    return figures;
}

} // namespace qorva
