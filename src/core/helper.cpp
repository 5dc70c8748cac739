/*
 * Stateless helpers for texts, grid positions, sale prices and map pictures. The text helpers
 * answer unusual input with a plain result, while the map functions throw std::invalid_argument
 * for data that does not fit.
 */
#include "core/helper.h"

#include "core/records/tables.h"
#include "engine/engine.h"

namespace qorva::Helper {
namespace {

constexpr Color ROCK = Color::bytes(10, 28, 51), GROUND = Color::bytes(239, 255, 177);
constexpr Color SPAWN = Color::bytes(0, 131, 255), EXIT = Color::bytes(255, 0, 0);
constexpr int LARGEST_MAP_SIDE = 1024;

} // namespace

std::string getPosition(int n) {
    constexpr std::array SUFFIXES{"th", "st", "nd", "rd"};
    const int last = n % 10;
    // Leaves out 11, 12 and 13: for 11, last is 1 and 11 equals 1 + 10, so it gets "th", while 21
    // gets "st".
    const bool special = last >= 1 && last <= 3 && n % 100 != last + 10;
    return std::to_string(n) + SUFFIXES[special ? size_t(last) : 0];
}

// Rounds down rather than toward zero, so -0.5 falls in cell -1 and not in cell 0.
GridPosition getColRowFromWorldPoint(Vec3 point) { return {int(std::floor(point.x)), int(std::floor(point.z))}; }

// Adds up what was paid from building (index 0) through the given level, then refunds half,
// rounded up. Costs of 10 and 15 at level 1 give 25, so 13 back, or all 25 with freeSell. A level
// beyond the cost list throws.
int getSellAmount(const TowerData& tower, int level, bool freeSell) {
    float spent = 0;
    for (int paid = 0; paid <= level; ++paid)
        spent += float(tower.cost.at(size_t(paid)));
    return int(std::ceil(freeSell ? spent : spent * 0.5f));
}

std::string getRelicUpgradeDesc(float value) { return fmt::format("+{}%", culture().number(value)); }

std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string filled;
    while (!text.empty()) {
        const bool braced = text.size() >= 3 && text[0] == '{' && text[2] == '}';
        // Only a single digit can match. Another character below '0' wraps to a huge size_t and so
        // fails the range test.
        const size_t index = braced ? size_t(text[1] - '0') : values.size();
        // An unmatched brace is copied as one character, so "{5}" with one value stays as written.
        // Inserted values are not scanned again, so braces inside them are kept.
        filled += index < values.size() ? std::string_view{values[index]} : text.substr(0, 1);
        text.remove_prefix(index < values.size() ? 3 : 1);
    }
    return filled;
}

// Shows the largest unit that is not zero and the one below it: 3725 seconds give "1h 2m". Less
// than one second, or a time already past, gives no text.
std::optional<std::string> timeLeftText(std::chrono::system_clock::duration left) {
    const int64_t total = std::chrono::duration_cast<std::chrono::seconds>(left).count();
    const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    if (days > 0)
        return fmt::format("{}d {}h", days, hours);
    if (hours > 0)
        return fmt::format("{}h {}m", hours, minutes);
    if (minutes > 0)
        return fmt::format("{}m {}s", minutes, seconds);
    if (seconds > 0)
        return fmt::format("{}s", seconds);
    return std::nullopt;
}

Bitmap generateMapImage(int width, int height, const std::vector<int>& mapData,
                        const std::vector<GridPosition>& startPositions,
                        const std::vector<GridPosition>& endPositions) {
    // The sides are checked before the product, which is computed in ptrdiff_t so that large sides
    // do not overflow an int.
    if (std::min(width, height) <= 0 || std::max(width, height) > LARGEST_MAP_SIDE ||
        std::ssize(mapData) != ptrdiff_t{width} * height)
        throw std::invalid_argument("generateMapImage() - the data does not fit the grid");

    // The picture is square with at least one pixel of rock on every side. A 10 by 6 map gives a
    // side of 12, and its cell (0, 0) lands on pixel (1, 3).
    const int side = std::max(width, height) + 2;
    Bitmap picture{side, side};
    std::ranges::fill(picture.pixels, Pixel::from(ROCK));
    const auto paint = [&](GridPosition cell, Color color) {
        if (cell.col < 0 || cell.col >= width || cell.row < 0 || cell.row >= height)
            throw std::invalid_argument("generateMapImage() - a position is off the grid");
        picture.at((side - width) / 2 + cell.col, (side - height) / 2 + cell.row) = Pixel::from(color);
    };

    for (int index = 0; index < width * height; ++index) {
        const int code = mapData[size_t(index)];
        if (code != TileCode::GROUND && code != TileCode::ROCK)
            throw std::invalid_argument(fmt::format("generateMapImage() - tile not found : {}", code));
        // Data runs row by row: at width 10, index 23 is column 3, row 2.
        paint({index % width, index / width}, code == TileCode::GROUND ? GROUND : ROCK);
    }
    // Painted after the tiles, which would otherwise cover them. Where a spawn and an exit share a
    // cell, the exit shows.
    for (const GridPosition spawn : startPositions)
        paint(spawn, SPAWN);
    for (const GridPosition exit : endPositions)
        paint(exit, EXIT);
    return picture;
}

DifficultyLabel mapDifficultyLabel(int mapDifficulty) {
    // The index is the stored difficulty number, not a ranking: "VERY EASY" is 5, after
    // "IMPOSSIBLE". Reordering the entries would change the label of existing maps.
    constexpr DifficultyLabel LABELS[] = {
        {"EASY", Color::bytes(0, 255, 0)},     {"MEDIUM", Color::bytes(255, 255, 0)},
        {"HARD", Color::bytes(255, 153, 0)},   {"VERY HARD", Color::bytes(255, 0, 0)},
        {"IMPOSSIBLE", Color::bytes(0, 0, 0)}, {"VERY EASY", Color::bytes(57, 229, 206)},
    };
    if (mapDifficulty < 0 || mapDifficulty >= std::ssize(LABELS))
        throw std::invalid_argument("Map Difficulty : Unable to locate difficulty");
    return LABELS[mapDifficulty];
}

} // namespace qorva::Helper
