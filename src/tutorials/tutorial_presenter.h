#pragma once

#include "engine/engine.h"
#include "engine/render/picture.h"

#include <array>

namespace qorva {

class AudioManager;
class Camera;
class Image;
class Text;

/// What the battle's guide has that the lobby's does not.
struct PresenterOptions {
    /// The scene's `EMPTY_CLICK`, played with each new line.
    int clickSound = 0;
    /// Between a bubble's pop-in and the opening of the tap gate, where a step gives no pause of its own.
    float moveNextStepDelay = 0.5f;
    /// The battle's: it pans, and pointers may aim at points of the map. The lobby has none.
    Camera* camera = nullptr;
    /// The press-and-drag hand and the self-closing tips, built only when asked for.
    bool hasHand = false, hasInfoTips = false;

    static PresenterOptions battle(Camera& camera);
    static PresenterOptions lobby();
};

/// A share of the screen's width or height, in whole units as the guides' scripts measure it. The height is the 16:9
/// screen's: a tablet's taller screen adds room without moving an arrow further from what it points at.
float widthOver(int parts);
float heightOver(int parts);
/// Below the left edge, where the guide comes in from.
Vec2 offStage();

/// Both guides' answer to a recorded step: the server's whole progress replaces the store's, and a refusal changes
/// nothing.
void keepTutorialStatus(const std::string& response);

/// The guide, its bubble and its pointers: the timed animations with which a tutorial script talks to the player, and
/// the gate through which a tap moves the script on. Every operation starts a routine and returns at once; a script
/// starts many together and orders them by their delays alone. Positions are screen points, y up.
class TutorialPresenter : public Component {
public:
    /// The guide's pictures, by number.
    enum Mood : int { EXPLAINING, DISAPPOINTED, ALARMED, CHEERFUL, GREETING, MOODS };
    static constexpr int STATIONS = 4, TIP_ANCHORS = 3;

    /// Where a scene puts the guide's stations and the tips.
    struct Places {
        std::array<Place, STATIONS> stations;
        std::array<Place, TIP_ANCHORS> tipAnchors{};
    };

    /// Builds the elements, hidden, on a layer over the whole of `parent`. A tap on the backdrop calls `onTap`.
    static TutorialPresenter& build(Widget& parent, AudioManager& audio, const PresenterOptions& options,
                                    const Places& places, std::function<void()> onTap);

    explicit TutorialPresenter(AudioManager& sounds, const PresenterOptions& chosen) : audio(sounds), options(chosen) {}

    /// Where the layout put station `number`, 1 to 4, and info tip anchor `number`, 1 to 3.
    Vec2 station(int number) const;
    Vec2 tipAnchor(int number) const;
    /// Where a pointer aims at a widget: its centre.
    static Vec2 screenPositionOf(const Widget& target);
    /// The tap gate: the tutorial's tap handler does nothing while it is shut.
    bool canMoveToNextStep = false;
    /// The part of the screen that the guide talks over, where a scene wants less than the whole of it: the bubble
    /// leans towards its middle.
    std::optional<Rect> bubbleRoom;

    void showChatBubble(float time, float delay, bool enableNextStepAfter);
    /// With a pause of its own before the gate opens.
    void showChatBubble(float time, float delay, bool enableNextStepAfter, float moveNextStepDelay);
    /// The bubble stays shown, at scale 0.
    void hideChatBubble(float time, float delay);
    void setChatBubbleText(std::string message, float width, float height, float delay);
    void playChatBubbleSoundEffect(float delay);
    /// Mood 0 explains, 1 is disappointed, 2 alarmed, 3 cheerful and 4 greets.
    void setCharacterImage(int characterState, float delay);
    /// Shows the guide and slides it, tilting it `wiggleDegrees` and back `wiggleDelay` into the slide.
    void moveCharacter(Vec2 startPos, Vec2 endPos, float time, float delay, float wiggleDelay, float wiggleDegrees);
    /// Both scripts' line: the old bubble shrinks, takes the new text and pops in `bubbleDelay` after the step began.
    void sayInBubble(std::string text, float width, float height, float bubbleDelay);
    void sayInBubble(std::string text, float width, float height, float bubbleDelay, float moveNextStepDelay);
    /// Both scripts' walk from one station to another, tilting a degree near its end.
    void moveBetweenStations(int fromStation, int toStation);
    /// Ends a fade-out of the same item that is still under way.
    void fadeInItem(Widget& item, float time, float delay);
    void fadeOutItem(Widget& item, float time, float delay, bool keepActive);
    /// For an item that is to stay: no fade-out begun earlier hides it.
    void stopFadingOut(const Widget& item);

    /// Bobs the arrow between `startPos` and `endPos`, one sweep in `time` seconds, until a script stops it.
    void showArrow(Vec2 startPos, Vec2 endPos, float angle, float time, float delay);
    /// Bobs it between a point and that point plus `offset`. A point of the map is projected once, after `delay`.
    void showArrow(Vec3 objPosition, Vec3 offset, float angle, float time, float delay, float scale, bool objIn3DSpace);
    /// Hides the arrow too.
    void removeArrow();
    /// Leaves the arrow where it stands, until the next `showArrow` moves it.
    void stopArrow();

    /// Presses at a point and drags to `endPos`, over and over. Battle only.
    void showHand(Vec3 objPosition, Vec2 endPos, float angle, float time, float delay, float scale, bool objIn3DSpace);
    void removeHand();

    /// Pops up a tip with its lower left corner at `pos`, and takes it away `removeDelay` seconds later. Battle only.
    void showInfoTip(std::string message, Vec2 pos, float width, float height, float time, float delay,
                     float removeDelay);
    void hideInfoTip(float time, float delay);

    /// Moves the battle's camera to a point of the world, softly at both ends.
    void panCameraToPoint(Vec3 endPos, float totalTime);

    // The scene elements, made by `build`. The hand and the tip are missing where the options leave them out.
    Widget* backdrop = nullptr;
    Widget* chatBubble = nullptr;
    Text* chatText = nullptr;
    Widget* arrow = nullptr;
    Widget* hand = nullptr;
    Widget* character = nullptr;
    Image* characterImage = nullptr;
    std::vector<Sprite> characterStates;
    std::array<Widget*, STATIONS> stations{};
    Widget* infoTipContainer = nullptr;
    Widget* infoTip = nullptr;
    Text* infoTipText = nullptr;
    std::array<Widget*, TIP_ANCHORS> tipAnchors{};

private:
    Routine ShowChatBubble(float time, float delay, bool enableNextStepAfter, float moveNextStepDelay);
    Routine HideChatBubble(float time, float delay);
    /// Grows from nothing with a wobble, or shrinks away with a tilt: the bubble and the tip alike.
    Routine PopIn(Widget* item, float time);
    Routine PopOut(Widget* item, float time);
    Routine Wobble(Widget* item, float timeToRotate, float degreesToWiggle, float delay);
    Routine Tilt(Widget* item, float timeToRotate, float degreesToWiggle, float delay);
    Routine SetChatBubbleText(std::string message, float width, float height, float delay);
    Routine PlayChatBubbleSoundEffect(float delay);
    Routine SetCharacterImage(int characterState, float delay);
    Routine MoveCharacter(Vec2 startPos, Vec2 endPos, float time, float delay);
    Routine WiggleCharacter(float timeToRotate, float degreesToWiggle, float delay);
    Routine FadeInItem(Widget* item, float time, float delay);
    Routine FadeOutItem(Widget* item, float time, float delay, bool keepActive);
    Routine ShowArrow(Vec3 objPosition, Vec3 offset, float angle, float time, float delay, std::optional<float> scale,
                      bool objIn3DSpace);
    Routine ShowHand(Vec3 objPosition, Vec2 endPos, float angle, float time, float delay, float scale,
                     bool objIn3DSpace);
    /// Shows the arrow or the hand at `at`, turned by `angle`, fading in from clear.
    void revealPointer(Widget& pointer, Vec2 at, float angle);
    Routine ShowInfoTip(std::string message, Vec2 pos, float width, float height, float time, float delay,
                        float removeDelay);
    Routine HideInfoTip(float time, float delay);
    Routine PanCameraToPoint(Vec3 endPos, float totalTime);

    Vec2 onScreen(Vec3 point, bool inWorld) const;
    /// Sizes the bubble for a text that the scripts measured as `width` by `height`, and never smaller than it needs.
    void sizeBubble(float width, float height);
    void placeInfoTip(Vec2 pos, float width, float height);
    /// Puts the bubble over the guide's head on the side of its room's middle, where there is room for it.
    void turnBubbleToMiddle();

    AudioManager& audio;
    PresenterOptions options;
    RoutineHandle arrowRoutine, handRoutine;
    std::vector<std::pair<Widget*, RoutineHandle>> fadesOut;
    bool arrowIsRunning = false, handIsRunning = false;
};

} // namespace qorva
