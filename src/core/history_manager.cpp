/*
 * Builds the battle log as one string of comma-ended entries, read back through `getAllActions`.
 */
#include "core/history_manager.h"

#include "engine/text/culture.h"

namespace qorva {

void HistoryManager::init(std::function<float()> gameplayTime) {
    clock = std::move(gameplayTime);
    actions.clear();
}

void HistoryManager::addAction(char actionType, std::optional<int> data1, std::optional<int> data2) {
    actions += fmt::format("{}|{}", actionType, Culture::invariant().fixed(clock(), 1));
    // An absent value leaves no gap, so a lone `data2` takes the place of `data1`.
    for (const std::optional<int>& value : {data1, data2})
        if (value)
            actions += fmt::format("|{}", *value);
    actions += ',';
}

} // namespace qorva
