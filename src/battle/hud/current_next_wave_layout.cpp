/*
 * Builds the wave panel and places its portraits. There is one more slot than there are portraits:
 * each portrait rests one slot further on than its own index and slides towards the slot at that
 * index. The first one thus shrinks to nothing, while the second grows into the large frame of the
 * current wave.
 */
#include "battle/hud/current_next_wave.h"
#include "battle/hud/hud_style.h"

namespace qorva {
namespace {

constexpr float HEIGHT = 200, PORTRAIT = 116;

/// Centre from the panel's bottom left corner, and scale. The first is where a portrait leaves the row.
constexpr Vec3 SLOTS[] = {{30, 76, 0}, {76, 76, 1}, {184, 50, 0.58f}, {264, 50, 0.58f}, {344, 50, 0.58f}};

} // namespace

CurrentNextWave& CurrentNextWave::build(Widget& parent, BattleScene& battle) {
    Widget& root = kit::panel(parent, "CurrentNextWave",
                              Place::at(anchor::BOTTOM_LEFT, {hud::EDGE, hud::EDGE}, {hud::SIDE_WIDTH, HEIGHT}));
    auto& preview = root.add<CurrentNextWave>(battle);
    preview.currentWaveText = &kit::label(root, "CurrentWaveValue", Place::at(anchor::TOP_LEFT, {20, -14}, {230, 44}),
                                          "", theme::VALUE.aligned(anchor::LEFT));
    preview.enemyNameText = &kit::label(root, "EnemyName", Place::at(anchor::TOP_RIGHT, {-20, -14}, {130, 44}), "",
                                        theme::VALUE.colored(theme::TEXT_GOLD).aligned(anchor::RIGHT));
    preview.enemyHpText = &kit::amount(root, "EnemyHp", Place::at(anchor::TOP_LEFT, {144, -64}, {160, 40}),
                                       kit::icon("heart"), theme::VALUE.sized(26), anchor::LEFT);
    preview.enemyGoldText = &kit::amount(root, "EnemyGold", Place::at(anchor::TOP_RIGHT, {-18, -64}, {84, 40}),
                                         kit::icon("gold"), theme::VALUE.sized(26), anchor::RIGHT);

    kit::card(root, "CurrentFrame", Place::around(anchor::BOTTOM_LEFT, SLOTS[1], {124, 124}));
    // Centred on the middle one of the three small slots and wide enough for them all: it spans
    // 143 to 385, while the portraits in it reach from about 150 to 378.
    kit::well(root, "Upcoming", Place::around(anchor::BOTTOM_LEFT, SLOTS[3], {242, 72}));
    // Position and scale are not set here: they come from showSlide, which init reaches through
    // setEnemyImages.
    for (Image*& portrait : preview.enemyImages)
        portrait = &kit::image(root, "EnemyImage", Place::around(anchor::BOTTOM_LEFT, {0, 0}, Vec2{PORTRAIT}), nullptr);
    return preview;
}

void CurrentNextWave::showSlide(float progress) {
    for (size_t i = 0; i < enemyImages.size(); ++i) {
        // Halfway, the second portrait is at x 130 and y 63 with a scale of 0.79, midway between
        // its small slot and the large one.
        const Vec3 slot = blend(SLOTS[i + 1], SLOTS[i], progress);
        enemyImages[i]->object().position = {slot.x, slot.y, 0};
        enemyImages[i]->object().scale = Vec3{slot.z};
    }
}

} // namespace qorva
