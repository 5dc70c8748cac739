/*
 * Runs the towers of a battle from preview to sale, along with their projectiles and the running
 * totals. A preview is a real Tower that stays out of `towers_` until it is placed, so it neither
 * executes nor counts before that. Preview and selection share one range disc, which is why each
 * of them repositions or hides it. Sold towers leave their shots and kills behind in separate
 * sums, so the totals never drop when a tower goes.
 */
#include "battle/towers/tower_manager.h"

#include "art/battle_models.h"
#include "art/shape_kit.h"
#include "art/theme.h"
#include "battle/hud/info_panel.h"
#include "battle/hud/sidebar_game_stats.h"
#include "battle/hud/top_banner.h"
#include "battle/main_manager.h"
#include "battle/map/map_manager.h"
#include "battle/numbers.h"
#include "core/data_manager.h"
#include "core/helper.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float PREVIEW_HEIGHT = 0.21f, RANGE_HEIGHT = 0.03f;
constexpr float GLIDE_SECONDS = 0.05f, RANGE_GROWTH_SECONDS = 0.5f;
constexpr Color CAN_BUILD{0.25f, 1, 0.3f, 0.55f}, CANNOT_BUILD{1, 0.15f, 0.12f, 0.62f};

// The width is the radius on both sides plus 2 for the middle: a radius of 3 gives 8.
Vec3 rangeScale(int radius) { return {2 * radius + 2, 0.01f, 2 * radius + 2}; }

} // namespace

TowerManager& TowerManager::build(Object& world, BattleScene& battle) {
    Object& root = world.addChild("TowerManager");
    auto& manager = root.add<TowerManager>(battle);
    manager.placementCube = &root.addChild("PlacementCube")
                                 .add<MeshRenderer>(ShapeKit{}.box({.size = {2.06f, 0.4f, 2.06f}}, Color{}).build());
    manager.placementCube->order = 4;
    manager.towerRadius = &root.addChild("TowerRadius");
    manager.towerRadius->add<MeshRenderer>(rangeModel()).order = 2;
    // Hides the cube and the disc, so both must exist by now.
    manager.endPreview();
    Projectile::addTemplates(battle);
    return manager;
}

void TowerManager::init() {
    currentSellTime = battle.config.initialSellTime;
    std::vector<TowerData> byKind(Towers::COUNT);
    // Each id is used as an index without a check, so it must lie from 0 to Towers::COUNT - 1. If
    // two records share an id, the later one stays.
    for (TowerData& record : battle.config.towers)
        byKind[size_t(record.id)] = std::move(record);
    battle.config.towers = std::move(byKind);
}

void TowerManager::placeNewTower(int towerType, Vec3 position) {
    // Destroys a preview that is still open, so there is never more than one.
    cancelPlacement();
    preview = &Tower::build(object(), battle, towerType);
    currentTowerType = towerType;
    // Stats and position come before showRange, which reads the tower's radius and its place.
    preview->defineStatsBasedOnCurrentLevel();
    destination = {position.x, PREVIEW_HEIGHT, position.z};
    movePreviewTo(destination);
    showRange(*preview);
    placementCube->tint = CAN_BUILD;
    placementCube->setActive(true);
}

// Needs an open preview, which GoToDestination reads. The destination changes at once and the
// models follow, so a tower placed in the middle of a glide still lands on the right cell.
void TowerManager::updateTowerPlacementPosition(Vec3 position, bool isEmpty) {
    destination = {position.x, PREVIEW_HEIGHT, position.z};
    placementCube->tint = isEmpty ? CAN_BUILD : CANNOT_BUILD;
    // Two glides at once would pull the preview from different starting points.
    goToDestinationRoutine.stop();
    goToDestinationRoutine = start(GoToDestination());
}

Routine TowerManager::GoToDestination() {
    const Vec3 from = preview->object().position;
    for (float elapsed = 0; elapsed < GLIDE_SECONDS;) {
        // Time is added before the blend, so the last step is taken with a ratio of at least 1 and
        // the glide does not end short of its destination.
        elapsed += deltaTime();
        movePreviewTo(blend(from, destination, elapsed / GLIDE_SECONDS));
        co_await nextFrame();
    }
}

// Moves preview, cube and disc together, each at its own height; only x and z are shared.
void TowerManager::movePreviewTo(Vec3 position) {
    preview->object().position = position;
    placementCube->object().position = {position.x, Tower::HEIGHT, position.z};
    towerRadius->position = {position.x, RANGE_HEIGHT, position.z};
}

void TowerManager::placeTowerAtCurrentPosition() {
    // The reference is taken first because endPreview clears the handle. It does not destroy the
    // object, which lives on as the built tower.
    Tower& tower = *preview;
    endPreview();
    battle.play(GameAudio::BUILD_TOWER);
    tower.placeAt(Helper::getColRowFromWorldPoint(destination));
    battle.effects->shockwave(destination, Color{}, 3.6f);
    battle.sidebarGameStats->towerBuilt(++towersBuilt);
    towers_.push_back(&tower);
}

// Unlike placing, this destroys the previewed tower. With no preview open it only hides the cube
// and the disc.
void TowerManager::cancelPlacement() {
    if (preview)
        preview->object().destroy();
    endPreview();
}

void TowerManager::endPreview() {
    preview = nullptr;
    // A glide left running would go on using the preview that was just cleared.
    goToDestinationRoutine.stop();
    placementCube->setActive(false);
    towerRadius->setActive(false);
}

// The first entry of the cost list is the price of building; later entries are for levels.
int TowerManager::getCurrentTowerCost() const { return battle.config.towers.at(size_t(currentTowerType)).cost.at(0); }

Tower* TowerManager::towerOn(int col, int row) const {
    const auto found = std::ranges::find_if(
        towers_, [=](const Tower* tower) { return CellArea::footprint(tower->col, tower->row).contains(col, row); });
    return found == towers_.end() ? nullptr : *found;
}

Tower& TowerManager::selectLocation(int col, int row) {
    Tower* tower = towerOn(col, row);
    if (!tower)
        throw std::invalid_argument("TowerManager() - Unable to find a tower at this location");
    // Set only after the check, so a failed lookup leaves the earlier selection as it was.
    currentTower = tower;
    showRange(*tower);
    return *tower;
}

void TowerManager::unselectLocation() {
    towerRadius->setActive(false);
    currentTower = nullptr;
}

void TowerManager::showRange(const Tower& tower) {
    // A growth animation still running would overwrite the scale set below.
    scaleRoutine.stop();
    towerRadius->position = {tower.object().position.x, RANGE_HEIGHT, tower.object().position.z};
    towerRadius->scale = rangeScale(tower.radius);
    towerRadius->setActive(true);
}

// Not a coroutine itself: the starting scale is read when it is called, so a growth that was
// interrupted goes on from the size it had reached.
Routine TowerManager::ScaleTowerRadius(int radius) {
    return tween(RANGE_GROWTH_SECONDS, [this, from = towerRadius->scale, to = rangeScale(radius)](float t) {
        towerRadius->scale = blend(from, to, t);
    });
}

void TowerManager::towerDoneUpgrading(Tower& tower) {
    battle.effects->sparks(tower.object().position + Vec3{0, 1, 0}, theme::TEXT_GOOD, 12);
    // The disc grows only for the selected tower, for example from 8 to 10 wide when the radius
    // goes from 3 to 4. For another tower it would change a disc that belongs elsewhere.
    if (currentTower == &tower) {
        scaleRoutine.stop();
        scaleRoutine = start(ScaleTowerRadius(tower.radius));
    }
    // The panel follows the main manager's selection, which need not be the tower that was
    // upgraded.
    if (Tower* selected = battle.mainManager->selectedTower.get())
        battle.infoPanel->showTowerInfo(*selected);
}

void TowerManager::sellTower(Tower& tower) {
    if (!tower.canSell())
        return;
    // The two savings are added, not multiplied: 0.2 and 0.1 turn a sale of 10 seconds into 7.
    const float saved = percent(dataStore().relicUpgrade(tower.towerType, RelicType::SELL_SPEED)) +
                        percent(dataStore().gameUpgrade(PowerUp::SELL_SPEED));
    tower.sell(currentSellTime * (1 - saved));
    // Raised after this sale has taken its time, so only later sales are slower. A cancelled sale
    // gives the step back; a finished one does not.
    currentSellTime += battle.config.sellTimeIncrement;
}

void TowerManager::cancelSellTower(Tower& tower) {
    tower.cancelSell();
    currentSellTime -= battle.config.sellTimeIncrement;
}

void TowerManager::towerDoneSelling(Tower& tower, int sellAmount) {
    // Kept before the tower goes, since the totals otherwise read only the towers in `towers_`.
    soldTowersShotsFired += tower.shotsFired;
    soldTowersCreepsKilled += tower.kills;
    // Before the first wave, a sale only takes a build back.
    if (battle.topBanner->wave == 0)
        battle.sidebarGameStats->towerBuilt(--towersBuilt);
    else
        battle.sidebarGameStats->towerSold(++towersSold);

    std::erase(towers_, &tower);
    // Told while `currentTower` still refers to the tower, so that the main manager learns whether
    // it was the selected one.
    battle.mainManager->towerFinishedSelling(tower, sellAmount, currentTower == &tower);
    battle.effects->sparks(tower.object().position, theme::GOLD, 14);
    tower.setActive(false);
    // Comes last because the lines above still use the tower and its position.
    tower.object().destroy();
}

// Works tile by tile, so a tower that covers several of the tiles is refreshed once for each.
void TowerManager::refreshSurgeInArea(int col, int row, int radius) {
    for (const GridTile* cell : battle.mapManager->surgeTiles(col, row, radius))
        if (Tower* tower = cell->type == TOWER_TILE ? towerOn(cell->col, cell->row) : nullptr)
            tower->refreshSurgePercent();
}

// In both loops, the one behind a tower or shot that leaves the list waits a frame.
void TowerManager::executeTowers() {
    // The size is read again at every step, because the list can shrink during the loop; an
    // iterator would not survive that.
    for (size_t i = 0; i < towers_.size(); ++i)
        towers_[i]->execute();
}

void TowerManager::moveProjectiles() {
    for (size_t i = 0; i < projectiles.size(); ++i)
        if (projectiles[i]->move())
            projectiles.erase(projectiles.begin() + ptrdiff_t(i));
}

void TowerManager::creditKills(Tower* tower, int kills) {
    if (kills == 0)
        return;
    // A sold tower gets no credit, but its late kills still count in the sidebar.
    if (tower)
        tower->kills += kills;
    battle.sidebarGameStats->enemiesKilled += kills;
    battle.infoPanel->updateKillsDisplay();
}

// Sums the towers that stand and those already sold; a preview is in neither group.
int TowerManager::getTotalShotsFired() const {
    int total = soldTowersShotsFired;
    for (const Tower* tower : towers_)
        total += tower->shotsFired;
    return total;
}

int TowerManager::getTotalCreepsKilled() const {
    int total = soldTowersCreepsKilled;
    for (const Tower* tower : towers_)
        total += tower->kills;
    return total;
}

} // namespace qorva
