#pragma once

#include "engine/render/mesh.h"
#include "engine/render/picture.h"

#include <span>

// Every model stands on y = 0 around its origin and faces +z; one unit is one cell of the map.
namespace qorva {

/// A tower fills 2 x 2 cells, on a plinth whose front rim is left clear for its level dots.
struct TowerModel {
    static constexpr float PLINTH_HEIGHT = 0.22f;

    MeshRef base;
    /// The part that moves: a gun that turns, spikes that shoot up, a crystal, orb or ring that floats.
    MeshRef top;
    Vec3 topPosition{0};
    /// Where shots leave, in the top's own space.
    Vec3 muzzle{0};
    Color color;
};

/// By `Towers` kind; throws for any other number.
const TowerModel& towerModel(int kind);
Sprite towerPortrait(int kind);

/// One for each row of the enemy kinds' table, the boss that has no number in `Enemies` last.
inline constexpr int ENEMY_MODELS = 12;

/// By the enemy kinds' row; throws for any other number. About 0.9 across and high, a boss about 1.4.
MeshRef enemyModel(int kind);
Sprite enemyPortrait(int kind);

/// A soft dark disc of radius 1, to lay under things.
MeshRef blobShadow();

/// One puff of a cloud: where it stands and how wide it is.
struct CloudPuff {
    Vec3 at;
    float size;
};

/// The puffs of a cloud about 2 across; `variant` is 0 or 1.
std::span<const CloudPuff> cloudPuffs(int variant);
/// A soft puff 1 across, in the plane of x and y, to be turned towards the camera.
MeshRef cloudPuffModel();

enum class Biome { Meadow, Desert, Snow };

/// A small island with a battle on it, about 14 across, its ground at y = 0. The meadow is the game's emblem.
MeshRef islandModel(Biome biome = Biome::Meadow);
Sprite islandPortrait(Biome biome = Biome::Meadow);

} // namespace qorva
