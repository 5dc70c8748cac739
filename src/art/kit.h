#pragma once

#include "art/theme.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

/// The pieces that every screen is made of. Each function adds one child to `parent` and returns it.
namespace qorva::kit {

using Action = std::function<void()>;

/// The drawing in assets/icons/`name`.svg.
Sprite icon(const std::string& name);

// Surfaces

/// Navy, with a rim and a shadow. It keeps touches from what lies behind.
Widget& panel(Widget& parent, std::string name, const Place& place);
/// A dark hollow in a panel, for a list or a figure.
Widget& well(Widget& parent, std::string name, const Place& place);
/// A raised tile: a list row, an offer, a slot.
Widget& card(Widget& parent, std::string name, const Place& place, Color color = theme::CARD);
Shape& shape(Widget& parent, std::string name, const Place& place, const ShapeStyle& style);
/// A soft light reaching out of `place`.
Shape& glow(Widget& parent, std::string name, const Place& place, Color color, float reach = 24);
/// Darkens and blocks all of `parent`.
Widget& dimmer(Widget& parent, std::string name);
/// Makes a full-screen widget an opaque sky with drifting clouds, which blocks touches.
void sky(Widget& screen, Color top = theme::SKY_TOP, Color bottom = theme::SKY_BOTTOM);
Widget& logo(Widget& parent, const Place& place);

inline constexpr float DIALOG_HEADER = 104;
struct Dialog {
    Widget& panel;
    Text& title;
    /// The padded room below the title.
    Widget& body;
};
/// A panel with a title band, and a close button (named "Close") if there is something for it to do.
Dialog dialog(Widget& parent, std::string name, const Place& place, std::string title, Action onClose = {});

// Things to read

Text& label(Widget& parent, std::string name, const Place& place, std::string text,
            const TextStyle& style = theme::BODY);
Image& image(Widget& parent, std::string name, const Place& place, Sprite sprite);
/// An icon and a figure side by side, gathered at `align`. The figure's parent widget holds both.
Text& amount(Widget& parent, std::string name, const Place& place, Sprite sprite, const TextStyle& style = theme::VALUE,
             Vec2 align = anchor::CENTER);
/// A coloured pill with a short text; the text's parent widget is the pill.
Text& badge(Widget& parent, std::string name, const Place& place, std::string text, Color color = theme::RED);
/// Turns while it is active.
Widget& spinner(Widget& parent, std::string name, const Place& place = Place::sized({140, 140}));
/// A spinner that also blocks all of `parent`. Hidden at first.
Widget& blockingSpinner(Widget& parent, std::string name);
ProgressBar& progressBar(Widget& parent, std::string name, const Place& place, Color color = theme::GREEN);

// Controls

enum class Tone { Green, Blue, Red, Gold, Purple, Slate };

/// A fat button whose face presses in.
class FatButton : public Button {
public:
    /// Whatever is added to the face moves with it.
    Widget& face() const { return *face_; }
    Text& label() const { return *label_; }
    void setLabel(std::string text) { label_->setText(std::move(text)); }
    void setTone(Tone tone);
    void setColor(Color color);

    /// Puts a picture to the left of the label, or in the middle while there is no label.
    Image& addIcon(Sprite sprite);

private:
    friend FatButton& button(Widget&, std::string, const Place&, std::string, Tone, Action);

    /// In its own colour, or grey while it cannot be pressed.
    void paint();

    Color color_;
    bool greyed = false;
    Widget* face_ = nullptr;
    Text* label_ = nullptr;
    Shape* edge = nullptr;
    Shape* rim = nullptr;
    Shape* body = nullptr;
};

FatButton& button(Widget& parent, std::string name, const Place& place, std::string text, Tone tone, Action onClick);
FatButton& iconButton(Widget& parent, std::string name, const Place& place, Sprite sprite, Tone tone, Action onClick);
/// Makes any widget a button that darkens under the finger.
Button& tappable(Widget& widget, Action onClick);

/// One of a row of pages; `selectTab` lights it.
FatButton& tab(Widget& parent, std::string name, const Place& place, std::string text, Action onClick);
void selectTab(FatButton& tab, bool selected);

/// A tick box at the left of `place`, with its text beside it.
Toggle& checkBox(Widget& parent, std::string name, const Place& place, std::string text);
Slider& slider(Widget& parent, std::string name, const Place& place);
TextInput& textField(Widget& parent, std::string name, const Place& place, std::string placeholder);

// Arrangements

Widget& row(Widget& parent, std::string name, const Place& place, float spacing = theme::GAP,
            Vec2 align = anchor::CENTER);
Widget& column(Widget& parent, std::string name, const Place& place, float spacing = theme::GAP,
               Vec2 align = anchor::TOP);
/// With 0 columns, as many as fit.
Widget& grid(Widget& parent, std::string name, const Place& place, int columns, float spacing = theme::GAP);

/// A scroll view with a thumb, whose content is a row, a column or a grid. Add the items to its `content()`;
/// `Place::top(height)` gives a column's item the full width.
ScrollView& list(Widget& parent, std::string name, const Place& place, Layout::Kind kind = Layout::Kind::Column,
                 float spacing = theme::GAP);

} // namespace qorva::kit
