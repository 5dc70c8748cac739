#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qorva {

/// The log of what happened in a battle, which is posted with its result. It outlives the battle's scene.
class HistoryManager {
public:
    /// Empties the log. `gameplayTime` gives the seconds of battle that each entry is stamped with.
    static void init(std::function<float()> gameplayTime);

    /// `actionType` is one of `Actions`.
    static void addAction(char actionType, std::optional<int> data1 = {}, std::optional<int> data2 = {});

    static const std::string& getAllActions() { return actions; }

private:
    static inline std::function<float()> clock;
    static inline std::string actions;
};

} // namespace qorva
