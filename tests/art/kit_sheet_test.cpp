/*
 * Lays out the kit's widgets on one screen, brings them into the states a player can see, and
 * checks the texts and colours that result. The fixture's constructor builds the sheet and keeps
 * pointers to the buttons to be pressed and to the text field. The test then holds a finger on
 * each of those buttons, focuses the field and captures a single picture. It finds buttons again
 * by caption plus state number, so constructor and test must agree on those names.
 */
#include "art/kit.h"
#include "engine/platform/window.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <fstream>

namespace qorva {
namespace {

using namespace theme;

constexpr std::array TONES{kit::Tone::Green, kit::Tone::Blue,   kit::Tone::Red,
                           kit::Tone::Gold,  kit::Tone::Purple, kit::Tone::Slate};
// Runs parallel to TONES, so both need the same order and length. Each entry is the caption and
// also the start of the object's name: "Sell2" is the red button in its disabled state.
constexpr std::array TONE_NAMES{"Go", "Info", "Sell", "Claim", "Boost", "Back"};

/// Every piece of the kit on one screen, each button as it rests, pressed and disabled.
struct KitSheet : testing::Test, TestGame {
    KitSheet() {
        Widget& screen = scene().canvas.addWidget("Sheet", Place::fill());
        kit::sky(screen);

        Widget& left = kit::panel(screen, "Controls", Place::at(anchor::TOP_LEFT, {MARGIN, -MARGIN}, {1060, 1020}));
        kit::label(left, "Heading", Place::top(80, {PADDING, PADDING}), "Every button", HEADING);
        // State 0 rests, 1 is to be pressed and 2 is disabled. Only the last is set here; row 1
        // looks like row 0 until the test puts its fingers down.
        for (size_t state = 0; state < 3; ++state) {
            // Rows are 110 high and start at 130, 260 and 390, which leaves 20 between them. The
            // test subtracts the same 130 when it compares faces of two rows, so change both
            // together.
            Widget& line = kit::row(left, "Buttons" + std::to_string(state),
                                    Place::top(110, {PADDING, 130 + 130 * float(state)}), GAP);
            for (size_t tone = 0; tone < TONES.size(); ++tone) {
                kit::FatButton& made = kit::button(line, TONE_NAMES[tone] + std::to_string(state),
                                                   Place::sized({150, 100}), TONE_NAMES[tone], TONES[tone], [] {});
                made.setInteractable(state != 2);
                if (state == 1)
                    held.push_back(&made);
            }
        }
        Widget& tabs = kit::row(left, "Tabs", Place::top(96, {PADDING, 530}), GAP);
        for (const char* name : {"Towers", "Enemies", "Relics"})
            kit::selectTab(kit::tab(tabs, name, Place::sized({260, 90}), name, [] {}), name[0] == 'E');
        field = &kit::textField(left, "Field", Place::top(100, {PADDING, 650, 540, 0}), "Your name");
        kit::textField(left, "Filled", Place::top(100, {540, 650, PADDING, 0}), "Your name").setText("Skyward");
        kit::checkBox(left, "Check", Place::top(80, {PADDING, 780, 560, 0}), "Music").setOn(true);
        kit::slider(left, "Volume", Place::top(80, {540, 780, PADDING, 0})).setValue(0.6f);
        kit::iconButton(left, "Icon", Place::at(anchor::BOTTOM_LEFT, {PADDING, PADDING}, {100, 100}),
                        kit::icon("check"), kit::Tone::Green, [] {});
        kit::amount(left, "Coins", Place::at(anchor::BOTTOM_LEFT, {160, PADDING}, {300, 100}), kit::icon("gold"))
            .setText("12,450");

        kit::Dialog dialog = kit::dialog(
            screen, "Dialog", Place::at(anchor::TOP_RIGHT, {-MARGIN, -MARGIN}, {770, 1020}), "A dialog frame", [] {});
        // Keeps 400 free for the pieces placed from the bottom; the highest of them, the rich
        // text, reaches 296 + 100 = 396.
        ScrollView& list = kit::list(dialog.body, "Rows", Place::fill({0, 0, 0, 400}));
        for (int row = 0; row < 4; ++row) {
            Widget& card = kit::card(list.content(), "Row" + std::to_string(row), Place::top(120));
            kit::label(card, "Name", Place::fill({PADDING, 0, 240, 0}), "List row " + std::to_string(row + 1),
                       BODY.aligned(anchor::LEFT));
            kit::badge(card, "New", Place::at(anchor::RIGHT, {-PADDING, 0}, {110, 52}), row == 0 ? "NEW" : "x2",
                       row == 0 ? RED : GOLD);
        }
        kit::label(dialog.body, "Rich", Place::bottom(100, {0, 296}),
                   "Deals <color=#7DF05A>250</color> damage to <color=#fd5>every</color> enemy in range,<br>"
                   "<size=26>then <Rests> a while.</size>",
                   BODY.wrapped());
        kit::progressBar(dialog.body, "Progress", Place::bottom(48, {0, 230}), GREEN).setValue(0.62f);
        kit::progressBar(dialog.body, "Health", Place::bottom(30, {0, 180}), RED).setValue(0.3f);
        kit::spinner(dialog.body, "Spinner", Place::at(anchor::BOTTOM_LEFT, {0, 0}, {130, 130}));
        kit::button(dialog.body, "Ok", Place::at(anchor::BOTTOM_RIGHT, {0, 10}, {300, 120}), "Play", kit::Tone::Green,
                    [] {});
        step();
    }

    Bitmap draw() {
#ifdef __SANITIZE_ADDRESS__
        // Allocations made while this object lives are left out of the leak report, so it has to
        // be declared before the window.
        const __lsan::ScopedDisabler driverLeaks;
#endif
        Window display{Window::Mode::OffScreen, {1920, 1080}};
        return display.capture(engine());
    }

    /// Above the label, below the rim.
    static Pixel faceOf(const Object& button, const Bitmap& picture) {
        // Screen y grows upwards here, so max.y is the top edge: a face from 800 to 900 is sampled
        // at 886, in the middle of its width.
        const Rect face = button.find("Face")->asWidget()->screenRect();
        return picture.at(int(face.center().x), int(face.max.y) - 14);
    }

    std::vector<kit::FatButton*> held;
    TextInput* field = nullptr;
};

TEST_F(KitSheet, ShowsEveryPieceLegiblyAndEveryButtonStateApart) {
    // Finger numbers start at 1, one for each button. None is lifted, so the whole row is still
    // held down when the picture is taken.
    for (size_t finger = 0; finger < held.size(); ++finger)
        engine().input.fingerDown(int(finger) + 1, held[finger]->widget().screenRect().center());
    step(2);
    // After the fingers came down, which would take the keyboard away.
    field->focus();
    waitUntil("the caret", [this] { return field->widget().find("Caret")->isActive(); });
    EXPECT_THAT(illegibleTexts(), testing::IsEmpty());

    const Bitmap picture = draw();
    // For people to look at: it stays in the folder the test runs in.
    std::ofstream{"kit_sheet.png", std::ios::binary} << encodePng(picture);

    for (size_t tone = 0; tone < TONES.size(); ++tone) {
        SCOPED_TRACE(TONE_NAMES[tone]);
        const auto face = [&](size_t state) {
            return object(TONE_NAMES[tone] + std::to_string(state)).find("Face")->asWidget()->screenRect();
        };
        EXPECT_LT(face(1).max.y, face(0).max.y - 130 + 0.5f) << "a pressed face sinks";
        const Pixel resting = faceOf(object(TONE_NAMES[tone] + std::string{"0"}), picture);
        const Pixel disabled = faceOf(object(TONE_NAMES[tone] + std::string{"2"}), picture);
        const Pixel pressed = faceOf(object(TONE_NAMES[tone] + std::string{"1"}), picture);
        EXPECT_LT(pressed.r + pressed.g + pressed.b, resting.r + resting.g + resting.b) << "a pressed face dims";
        // Measures how colourful a pixel is, whatever its brightness: 60, 200, 80 gives 140, while
        // a pure grey gives 0.
        const auto spread = [](Pixel pixel) {
            return std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b});
        };
        // The limit is strict and rounds down: a resting spread of 140 demands less than 70, and
        // one of 0 or 1 could not be met at all. Slate is exempt.
        if (TONES[tone] != kit::Tone::Slate) {
            EXPECT_LT(spread(disabled), spread(resting) / 2) << "a disabled button loses its colour";
        }
    }
}

} // namespace
} // namespace qorva
