/*
 * Flies pooled projectiles to their enemies and deals their damage. Launching fills in a pooled
 * object and announces the expected damage to the enemy; each move then follows the target until
 * the shot is close enough to land, credits the kills and goes back to the pool. If the enemy's
 * object is reused in the meantime, the shot flies on to the place where it last saw its target.
 */
#include "battle/towers/projectile.h"

#include "art/battle_models.h"
#include "battle/enemies/enemy.h"
#include "battle/map/map_manager.h"
#include "battle/towers/tower_manager.h"
#include "core/pool_manager.h"

namespace qorva {
namespace {

// Compared with a squared length, so the real distance is about 0.39.
constexpr float SQUARED_HIT_DISTANCE = 0.15f;
constexpr Color CRITICAL = Color::hex(0xFF3D8B), SPLASH = Color::hex(0xFFE9A8);

struct Look {
    const char* name;
    float size;
    Color color;
};
/// By whether it is a shell, then by whether it is critical.
constexpr Look LOOKS[2][2] = {{{"BasicBullet", 0.24f, Color::hex(0xFFFBE0)}, {"BasicBulletCrit", 0.38f, CRITICAL}},
                              {{"CannonBullet", 0.42f, Color::hex(0x232B45)}, {"CannonBulletCrit", 0.56f, CRITICAL}}};

} // namespace

void Projectile::addTemplates(BattleScene& battle) {
    for (const auto& pair : LOOKS) {
        for (const Look& look : pair) {
            // The look is captured by reference, which holds because LOOKS lasts as long as the
            // program.
            battle.poolManager->templates.push_back({look.name, [&battle, &look](Object& parent) -> Object& {
                                                         Object& ball = parent.addChild(look.name);
                                                         ball.scale = Vec3{look.size};
                                                         ball.add<MeshRenderer>(orbModel(), look.color);
                                                         return ball.add<Projectile>(battle).object();
                                                     }});
        }
    }
}

Projectile& Projectile::launch(BattleScene& battle, const Launch& shot) {
    Object& ball = *battle.poolManager->getObject(LOOKS[shot.splashRadius.has_value()][shot.critical].name);
    ball.position = shot.shotPosition;
    Projectile& projectile = *ball.get<Projectile>();
    projectile.shot = shot;
    // Enemy objects are reused, so the pointer alone does not identify an enemy. The spawn count
    // does: once it differs, currentTarget returns null.
    projectile.targetsLife = shot.target->timesSpawned;
    // Predicted at once, so that other towers waste no shots on an enemy that is doomed.
    shot.target->doDamage(projectile.damageTo(*shot.target));
    // Replaces the position, cell and sinking flag left by this pooled object's previous flight.
    projectile.trackTarget();
    return projectile;
}

Enemy* Projectile::currentTarget() const { return shot.target->timesSpawned == targetsLife ? shot.target : nullptr; }

float Projectile::damageTo(const Enemy& enemy) const { return enemy.kind.isBoss ? shot.damageToBosses : shot.damage; }

void Projectile::trackTarget() {
    // Without a target the last values are kept on purpose, since move and land still need them.
    if (const Enemy* target = currentTarget()) {
        targetPosition = target->position();
        targetCell = {target->currCol, target->currRow};
        targetIsSinking = target->isSinking();
    }
}

bool Projectile::move() {
    trackTarget();
    Vec3& position = object().position;
    const float distance = glm::distance(position, targetPosition), reach = shot.speed * deltaTime();
    // Stops at the target instead of overshooting, and divides only when the distance is above
    // zero. With a reach of 0.5 and a distance of 2, the shot covers a quarter of the way.
    position = reach < distance ? blend(position, targetPosition, reach / distance) : targetPosition;

    const Vec3 gap = targetPosition - position;
    if (glm::dot(gap, gap) >= SQUARED_HIT_DISTANCE)
        return false;
    // Landing comes before the return to the pool, because it still reads this shot's data.
    land();
    battle.poolManager->returnObject(object());
    return true;
}

void Projectile::land() {
    Enemy* target = currentTarget();
    int kills = 0;
    // A shell bursts around the last known cell even when its target is gone. If the target was
    // sinking, there is no burst, and the shell hits that enemy alone, like a bullet.
    if (shot.splashRadius && !targetIsSinking) {
        battle.effects->shockwave(targetPosition, SPLASH, float(2 * *shot.splashRadius + 2));
        kills += battle.mapManager->doDamageInArea(targetCell.col, targetCell.row, *shot.splashRadius, shot.damage,
                                                   shot.damageToBosses);
    } else if (target) {
        kills += target->hit(damageTo(*target));
    }
    // Told after the damage is dealt, whichever branch dealt it, and its kills join the same
    // total.
    if (target)
        kills += target->shotLanded();
    if (shot.critical)
        battle.effects->sparks(targetPosition, CRITICAL, 6);
    battle.towerManager->creditKills(shot.shootingTower.get(), kills);
}

} // namespace qorva
