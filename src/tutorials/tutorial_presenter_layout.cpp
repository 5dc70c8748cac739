/*
 * Builds the guide's widgets once, all hidden, and fits the speech bubble and the tip to their
 * texts. `build` hangs everything on one layer over the parent and leaves in the presenter the
 * pointers through which its animations later reach each element. The sizing methods measure
 * whatever text the label holds at that moment, so the text has to be set before them. Turning the
 * bubble keeps the size it already has, and only changes the side on which it stands.
 */
#include "art/kit.h"
#include "tutorials/tutorial_presenter.h"

namespace qorva {
namespace {

constexpr Vec2 GUIDE_SIZE{250, 250};
/// The bubble stands over the guide's head, and grows towards the middle of the screen.
constexpr float BUBBLE_ROOT_X = 0.16f, BUBBLE_ROOT_Y = 0.97f;
constexpr float BUBBLE_RADIUS = 34, BUBBLE_RIM = 5, BUBBLE_PADDING = 26;
constexpr Vec2 BUBBLE_TAIL{56, 56};
// With the root at 0.16 of the guide's 250, the bubble's corner stands 40 from the guide's edge,
// and 85 more makes 125, the middle of the guide. Changing one of the three numbers moves the tail
// off that middle.
constexpr float TAIL_FROM_CORNER = 85, TAIL_DROP = 22;
/// The scripts give a taller bubble a smaller `height`: its bottom edge above a line this high.
constexpr float BUBBLE_TOP = 560;
/// Longer lines wrap, so that the bubble keeps to the side of the map.
constexpr float MAX_TEXT_WIDTH = 440;
constexpr TextStyle BUBBLE_TEXT{.size = 30, .color = theme::INK, .wraps = true};

constexpr float TIP_WIDTH_SCALE = 1.3f, TIP_HEIGHT_SCALE = 0.7f, TIP_PADDING = 20;
constexpr TextStyle TIP_TEXT = BUBBLE_TEXT.sized(26);

constexpr Vec2 ARROW_SIZE{96, 120}, HAND_SIZE{120, 150};
/// The arrow's tip and the hand's fingertip, which stand on the point they show.
constexpr Vec2 ARROW_TIP{0.5f, 0}, FINGERTIP{0.36f, 1};

constexpr float BACKDROP_ALPHA = 0.5f;

/// A point whose screen position a script reads.
Widget& marker(Widget& parent, std::string name, const Place& place) {
    Widget& made = parent.addWidget(std::move(name), place);
    // Markers also serve as the guide's own widget and as the tip's container over the whole
    // layer, so they leave taps to the backdrop.
    made.takesTouches = false;
    return made;
}

/// Light paper with a dark rim, as the guide speaks.
Widget& speech(Widget& parent, std::string name, Vec2 root, Vec2 pivot) {
    // Starts with no size, as the text is not known yet: `sizeBubble` or `placeInfoTip` gives it
    // one. Paper and rim fill the widget and so follow it.
    Widget& made = parent.addWidget(std::move(name), {root, root, pivot, {0, 0}, {0, 0}});
    made.takesTouches = false;
    kit::shape(made, "Paper", Place::fill(), {theme::PAPER, theme::PAPER.darker(0.06f), BUBBLE_RADIUS});
    kit::shape(made, "Rim", Place::fill(), {theme::INK, theme::INK, BUBBLE_RADIUS, BUBBLE_RIM});
    return made;
}

Widget& pointer(Widget& parent, std::string name, const char* icon, Vec2 size, Vec2 tip) {
    // The pivot is the picture's tip, so setting the position puts the tip on the target without
    // any offset for the picture's size.
    Widget& made = kit::image(parent, std::move(name), {anchor::BOTTOM_LEFT, anchor::BOTTOM_LEFT, tip, {0, 0}, size},
                              kit::icon(icon))
                       .widget();
    made.takesTouches = false;
    return made;
}

} // namespace

TutorialPresenter& TutorialPresenter::build(Widget& parent, AudioManager& audio, const PresenterOptions& options,
                                            const Places& places, std::function<void()> onTap) {
    Widget& layer = parent.addWidget("Tutorial", Place::fill());
    auto& presenter = layer.add<TutorialPresenter>(audio, options);

    Widget& backdrop =
        kit::shape(layer, "TutorialBackdrop", Place::fill(), {theme::INK.withAlpha(BACKDROP_ALPHA)}).widget();
    Button& tap = kit::tappable(backdrop, std::move(onTap));
    // An empty look keeps the backdrop's shade the same whatever state the button is in.
    tap.look = [](Button::State) {};
    presenter.backdrop = &backdrop;

    // Names count from 1 and the arrays from 0: `GuideStation1` is `stations[0]`.
    for (size_t i = 0; i < STATIONS; ++i)
        presenter.stations[i] = &marker(layer, fmt::format("GuideStation{}", i + 1), places.stations[i]);
    for (size_t i = 0; i < TIP_ANCHORS; ++i)
        presenter.tipAnchors[i] = &marker(layer, fmt::format("InfoTipAnchor{}", i + 1), places.tipAnchors[i]);

    if (options.hasInfoTips) {
        presenter.infoTipContainer = &marker(layer, "InfoTipContainer", Place::fill());
        presenter.infoTip = &speech(*presenter.infoTipContainer, "InfoTip", anchor::BOTTOM_LEFT, anchor::BOTTOM_LEFT);
        presenter.infoTipText = &kit::label(*presenter.infoTip, "InfoTipText", Place::fill(TIP_PADDING), "", TIP_TEXT);
    }

    presenter.character = &marker(layer, "TutorialGuide", Place::around(anchor::BOTTOM_LEFT, {0, 0}, GUIDE_SIZE));
    // A picture's place in the list is its `Mood`, so the icons `guide_0` to `guide_4` have to be
    // added in that order.
    for (int mood = 0; mood < MOODS; ++mood)
        presenter.characterStates.push_back(kit::icon(fmt::format("guide_{}", mood)));
    presenter.characterImage = &kit::image(*presenter.character, "Face", Place::fill(), presenter.characterStates[0]);

    // A child of the guide, so the bubble travels with it and is not seen while the guide is
    // hidden.
    presenter.chatBubble = &speech(*presenter.character, "ChatBubble", anchor::TOP_LEFT, anchor::BOTTOM_LEFT);
    kit::image(*presenter.chatBubble, "Tail", Place::sized(BUBBLE_TAIL), kit::icon("bubble_tail"));
    presenter.chatText =
        &kit::label(*presenter.chatBubble, "ChatText", Place::fill({BUBBLE_PADDING, BUBBLE_PADDING * 0.8f}), "",
                    BUBBLE_TEXT.aligned(anchor::LEFT));

    presenter.arrow = &pointer(layer, "TutorialArrow", "tutorial_arrow", ARROW_SIZE, ARROW_TIP);
    if (options.hasHand)
        presenter.hand = &pointer(layer, "TutorialHand", "tutorial_hand", HAND_SIZE, FINGERTIP);

    // The hand and the tip's container are null where the options leave them out. The tip itself
    // needs no entry, since hiding its container hides it.
    for (Widget* hidden : {&backdrop, presenter.chatBubble, presenter.arrow, presenter.hand, presenter.character,
                           presenter.infoTipContainer})
        if (hidden)
            hidden->setActive(false);
    return presenter;
}

// For a script's 600 by 400 the text gets 440 in width, and the height is at least 560 - 400 =
// 160. With the padding of 26 a side that gives a bubble of 492 by 201.6, or a taller one if the
// wrapped text needs more than 160.
void TutorialPresenter::sizeBubble(float width, float height) {
    const float textWidth = std::min(width, MAX_TEXT_WIDTH);
    const float needed = layOutText(chatText->text(), chatText->style(), {textWidth, UNLIMITED_ROOM}).size.y;
    // The factor 1.6 is twice the 0.8 of the padding that `ChatText` keeps above and below.
    chatBubble->setSize(
        {textWidth + 2 * BUBBLE_PADDING, std::max(BUBBLE_TOP - height, needed) + 1.6f * BUBBLE_PADDING});
}

void TutorialPresenter::turnBubbleToMiddle() {
    const float middle = bubbleRoom ? bubbleRoom->center().x : screen().size.x / 2;
    const bool onLeft = character->screenPosition().x < middle;
    // On the right half everything is mirrored: the root moves from 0.16 to 0.84 of the guide's
    // width, and the pivot to the other lower corner, so that the bubble grows leftwards.
    const Vec2 root{onLeft ? BUBBLE_ROOT_X : 1 - BUBBLE_ROOT_X, BUBBLE_ROOT_Y};
    const Vec2 corner = onLeft ? anchor::BOTTOM_LEFT : anchor::BOTTOM_RIGHT;
    // A place holds the size as well, so the present one is handed back or `sizeBubble`'s work
    // would be lost.
    chatBubble->setPlace({root, root, corner, {0, 0}, chatBubble->size()});
    // Over the middle of the guide's head.
    Widget& tail = *chatBubble->find("Tail")->asWidget();
    tail.setPlace(Place::around(corner, {onLeft ? TAIL_FROM_CORNER : -TAIL_FROM_CORNER, -TAIL_DROP}, BUBBLE_TAIL));
    tail.scale.x = onLeft ? 1 : -1;
}

void TutorialPresenter::placeInfoTip(Vec2 pos, float width, float height) {
    // A tip scripted as 200 by 100 gives its text 260 in width and at least 70 in height, before
    // the padding.
    const float textWidth = width * TIP_WIDTH_SCALE;
    const float needed = layOutText(infoTipText->text(), infoTipText->style(), {textWidth, UNLIMITED_ROOM}).size.y;
    infoTip->setSize(Vec2{textWidth, std::max(height * TIP_HEIGHT_SCALE, needed)} + 2 * TIP_PADDING);
    infoTip->setScreenPosition(pos);
}

} // namespace qorva
