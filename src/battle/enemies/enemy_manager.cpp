/*
 * Queues each wave's enemies by the time they are due, takes them from pools when that time comes,
 * and puts them on the list of living enemies until they die or arrive. Both endings take the
 * enemy off that list first and then tell the main manager whether the battle has been cleared. A
 * dead boss also sends a shard flying to the counter. A pause holds the queue back and moves its
 * times on when it ends.
 */
#include "battle/enemies/enemy_manager.h"

#include "battle/camera_rig.h"
#include "battle/enemies/gold_text.h"
#include "battle/hud/info_panel_arcane_shards.h"
#include "battle/hud/sidebar_game_stats.h"
#include "battle/hud/top_banner.h"
#include "battle/main_manager.h"
#include "battle/numbers.h"
#include "core/history_manager.h"
#include "core/pool_manager.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr const char *GOLD_TEXT = "GoldText", *ARCANE_SHARD = "ArcaneShard";
constexpr int SHARDS_PER_BOSS = 3;
constexpr float SHARD_SIZE = 190, SHARD_SECONDS = 1.5f, SHARD_GROWTH_SECONDS = 0.3f, SHARD_SWERVE = 200;

/// A shard looks as large as the boss that dropped it.
float shardScale(float zoomFactor) {
    // Zoom factors outside this range are clamped to half and full size. The power below 1 makes
    // the growth steepest at the start: halfway through the range, 0.5 to the 0.7th is about 0.62,
    // for a scale of about 0.81.
    constexpr float ZOOMED_OUT = 2.35f, ZOOMED_IN = 18.8f;
    return blend(0.5f, 1.f, std::pow(clamp01((zoomFactor - ZOOMED_OUT) / (ZOOMED_IN - ZOOMED_OUT)), 0.7f));
}

Object& buildShard(Object& parent) {
    auto& shard = parent.addChild<Widget>(ARCANE_SHARD);
    shard.setPlace(Place::sized(Vec2{SHARD_SIZE}));
    shard.add<Image>(kit::icon("shard"));
    return shard;
}

} // namespace

EnemyManager& EnemyManager::build(Object& world, BattleScene& battle) {
    std::vector<Template>& templates = battle.poolManager->templates;
    // A kind's name is the key by which spawnEnemies later asks the pool for it. Each lambda keeps
    // its own copy of the number but only a reference to the battle, which must therefore outlive
    // the pool's use of it.
    for (int kind = 0; kind < std::ssize(ENEMY_KINDS); ++kind)
        templates.push_back({std::string(ENEMY_KINDS[size_t(kind)].name), [&battle, kind](Object& parent) -> Object& {
                                 return Enemy::build(parent, battle, kind).object();
                             }});
    templates.push_back(
        {GOLD_TEXT, [&battle](Object& parent) -> Object& { return GoldText::build(parent, battle).object(); }});
    templates.push_back({ARCANE_SHARD, buildShard});
    return world.addChild("EnemyManager").add<EnemyManager>(battle);
}

bool EnemyManager::spawnNextWave(int wave, int totalBonusPoints) {
    const WaveData& data = battle.config.waves.at(size_t(wave));
    // Rounding up hands the bonus out from the front without changing its sum: 10 points among 4
    // enemies go out as 3, 3, 3 and 1. With few points the last enemies get none.
    const int share = roundedUp(float(totalBonusPoints) / float(data.numToSpawn));
    float timeToSpawn = gameTime();
    for (int i = 0; i < data.numToSpawn; ++i) {
        enemiesToSpawn.push_back({timeToSpawn, wave, std::min(share, totalBonusPoints)});
        totalBonusPoints = std::max(totalBonusPoints - share, 0);
        timeToSpawn += data.spacing;
    }
    // A new wave may start before the last one is out, so their times can interleave. The earliest
    // has to be at the front, the one place where spawnEnemies looks, and a stable sort leaves the
    // older wave first on a tie.
    std::ranges::stable_sort(enemiesToSpawn, {}, &EnemyToSpawn::timeToSpawn);
    allWavesSpawned = wave + 1 == std::ssize(battle.config.waves);
    return !allWavesSpawned;
}

void EnemyManager::spawnEnemies() {
    if (isPaused() || enemiesToSpawn.empty() || gameTime() < enemiesToSpawn.front().timeToSpawn)
        return;
    const EnemyToSpawn due = enemiesToSpawn.front();
    enemiesToSpawn.pop_front();

    const EnemyKind& kind = ENEMY_KINDS[size_t(battle.config.waves[size_t(due.wave)].enemyId)];
    Enemy& enemy = *battle.poolManager->getObject(std::string(kind.name))->get<Enemy>();
    enemy.spawn(due.wave, due.bonusPoints, nextEntrance(enemy));
    enemies_.push_back(&enemy);
    HistoryManager::addAction(Actions::SPAWN_ENEMY, due.wave);
}

GridPosition EnemyManager::nextEntrance(const Enemy& enemy) {
    const bool reverse = enemy.kind.goReverse;
    const std::vector<GridPosition>& entrances = reverse ? battle.config.endPositions : battle.config.startPositions;
    size_t& turn = reverse ? currentEndSpawnLocation : currentStartSpawnLocation;
    // Returns the current turn and stores the next, so entrances are used in rotation. Starts and
    // ends keep separate turns, and a teleport uses one up just as a spawn does. The list must not
    // be empty, or the remainder would divide by zero.
    return entrances[std::exchange(turn, (turn + 1) % entrances.size())];
}

void EnemyManager::enemyDied(Enemy& enemy) {
    battle.poolManager->getObject(GOLD_TEXT)->get<GoldText>()->animate(enemy.position(), enemy.gold);
    battle.effects->sparks(enemy.position() - Vec3{0, 0.5f, 0}, theme::TEXT_GOLD, enemy.kind.isBoss ? 24 : 8);
    // Must come before the check below, which would otherwise still count this enemy and miss the
    // end of the battle.
    std::erase(enemies_, &enemy);
    battle.poolManager->returnObject(enemy.object());
    battle.mainManager->enemyDied(enemy, checkIfAllWavesAndEnemiesCleared());
}

void EnemyManager::enemyReachedGoal(Enemy& enemy) {
    std::erase(enemies_, &enemy);
    ++battle.sidebarGameStats->livesLost;
    // Once the lives are gone, further arrivals still count in the statistics but are neither
    // logged nor reported as a lost life.
    if (battle.topBanner->lives <= 0)
        return;
    HistoryManager::addAction(Actions::ENEMY_REACH_GOAL, enemy.waveNum, enemy.id);
    battle.mainManager->lostLife(checkIfAllWavesAndEnemiesCleared());
}

bool EnemyManager::checkIfAllWavesAndEnemiesCleared() const {
    // An empty queue and an empty field also occur between waves, so the last wave must have been
    // queued too.
    return allWavesSpawned && enemiesToSpawn.empty() && enemies_.empty();
}

void EnemyManager::onBossDied(const Enemy& boss) {
    battle.play(GameAudio::ARCANE_SHARD_COLLECT);
    start(MoveArcaneShard(battle.cameraRig->camera().worldToScreen(boss.position())));
}

Routine EnemyManager::MoveArcaneShard(Vec2 from) {
    Widget& shard = *battle.poolManager->getObject(ARCANE_SHARD)->asWidget();
    shard.setParent(*battle.flyingIcons);
    const Vec2 to = battle.infoPanelArcaneShards->counterPosition();
    const Vec2 swerve{rng().range(-SHARD_SWERVE, SHARD_SWERVE), rng().range(-SHARD_SWERVE, SHARD_SWERVE)};
    const Vec2 control = (from + to) / 2.f + swerve;
    const float fullScale = shardScale(battle.cameraRig->zoomFactor());

    co_await tween(SHARD_SECONDS, [&](float t) {
        // The nested blends form a quadratic Bézier curve. It starts and ends exactly on its two
        // points, and halfway along it is off the straight line by half the swerve.
        shard.setScreenPosition(blend(blend(from, control, t), blend(control, to, t), t));
        shard.scale = Vec3{fullScale * blend(0.2f, 1.f, std::min(t, 1 - t) * SHARD_SECONDS / SHARD_GROWTH_SECONDS)};
    });
    // The count rises only now, when the shard has reached the counter.
    battle.infoPanelArcaneShards->updateShardCount(SHARDS_PER_BOSS);
    battle.poolManager->returnObject(shard);
}

void EnemyManager::teleportEnemyToStart(Enemy& enemy) { enemy.finishTeleport(nextEntrance(enemy)); }

void EnemyManager::nukeEnemies() {
    // A copy, because those it kills leave the list.
    for (Enemy* enemy : std::vector(enemies_))
        enemy->applyNukeDamage();
}

void EnemyManager::pauseEnemies() {
    // A second pause must not move the start, or the shift on resuming would be too short.
    if (!pausedTime)
        pausedTime = gameTime();
}

void EnemyManager::unpauseEnemies() {
    if (!pausedTime)
        return;
    // Keeps each remaining wait as it was: an enemy due at 12, with a pause from 10 to 15, is now
    // due at 17 and still 2 seconds away.
    for (EnemyToSpawn& waiting : enemiesToSpawn)
        waiting.timeToSpawn += gameTime() - *pausedTime;
    pausedTime.reset();
}

} // namespace qorva
