#pragma once

#include "art/kit.h"

namespace qorva {

/// The band along the top of the lobby. From the left: the player, a page's title, the currencies, the corner button.
namespace topBar {
inline constexpr float HEIGHT = 144, INSET = 22, ITEM_HEIGHT = 104;
inline constexpr float PLAYER_WIDTH = 490, CURRENCIES_WIDTH = 830, CORNER_WIDTH = 150;

Place cornerButton();
} // namespace topBar

/// The frame of a full-screen page: a sky, a title and a back button (named "Back") around the player bar.
struct Page {
    /// Opaque, and blocks touches. Add the screen's component here.
    Widget& root;
    Text& title;
    /// Has no action yet.
    kit::FatButton& back;
    /// The room below the player bar, clear of the screen's edges and of a notch.
    Widget& body;

    /// Hidden until it is opened.
    static Page build(Widget& parent, std::string name, std::string title);
};

/// What a list shows in place of its rows: a picture over a line of text. Hidden at first.
Widget& buildEmptyNote(Widget& parent, std::string name, Sprite picture, std::string text);

/// A picture of `size` in front of golden rays, centred `offset` away from the parent's `point`.
Image& buildEmblem(Widget& parent, Vec2 point, Vec2 offset, float size, Sprite picture);

/// A screen's own spinner, in the middle of `parent`. Hidden at first.
Widget& buildHiddenSpinner(Widget& parent);

/// A player's level on its shield; the text's parent widget is the shield.
Text& buildLevelShield(Widget& parent, const Place& place);

/// A red count on the top right corner of a button; the text's parent widget is the badge. Hidden at first.
Text& buildCornerBadge(Widget& button, std::string name);

} // namespace qorva
