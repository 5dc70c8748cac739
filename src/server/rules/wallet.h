#pragma once

#include "server/call.h"

namespace qorva::server {

struct Wallet {
    int exp = 0, level = 0, gold = 0, gems = 0, goldenTickets = 0;
};

Wallet walletOf(Call& call);

/// Each refuses the request when the player has too little.
void payGold(Call& call, int amount);
void payGems(Call& call, int amount);
void payTickets(Call& call, int amount);

/// Gives the player the prizes and the gifts of every level they bring, and returns them with those gifts filled in.
Prizes award(Call& call, Prizes prizes);

} // namespace qorva::server
