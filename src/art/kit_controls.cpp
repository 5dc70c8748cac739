/*
 * Builds the controls a finger can work: buttons, tabs, tick boxes, sliders and text fields. Each
 * function stacks plain shapes and labels under a new widget, then adds the engine's component
 * that gives them behaviour. `button` is the base for `iconButton` and `tab`; its colours all come
 * from one tone through `paint`, and its `look` callback moves the layers when it is pressed. The
 * parts have to exist before the component or the colouring that uses them.
 */
#include "art/kit.h"

namespace qorva::kit {
namespace {

using namespace theme;

constexpr float OUTLINE = 3;
constexpr float LARGEST_LABEL = 50;
// Before the engine's disabled shade darkens it: a colourless button reads as "not now" in any tone.
constexpr Color DISABLED_GREY = Color::hex(0xB9C2CE);
constexpr Color PRESSED_FACE{0.86f, 0.86f, 0.86f};

// The colours stand in the order of `Tone`, and the lookup isn't checked, so a new tone needs its
// colour at the same place here.
Color colorOf(Tone tone) { return std::array{GREEN, BLUE, RED, GOLD, PURPLE, SLATE}[size_t(tone)]; }

} // namespace

void FatButton::setTone(Tone tone) { setColor(colorOf(tone)); }

void FatButton::setColor(Color color) {
    color_ = color;
    paint();
}

void FatButton::paint() {
    // The button's own colour stays in `color_` while it is grey, so a tone set in the meantime
    // isn't lost. All the shades are derived from this one colour, which keeps the layers matched.
    const Color color = greyed ? DISABLED_GREY : color_;
    edge->setColor(color.darker(0.42f));
    body->style.top = color.lighter(0.28f);
    body->style.bottom = color.darker(0.06f);
    rim->style.top = color.lighter(0.62f);
    rim->style.bottom = color;

    TextStyle lettering = label_->style();
    lettering.outlineColor = color.darker(0.66f);
    label_->setStyle(lettering);
}

Image& FatButton::addIcon(Sprite sprite) {
    // Uses the face's size at this moment, so the icon doesn't follow later changes. A face of 200
    // by 80 gets an icon 59 wide.
    const float side = std::min(face_->size().x, face_->size().y) * 0.74f;
    // Whether there is a label is decided now; a text set afterwards won't move a centred icon
    // aside.
    if (label_->text().empty())
        return image(*face_, "Icon", Place::sized(Vec2{side}), std::move(sprite));
    // The label gives way to the icon: the icon starts at 18, the text at the icon's width plus
    // 24, which leaves 6 between them.
    label_->widget().setPlace(Place::fill({side + 24, 4, 16, 4}));
    return image(*face_, "Icon", Place::at(anchor::LEFT, {18, 0}, Vec2{side}), std::move(sprite));
}

FatButton& button(Widget& parent, std::string name, const Place& place, std::string text, Tone tone, Action onClick) {
    Widget& base = parent.addWidget(std::move(name), place);
    // The proportions are worked out once from the height. At 120 the depth is 10.8 and the
    // lettering is held at 50; at 60 the lower limits apply, with a depth of 6 and lettering of
    // 26.
    const float height = base.size().y;
    const float radius = std::min(BUTTON_RADIUS, height * 0.28f);
    const float depth = std::clamp(height * 0.09f, 6.f, 14.f);

    auto& made = base.add<FatButton>();
    made.onClick = std::move(onClick);
    // The layers are added from back to front: outline, edge, then the face with its body, rim and
    // label.
    auto& outline = base.add<Shape>(ShapeStyle{.top = INK.withAlpha(0.85f), .radius = radius + OUTLINE});
    made.edge = &base.add<Shape>(ShapeStyle{.top = INK, .radius = radius});
    made.face_ = &base.addWidget("Face", Place::fill({0, 0, 0, depth}));
    made.body = &made.face_->add<Shape>(ShapeStyle{.top = INK, .radius = radius});
    made.rim = &made.face_->add<Shape>(ShapeStyle{.top = INK, .radius = radius, .stroke = 3});
    made.label_ = &label(*made.face_, "Label", Place::fill({16, 4}), std::move(text),
                         HEADING.sized(std::clamp(height * 0.42f, 26.f, LARGEST_LABEL)));
    // Only now are the edge, body, rim and label all set, and `paint` uses every one of them.
    made.setTone(tone);

    // `depth` is a local and has to be copied. `made` and `outline` are components of the button's
    // widget, which outlive this function, so references to them will do.
    made.look = [&made, &outline, depth](Button::State state) {
        const float sunk = state == Button::State::Pressed ? depth * 0.75f : 0;
        // The two insets always add up to `depth`, so the face slides down without changing its
        // height. With a depth of 8 they go from 0 and 8 to 6 and 2 when pressed.
        made.face_->setPlace(Place::fill({0, sunk, 0, depth - sunk}));
        // A face that sinks also dims a little, so that the press shows under a fat finger.
        made.face_->shade = state == Button::State::Pressed ? PRESSED_FACE : Color{};
        // The tops of the edge and the outline go down with the face; otherwise they would stick
        // out above it.
        made.edge->style.inset = {0, sunk + 2, 0, 0};
        outline.style.inset = {-OUTLINE, sunk - OUTLINE, -OUTLINE, -OUTLINE};
        if (std::exchange(made.greyed, state == Button::State::Disabled) != made.greyed)
            made.paint();
    };
    made.look(Button::State::Normal);
    return made;
}

FatButton& iconButton(Widget& parent, std::string name, const Place& place, Sprite sprite, Tone tone, Action onClick) {
    // The empty text makes `addIcon` put the picture in the middle.
    FatButton& made = button(parent, std::move(name), place, "", tone, std::move(onClick));
    made.addIcon(std::move(sprite));
    return made;
}

Button& tappable(Widget& widget, Action onClick) {
    auto& made = widget.add<Button>();
    made.onClick = std::move(onClick);
    return made;
}

FatButton& tab(Widget& parent, std::string name, const Place& place, std::string text, Action onClick) {
    FatButton& made = button(parent, std::move(name), place, std::move(text), Tone::Slate, std::move(onClick));
    selectTab(made, false);
    return made;
}

void selectTab(FatButton& tab, bool selected) {
    // Changes this tab alone. The caller has to unselect the one that was lit before.
    tab.setTone(selected ? Tone::Gold : Tone::Slate);
    tab.label().setColor(selected ? WHITE : TEXT_MUTED.lighter(0.4f));
}

Toggle& checkBox(Widget& parent, std::string name, const Place& place, std::string text) {
    constexpr float BOX = SMALLEST_TARGET;
    Widget& whole = parent.addWidget(std::move(name), place);
    Widget& box = shape(whole, "Box", Place::at(anchor::LEFT, {0, 0}, Vec2{BOX}), {.top = WELL, .radius = 14}).widget();
    box.add<Shape>(ShapeStyle{RIM.lighter(0.3f), RIM, 14, 4});
    label(whole, "Label", Place::fill({BOX + GAP, 0, 0, 0}), std::move(text), BODY.aligned(anchor::LEFT).wrapped());

    // The toggle belongs to the whole row, not just the box. The mark must be set before `setOn`,
    // which brings it into line with the starting state.
    auto& toggle = whole.add<Toggle>();
    toggle.mark = &image(box, "Mark", Place::around(anchor::CENTER, {4, 4}, Vec2{BOX + 4}), icon("check")).widget();
    toggle.setOn(false);
    return toggle;
}

Slider& slider(Widget& parent, std::string name, const Place& place) {
    constexpr float KNOB = 68;
    Widget& whole = parent.addWidget(std::move(name), place);
    // Leaves half a knob, 34, free at each end, so that the knob stays within the slider when its
    // centre is at the end of the track.
    ProgressBar& track = progressBar(whole, "Track", Place::span(anchor::LEFT, anchor::RIGHT, {KNOB / 2, -18}), BLUE);
    Widget& knob = shape(track.widget(), "Knob", Place::sized(Vec2{KNOB}), {.top = INK, .radius = KNOB}).widget();
    knob.add<Shape>(ShapeStyle{.top = WHITE, .bottom = TEXT_MUTED, .radius = KNOB, .inset = 4});
    // An inset of 21 on both sides leaves a blue dot 26 across in the middle of the knob.
    knob.add<Shape>(ShapeStyle{.top = BLUE.darker(0.15f), .bottom = BLUE.lighter(0.3f), .radius = KNOB, .inset = 21});
    auto& made = whole.add<Slider>(track, knob);
    made.setValue(0);
    return made;
}

TextInput& textField(Widget& parent, std::string name, const Place& place, std::string placeholder) {
    constexpr TextStyle TYPED = BODY.sized(44).bold().colored(INK).verbatim().aligned(anchor::LEFT);
    Widget& field = shape(parent, std::move(name), place, {TEXT_MUTED.lighter(0.7f), WHITE, CARD_RADIUS}).widget();
    field.add<Shape>(ShapeStyle{RIM, BLUE, CARD_RADIUS, 4});
    const Place inside = Place::fill({PADDING, 6});
    // Both start at the left, where the caret waits for the first letter; the hint just after it.
    Text& hint = label(field, "Placeholder", Place::fill({PADDING + 8, 6, PADDING, 6}), std::move(placeholder),
                       BODY.sized(40).colored(SLATE.withAlpha(0.55f)).aligned(anchor::LEFT));
    Text& typed = label(field, "Text", inside, "", TYPED);
    Shape& caret = shape(field, "Caret", Place::sized({4, TYPED.size}), {BLUE});
    // Added last because it takes over the typed text, the hint and the caret, which must all
    // exist by then.
    return field.add<TextInput>(typed, hint.widget(), caret.widget());
}

} // namespace qorva::kit
