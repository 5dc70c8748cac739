/*
 * Builds the two panels that slide in beside the path, one for a stage and one for a side prize,
 * along with the reward tile. Both start from the same hidden dialog, whose close button reports
 * to the arcade. Each `build` adds its component to the dialog's panel, sets the owner and keeps
 * pointers to the widgets that `init` fills later, so neither panel has real contents until then.
 */
#include "arcade/side_stage_details.h"
#include "arcade/stage_details.h"
#include "lobby/daily_rewards/reward_icon.h"
#include "lobby/page.h"

namespace qorva {
namespace {

using namespace theme;

constexpr Vec2 GO_BUTTON{420, 112};

/// Hidden, along the right edge of the page.
kit::Dialog buildSlidingPanel(Widget& parent, std::string name, float width, std::string title, Arcade& arcade) {
    const kit::Dialog frame =
        kit::dialog(parent, std::move(name), Place::right(width, {0, topBar::HEIGHT, MARGIN, MARGIN}), std::move(title),
                    [&arcade] { arcade.onStageDetailsClosed(); });
    // Built hidden, as there is no stage or prize to show yet.
    frame.panel.setActive(false);
    return frame;
}

} // namespace

ArcadeReward ArcadeReward::build(Widget& parent) {
    Widget& tile = kit::card(parent, "Reward", Place::sized({118, 134}));
    // The order must follow the fields of `ArcadeReward`: root, icon, quantity.
    return {&tile, &kit::image(tile, "Icon", Place::top(76, 8), {}),
            &kit::label(tile, "Quantity", Place::bottom(44, 6), "", VALUE)};
}

void ArcadeReward::init(int rewardType, int amount) const {
    icon->sprite = rewardIcon(rewardType);
    quantity->setText(std::to_string(amount));
}

StageDetails& StageDetails::build(Widget& parent, Arcade& owner) {
    constexpr float MAP = 270, GOAL = 78;
    const kit::Dialog frame = buildSlidingPanel(parent, "StageDetails", 1060, "", owner);
    auto& details = frame.panel.add<StageDetails>();
    details.arcade = &owner;
    // The dialog's own title serves as the header, which is why it was built with an empty text.
    details.stageHeader = &frame.title;

    details.mapImage = MapPreview::build(frame.body, Place::at(anchor::TOP_LEFT, {0, 0}, Vec2{MAP}));
    details.mapName = &kit::label(frame.body, "MapName", Place::top(70, {MAP + PADDING, 0, 0, 0}), "",
                                  HEADING.sized(52).colored(TEXT_GOLD).aligned(anchor::LEFT));
    // Starts at 84, below the name's 70, and is 270 - 84 = 186 high, so it ends level with the
    // map's lower edge.
    details.stageDescription = &kit::label(frame.body, "Description", Place::top(MAP - 84, {MAP + PADDING, 84, 0, 0}),
                                           "", BODY.sized(36).wrapped().aligned(anchor::TOP_LEFT));

    // Three lines of 78 and two gaps of 10 make 254. The list starts 20 below the map, at 290, and
    // ends at 544.
    Widget& goals = kit::column(frame.body, "Goals", Place::top(3 * GOAL + 20, {0, MAP + 20}), 10);
    // Taken by reference to the pointer, so each label lands in its slot of `starGoalDescs`, in
    // the order of one, two and three stars.
    for (Text*& goal : details.starGoalDescs) {
        Widget& line = kit::well(goals, "Goal", Place::top(GOAL));
        kit::image(line, "Star", Place::left(60, {GAP, 0}), kit::icon("star"));
        goal =
            &kit::label(line, "Text", Place::fill({96, 4, GAP, 4}), "", BODY.sized(36).aligned(anchor::LEFT).wrapped());
    }

    Widget& prizes = frame.body.addWidget("Prizes", Place::at(anchor::BOTTOM_LEFT, {0, 0}, {530, 190}));
    kit::label(prizes, "Caption", Place::top(48), "Rewards", VALUE.aligned(anchor::LEFT));
    // Four tiles of 118 with three gaps of 12 need 508 of the 530 across, so all of them fit when
    // no reward is hidden.
    Widget& slots = kit::row(prizes, "Rewards", Place::bottom(134), 12, anchor::LEFT);
    for (ArcadeReward& reward : details.rewards)
        reward = ArcadeReward::build(slots);
    // Beside the caption, so that the faded rewards stay clear to see.
    details.alreadyEarnedRewards = &kit::label(prizes, "AlreadyEarned", Place::top(48, {170, 0, 0, 0}),
                                               "All rewards earned!", VALUE.colored(TEXT_GOOD).aligned(anchor::LEFT))
                                        .widget();

    // The button is 18 taller than GO_BUTTON, which makes it 420 by 130.
    kit::FatButton& play =
        kit::button(frame.body, "PlayButton", Place::at(anchor::BOTTOM_RIGHT, {0, 4}, GO_BUTTON + Vec2{0, 18}), "Play",
                    kit::Tone::Green, details.handler(&StageDetails::onPlayButtonPressed));
    play.addIcon(kit::icon("play"));
    details.playButton = &play;
    return details;
}

SideStageDetails& SideStageDetails::build(Widget& parent, Arcade& owner) {
    const kit::Dialog frame = buildSlidingPanel(parent, "SideStageDetails", 720, "Bonus Reward", owner);
    auto& details = frame.panel.add<SideStageDetails>();
    details.arcade = &owner;

    kit::image(frame.body, "Rays", Place::around(anchor::CENTER, {0, 110}, {560, 560}), kit::icon("rays")).color =
        TEXT_GOLD;
    // Centred at 110 and 280 high, the icon reaches down to -30, and the quantity below begins at
    // -130 + 60 = -70, so 40 lies between them.
    details.icon = &kit::image(frame.body, "Icon", Place::around(anchor::CENTER, {0, 110}, {280, 280}), {});
    details.quantityText =
        &kit::label(frame.body, "Quantity", Place::around(anchor::CENTER, {0, -130}, {560, 120}), "", TITLE.sized(104));

    // The button and the label share this place; `init` shows the button for a prize still to be
    // had and the label for one already taken.
    const Place foot = Place::at(anchor::BOTTOM, {0, GAP}, GO_BUTTON);
    details.collectButton = &kit::button(frame.body, "CollectButton", foot, "Collect", kit::Tone::Green,
                                         details.handler(&SideStageDetails::onCollectButtonPressed));
    details.alreadyCollected =
        &kit::label(frame.body, "AlreadyCollected", foot, "Already collected", HEADING.colored(TEXT_GOOD)).widget();
    return details;
}

} // namespace qorva
