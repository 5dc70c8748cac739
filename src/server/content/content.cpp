/*
 * Loads all game content from one folder, a file at a time, into a single `Content` that later
 * readers also consult. The order of the calls therefore matters: the arcade needs the waves and
 * towers, and both it and the tournaments need the islands from the maps.
 */
#include "server/content/readers.h"

namespace qorva::server {

Content loadContent(const std::filesystem::path& folder) {
    Content content;
    // The check for unread entries comes after the reader, so a reader must ask for everything its
    // file may hold.
    const auto read = [&](const char* name, const auto& reader) {
        const ContentFile file{folder / name};
        reader(file, content);
        file.rejectUnread();
    };
    read("battle.txt", readBattle);
    read("towers.txt", readTowers);
    read("waves.txt", readWaves);
    read("relics.txt", readRelics);
    read("power_ups.txt", readPowerUps);
    read("economy.txt", readEconomy);
    read("shop.txt", readShop);
    read("daily_rewards.txt", readDailyRewards);
    read("release_notes.txt", readReleaseNotes);

    Islands islands;
    read("maps.txt", [&](const ContentFile& file, Content&) { islands = readIslands(file, content); });
    read("tournaments.txt", [&](const ContentFile& file, Content&) { readTournaments(file, islands, content); });
    read("arcade.txt", [&](const ContentFile& file, Content&) { readArcade(file, islands, content); });
    return content;
}

Prizes readPrizes(const Section& section, const std::string& key) {
    // In the same order as the words given to `toChoice` below, whose result is the index here.
    constexpr std::array AMOUNTS{&Prizes::gold, &Prizes::gems, &Prizes::goldenTickets, &Prizes::exp};
    const std::vector<std::string> words = section.words(key);
    // No words at all also pass, and give no prizes.
    section.require(words.size() % 2 == 0, key, "expected pairs such as \"gold 100\"");
    Prizes prizes;
    for (size_t i = 0; i < words.size(); i += 2) {
        const auto kind = size_t(section.toChoice(key, words[i], {"gold", "gems", "tickets", "exp"}));
        prizes.*AMOUNTS[kind] = section.toNumber(key, words[i + 1], 1, Section::LARGEST);
    }
    return prizes;
}

} // namespace qorva::server
