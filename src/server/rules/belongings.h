#pragma once

#include "server/call.h"

// What a player keeps from one battle to the next, and the bonuses it gives.
namespace qorva::server {

/// By `PowerUp` index.
std::vector<int> powerUpLevels(Call& call, int player);
std::vector<float> powerUpValues(Call& call);

/// By tower kind.
std::vector<int> towerExperience(Call& call);
void addTowerExperience(Call& call, int tower, int exp);

std::vector<UserRelicData> ownedRelics(Call& call);
/// Refuses a relic that is not the player's.
UserRelicData ownedRelic(Call& call, int id);
UserRelicData giveRelic(Call& call, int type, int level, int tower = Towers::NONE, int slot = -1);

/// One row for each tower kind. On one tower, each further relic of a type counts half as much as the one before.
std::vector<std::string> relicBonusRows(const Content& content, std::vector<UserRelicData> relics);

int mailCount(Call& call);
void sendMail(Call& call, int player, int messageType, const std::string& data);

} // namespace qorva::server
