#pragma once

#include "core/records/relics.h"
#include "core/records/tables.h"
#include "core/records/tower_progress.h"

// What the relic screens know about the player's relics, all of it read from the data store.
namespace qorva {

/// What an empty cell or slot holds.
inline constexpr UserRelicData NO_RELIC{-1, -1, RelicType::EMPTY, Towers::NONE, -1};

/// Keeps a reply of `getTowerAndRelicData` in the data store; false when it is a refusal or its relics do not fit.
bool storeTowerAndRelicData(const std::string& body);

std::vector<UserRelicData>& ownedRelics();

/// Whether there is a card for a relic of this type and level.
bool isKnownRelic(int type, int level);

/// Whether `data` gives this relic a bonus and a price, and the place it claims on a tower exists.
bool relicFits(const UserRelicData& relic, const AllTowerAndRelicData& data);

/// These three throw for a relic that does not fit.
const BaseRelicData& baseRelic(int type);
float relicBonus(const UserRelicData& relic);
float relicSellPrice(const UserRelicData& relic);

/// Two of a kind, with a level above theirs to become.
bool canCombine(const UserRelicData& first, const UserRelicData& second);

} // namespace qorva
