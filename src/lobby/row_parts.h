#pragma once

#include "art/kit.h"
#include "core/records/rewards.h"
#include "core/records/tournament.h"

// What the rows of the lobby's lists are made of.
namespace qorva {

/// Runs `fill`, which shows data from the server. False, with a log line, when that data does not fit.
bool tryToShow(const std::function<void()>& fill);

/// The ordinal of a place that the server counts from 0.
std::string placeText(int placeFromZero);

/// A map as a small square picture in a frame.
class MapPreview {
public:
    static MapPreview build(Widget& parent, const Place& place);

    /// Both throw when the data does not fit the grid.
    void show(int width, int height, const std::vector<int>& mapData, const std::vector<GridPosition>& startPositions,
              const std::vector<GridPosition>& endPositions) const;
    void show(const Tournament& tournament) const;
    void hide() const { picture->setActive(false); }

    Widget& frame() const { return *picture->widget().parentWidget(); }

private:
    Image* picture = nullptr;
};

/// A map's difficulty in words, beside its colour.
class DifficultyTag {
public:
    static DifficultyTag build(Widget& parent, const Place& place);

    /// Throws for a difficulty that has no label.
    void show(int mapDifficulty) const;

private:
    Shape* difficultyColor = nullptr;
    Text* difficultyDescText = nullptr;
};

/// A place on a board: a medal for the first three, an ordinal for the rest.
class PlaceMark {
public:
    static PlaceMark build(Widget& parent, const Place& place);

    /// Counted from 1.
    void showPosition(int position) const;

private:
    Image* medal = nullptr;
    Text* ordinal = nullptr;
};

/// Amounts won, side by side.
class PrizeStrip {
public:
    static PrizeStrip build(Widget& parent, const Place& place, float textSize, Vec2 align = anchor::LEFT);

    /// What a place in a tournament earns. Golden tickets show only when there are some.
    void showPlacePrizes(int exp, int gold, int goldenTickets) const;
    /// Only the kinds that were won.
    void showWon(const Prizes& prizes) const;

private:
    Text *expValue = nullptr, *goldValue = nullptr, *gemsValue = nullptr, *goldenTicketValue = nullptr;
};

/// A value under its caption, in a widget called `name`; the two are `name` + "Title" and `name` + "Value".
Text& buildFigure(Widget& parent, const std::string& name, const Place& place, std::string caption);

/// The plain background of a row and the one that sets it apart; `highlight` shows one of the two.
class RowBackground {
public:
    static RowBackground build(Widget& row, Color highlightColor);

    void highlight(bool on) const;

private:
    Widget *plain = nullptr, *highlighted = nullptr;
};

inline constexpr Color GOLDEN_TICKET_CARD = Color::hex(0x8A5410), OWN_ROW_CARD = Color::hex(0x1F7A4D);

} // namespace qorva
