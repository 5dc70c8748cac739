/*
 * Builds the calendar's widgets and places what depends on the loaded month. build() makes two
 * empty rows, a hidden countdown and a spinner, and returns the panel inactive. Once the cells are
 * in, leaveGapForCountdown() opens a space after today's column in both rows and moves the
 * countdown there. scrollToTodaysReward() then measures the finished layout to choose where the
 * view starts, so it has to run last.
 */
#include "lobby/daily_rewards/daily_rewards.h"
#include "lobby/main_lobby.h"
#include "lobby/page.h"

namespace qorva {
namespace {

using namespace theme;

constexpr float SIDE_WIDTH = 290;
// DAY_PITCH is the distance from one cell's left edge to the next one's.
constexpr float CALENDAR_PADDING = 40, CELL_SPACING = 20, DAY_PITCH = DailyReward::SIZE.x + CELL_SPACING;
constexpr float GAP_WIDTH = 200, DAY_LABEL_ROOM = 74;

Widget& rewardRow(Widget& calendar, std::string name, float top) {
    // The width starts at 0 because fitsContent lets the row grow with its cells.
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
    // The two rows and the countdown stand in the middle of a taller screen's calendar.
    constexpr float DAYS_HEIGHT = DAY_LABEL_ROOM + 2 * DailyReward::SIZE.y + 22;
    // The span has no height of its own at the middle line; the two negative insets of half
    // DAYS_HEIGHT open it equally up and down.
    Widget& calendar = panel.rightPanelScrollRect->content().addWidget(
        "Days", Place::span({0, 0.5f}, {1, 0.5f}, {0, -DAYS_HEIGHT / 2, 0, -DAYS_HEIGHT / 2}));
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
    // Stays hidden until the month is loaded, since its x position depends on currentReward.
    nextDailyRewardCountdown->setActive(false);
}

// Index currentReward is the place just after today's cell. On day 3 the gap becomes the fourth
// child, and its left edge lies at the padding of 40 plus three pitches, which is where the
// countdown goes.
void DailyRewards::leaveGapForCountdown() {
    for (Widget* row : {topRewardsPanel, bottomRewardsPanel})
        row->addWidget("Gap", Place::sized({GAP_WIDTH, 1})).setSiblingIndex(size_t(currentReward));
    nextDailyRewardCountdown->position.x = float(currentReward) * DAY_PITCH + CALENDAR_PADDING;
    nextDailyRewardCountdown->setActive(true);
    // The row's width is read next, so the new cells and gap must be laid out first. Both rows
    // hold equally many cells and the same gap, so the top one's width serves for both.
    topRewardsPanel->rebuildLayout();
    rightPanelScrollRect->content().setWidth(topRewardsPanel->size().x);
}

// Today's reward and the countdown after it come into view, with a whole column at the left edge rather than half of
// one: the view starts at the first column from which they are in view.
void DailyRewards::scrollToTodaysReward() {
    Widget& content = rightPanelScrollRect->content();
    // The spans and the width below are measurements, so the layout has to be current.
    content.rebuildLayout();
    if (upperDailyRewards.empty())
        return rightPanelScrollRect->setPosition(0);
    const ScrollView& calendar = *rightPanelScrollRect;
    const float view = calendar.widget().size().x;
    // Day 5 is index 4; the clamp lets day 0 fall on the first cell.
    const Widget& today =
        upperDailyRewards[size_t(std::clamp(currentReward - 1, 0, int(upperDailyRewards.size()) - 1))]->widget();
    const Widget& last = nextDailyRewardCountdown->isActive() ? *nextDailyRewardCountdown : today;
    const float wantedEnd = calendar.spanOf(last).second + CELL_SPACING, todayEnd = calendar.spanOf(today).second;
    // Candidate left edges in ascending order: the very start, then half a cell spacing before
    // each column.
    std::vector<float> starts{0};
    for (const DailyReward* cell : upperDailyRewards)
        starts.push_back(calendar.spanOf(cell->widget()).first - CELL_SPACING / 2);
    // The furthest the content can scroll; zero or less when it all fits in the view.
    const float range = content.size().x - view;
    const auto inView = std::ranges::find_if(starts, [&](float from) { return from + view >= wantedEnd; });
    float start = inView == starts.end() ? range : *inView;
    // Near the month's end the content stops first; a column further left still shows today whole.
    if (start > range) {
        // Searched from the right for the latest column within range that keeps today whole. With
        // a range of 800 and starts at 690 and 920, 920 is too far and 690 is taken if today ends
        // by 690 plus the view width.
        const auto fits = [&](float from) { return from <= range && from + view >= todayEnd; };
        const auto earlier = std::ranges::find_if(starts.rbegin(), starts.rend(), fits);
        start = earlier == starts.rend() ? range : *earlier;
    }
    // The position is a fraction of the range, so 690 of 800 gives 0.8625. Content that fits has
    // no range to divide by and stays at 0.
    rightPanelScrollRect->setPosition(range > 0 ? start / range : 0);
}

} // namespace qorva
