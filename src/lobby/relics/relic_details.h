#pragma once

#include "lobby/relics/relic.h"

namespace qorva {

/// A relic's card with its bonus and what the bonus is for.
struct RelicDetails {
    /// The card at the top of `parent` with the texts under it, or at its left with the texts beside it.
    static RelicDetails buildUpright(Widget& parent, float cardWidth);
    static RelicDetails buildSideways(Widget& parent, float cardWidth);

    /// An owned relic, described by the data store.
    void show(const UserRelicData& relic) const;
    void show(const UserRelicData& relic, float bonus, const std::string& text) const;

    Relic* card = nullptr;
    Text* upgradeText = nullptr;
    Text* description = nullptr;
};

} // namespace qorva
