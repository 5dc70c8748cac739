/*
 * Fills the parts that list rows are made of: map pictures, difficulty tags, place marks, prizes
 * and backgrounds. Data that does not fit makes some of them throw, and tryToShow turns
 * std::invalid_argument into a logged false.
 */
#include "lobby/row_parts.h"

#include "core/helper.h"
#include "engine/engine.h"

namespace qorva {
namespace {

constexpr int MEDALS = 3;

void showAmount(Text& figure, bool shown, std::string text) {
    // Switches the parent, so whatever stands beside the figure goes with it.
    figure.object().parent()->setActive(shown);
    figure.setText(std::move(text));
}

} // namespace

bool tryToShow(const std::function<void()>& fill) {
    try {
        fill();
        return true;
    } catch (const std::invalid_argument& misfit) {
        logLine(misfit.what());
        return false;
    }
}

std::string placeText(int placeFromZero) {
    // Capped before adding 1, since the largest int would overflow: 0 becomes position 1, and the
    // largest int stays itself.
    return Helper::getPosition(std::min(placeFromZero, std::numeric_limits<int>::max() - 1) + 1);
}

void MapPreview::show(int width, int height, const std::vector<int>& mapData,
                      const std::vector<GridPosition>& startPositions,
                      const std::vector<GridPosition>& endPositions) const {
    // The image is generated before the widget is touched, so a throw leaves the picture as it
    // was.
    picture->sprite =
        pointFilteredSprite(Helper::generateMapImage(width, height, mapData, startPositions, endPositions));
    picture->setActive(true);
}

void MapPreview::show(const Tournament& tournament) const {
    show(tournament.grid_width, tournament.grid_height, tournament.map_data, tournament.start_positions,
         tournament.end_positions);
}

void DifficultyTag::show(int mapDifficulty) const {
    const Helper::DifficultyLabel label = Helper::mapDifficultyLabel(mapDifficulty);
    difficultyColor->setColor(label.color);
    difficultyDescText->setText(label.text);
}

void PlaceMark::showPosition(int position) const {
    // Position 2 shows medal_2 and clears the ordinal; 4 clears the medal and shows the ordinal.
    // Zero and negative positions take the ordinal path as well.
    const bool hasMedal = position >= 1 && position <= MEDALS;
    medal->sprite = hasMedal ? kit::icon(fmt::format("medal_{}", position)) : nullptr;
    ordinal->setText(hasMedal ? "" : Helper::getPosition(position));
}

void PrizeStrip::showPlacePrizes(int exp, int gold, int goldenTickets) const {
    showAmount(*expValue, true, culture().grouped(exp) + " EXP");
    showAmount(*goldValue, true, culture().grouped(gold));
    // Hidden explicitly, because showWon may have shown gems on the same strip.
    showAmount(*gemsValue, false, "");
    showAmount(*goldenTicketValue, goldenTickets > 0, culture().grouped(goldenTickets));
}

void PrizeStrip::showWon(const Prizes& prizes) const {
    // Visits all four figures, so amounts of zero hide what an earlier call had shown.
    for (const auto& [figure, amount] : {std::pair{expValue, prizes.exp},
                                         {goldValue, prizes.gold},
                                         {gemsValue, prizes.gems},
                                         {goldenTicketValue, prizes.goldenTickets}})
        showAmount(*figure, amount > 0, std::to_string(amount));
}

void RowBackground::highlight(bool on) const {
    plain->setActive(!on);
    highlighted->setActive(on);
}

} // namespace qorva
