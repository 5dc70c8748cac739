/*
 * Puts the animator on its layer together with the pool its pieces come from.
 */
#include "art/kit.h"
#include "core/pool_manager.h"
#include "lobby/player_bar/currency_animator.h"

namespace qorva {

CurrencyAnimator& CurrencyAnimator::build(Widget& layer, UserInfo& bar) {
    const auto piece = [](CurrencyType type, const char* icon, float size) {
        // The name comes from kindOf, where Fly also gets it when asking the pool, so a template
        // and its request cannot drift apart.
        return Template{
            kindOf(type).pieceName, [=](Object& parent) -> Object& {
                return kit::image(*parent.asWidget(), icon, Place::sized(Vec2{size}), kit::icon(icon)).object();
            }};
    };
    auto& animator = layer.add<CurrencyAnimator>();
    animator.userInfo = &bar;
    animator.poolManager = &layer.add<PoolManager>();
    animator.poolManager->templates = {piece(CurrencyType::GoldCoin, "gold", 80), piece(CurrencyType::Gems, "gems", 80),
                                       piece(CurrencyType::GoldenTicket, "golden_ticket", 130)};
    return animator;
}

} // namespace qorva
