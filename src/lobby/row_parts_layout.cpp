/*
 * Builds small pieces of a lobby row under a given parent. The build calls return a struct of
 * pointers to the parts that change later, and buildFigure returns its one changing text; these
 * start out blank or white for the caller to fill. The pointers lead into the parent's widgets, so
 * they must not be used once those are gone.
 */
#include "lobby/row_parts.h"

namespace qorva {

using namespace theme;

MapPreview MapPreview::build(Widget& parent, const Place& place) {
    Widget& frame = kit::shape(parent, "MapImage", place, {.top = PANEL, .radius = 14}).widget();
    frame.add<Shape>(ShapeStyle{RIM.lighter(0.25f), RIM, 14, 3});
    MapPreview preview;
    preview.picture = &kit::image(frame, "Picture", Place::fill(8), {});
    return preview;
}

DifficultyTag DifficultyTag::build(Widget& parent, const Place& place) {
    Widget& pill = kit::shape(parent, "Difficulty", place, {.top = WELL.withAlpha(0.7f), .radius = 24}).widget();
    // The dot spans 10 to 38 from the left edge and the text starts at 44, a gap of 6. Radius 14
    // on a size of 28 makes it round.
    Widget& dot =
        kit::shape(pill, "Dot", Place::at(anchor::LEFT, {10, 0}, {28, 28}), {.top = WHITE, .radius = 14}).widget();
    DifficultyTag tag;
    // Lies 3 units inside the white shape, so a tint put on it keeps a white ring.
    tag.difficultyColor = &dot.add<Shape>(ShapeStyle{.top = WHITE, .radius = 14, .inset = 3});
    tag.difficultyDescText =
        &kit::label(pill, "DifficultyDesc", Place::fill({44, 0, 12, 0}), "", BODY.sized(27).bold());
    return tag;
}

PlaceMark PlaceMark::build(Widget& parent, const Place& place) {
    Widget& room = parent.addWidget("Position", place);
    PlaceMark mark;
    mark.medal = &kit::image(room, "Medal", Place::fill(), {});
    mark.ordinal = &kit::label(room, "Ordinal", Place::fill(), "", VALUE);
    return mark;
}

PrizeStrip PrizeStrip::build(Widget& parent, const Place& place, float textSize, Vec2 align) {
    PrizeStrip made;
    Widget& strip = kit::row(parent, "Prizes", place, 6, align);
    // Cells scale with the text: at a textSize of 20 the exp cell is 138 by 30, and the four cells
    // take 388 plus the gaps.
    const auto amount = [&](const char* name, const char* icon, float width) {
        return &kit::amount(strip, name, Place::sized(Vec2{width, 1.5f} * textSize), kit::icon(icon),
                            VALUE.sized(textSize), anchor::LEFT);
    };
    made.expValue = amount("ExpContainer", "exp", 6.9f);
    made.goldValue = amount("GoldContainer", "gold", 5.2f);
    made.gemsValue = amount("GemsContainer", "gems", 4.4f);
    made.goldenTicketValue = amount("GoldenTicketContainer", "golden_ticket", 2.9f);
    return made;
}

// The caption runs from 10 to 48 and the value from 46 to 100, so the place needs a height of
// about 100.
Text& buildFigure(Widget& parent, const std::string& name, const Place& place, std::string caption) {
    Widget& figure = parent.addWidget(name, place);
    kit::label(figure, name + "Title", Place::top(38, {6, 10}), std::move(caption),
               CAPTION.sized(29).colored(TEXT_MUTED.lighter(0.35f)));
    return kit::label(figure, name + "Value", Place::top(54, {8, 46}), "", HEADING.sized(44));
}

RowBackground RowBackground::build(Widget& row, Color highlightColor) {
    RowBackground background;
    background.plain = &kit::card(row, "Background", Place::fill());
    background.highlighted = &kit::card(row, "Highlight", Place::fill(), highlightColor);
    // Comes after both cards are set, so that a new row starts plain.
    background.highlight(false);
    return background;
}

} // namespace qorva
