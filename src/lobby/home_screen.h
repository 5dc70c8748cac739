#pragma once

#include "art/kit.h"

namespace qorva {

/// The lobby's own panel. Its buttons have no actions until the lobby binds them.
struct HomeScreen {
    Widget* root = nullptr;
    Widget* leftSideButtons = nullptr;
    kit::FatButton *tournaments = nullptr, *arcade = nullptr;
    kit::FatButton *shop = nullptr, *relics = nullptr, *towers = nullptr, *enemies = nullptr;
    kit::FatButton *dailyRewards = nullptr, *inbox = nullptr, *leaderboard = nullptr, *playground = nullptr;
    kit::FatButton *settings = nullptr, *patchNotes = nullptr, *contactUs = nullptr;

    static HomeScreen build(Widget& parent);
};

} // namespace qorva
