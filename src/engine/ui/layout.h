#pragma once

#include "engine/ui/widget.h"

namespace qorva {

/// Lays out a widget's active children in order. Children keep their own sizes; one that is stretched across the
/// direction of a row or column (`Place::top` in a column, `Place::left` in a row) stays stretched.
class Layout : public Component {
public:
    enum class Kind { Row, Column, Grid };
    struct Rules {
        Kind kind = Kind::Column;
        float spacing = 0;
        Insets padding = {};
        /// Where the children gather when there is room to spare.
        Vec2 align = anchor::CENTER;
        /// The widget takes the children's length: its width for a row, its height otherwise.
        bool fitsContent = false;
        /// For a grid; 0 puts as many in a row as fit.
        int columns = 0;
    };

    explicit Layout(const Rules& wanted) : rules(wanted) {}
    void arrange();

    Rules rules;

private:
    void onAttach() override { widget().layout = this; }
    void arrangeLine(const std::vector<Widget*>& items, int axis);
    void arrangeGrid(const std::vector<Widget*>& items);
};

} // namespace qorva
