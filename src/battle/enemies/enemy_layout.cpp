/*
 * Assembles an enemy's object and later adjusts its pieces to show health and stride. The body is
 * raised to half height and the model inside it is lowered by the same amount, so the model stands
 * on the ground while the body's origin lies at its middle.
 */
#include "art/models.h"
#include "art/theme.h"
#include "battle/enemies/enemy.h"

namespace qorva {
namespace {

/// An enemy's object travels one unit above the ground that its model stands on.
constexpr float GROUND = -1;
constexpr float HALF_HEIGHT = 0.45f, HOP = 0.13f, MODEL_SCALE = 1.12f;
static_assert(ENEMY_MODELS == ENEMY_KINDS.size(), "Each kind of enemy needs its model in enemyModel's list");

constexpr Color HEALTHY = Color::hex(0x6CF03C), HURT = Color::hex(0xFFD21F), DYING = Color::hex(0xFF4A3C);

} // namespace

Enemy& Enemy::build(Object& parent, BattleScene& battle, int kindNumber) {
    Object& root = parent.addChild("Enemy");
    auto& enemy = root.add<Enemy>(battle, kindNumber);
    const float size = enemy.kind.isBoss ? 1.5f : 1;

    enemy.body = &root.addChild("Body");
    enemy.body->position.y = GROUND + HALF_HEIGHT;
    enemy.model = &addModel(*enemy.body, "Model", enemyModel(kindNumber), {0, -HALF_HEIGHT, 0});
    enemy.model->scale = Vec3{MODEL_SCALE};

    enemy.shadow = &addModel(root, "Shadow", blobShadow(), {0, GROUND + 0.025f, 0});
    enemy.shadow->scale = Vec3{0.7f * size};
    enemy.shadow->get<MeshRenderer>()->order = 1;
    enemy.healthBar = FloatingBar::build(root, {0, GROUND + 1.1f * size, 0.45f * size}, {0.75f * size, 0.1f}, HEALTHY);
    return enemy;
}

void Enemy::showHealth() {
    // Both tests below are strict, so exactly half health already shows as hurt and exactly a
    // quarter as dying.
    const float share = visibleHp / maxHp;
    healthBar.show(share);
    healthBar.paint->tint = share > 0.5f ? HEALTHY : share > 0.25f ? HURT : DYING;
}

// A parabola that is 0 at either end of a stride and peaks halfway, where 4 * 0.5 * 0.5 = 1 gives
// the whole HOP.
void Enemy::showStride(float progress) { model->position.y = -HALF_HEIGHT + HOP * 4 * progress * (1 - progress); }

void Enemy::hideBarAndShadow() {
    healthBar.whole->setActive(false);
    shadow->setActive(false);
}

} // namespace qorva
