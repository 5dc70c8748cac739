/*
 * Fills the relics, power-ups, economy, shop, daily rewards and release notes of a `Content` from
 * parsed files. Each reader asks its `ContentFile` for sections by kind, checks counts and ranges
 * while converting, and writes straight into `content`. A fault throws out of the reader and
 * leaves `content` partly filled. Several readers append to their lists, so each needs a fresh
 * `Content`.
 */
#include "core/records/wire.h"
#include "server/content/readers.h"

namespace qorva::server {
namespace {

// A name's position is both the relic's index in `content.relics` and the `relicId` of a daily
// reward, so reordering the names changes which relic is meant.
const std::vector<std::string> RELIC_NAMES{"damage", "attack_speed", "upgrade_speed", "sell_speed",
                                           "slow",   "boss_damage",  "crit_chance",   "crit_damage"};
// The files must have exactly this many sections of each kind, or `ContentFile::all` throws.
constexpr size_t POWER_UPS = 10, SHOP_CARDS = 6, GOLD_PACKS = 5;
constexpr int MOST_POWER_UP_LEVELS = 30, LONGEST_MONTH = 31;

Reward readDailyReward(const Section& month, int day) {
    const std::string key = std::to_string(day);
    const std::vector<std::string> words = month.words(key);
    // The position in this list becomes the reward type, so the names have to keep the order of
    // the `RewardType` values.
    Reward reward{.day = day, .rewardType = month.toChoice(key, words[0], {"gold", "gems", "tickets", "exp", "relic"})};
    const bool relic = reward.rewardType == RewardType::RELIC;
    // This comes before `words[1]` and `words[2]` are touched, as a value of one word would leave
    // them out of range.
    month.require(words.size() == (relic ? 3u : 2u), key, "expected \"gold 100\" or \"relic 1 damage\"");
    // The upper row gives a relic one level higher.
    reward.rewardValue = month.toNumber(key, words[1], 1, relic ? RelicType::MAX_LEVEL - 1 : Section::LARGEST);
    if (relic)
        reward.relicId = month.toChoice(key, words[2], RELIC_NAMES);
    return reward;
}

} // namespace

void readRelics(const ContentFile& file, Content& content) {
    const std::vector<int> prices = file.one("relics").list<int>("sell_gold", RelicType::MAX_LEVEL);
    content.relics.resize(RelicType::COUNT);
    // The sections may come in any order. No slot is filled twice, since the same heading cannot
    // appear twice in a file.
    for (const Section& section : file.all("relic", RelicType::COUNT))
        content.relics[size_t(section.nameAmong(RELIC_NAMES))] = {section.text("description"),
                                                                  section.list<float>("percent", RelicType::MAX_LEVEL),
                                                                  {prices.begin(), prices.end()},
                                                                  section.choices("towers", TOWER_NAMES)};
}

void readPowerUps(const ContentFile& file, Content& content) {
    const Section& prices = file.one("prices");
    for (const Section& section : file.all("power_up", POWER_UPS)) {
        // The id is the name in the heading, as in "[power_up 3]", so a bad one is reported at the
        // heading's line.
        GameUpgradeItem item{.id = section.toNumber("", section.name, 1, PowerUp::COUNT),
                             .title = section.text("title"),
                             .description = section.text("description"),
                             .costToAdd = prices.number("add_gold"),
                             .costToRemove = prices.number("remove_gold"),
                             .upgradeValueDesc = section.text("level_text")};
        const float step = section.fraction("per_level", 0, 1000);
        // The values grow evenly from the first level: a "per_level" of 2.5 with 4 "levels" gives
        // 2.5, 5, 7.5 and 10.
        for (int level = 1, top = section.number("levels", 1, MOST_POWER_UP_LEVELS); level <= top; ++level)
            item.upgradeValues.push_back(step * float(level));
        content.powerUps.push_back(std::move(item));
    }
}

// Every key here is required, so an amount of nothing has to be written as 0.
void readEconomy(const ContentFile& file, Content& content) {
    const Section &start = file.one("new_player"), &levelUp = file.one("level_up");
    const Section &review = file.one("review"), &prizes = file.one("tournament_prizes");
    content.economy = {.startingGold = start.number("gold"),
                       .startingGems = start.number("gems"),
                       .levelUpGold = levelUp.number("gold"),
                       .levelUpGems = levelUp.number("gems"),
                       .reviewGems = review.number("gems"),
                       .firstReviewAfter = std::chrono::hours{review.number("first_ask_hours", 0, 10'000)},
                       .nextReviewAfter = std::chrono::hours{review.number("ask_again_hours", 0, 10'000)},
                       .prizeFalloff = prizes.fraction("falloff"),
                       .leastPrizeShare = prizes.fraction("least_share", 0, 1)};
}

void readShop(const ContentFile& file, Content& content) {
    ShopRules& shop = content.shop;
    const Section& general = file.one("shop");
    shop.renewsEvery = std::chrono::hours{general.number("renews_every_hours", 1, 10'000)};
    // The gold prices are read first because their number sets how many gem prices there must be,
    // and how high a card's levels may go.
    shop.goldPrices = general.list("gold_prices", 0, 1);
    shop.gemPrices = general.list("gem_prices", shop.goldPrices.size(), 1);
    shop.salePercents = general.list("sale_percents", 0, 0, 99);

    // A card may only offer levels that have a price. With four gold prices, and a `MAX_LEVEL` no
    // lower than that, its levels lie within 1 to 4.
    const int topLevel = std::min(int(shop.goldPrices.size()), RelicType::MAX_LEVEL);
    for (const Section& card : file.all("card", SHOP_CARDS)) {
        const std::vector<int> levels = card.list("levels", 2, 1, topLevel);
        card.require(levels[0] <= levels[1], "levels", "the lower level comes first");
        // The cast needs the three words in the order of `ShopCardRule::Currency`.
        shop.cards.push_back(
            {ShopCardRule::Currency(card.choice("currency", {"free", "gold", "gems"})), levels[0], levels[1]});
    }
    for (const Section& pack : file.all("pack", GOLD_PACKS)) {
        shop.packs.goldAmounts.push_back(pack.number("gold", 1));
        // A pack of gold is paid for in gems, so `goldPrices` here takes the "gems" key.
        shop.packs.goldPrices.push_back(pack.number("gems", 1));
        // A pack without a deal still adds an entry, which keeps the three lists in step by index.
        shop.packs.goldDeals.push_back(pack.has("deal") ? pack.text("deal") : "");
    }
}

// The keys "1" to "31" must all be there, and day 1 lands at index 0.
void readDailyRewards(const ContentFile& file, Content& content) {
    for (int day = 1; day <= LONGEST_MONTH; ++day)
        content.dailyRewards.push_back(readDailyReward(file.one("month"), day));
}

void readReleaseNotes(const ContentFile& file, Content& content) {
    const auto releases = file.all("release");
    for (const Section& release : releases) {
        release.require(parseWireTime(release.text("date")).has_value(), "date", "expected a date like 2026-03-09");
        // Numbers count down in the file's order: three releases get 3, 2 and 1. A new release
        // added at the top therefore leaves the older numbers as they were.
        content.releaseNotes.push_back({int(releases.size() - content.releaseNotes.size()), release.name,
                                        release.text("date"), release.text("notes")});
    }
}

} // namespace qorva::server
