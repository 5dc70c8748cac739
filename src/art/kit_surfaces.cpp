/*
 * Makes the surfaces that screens are built on. Panels, wells, cards, glows and the dimmer start
 * from `shape`, which adds a child with one Shape; further Shapes are stacked on the same widget
 * from back to front. `dialog` sets a header, a body and an optional button in a panel. `sky`
 * dresses the widget it is given instead of adding one, and its clouds move by Drift.
 */
#include "art/kit.h"
#include "engine/engine.h"

namespace qorva::kit {
namespace {

using namespace theme;

/// Carries a cloud across its parent, round and round.
class Drift : public Component {
public:
    Drift(float startFraction, float unitsPerSecond) : phase(startFraction), speed(unitsPerSecond) {}

private:
    // Places the cloud at once; otherwise it would stand at the left edge, where `sky` puts it,
    // until the first update.
    void onCreate() override { onUpdate(); }

    // By the clock, so that the clouds of one cover are where the next scene's cover has them.
    void onUpdate() override {
        const float width = widget().size().x;
        // A lap is the screen plus the cloud's own width, so it comes in and goes out fully
        // hidden. With a screen of 1000, a width of 200, a phase of 0.5 and a speed of 10, it
        // starts at 600 - 200 = 400 and after 60 seconds begins a new lap at -200.
        const double lap = screen().size.x + width;
        object().position.x = float(std::fmod(phase * lap + engine().time.real * speed, lap)) - width;
    }

    float phase, speed;
};

} // namespace

Sprite icon(const std::string& name) { return svgSprite("icons/" + name); }

Shape& shape(Widget& parent, std::string name, const Place& place, const ShapeStyle& style) {
    return parent.addWidget(std::move(name), place).add<Shape>(style);
}

Widget& panel(Widget& parent, std::string name, const Place& place) {
    // The shadow: its top edge is drawn in by 10 and its bottom pushed out by 10, which moves it
    // down without changing its height.
    Widget& made = shape(parent, std::move(name), place,
                         {.top = INK.withAlpha(0.4f),
                          .radius = PANEL_RADIUS,
                          .softness = 16,
                          .inset = {0, 10, 0, -10},
                          .hollow = true})
                       .widget();
    made.add<Shape>(ShapeStyle{PANEL_TOP, PANEL, PANEL_RADIUS});
    made.add<Shape>(ShapeStyle{RIM, RIM.darker(0.4f), PANEL_RADIUS, 4});
    made.add<Control>();
    return made;
}

Widget& well(Widget& parent, std::string name, const Place& place) {
    Widget& made =
        shape(parent, std::move(name), place, {.top = WELL.withAlpha(0.75f), .radius = CARD_RADIUS}).widget();
    made.add<Shape>(ShapeStyle{INK, RIM.withAlpha(0.35f), CARD_RADIUS, 2});
    return made;
}

Widget& card(Widget& parent, std::string name, const Place& place, Color color) {
    // The plain card colour has a top shade of its own; others are lightened by 0.12.
    const Color top = color == CARD ? CARD_TOP : color.lighter(0.12f);
    Widget& made = shape(parent, std::move(name), place, {top, color.darker(0.08f), CARD_RADIUS}).widget();
    made.add<Shape>(ShapeStyle{top.lighter(0.22f), color.darker(0.35f), CARD_RADIUS, 3});
    return made;
}

Shape& glow(Widget& parent, std::string name, const Place& place, Color color, float reach) {
    // A curve that runs `reach` outside a rounded corner has a radius larger by `reach`, so the
    // glow can follow a card's corners.
    return shape(parent, std::move(name), place, {.top = color, .radius = CARD_RADIUS + reach, .softness = reach});
}

Widget& dimmer(Widget& parent, std::string name) {
    Widget& made = shape(parent, std::move(name), Place::fill(), {INK.withAlpha(0.68f)}).widget();
    made.add<Control>();
    return made;
}

void sky(Widget& screen, Color top, Color bottom) {
    struct Cloud {
        float phase, height, width, alpha, speed;
    };
    // The first three are smaller, fainter and slower than the last three, which are added later
    // and so lie in front.
    constexpr Cloud CLOUDS[] = {{0.20f, 0.74f, 340, 0.55f, 7},  {0.86f, 0.80f, 280, 0.45f, 6},
                                {0.55f, 0.52f, 240, 0.4f, 5},   {0.17f, 0.22f, 560, 0.90f, 13},
                                {0.88f, 0.36f, 480, 0.85f, 11}, {0.68f, 0.03f, 620, 0.8f, 16}};
    screen.opaque = true;
    screen.add<Shape>(ShapeStyle{top, bottom});
    screen.add<Control>();
    for (const Cloud& cloud : CLOUDS) {
        Image& puff =
            image(screen, "Cloud", Place::at({0, cloud.height}, {0, 0}, {cloud.width, cloud.width / 2}), icon("cloud"));
        puff.color = WHITE.withAlpha(cloud.alpha);
        puff.object().add<Drift>(cloud.phase, cloud.speed);
    }
}

Widget& logo(Widget& parent, const Place& place) { return image(parent, "Logo", place, icon("logo")).widget(); }

Dialog dialog(Widget& parent, std::string name, const Place& place, std::string title, Action onClose) {
    Widget& frame = panel(parent, std::move(name), place);
    // Starts 12 down and is 12 less than DIALOG_HEADER high, so it ends at DIALOG_HEADER, 20 above
    // the body.
    Widget& band =
        shape(frame, "Header", Place::top(DIALOG_HEADER - 12, 12), {BLUE.darker(0.1f), BLUE.darker(0.38f), CARD_RADIUS})
            .widget();
    band.add<Shape>(ShapeStyle{WHITE.withAlpha(0.35f), WHITE.withAlpha(0.03f), CARD_RADIUS, 3});
    Text& heading = label(band, "Title", Place::fill({100, 8}), std::move(title), TITLE.sized(54));
    Widget& body = frame.addWidget("Body", Place::fill({PADDING, DIALOG_HEADER + 20, PADDING, PADDING}));
    // An empty action means no button. It is added last, to lie over the band.
    if (onClose)
        iconButton(frame, "Close", Place::at(anchor::TOP_RIGHT, {-18, -16}, {88, 84}), icon("close"), Tone::Red,
                   std::move(onClose));
    return {frame, heading, body};
}

} // namespace qorva::kit
