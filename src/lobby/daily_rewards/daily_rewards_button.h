#pragma once

#include "engine/ui/widget.h"

namespace qorva {

/// The mark on the lobby's button while today's reward waits.
class DailyRewardsButton : public Component {
public:
    explicit DailyRewardsButton(Widget& mark) : notificationSymbol(&mark) {}

    void refresh();

private:
    Widget* notificationSymbol;
};

} // namespace qorva
