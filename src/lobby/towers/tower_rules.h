#pragma once

#include "lobby/relics/relic_rules.h"

namespace qorva {

/// Whether there is a tower to show, and every tower has all that its page needs.
bool towersFit(const AllTowerAndRelicData& data);

/// `NO_RELIC` when the slot is empty.
UserRelicData relicInSlot(int tower, int pos);

/// In percent: the tower's relics of one type, each counting half as much as the one before, and the power-up.
float totalBonus(int tower, int relicType);

/// How many relics count before one that is on a tower.
int placeAmongDuplicates(const UserRelicData& applied);

/// How many relics would count before `candidate` if it were put in a slot.
int determineDeminishingReturnValue(const UserRelicData& candidate, int tower, int pos);

/// What is left of a relic's bonus behind so many duplicates, cut to two decimals.
float diminishedBonus(const UserRelicData& relic, int duplicates);

} // namespace qorva
