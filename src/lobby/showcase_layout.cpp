/*
 * Builds the framed window and hands back references to the stage and the name, which the caller
 * fills and which last only as long as their widgets.
 */
#include "lobby/showcase.h"

namespace qorva {

Showcase Showcase::build(Widget& parent, const Place& place, const std::string& subject, kit::Action onPrev,
                         kit::Action onNext) {
    using namespace theme;
    constexpr Vec2 ARROW{92, 124};
    Widget& window = kit::shape(parent, "Showcase", place, {SKY_TOP.darker(0.15f), SKY_BOTTOM, CARD_RADIUS}).widget();
    kit::image(window, "Rays", Place::fill({8, 70, 8, 0}), kit::icon("rays")).color = WHITE.withAlpha(0.7f);
    Widget& stage = window.addWidget(subject + "Stage", Place::fill(3));
    // Added after the stage so that the frame's edge lies over whatever the stage shows. The name
    // and arrows come later still, to stay on top.
    kit::shape(window, "Rim", Place::fill(), {INK, RIM, CARD_RADIUS, 4});

    Text& name = kit::label(window, subject + "Name", Place::top(90, {PADDING, 14}), "", TITLE);
    // The offset of 14 pushes each arrow out past the window's side.
    kit::iconButton(window, "Prev" + subject, Place::at(anchor::LEFT, {-14, -30}, ARROW), kit::icon("left"),
                    kit::Tone::Gold, std::move(onPrev));
    kit::iconButton(window, "Next" + subject, Place::at(anchor::RIGHT, {14, -30}, ARROW), kit::icon("right"),
                    kit::Tone::Gold, std::move(onNext));
    return {stage, name};
}

} // namespace qorva
