/*
 * Keeps the player bar and the DataManager in step and animates changes to both. The store holds
 * the number on display: each step of a count is written there, so other code reads the running
 * value and not the target. Gold and gems count through countTo and CountCurrency, experience
 * through updateLevelExp and CountExp, which ends by opening the level-up popup. Awards of a
 * level-up are held back until that popup takes them and pays the gold and gems through the
 * additive setters.
 */
#include "lobby/player_bar/user_info.h"

#include "core/records/progression.h"
#include "engine/scene/tween.h"
#include "lobby/main_lobby.h"
#include "lobby/player_bar/level_up_screen.h"

namespace qorva {
namespace {

constexpr float SECONDS_PER_EXP = 0.03f, LEVEL_UP_DELAY = 2.5f;
constexpr float GEM_TREMBLE = 0.2f;

struct Pace {
    int below;
    float seconds;
};

// Takes the first step whose limit lies above the change, so the steps must be in ascending order.
// For gold, a change of 100 passes 75 and stops at 125, giving 2.5 seconds; a loss falls under the
// first step.
float paceFor(int64_t change, std::initializer_list<Pace> paces, float longest) {
    const Pace* pace = std::ranges::find_if(paces, [&](const Pace& step) { return change < step.below; });
    return pace == paces.end() ? longest : pace->seconds;
}

// Adds in 64 bits and clamps, so a sum out of range stops at the limit of int and does not wrap
// around.
int saturatedSum(int amount, int64_t change) {
    return int(std::clamp<int64_t>(amount + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Levels count from 1 and the table from 0; a level outside the range uses the nearest valid
// entry.
int levelStart(int level) { return levelExpLoopkup()[size_t(std::clamp(level, 1, MAX_PLAYER_LEVEL) - 1)]; }

/// Nothing at the top level.
std::optional<int> levelEnd(int level) {
    return level < MAX_PLAYER_LEVEL ? std::optional{levelStart(std::max(level, 1) + 1)} : std::nullopt;
}

} // namespace

float UserInfo::goldDuration(int64_t change) {
    return paceFor(change, {{75, 2}, {125, 2.5f}, {200, 3}, {500, 4}, {1000, 5}}, 6);
}

float UserInfo::gemsDuration(int64_t change) { return paceFor(change, {{50, 2}, {150, 2.5f}, {400, 3}, {1000, 4}}, 5); }

void UserInfo::Counter::show(int value) const {
    dataStore().*amount = value;
    text->setText(culture().grouped(value));
}

void UserInfo::Counter::set(int value, bool additive) {
    if (additive) {
        // A running count-up would otherwise write over the change.
        startValue = saturatedSum(startValue, value);
        endValue = saturatedSum(endValue, value);
    }
    // If a count from 100 to 200 stands at 150 when a coin worth 10 lands, the range moves to 110
    // to 210 and 160 shows at once, so the count carries on without losing the coin.
    show(additive ? saturatedSum(dataStore().*amount, value) : value);
}

void UserInfo::setShown(bool shown) { shownPart->setActive(shown); }

void UserInfo::setGold(int amount, bool additive, bool skipSound) {
    gold.set(amount, additive);
    if (!skipSound)
        mainLobby->audioManager->PlayOneShot(LobbyAudio::GOLD_COIN, 0.75f, 1.25f, 1);
}

void UserInfo::setGems(int amount, bool additive, bool skipSound) {
    gems.set(amount, additive);
    if (!skipSound)
        mainLobby->audioManager->PlayOneShot(LobbyAudio::GEM, 0.75f, 0.8f, 1);
}

void UserInfo::setGoldenTickets(int amount, bool additive, bool skipSound) {
    goldenTickets.set(amount, additive);
    if (!skipSound)
        mainLobby->audioManager->PlayOneShot(LobbyAudio::GOLDEN_TICKET, 1, 1, 1);
}

void UserInfo::updateGoldWithAnimation(int newValue, bool additive) { countTo(gold, newValue, additive); }

void UserInfo::updateGemsWithAnimation(int newValue, bool additive) { countTo(gems, newValue, additive); }

// A gain added during a count goes on top of its target: on the way to 200, a gain of 30 makes it
// 230. A server total of 500 with an award of 50 held back counts to 450, and the popup's coins
// bring the rest.
void UserInfo::countTo(Counter& counter, int newValue, bool additive) {
    const int current = dataStore().*counter.amount;
    if (newValue == current)
        return;
    // A total from the server includes the level-up award that has yet to fly in.
    counter.endValue = additive ? saturatedSum(counter.countUp.running() ? counter.endValue : current, newValue)
                                : saturatedSum(newValue, -int64_t{counter.levelUpAward});
    // Starts from the number on display, so an interrupted count goes on without a jump.
    counter.startValue = current;
    counter.countUp.stop();
    counter.countUp = start(CountCurrency(&counter));
}

Routine UserInfo::CountCurrency(Counter* counter) {
    const auto count = [this, counter](float progress) {
        const float eased = smoothstep(progress);
        // Read again at each step, because Counter::set may shift both ends during the count.
        const double from = counter->startValue, to = counter->endValue;
        counter->show(int(std::ceil(from + (to - from) * clamp01(smoothstep(eased)))));
        if (counter == &gems) {
            // The shaking starts at up to 20 percent either way and shrinks to nothing, which
            // leaves the icon at its normal size.
            const float tremble = GEM_TREMBLE * (1 - eased);
            counter->icon->scale = Vec3{rng().range(1 - tremble, 1 + tremble)};
        }
    };
    co_await tween(counter->duration(int64_t{counter->endValue} - counter->startValue), count);
}

void UserInfo::setLevelExp(int level, int exp) {
    dataStore().level = level;
    dataStore().exp = exp;
    showLevelExp();
}

void UserInfo::showLevelExp() {
    const DataManager& data = dataStore();
    levelValue->setText(std::to_string(data.level));
    const std::optional<int> end = levelEnd(data.level);
    if (!end) {
        expValue->setText("MAX");
        expFill->setValue(1);
        return;
    }
    // Measured within the level: 150 exp in a level running from 100 to 300 shows 50 / 200 and
    // fills a quarter of the bar.
    const double earned = double(data.exp) - levelStart(data.level), span = *end - levelStart(data.level);
    expValue->setText(culture().grouped(earned) + " / " + culture().grouped(span));
    expFill->setValue(float(earned / span));
}

void UserInfo::updateLevelExp(int newValue, int level, int levelUpGold, int levelUpGems, int levelUpPoints) {
    levelUpLevel = level;
    // Awards add up, since several updates can arrive before one popup pays them all.
    gold.levelUpAward = saturatedSum(gold.levelUpAward, levelUpGold);
    gems.levelUpAward = saturatedSum(gems.levelUpAward, levelUpGems);
    levelUpPointsToAward = saturatedSum(levelUpPointsToAward, levelUpPoints);
    if (newValue == dataStore().exp)
        return;
    expCountUp.stop();
    expCountUp = start(CountExp(newValue));
}

Routine UserInfo::CountExp(int newValue) {
    DataManager& data = dataStore();
    while (data.exp < newValue) {
        ++data.exp;
        if (const auto end = levelEnd(data.level); end && data.exp >= *end) {
            ++data.level;
            // A member and not a local, so a level gained before updateLevelExp replaces this
            // routine still opens the popup.
            didLevelUp = true;
        }
        showLevelExp();
        co_await seconds(SECONDS_PER_EXP);
    }
    if (didLevelUp) {
        co_await seconds(LEVEL_UP_DELAY);
        openLevelUpScreen();
    }
}

void UserInfo::openLevelUpScreen() {
    didLevelUp = false;
    // Taking the awards also zeroes them, so they are paid once and countTo stops holding them
    // back.
    LevelUpScreen::build(*levelUpScreenContainer, *mainLobby)
        .show(levelUpLevel, std::exchange(gold.levelUpAward, 0), std::exchange(gems.levelUpAward, 0),
              std::exchange(levelUpPointsToAward, 0));
}

} // namespace qorva
