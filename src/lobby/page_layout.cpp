/*
 * Builds the frame of a full-screen page and the small pieces that screens share. Each helper adds
 * its widgets to the given parent and returns the part a caller goes on to use, which for shields
 * and badges is the text inside. Showing what starts out hidden is left to the caller.
 */
#include "lobby/page.h"

#include "engine/engine.h"

namespace qorva {
namespace {

using namespace theme;

// A page's own margin already clears the rest of a notch.
constexpr float NOTCH_SHARE = 0.8f;

} // namespace

Place topBar::cornerButton() { return Place::at(anchor::TOP_RIGHT, {-MARGIN, -INSET}, {CORNER_WIDTH, ITEM_HEIGHT}); }

Page Page::build(Widget& parent, std::string name, std::string title) {
    using namespace topBar;
    Widget& root = parent.addWidget(std::move(name), Place::fill());
    kit::sky(root);

    // Fits the title between the player's block and the currencies. The right inset is 830 + 150 =
    // 980 for currencies and corner button, plus MARGIN and two gaps.
    const Insets besideBar{MARGIN + PLAYER_WIDTH + GAP, INSET, MARGIN + CORNER_WIDTH + CURRENCIES_WIDTH + 2 * GAP, 0};
    Text& heading = kit::label(root, "Title", Place::top(ITEM_HEIGHT, besideBar), std::move(title), TITLE.sized(68));
    kit::FatButton& back = kit::iconButton(root, "Back", cornerButton(), kit::icon("back"), kit::Tone::Red, {});

    Widget& body = root.addWidget("Body", Place::fill({MARGIN, HEIGHT, MARGIN, MARGIN}).pivoted(anchor::RIGHT));
    // Narrows the body by most of the notch's width; the right pivot keeps its right edge in
    // place. With a width of 2000 and a safe area starting at 100, the scale is (2000 - 80) / 2000
    // = 0.96.
    body.scale.x = (screen().size.x - NOTCH_SHARE * screen().safeArea.min.x) / screen().size.x;
    root.setActive(false);
    return {root, heading, back, body};
}

Widget& buildEmptyNote(Widget& parent, std::string name, Sprite picture, std::string text) {
    Widget& note = parent.addWidget(std::move(name), Place::sized({860, 380}));
    kit::image(note, "Picture", Place::at(anchor::TOP, {0, 0}, {240, 240}), std::move(picture));
    kit::label(note, "Text", Place::bottom(120), std::move(text), HEADING.wrapped());
    note.setActive(false);
    return note;
}

Image& buildEmblem(Widget& parent, Vec2 point, Vec2 offset, float size, Sprite picture) {
    kit::image(parent, "Rays", Place::around(point, offset, Vec2{size * 1.6f}), kit::icon("rays")).color =
        TEXT_GOLD.withAlpha(0.6f);
    return kit::image(parent, "Emblem", Place::around(point, offset, Vec2{size}), std::move(picture));
}

Widget& buildHiddenSpinner(Widget& parent) {
    Widget& spinner = kit::spinner(parent, "LoadingIcon");
    spinner.setActive(false);
    return spinner;
}

Text& buildLevelShield(Widget& parent, const Place& place) {
    Widget& shield = kit::image(parent, "Shield", place, kit::icon("shield")).widget();
    // The font follows the shield but stops at 28: a height of 290 gives about 122, a height of 50
    // gives 28 and not 21.
    return kit::label(shield, "Level", Place::span({0.17f, 0.24f}, {0.83f, 0.84f}), "",
                      VALUE.sized(std::max(28.f, shield.size().y * 0.42f)));
}

Text& buildCornerBadge(Widget& button, std::string name) {
    Text& count = kit::badge(button, std::move(name), Place::around(anchor::TOP_RIGHT, {-14, -12}, {68, 56}), "");
    // Hides the badge and not just its text, which would leave an empty red patch.
    count.object().parent()->setActive(false);
    return count;
}

} // namespace qorva
