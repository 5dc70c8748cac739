#pragma once

#include "engine/ui/widget.h"

namespace qorva {

class PoolManager;
class UserInfo;

/// Shows a gain as a stream of pieces that fly to the player bar, each crediting its share as it lands.
class CurrencyAnimator : public Component {
public:
    enum class CurrencyType { GoldCoin, Gems, GoldenTicket };

    /// The pieces fly in `layer`, a full-screen widget.
    static CurrencyAnimator& build(Widget& layer, UserInfo& bar);

    void animate(CurrencyType type, int amount);

private:
    struct Kind {
        const char* pieceName;
        float spacing;
        Widget& (UserInfo::*destination)() const;
        void (UserInfo::*credit)(int amount, bool additive, bool skipSound);
    };
    static Kind kindOf(CurrencyType type);

    void onCreate() override;
    Routine Stream(Kind kind, int amount);
    Routine Fly(Kind kind, int amount);

    PoolManager* poolManager = nullptr;
    UserInfo* userInfo = nullptr;
};

} // namespace qorva
