/*
 * Lays out the lobby's home panel: moving scenery, a column of buttons on each side, two large
 * play buttons at the bottom and settings in the corner. Small helpers make each kind of button
 * from a plain kit button by moving its label and adding an icon. HomeScreen::build() puts them
 * together and returns pointers into the widget tree. The buttons get empty actions here, so they
 * do nothing until the lobby sets them.
 */
#include "art/models.h"
#include "core/records/tables.h"
#include "engine/engine.h"
#include "lobby/home_screen.h"
#include "lobby/page.h"

namespace qorva {
namespace {

using namespace theme;
using kit::Tone;

// Tiles and foot buttons share a width of 216, so they line up in a column. Four tiles, a foot
// button and four gaps of 20 take 4 * 182 + 84 + 80 = 892 in height.
constexpr Vec2 TILE{216, 182}, PLAY_BUTTON{650, 176}, FOOT_BUTTON{216, 84};

/// Floats a widget up and down about its place.
class Bob : public Component {
public:
    // The distance is the swing to either side of the resting place, so 10 moves the widget over
    // 20 in all; seconds is the time of one full swing.
    Bob(float distance, float seconds) : reach(distance), period(seconds) {}

private:
    // The resting height is read once at the start, so a widget has to be in its place by then; a
    // later change of y is overwritten by the next update.
    void onStart() override { rest = object().position.y; }
    void onUpdate() override {
        // Worked out from the resting height each time, so errors don't add up. With a reach of 10
        // and a period of 6, the widget is 10 above rest at 1.5 seconds and back at rest at 3.
        object().position.y = rest + reach * float(std::sin(engine().time.real * 2 * PI / period));
    }

    float reach, period;
    float rest = 0;
};

void buildScenery(Widget& home) {
    kit::sky(home);
    kit::image(home, "Island", Place::around(anchor::CENTER, {0, -68}, {930, 614}), islandPortrait())
        .object()
        .add<Bob>(10.f, 6.f);

    struct Flyer {
        int kind;
        Vec2 offset;
        float size, period;
    };
    // Different periods keep the three flyers from moving in step.
    for (const Flyer& flyer : {Flyer{Enemies::BUZZ, {-540, 170}, 150, 2.3f}, Flyer{Enemies::BOO, {545, 160}, 160, 3.4f},
                               Flyer{Enemies::BUZZ, {-450, 270}, 90, 1.9f}})
        kit::image(home, "Flyer", Place::around(anchor::CENTER, flyer.offset, Vec2{flyer.size}),
                   enemyPortrait(flyer.kind))
            .object()
            .add<Bob>(14.f, flyer.period);
    kit::logo(home, Place::at(anchor::TOP, {0, -130}, {660, 175}));
}

kit::FatButton* tile(Widget& column, std::string name, std::string text, const char* icon, Tone tone) {
    kit::FatButton& button = kit::button(column, std::move(name), Place::sized(TILE), std::move(text), tone, {});
    // The label shrinks to a strip along the bottom, which leaves the space above it to the icon.
    button.label().widget().setPlace(Place::bottom(44, {8, 6}));
    button.label().setStyle(button.label().style().sized(32));
    kit::image(button.face(), "Icon", Place::at(anchor::TOP, {0, -6}, {116, 116}), kit::icon(icon));
    return &button;
}

kit::FatButton* playButton(Widget& row, std::string name, std::string text, std::string motto, const char* icon,
                           Tone tone) {
    kit::FatButton& button = kit::button(row, std::move(name), Place::sized(PLAY_BUTTON), std::move(text), tone, {});
    // Copied before the label is enlarged, so the title at 64 and the motto at 31 both derive from
    // the button's own style.
    const TextStyle lettering = button.label().style();
    // The icon ends at 12 + 176 = 188, so a left inset of 204 keeps title and motto 16 clear of
    // it.
    button.label().widget().setPlace(Place::top(84, {204, 14, 30, 0}));
    button.label().setStyle(lettering.sized(64));
    kit::label(button.face(), "Motto", Place::bottom(44, {204, 0, 30, 20}), std::move(motto), lettering.sized(31));
    kit::image(button.face(), "Icon", Place::at(anchor::LEFT, {12, 18}, {176, 176}), kit::icon(icon));
    return &button;
}

kit::FatButton* settingsButton(Widget& home) {
    kit::FatButton& button = kit::button(home, "SettingsButton", topBar::cornerButton(), "Settings", Tone::Slate, {});
    button.label().widget().setPlace(Place::bottom(34, {6, 2}));
    button.label().setStyle(button.label().style().sized(27));
    kit::image(button.face(), "Icon", Place::at(anchor::TOP, {0, -3}, {58, 58}), kit::icon("settings"));
    return &button;
}

kit::FatButton* footButton(Widget& column, std::string name, std::string text) {
    return &kit::button(column, std::move(name), Place::sized(FOOT_BUTTON), std::move(text), Tone::Slate, {});
}

} // namespace

// The result holds plain pointers and owns none of the widgets, which belong to the tree under
// parent. It can be copied, but must not be used once that tree is gone.
HomeScreen HomeScreen::build(Widget& parent) {
    HomeScreen home;
    Widget& root = *(home.root = &parent.addWidget("Home", Place::fill()));
    buildScenery(root);

    // Shared by both side columns, so they start at the same height, 12 below the top bar.
    const Insets columnInsets{MARGIN, topBar::HEIGHT + 12, MARGIN, MARGIN};
    Widget& left =
        *(home.leftSideButtons = &kit::column(root, "LeftSideButtons", Place::left(TILE.x, columnInsets), 20));
    home.shop = tile(left, "ShopButton", "Shop", "shop", Tone::Purple);
    home.relics = tile(left, "RelicsButton", "Relics", "relics", Tone::Blue);
    home.towers = tile(left, "TowersButton", "Towers", "towers", Tone::Blue);
    home.enemies = tile(left, "EnemiesButton", "Enemies", "enemies", Tone::Blue);
    home.patchNotes = footButton(left, "PatchNotesButton", "What's New");

    Widget& right = kit::column(root, "RightSideButtons", Place::right(TILE.x, columnInsets), 20);
    home.dailyRewards = tile(right, "DailyRewardsButton", "Daily Rewards", "daily_rewards", Tone::Purple);
    home.inbox = tile(right, "InboxButton", "Inbox", "inbox", Tone::Blue);
    home.leaderboard = tile(right, "LeaderboardButton", "Leaderboard", "leaderboard", Tone::Blue);
    home.playground = tile(right, "PlaygroundButton", "Playground", "playground", Tone::Blue);
    home.contactUs = footButton(right, "ContactUsButton", "Contact Us");

    // Two buttons of 650 with 44 between them make a row 1344 wide.
    Widget& play = kit::row(root, "PlayButtons", Place::bottom(PLAY_BUTTON.y, {0, MARGIN + 2}), 44);
    home.tournaments =
        playButton(play, "TournamentsButton", "Tournaments", "Compete for prizes", "trophy", Tone::Green);
    home.arcade = playButton(play, "ArcadeButton", "Arcade", "Collect every star", "arcade", Tone::Gold);
    home.settings = settingsButton(root);
    return home;
}

} // namespace qorva
