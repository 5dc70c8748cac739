#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace qorva {

class MainLobby;

/// Celebrates a new level. Claiming it flies the awards into the player bar and destroys the popup.
class LevelUpScreen : public Component {
public:
    static LevelUpScreen& build(Widget& parent, MainLobby& lobby);

    void show(int level, int goldPrize, int gemsPrize, int levelPointsPrize);

private:
    void onClaimPrizes();
    Routine FadeOutAndPay();

    MainLobby* mainLobby = nullptr;
    Text* levelText = nullptr;
    Text* levelPointText = nullptr;
    Text* goldText = nullptr;
    Text* gemsText = nullptr;
    Button* claimButton = nullptr;
    int gold = 0, gems = 0;
};

} // namespace qorva
