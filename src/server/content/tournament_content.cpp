/*
 * Builds the tutorial and the recurring tournaments on islands that have already been read, giving
 * each series one round for every name under "maps", with the section's other rules the same in
 * all its rounds.
 */
#include "core/records/progression.h"
#include "server/content/readers.h"

namespace qorva::server {
namespace {

constexpr int HOURS_IN_YEAR = 365 * 24;

Series readSeries(const Section& section, const Islands& islands) {
    const int every = section.number("every_hours", 1, HOURS_IN_YEAR);
    // A key that is present must be at least 1, so 0 can only mean that it was left out.
    const auto optional = [&](const char* key, int max) { return section.has(key) ? section.number(key, 1, max) : 0; };
    // A tournament lasts at most until the next one is due: with "every_hours" at 24, a
    // "lasts_hours" of 30 is refused.
    const int lasts = section.has("lasts_hours") ? section.number("lasts_hours", 1, every) : every;
    Series series{section.name, std::chrono::hours{every}, std::chrono::hours{lasts},
                  std::chrono::hours{optional("offset_hours", every)}};

    // Names are divided at spaces, so an island with a space in its name cannot be listed here.
    for (const std::string& island : section.words("maps")) {
        TournamentRules& round = series.rounds.emplace_back();
        round.scenario = readScenario(section, island, islands);
        round.scenario.description = fmt::format("{}: {}", section.text("title"), round.scenario.description);
        round.minLevel = optional("min_level", MAX_PLAYER_LEVEL);
        round.maxLevel = optional("max_level", MAX_PLAYER_LEVEL);
        round.ticketFee = optional("ticket_fee", Section::LARGEST);
        round.firstPrize = readPrizes(section, "first_prize");
        round.ticketPlaces = optional("ticket_places", Section::LARGEST);
    }
    return series;
}

} // namespace

void readTournaments(const ContentFile& file, const Islands& islands, Content& content) {
    const Section& tutorial = file.one("tutorial");
    content.tutorial = {readScenario(tutorial, tutorial.text("map"), islands), tutorial.number("first_wave_count", 1),
                        tutorial.fraction("first_wave_spacing")};
    for (const Section& section : file.all("series"))
        content.series.push_back(readSeries(section, islands));
}

} // namespace qorva::server
