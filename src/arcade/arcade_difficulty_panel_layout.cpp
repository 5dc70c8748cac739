/*
 * Builds the caption and the three difficulty buttons in one row and ties each button to its
 * number.
 */
#include "arcade/arcade_difficulty_panel.h"

namespace qorva {

ArcadeDifficultyPanel& ArcadeDifficultyPanel::build(Widget& parent, Arcade& owner) {
    constexpr std::pair<const char*, Color> CHOICES[] = {
        {"Easy", Color::bytes(46, 255, 0)}, {"Hard", Color::bytes(255, 161, 0)}, {"Expert", Color::bytes(255, 0, 0)}};

    Widget& root = kit::row(parent, "DifficultyPanel", Place::fill({20, 0}), theme::GAP, anchor::LEFT);
    auto& panel = root.add<ArcadeDifficultyPanel>();
    panel.arcade = &owner;
    kit::label(root, "Caption", Place::sized({270, 80}), "Difficulty", theme::HEADING);
    for (const auto& [name, color] : CHOICES) {
        // Read before the push_back below, so the buttons get 0, 1 and 2. Arcade picks its
        // background colours by the same numbers, which makes the order of CHOICES binding.
        const int difficulty = int(panel.buttons.size());
        kit::FatButton& button = kit::button(root, name, Place::sized({290, 96}), name, kit::Tone::Green,
                                             [&panel, difficulty] { panel.onDifficultyButtonPressed(difficulty); });
        button.setColor(color);
        panel.buttons.push_back(&button);
    }
    return panel;
}

} // namespace qorva
