#pragma once

#include "engine/scene/object.h"

namespace qorva {

/// The rows of a list, made once and filled again for each load. `Row` is a component on the row's object.
template <class Row> class RowList {
public:
    /// Makes `count` hidden rows, each named `prefix` and its index. `build` is kept for longer lists.
    void create(std::string prefix, size_t count, std::function<Row&()> build) {
        namePrefix = std::move(prefix);
        buildRow = std::move(build);
        growTo(count);
    }

    /// Shows one row for each item and hides the rest; `fill` is given the row, its item and its index.
    template <class Items, class Fill> void show(Items&& items, Fill fill) {
        hideAll();
        growTo(std::size(items));
        int index = 0;
        for (auto&& item : items) {
            Row& row = *rows[size_t(index)];
            fill(row, item, index++);
            row.setActive(true);
        }
    }

    void hideAll() {
        for (Row* row : rows)
            row->setActive(false);
    }

    /// The hidden rows too.
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    Row& operator[](size_t index) const { return *rows.at(index); }

private:
    void growTo(size_t count) {
        while (rows.size() < count) {
            Row& row = buildRow();
            row.object().name = namePrefix + std::to_string(rows.size());
            finishBuilding(row.object());
            row.setActive(false);
            rows.push_back(&row);
        }
    }

    std::string namePrefix;
    std::function<Row&()> buildRow;
    std::vector<Row*> rows;
};

} // namespace qorva
