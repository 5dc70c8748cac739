#pragma once

#include "core/records/tower_kinds.h"
#include "server/content/content.h"
#include "server/content/content_file.h"

// The steps of `loadContent`, one for each file.
namespace qorva::server {

/// How the files name the towers, by kind.
inline const std::vector<std::string> TOWER_NAMES = [] {
    std::vector<std::string> names;
    for (const TowerKind& kind : TOWER_KINDS)
        names.emplace_back(kind.name);
    return names;
}();

/// The drawn maps by name, each with the usual rules.
using Islands = std::map<std::string, Scenario>;

void readBattle(const ContentFile& file, Content& content);
void readTowers(const ContentFile& file, Content& content);
void readWaves(const ContentFile& file, Content& content);

void readRelics(const ContentFile& file, Content& content);
void readPowerUps(const ContentFile& file, Content& content);
void readEconomy(const ContentFile& file, Content& content);
void readShop(const ContentFile& file, Content& content);
void readDailyRewards(const ContentFile& file, Content& content);
void readReleaseNotes(const ContentFile& file, Content& content);

Islands readIslands(const ContentFile& file, const Content& content);
void readTournaments(const ContentFile& file, const Islands& islands, Content& content);
void readArcade(const ContentFile& file, const Islands& islands, Content& content);

/// The named island under the rules that the section gives.
Scenario readScenario(const Section& section, const std::string& island, const Islands& islands);
/// From a value such as "gold 100 gems 5".
Prizes readPrizes(const Section& section, const std::string& key);

} // namespace qorva::server
