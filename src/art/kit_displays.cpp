/*
 * Builds the kit's displays: text, pictures, figures with an icon, badges, spinners, progress
 * bars, arranged containers and scrolling lists. A function hangs a new child under its parent and
 * returns the piece to fill or change later, which for an amount is the text and not the row
 * around it. The larger displays are put together from the smaller. Once built, Spin and FigureFit
 * go on working through the engine's calls.
 */
#include "art/kit.h"
#include "engine/engine.h"

namespace qorva::kit {
namespace {

using namespace theme;

constexpr float PILL = 1000;
constexpr float THUMB_WIDTH = 8;

class Spin : public Component {
    // Follows the clock rather than adding up frames: 300 degrees a second, so 1.5 seconds make
    // 450, which leaves 90 and a rotation of -90.
    void onUpdate() override { object().rotation = euler(0, 0, -float(std::fmod(engine().time.real * 300, 360))); }
};

/// Gives a figure its own width, but no more than its row has room for, so that a long one shrinks.
class FigureFit : public Graphic {
public:
    FigureFit(Text& shown, float taken) : figure(&shown), iconRoom(taken) {}
    void draw(Painter&, const Rect&) override {}

    void fitWidget() override {
        // Measured again only for a new text. The empty start of `measured` matches a natural
        // width of 0.
        if (figure->text() != measured) {
            measured = figure->text();
            naturalWidth = layOutText(measured, figure->style(), Vec2{UNLIMITED_ROOM}).size.x;
        }
        // Set on each call, because the row can change size under an unchanged text. In a row 200
        // wide with 65 taken, a text of 180 gets 135 and one of 90 keeps its 90.
        figure->widget().setWidth(std::min(naturalWidth, widget().size().x - iconRoom));
    }

private:
    Text* figure;
    float iconRoom;
    std::string measured;
    float naturalWidth = 0;
};

Widget& arranged(Widget& parent, std::string name, const Place& place, const Layout::Rules& rules) {
    return parent.addWidget(std::move(name), place).add<Layout>(rules).widget();
}

} // namespace

Text& label(Widget& parent, std::string name, const Place& place, std::string text, const TextStyle& style) {
    return parent.addWidget(std::move(name), place).add<Text>(std::move(text), style);
}

Image& image(Widget& parent, std::string name, const Place& place, Sprite sprite) {
    return parent.addWidget(std::move(name), place).add<Image>(std::move(sprite));
}

Text& amount(Widget& parent, std::string name, const Place& place, Sprite sprite, const TextStyle& style, Vec2 align) {
    const float iconSize = style.size * 1.4f, gap = style.size * 0.22f;
    Widget& pair = row(parent, std::move(name), place, gap, align);
    image(pair, "Icon", Place::sized(Vec2{iconSize}), std::move(sprite));
    Text& figure = label(pair, "Value", Place::sized({0, iconSize}), "", style);
    // Sits on the row, not on the figure, because it reads the row's width. The figure must last
    // as long as the row.
    pair.add<FigureFit>(figure, iconSize + gap);
    return figure;
}

Text& badge(Widget& parent, std::string name, const Place& place, std::string text, Color color) {
    Widget& pill = shape(parent, std::move(name), place, {.top = INK, .radius = PILL, .inset = -3}).widget();
    pill.add<Shape>(ShapeStyle{color.lighter(0.25f), color.darker(0.1f), PILL});
    // Margin and text size are worked out once, so the height must be settled by now. A pill 50
    // high gets 8 and 31; at 30 the text would be 18.6 and is held at 24.
    const float height = pill.size().y;
    return label(pill, "Text", Place::fill({height * 0.16f, 0}), std::move(text),
                 VALUE.sized(std::max(24.f, height * 0.62f)));
}

Widget& spinner(Widget& parent, std::string name, const Place& place) {
    Widget& holder = shape(parent, std::move(name), place, {.top = INK.withAlpha(0.7f), .radius = PILL}).widget();
    image(holder, "Wheel", Place::span({0.14f, 0.14f}, {0.86f, 0.86f}), icon("spinner")).object().add<Spin>();
    return holder;
}

Widget& blockingSpinner(Widget& parent, std::string name) {
    Widget& blocker = parent.addWidget(std::move(name), Place::fill()).add<Control>().widget();
    spinner(blocker, "Spinner");
    blocker.setActive(false);
    return blocker;
}

ProgressBar& progressBar(Widget& parent, std::string name, const Place& place, Color color) {
    Widget& track = shape(parent, std::move(name), place, {WELL, PANEL_TOP, PILL}).widget();
    track.add<Shape>(ShapeStyle{INK, RIM, PILL, 3});
    const float height = track.size().y;
    // A track 40 high leaves 5.6 around the fill; one of 20 is raised from 2.8 to 3, one of 60 cut
    // from 8.4 to 7.
    Widget& room = track.addWidget("Room", Place::fill(std::clamp(height * 0.14f, 3.f, 7.f)));
    Widget& fill = shape(room, "Fill", Place::fill(), {color.lighter(0.35f), color.darker(0.1f), PILL}).widget();
    fill.add<Shape>(ShapeStyle{.top = WHITE.withAlpha(0.35f),
                               .radius = PILL,
                               .inset = {height * 0.25f, height * 0.08f, height * 0.25f, height * 0.48f}});
    auto& bar = track.add<ProgressBar>(fill);
    // The fill was placed at full size, so the bar has to be emptied first.
    bar.setValue(0);
    return bar;
}

Widget& row(Widget& parent, std::string name, const Place& place, float spacing, Vec2 align) {
    return arranged(parent, std::move(name), place, {.kind = Layout::Kind::Row, .spacing = spacing, .align = align});
}

Widget& column(Widget& parent, std::string name, const Place& place, float spacing, Vec2 align) {
    return arranged(parent, std::move(name), place, {.kind = Layout::Kind::Column, .spacing = spacing, .align = align});
}

Widget& grid(Widget& parent, std::string name, const Place& place, int columns, float spacing) {
    return arranged(parent, std::move(name), place,
                    {.kind = Layout::Kind::Grid, .spacing = spacing, .align = anchor::TOP, .columns = columns});
}

ScrollView& list(Widget& parent, std::string name, const Place& place, Layout::Kind kind, float spacing) {
    const bool sideways = kind == Layout::Kind::Row;
    ScrollView& view = ScrollView::build(parent, std::move(name), place,
                                         sideways ? ScrollView::Axis::Horizontal : ScrollView::Axis::Vertical);
    view.content().add<Layout>(Layout::Rules{.kind = kind, .spacing = spacing, .padding = 8, .fitsContent = true});
    // Margins of 16 keep the content clear of the thumb's track, which is 8 wide and 4 from the
    // edge.
    if (!sideways)
        view.content().setPlace(Place::top(0, {2 * THUMB_WIDTH, 0}));

    // Hung on the view itself and not on its content, so that it doesn't scroll away.
    Widget& track = view.widget().addWidget("ThumbTrack", sideways ? Place::bottom(THUMB_WIDTH, {GAP, 3})
                                                                   : Place::right(THUMB_WIDTH, {4, GAP}));
    view.thumb = &shape(track, "Thumb", Place::fill(), {.top = TEXT_MUTED.withAlpha(0.6f), .radius = PILL}).widget();
    return view;
}

} // namespace qorva::kit
