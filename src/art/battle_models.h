#pragma once

#include "engine/render/mesh.h"

// The pieces of a battle's island, and the small things that fly over it.
namespace qorva {

/// One cell of turf at y = 0: plain for `variant` 0, with something growing or lying on it for 1 to 5.
MeshRef grassTileModel(int variant);
/// A cell on the island's edge: turf at y = 0 on a block of soil.
MeshRef groundTileModel();
/// A whole cell with a portal in it, whose top is at y = 0.25.
MeshRef startTileModel();
MeshRef endTileModel();
/// Hangs from y = 0 under `columns` by `rows` cells (1 or 2 each). A pair starts at the origin's cell and reaches east
/// or south; the other two are centred.
MeshRef hangingRockModel(int columns, int rows);
MeshRef frostTileModel();
/// A flat wisp about 2 across, for far below.
MeshRef distantCloudModel();
/// A gold stud, 1 across, that marks one of a tower's upgrades.
MeshRef levelDotModel();
/// A billowing dome of fire, about 1 across.
MeshRef fireballModel();

/// The rest are white and unlit, to be tinted.
/// A level square, 1 across.
MeshRef flatSquareModel();
/// An upright bar from x = 0 to 1 and 1 high, facing the viewer.
MeshRef barModel();
/// A level rounded square with a bright rim, 1 across.
MeshRef rangeModel();
/// A ball, 1 across.
MeshRef orbModel();
/// A crystal, 1 across.
MeshRef sparkModel();
/// An upright plus sign, 1 across, facing the viewer.
MeshRef plusModel();
/// A level ring, 1 across, that fades towards its middle.
MeshRef shockwaveModel();

} // namespace qorva
