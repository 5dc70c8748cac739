#pragma once

#include "engine/text/text_layout.h"

/// The game's palette, type and spacing.
namespace qorva::theme {

inline constexpr Color WHITE{1, 1, 1};
/// Outlines, and text on anything light.
inline constexpr Color INK = Color::hex(0x07142A);
inline constexpr Color PANEL = Color::hex(0x0A1C33), PANEL_TOP = Color::hex(0x143259), RIM = Color::hex(0x3C74B4);
/// Sunk into a panel, and raised from it.
inline constexpr Color WELL = Color::hex(0x061224), CARD = Color::hex(0x1B4172), CARD_TOP = Color::hex(0x25548F);
inline constexpr Color SKY_TOP = Color::hex(0x2B8BEA), SKY_BOTTOM = Color::hex(0xB4E6FF);
inline constexpr Color PAPER = Color::hex(0xFFFBEE);

/// Green goes on, blue is neutral, red destroys, gold is a prize.
inline constexpr Color GREEN = Color::hex(0x4CC431), BLUE = Color::hex(0x2A93F0), RED = Color::hex(0xEE4A45);
inline constexpr Color GOLD = Color::hex(0xFFB81F), PURPLE = Color::hex(0x9B5CF0), SLATE = Color::hex(0x2F5384);

inline constexpr Color TEXT = Color::hex(0xEDF5FF), TEXT_MUTED = Color::hex(0x9DBCE3);
inline constexpr Color TEXT_GOLD = Color::hex(0xFFD95A), TEXT_GOOD = Color::hex(0x7DF05A),
                       TEXT_BAD = Color::hex(0xFF7B72);

/// White and outlined, so they read on anything.
inline constexpr TextStyle TITLE{.size = 64, .weight = Weight::Bold, .outline = 0.085f, .outlineColor = INK};
inline constexpr TextStyle HEADING = TITLE.sized(46), VALUE = TITLE.sized(36);
/// For panels.
inline constexpr TextStyle BODY{.size = 34, .color = TEXT};
inline constexpr TextStyle CAPTION{.size = 27, .color = TEXT_MUTED};

inline constexpr float PANEL_RADIUS = 32, CARD_RADIUS = 22, BUTTON_RADIUS = 26;
/// From the screen's edge, inside a panel, and between neighbours.
inline constexpr float MARGIN = 30, PADDING = 28, GAP = 16;
inline constexpr float SMALLEST_TARGET = 80;

} // namespace qorva::theme
