#include "lobby/daily_rewards/daily_rewards.h"
#include "lobby/main_lobby.h"
#include "lobby/page.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float SIDE_WIDTH = 290;
constexpr float CALENDAR_PADDING = 40, CELL_SPACING = 20, DAY_PITCH = DailyReward::SIZE.x + CELL_SPACING;
constexpr float GAP_WIDTH = 200, DAY_LABEL_ROOM = 74;

Widget& rewardRow(Widget& calendar, std::string name, float top) {
    const Place place = Place::at(anchor::TOP_LEFT, {0, -top}, {0, DailyReward::SIZE.y});
    return calendar.addWidget(std::move(name), place)
        .add<Layout>(Layout::Rules{
            .kind = Layout::Kind::Row, .spacing = CELL_SPACING, .padding = {CALENDAR_PADDING, 0}, .fitsContent = true})
        .widget();
}

void layOutWelcome(Widget& side) {
    buildEmblem(side, anchor::TOP, {0, -190}, 200, kit::icon("daily_rewards"));
    kit::label(side, "Heading", Place::top(130, {0, 360}), "Two gifts every day!", HEADING.wrapped());
    kit::label(side, "Text", Place::fill({6, 510, 6, 0}),
               "Missed a day? Its rewards wait for you until the month ends.", BODY.wrapped().aligned(anchor::TOP));
}

} // namespace

DailyRewards& DailyRewards::build(Widget& parent, MainLobby& lobby) {
    const kit::Dialog dialog =
        kit::dialog(parent, "DailyRewards", Place::fill({MARGIN + screen().safeArea.min.x, topBar::HEIGHT, MARGIN, 20}),
                    "Daily Rewards", [&lobby] { lobby.onDailyRewardsCloseButtonPressed(); });
    auto& panel = dialog.panel.add<DailyRewards>();
    panel.mainLobby = &lobby;
    layOutWelcome(dialog.body.addWidget("Welcome", Place::left(SIDE_WIDTH)));

    Widget& rightPanel = kit::well(dialog.body, "RightPanel", Place::fill({SIDE_WIDTH + GAP, -6, 0, -6}));
    panel.rightPanelScrollRect =
        &ScrollView::build(rightPanel, "Calendar", Place::fill(3), ScrollView::Axis::Horizontal);
    Widget& calendar = panel.rightPanelScrollRect->content();
    panel.topRewardsPanel = &rewardRow(calendar, "TopRewards", DAY_LABEL_ROOM);
    panel.bottomRewardsPanel = &rewardRow(calendar, "BottomRewards", DAY_LABEL_ROOM + DailyReward::SIZE.y + 22);
    panel.layOutCountdown(calendar);

    panel.loadingIcon = &buildHiddenSpinner(rightPanel);
    panel.setActive(false);
    return panel;
}

void DailyRewards::layOutCountdown(Widget& calendar) {
    nextDailyRewardCountdown = &calendar.addWidget("Countdown", Place::at(anchor::LEFT, {0, 0}, {GAP_WIDTH, 440}));
    kit::image(*nextDailyRewardCountdown, "Hourglass", Place::at(anchor::TOP, {0, 0}, Vec2{130}),
               kit::icon("hourglass"));
    nextRewardUnlockTime = &kit::label(*nextDailyRewardCountdown, "NextRewardUnlockTime", Place::fill({-8, 146, -8, 0}),
                                       "", VALUE.sized(33).aligned(anchor::TOP));
    nextDailyRewardCountdown->setActive(false);
}

void DailyRewards::leaveGapForCountdown() {
    for (Widget* row : {topRewardsPanel, bottomRewardsPanel})
        row->addWidget("Gap", Place::sized({GAP_WIDTH, 1})).setSiblingIndex(size_t(currentReward));
    nextDailyRewardCountdown->position.x = float(currentReward) * DAY_PITCH + CALENDAR_PADDING;
    nextDailyRewardCountdown->setActive(true);
    topRewardsPanel->rebuildLayout();
    rightPanelScrollRect->content().setWidth(topRewardsPanel->size().x);
}

void DailyRewards::scrollToTodaysReward() {
    rightPanelScrollRect->setPosition(float(currentReward * 430 - 1210) / rightPanelScrollRect->content().size().x);
}

} // namespace qorva
