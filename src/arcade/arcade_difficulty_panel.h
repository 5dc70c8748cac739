#pragma once

#include "art/kit.h"

namespace qorva {

class Arcade;

/// Easy, Hard or Expert.
class ArcadeDifficultyPanel : public Component {
public:
    static ArcadeDifficultyPanel& build(Widget& parent, Arcade& owner);

    void init();
    /// Shows the data store's difficulty, without a sound.
    void showSelection();

private:
    void onDifficultyButtonPressed(int difficulty);

    Arcade* arcade = nullptr;
    std::vector<kit::FatButton*> buttons;
};

} // namespace qorva
