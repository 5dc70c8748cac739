/*
 * Runs the flights of currency pieces. animate looks up the piece, spacing, target icon and setter
 * for a currency and starts a Stream, which launches one Fly per piece and ends when the last has
 * landed. The store's numCurrenciesAnimating counts the streams under way, so each must reach its
 * end to be counted out.
 */
#include "lobby/player_bar/currency_animator.h"

#include "core/pool_manager.h"
#include "engine/scene/tween.h"
#include "lobby/player_bar/user_info.h"

namespace qorva {
namespace {

constexpr float DROP_SECONDS = 0.9f, RISE_SECONDS = 1.3f;
constexpr int MOST_SINGLE_PIECES = 10;

// One piece per unit up to 10, then growth slows to (ln(amount) + 1) squared, rounded up: 100
// gives 32 pieces, 1000 gives 63. Zero or less gives none, and Stream then ends without dividing
// by it.
int pieceCount(int amount) {
    if (amount <= MOST_SINGLE_PIECES)
        return std::max(amount, 0);
    const float root = std::log(float(amount)) + 1;
    return int(std::ceil(root * root));
}

float scatter(float reach) { return float(rng().whole(-int(reach), int(reach) - 1)); }

} // namespace

CurrencyAnimator::Kind CurrencyAnimator::kindOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::GoldCoin:
        return {"GoldCoin", 0.05f, &UserInfo::goldIcon, &UserInfo::setGold};
    case CurrencyType::Gems:
        return {"Gem", 0.05f, &UserInfo::gemsIcon, &UserInfo::setGems};
    case CurrencyType::GoldenTicket:
        return {"GoldenTicket", 0.5f, &UserInfo::goldenTicketIcon, &UserInfo::setGoldenTickets};
    }
    throw std::invalid_argument("Currency Animator : Unable to locate currency type");
}

// A stream cut short by a battle never counted itself out, and would keep the shop shut.
void CurrencyAnimator::onCreate() { dataStore().numCurrenciesAnimating = 0; }

void CurrencyAnimator::animate(CurrencyType type, int amount) { start(Stream(kindOf(type), amount)); }

Routine CurrencyAnimator::Stream(Kind kind, int amount) {
    ++dataStore().numCurrenciesAnimating;
    const int pieces = pieceCount(amount);
    double spawnTime = engine().time.game;
    RoutineHandle lastFlight;
    int made = 0;
    do {
        co_await nextFrame();
        if (made < pieces && engine().time.game > spawnTime) {
            // The first piece also carries the remainder, so the shares add up: 100 over 32 pieces
            // is 7 for the first and 3 for the other 31.
            lastFlight = start(Fly(kind, amount / pieces + (made++ == 0 ? amount % pieces : 0)));
            // Counted from the previous due time and not from now, so a slow frame is made up for,
            // one piece per frame.
            spawnTime += kind.spacing;
        }
    } while (made < pieces || lastFlight.running());
    // All flights last equally long, so waiting for the latest one covers the earlier ones.
    --dataStore().numCurrenciesAnimating;
}

Routine CurrencyAnimator::Fly(Kind kind, int amount) {
    Widget* piece = poolManager->getObject(kind.pieceName)->asWidget();
    const Vec2 size = screen().size;
    const Vec2 from = size / 2.f + Vec2{scatter(size.x / 20), scatter(size.y / 20)};
    const Vec2 low = from + Vec2{scatter(size.x / 6), -rng().range(size.y / 8, size.y / 2.2f)};
    const Vec2 end = std::invoke(kind.destination, userInfo).screenPosition();

    co_await tween(DROP_SECONDS, [=](float t) { piece->setScreenPosition(blend(from, low, 1 - (1 - t) * (1 - t))); });
    // The fall slows to a halt at the low point and the rise starts from rest, so the two curves
    // join without a jerk.
    co_await tween(RISE_SECONDS, [=](float t) { piece->setScreenPosition(blend(low, end, t * t)); });
    // With sanitizers, GCC 12 miscompiles a call through ->* that is written inside a routine.
    std::invoke(kind.credit, userInfo, amount, true, false);
    poolManager->returnObject(*piece);
}

} // namespace qorva
