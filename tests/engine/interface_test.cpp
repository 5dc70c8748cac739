/*
 * Plays a headless game through fake fingers, wheel and keys, and checks what buttons, lists,
 * layouts and input widgets make of them. Input is queued on `engine().input` or sent by helpers
 * such as `tap` and `drag`, and takes effect as `step` runs frames. Clicks on buttons made by
 * `addButton` end up by name in `events`, which the tests compare in order. Screen coordinates
 * start at the bottom left, with y growing upwards. The last test needs no game and checks only
 * the arithmetic of `Screen`.
 */
#include "art/kit.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace qorva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct InterfaceTest : testing::Test, TestGame {
    // The lambda copies the name, as it outlives this call, but reaches `events` through the
    // fixture.
    Button& addButton(Widget& parent, const std::string& name, const Place& place) {
        Button& button = kit::tappable(parent.addWidget(name, place), [this, name] { events.push_back(name); });
        return button;
    }
    // Fills a window 500 high with 50 rows of 100, far more than it can show, and runs a frame
    // before a test touches the list.
    ScrollView& addList() {
        ScrollView& list =
            kit::list(canvas, "List", Place::at(anchor::BOTTOM_LEFT, {0, 0}, {400, 500}), Layout::Kind::Column, 0);
        for (int row = 0; row < 50; ++row)
            addButton(list.content(), "Row" + std::to_string(row), Place::top(100));
        step();
        return list;
    }

    Widget& canvas = scene().canvas;
    Input& input = engine().input;
    std::vector<std::string> events;
};

TEST_F(InterfaceTest, TheQuickestDoubleTapStillPassesOnePhaseAFrame) {
    // Both taps arrive before a single frame has run, so the input has to spread them out: three
    // phases for the first, then three for the second.
    for (int tap = 0; tap < 2; ++tap) {
        input.fingerDown(1, {10, 10});
        input.fingerUp(1, {10, 10});
    }
    std::vector<TouchPhase> phases;
    for (step(); !touches().empty(); step()) {
        // The second tap must wait until the first has ended; overlapping them would show two
        // touches in one frame.
        ASSERT_EQ(touches().size(), 1u);
        phases.push_back(touches()[0].phase);
    }
    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(Began, Stationary, Ended, Began, Stationary, Ended));
}

TEST_F(InterfaceTest, AButtonClicksOnlyWhenEnabledUncoveredAndReleasedOnItself) {
    Button& button = addButton(canvas, "Go", Place::sized({200, 100}));
    button.onRelease = [&] { events.emplace_back("released"); };
    tap("#Go");
    // Let go away from the button, so it is released but not clicked. The first tap gives
    // "released" and "Go", this drag only the second "released", and the taps on the disabled and
    // the covered button add nothing.
    drag("#Go", "@5,5");
    button.setInteractable(false);
    tap("#Go");
    button.setInteractable(true);
    kit::dimmer(canvas, "Dialog");
    tap("#Go");
    EXPECT_THAT(events, ElementsAre("released", "Go", "released"));
}

TEST_F(InterfaceTest, AHandlerThatThrowsEndsOnlyItself) {
    Button& button = addButton(canvas, "Go", Place::sized({200, 100}));
    button.onPress = button.onRelease = [] { throw std::runtime_error("boom"); };
    tap("#Go");
    // One exception from the press and one from the release. The click still went through, which
    // is why "Go" appears twice at the end.
    EXPECT_EQ(std::exchange(exceptions, {}).size(), 2u);
    button.onPress = button.onRelease = {};
    tap("#Go");
    EXPECT_THAT(events, ElementsAre("Go", "Go"));
}

TEST_F(InterfaceTest, InAListATapClicksAndADragScrollsOnInstead) {
    const ScrollView& list = addList();
    // A finger that strays by 4 and 5, about 6.4 in all, still counts as a tap.
    drag("@200,440", "@204,445");
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("Row0"));

    // Moves 80 upwards, enough to scroll, so the row beneath gets no click. The position is read
    // at the release and again after three seconds, to show that the list glides on by itself.
    drag("@200,50", "@200,130");
    const float released = list.position();
    wait(3);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_GT(released, 0);
    EXPECT_GT(list.position(), released);

    // The row above the window is clipped away, for touches too.
    tap("@200,520");
    EXPECT_THAT(events, IsEmpty());
    // With 50 rows in the list, so low a count means that rows outside the window are left out of
    // the placed widgets.
    EXPECT_LT(placeWidgets(canvas).size(), 15u);
}

TEST_F(InterfaceTest, AListCentresAPartAsFarAsItsEndsAllowOrShowsTheStartOfOneTooLargeForIt) {
    ScrollView& list = addList();
    object("Row20").asWidget()->setHeight(800);
    // The list has a padding of 8 at either end.
    constexpr float RANGE = 8 + 49 * 100 + 800 + 8 - 500;
    // A position is the scrolled distance over RANGE, which is 5216. Row10 has its centre at 8 +
    // 1000 + 50 = 1058, and 250 less puts it mid-window: 808 / 5216, about 0.155. Row20 is 800
    // high and cannot fit in 500, so its top at 2008 goes to the window's top. Row0 would need a
    // negative distance and Row49 5408, so they stop at 0 and 1.
    const std::pair<const char*, float> cases[] = {
        {"Row10", (8 + 1050 - 250) / RANGE}, {"Row0", 0}, {"Row20", (8 + 2000) / RANGE}, {"Row49", 1}};
    for (const auto& [row, position] : cases) {
        list.centreOn(*object(row).asWidget());
        EXPECT_FLOAT_EQ(list.position(), position) << row;
    }
}

TEST_F(InterfaceTest, TheWheelScrollsAListAndElsewhereIsAPinchAboutThePointer) {
    const ScrollView& list = addList();
    // Far more than the list can scroll, so it stops exactly at its end. No touches may appear, as
    // the list has used up the wheel.
    input.turnWheel({{200, 200}, -1000});
    step(2);
    EXPECT_EQ(list.position(), 1);
    EXPECT_THAT(touches(), IsEmpty());

    // Stands at the right, near the pinch's fingers; the empty `events` at the end show that they
    // click nothing.
    addButton(canvas, "Behind", Place::right(1000));
    input.turnWheel({{900, 700}, 1});
    step(2);
    ASSERT_EQ(touches().size(), 2u);
    const float before = glm::distance(touches()[0].position, touches()[1].position);
    // Stops in the frame where the touches have ended but are still listed, so their final places
    // can be measured below. The midpoint must not have left the pointer.
    waitUntil("the pinch's end", [] { return touches().at(0).phase == TouchPhase::Ended; });
    EXPECT_GT(glm::distance(touches()[0].position, touches()[1].position), before);
    EXPECT_NEAR(glm::distance((touches()[0].position + touches()[1].position) / 2.f, Vec2(900, 700)), 0, 0.01f);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(InterfaceTest, TwoFingersHoldTwoButtons) {
    addButton(canvas, "Left", Place::left(100));
    addButton(canvas, "Right", Place::right(100));
    input.fingerDown(1, {50, 500});
    input.fingerDown(2, {1900, 500});
    step(2);
    // The second finger lifts first, so "Right" comes before "Left": a release goes to the button
    // that this finger holds.
    input.fingerUp(2, {1900, 500});
    step();
    input.fingerUp(1, {50, 500});
    step();
    EXPECT_THAT(events, ElementsAre("Right", "Left"));
}

TEST_F(InterfaceTest, RowsAndGridsSkipWhatIsInactive) {
    const Place corner = Place::at(anchor::BOTTOM_LEFT, {0, 0}, {250, 300});
    for (Widget* holder :
         {&kit::row(canvas, "Row", corner, 10, anchor::TOP_LEFT), &kit::grid(canvas, "Grid", corner, 0, 10)}) {
        for (const char* name : {"a", "b", "c", "d"})
            holder->addWidget(name, Place::sized({100, 50}));
        holder->find("b")->setActive(false);
    }
    step();
    // Without b, d is third in the row and starts at 2 * (100 + 10) = 220, past the row's own
    // width of 250 by its end. Counting b would put it at 330.
    EXPECT_EQ(object("Row").find("d")->asWidget()->screenRect(), (Rect{{220, 250}, {320, 300}}));
    // Two cells and a gap take 210 of the 250, which leaves 20 at either side. So a and c fill the
    // first line and d opens the second, whose bottom is at 300 - 50 - 10 - 50 = 190.
    EXPECT_EQ(object("Grid").find("d")->asWidget()->screenRect(), (Rect{{20, 190}, {120, 240}}));
}

TEST_F(InterfaceTest, AScreenPositionHoldsUnderATurnedAndScaledParent) {
    Widget& parent = canvas.addWidget("Parent", Place::sized({300, 300}));
    parent.rotation = euler(0, 0, 30);
    parent.scale = Vec3{2};
    Widget& child = parent.addWidget("Child", Place::at(anchor::TOP_RIGHT, {5, 5}, {40, 40}));
    // The setter has to undo the parent's turn of 30 degrees and its doubling to find the local
    // position. Reading it back goes the other way, so the two must agree.
    child.setScreenPosition({100, 200});
    EXPECT_NEAR(glm::distance(child.screenPosition(), Vec2(100, 200)), 0, 0.01f);
}

TEST_F(InterfaceTest, SlidersTogglesAndFieldsFollowThePlayer) {
    Slider& slider = kit::slider(canvas, "Slider", Place::top(100));
    Toggle& toggle = kit::checkBox(canvas, "Toggle", Place::bottom(100), "Sure");
    TextInput& field = kit::textField(canvas, "Field", Place::sized({600, 100}), "Name");
    field.maxLength = 4;

    tap("#Slider");
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    drag("#Slider", "@5000,0");
    EXPECT_EQ(slider.value(), 1);

    // The caret waits where the first letter will appear, not over the hint, and then follows the text.
    const auto caret = [&] { return field.widget().find("Caret")->asWidget()->screenPosition().x; };
    const float start = field.widget().screenRect().min.x + theme::PADDING;
    tap("Name");
    EXPECT_NEAR(caret(), start, 6);
    // Four characters are the limit, counted as letters and not bytes, since "Zoë" alone takes
    // four bytes. One more character fits after it, the rest is dropped, and a single backspace
    // leaves "Zoë" whole.
    type("Zoë\nżycie");
    EXPECT_GT(caret(), start + 60);
    input.type({KeyStroke::Kind::Backspace});
    step();
    EXPECT_EQ(field.text(), "Zoë");
    // A name that runs right to left grows leftwards from where the caret stands.
    field.setText("");
    type("דוד");
    EXPECT_LT(caret(), start);
    field.setText("Zoë");
    tap("Sure");
    EXPECT_TRUE(toggle.isOn());
    // Tapping the check box took the focus from the field, so there is nowhere to type.
    EXPECT_THROW(type("x"), std::runtime_error);
}

TEST(ScreenTest, TakesTheDisplaysShapeWithinBoundsAndGetsBarsOtherwise) {
    // A tablet keeps the width of 16:9 and grows taller; a wide phone keeps the height and grows wider.
    const std::vector<std::pair<glm::ivec2, Vec2>> shapes{{{1440, 1080}, {1920, 1440}}, {{2048, 1536}, {1920, 1440}},
                                                          {{1920, 1200}, {1920, 1200}}, {{1920, 1080}, {1920, 1080}},
                                                          {{2400, 1080}, {2400, 1080}}, {{2520, 1080}, {2520, 1080}},
                                                          {{1080, 1080}, {1920, 1440}}, {{5120, 1440}, {2520, 1080}}};
    // The shape stays between 4:3 and 21:9. A square display gets the 1920 by 1440 of the squarest
    // allowed, and 5120 by 1440 gets the 2520 by 1080 of the widest.
    for (const auto& [display, size] : shapes) {
        const Screen screen = Screen::forDisplay(display.x, display.y);
        EXPECT_EQ(screen.size, size) << display.x << "x" << display.y;
    }
    for (const glm::ivec2 display : {glm::ivec2{1440, 1080}, {1920, 1200}, {2048, 1536}, {2520, 1080}})
        EXPECT_EQ(Screen::forDisplay(display.x, display.y).viewportIn(display), (Rect{{0, 0}, Vec2{display}}));
    // A 16:9 picture 1024 wide is 576 high, which leaves 192 of the 768, or a bar of 96 below and
    // above.
    EXPECT_EQ(Screen{}.viewportIn({1024, 768}), (Rect{{0, 96}, {1024, 672}}));
}

} // namespace
} // namespace qorva
