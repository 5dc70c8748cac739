/*
 * Hands out ready-made objects by template name. Each pool is a queue of inactive copies:
 * `getObject` takes from the front, `returnObject` puts back at the end, and a pool that runs dry
 * grows by its own step.
 */
#include "core/pool_manager.h"

#include "engine/log.h"

namespace qorva {
namespace {

struct PoolSize {
    std::string_view name;
    int initial = 5, growth = 5;
};

constexpr PoolSize POOL_SIZES[] = {
    {"BasicBullet", 50, 15},
    {"GoldCoin", 50, 25},
    {"Relic", 32},
    {"PelletTower", 25},
    {"Buzz", 25},
    {"Gloom", 25},
    {"Shelly", 25},
    {"Boo", 25},
    {"Slither", 25},
    {"Nitro", 25},
    {"Spike", 25},
    {"Gem", 25, 20},
    {"frostTile", 20},
    {"CannonBullet", 15, 10},
    {"GoldText", 15},
    {"RapidTower", 10},
    {"CannonTower", 10},
    {"FrostTower", 10},
    {"Havoc", 10},
    {"Blast", 10},
    {"Reaper", 10},
    {"Magma", 10},
    {"BasicBulletCrit", 10},
};

} // namespace

int PoolManager::getPoolSize(std::string_view name, bool initial) {
    const auto* listed = std::ranges::find(POOL_SIZES, name, &PoolSize::name);
    // A name that is not listed gets the defaults, 5 and 5; "Relic" starts with 32 and grows by 5.
    const PoolSize size = listed == std::end(POOL_SIZES) ? PoolSize{name} : *listed;
    return initial ? size.initial : size.growth;
}

void PoolManager::onCreate() {
    for (const Template& recipe : templates)
        growPool(pools.emplace(recipe.name, Pool{recipe}).first->second, getPoolSize(recipe.name, true));
}

void PoolManager::growPool(Pool& pool, int count) {
    for (int i = 0; i < count; ++i) {
        Object& copy = instantiate(pool.recipe, object());
        copy.setActive(false);
        pool.waiting.push_back(&copy);
    }
}

Object* PoolManager::getObject(const std::string& templateName) {
    try {
        Pool& pool = pools.at(templateName);
        if (pool.waiting.empty())
            growPool(pool, getPoolSize(templateName, false));
        // The queue cannot be empty here, because every growth step is above zero.
        Object* oldest = pool.waiting.front();
        pool.waiting.pop_front();
        oldest->setActive(true);
        return oldest;
    } catch (const std::exception& error) {
        logLine(fmt::format("ERROR POOL MANAGER : {}", error.what()));
        logLine(fmt::format("ERROR POOL MANAGER : {}", templateName));
        return nullptr;
    }
}

// Finds the pool by the object's name, so a copy must not be renamed while it is out. Return it
// once only: a second return would queue it twice and hand it to two users. An unknown name throws
// here, unlike in `getObject`.
void PoolManager::returnObject(Object& object) {
    object.setActive(false);
    pools.at(object.name).waiting.push_back(&object);
}

} // namespace qorva
