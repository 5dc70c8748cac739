/*
 * Plays the game from code by stepping the engine and feeding it one finger's touches and typed
 * text. A touch goes from press to locate, which waits for find to turn the target into a screen
 * point; find searches what visibleTexts and visibleWidgets report as showing. Game time moves on
 * only through step, on which the waits are built. The finger member carries the last point from
 * press through move to release, so they must be called in that order.
 */
#include "drive/driver.h"

#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/drawables.h"
#include "engine/ui/text_input.h"

#include <fmt/format.h>

#include <sstream>

namespace qorva {
namespace {

constexpr int64_t FINGER = 0;
constexpr float FAINTEST_VISIBLE = 0.05f;
constexpr int MOVE_FRAMES = 8;

// A target under a fading cover, or still sliding in, gets this long to come free before it is touched regardless.
constexpr int SETTLING_FRAMES = 120;

/// The widgets that can be seen, and whether the world behind them can.
std::pair<std::vector<Placed>, bool> visibleWidgets() {
    std::vector<Placed> placed = placeWidgets(engine().scene().canvas);
    const std::optional<size_t> cover = frontmostOpaque(placed);
    // Drops whatever lies behind the frontmost opaque widget but keeps that widget: with the cover
    // at index 3, items 0 to 2 go. Without a cover nothing is erased and the world counts as
    // showing.
    placed.erase(placed.begin(), placed.begin() + ptrdiff_t(cover.value_or(0)));
    std::erase_if(placed,
                  [](const Placed& item) { return item.tint.a < FAINTEST_VISIBLE || item.visibleRect().empty(); });
    return {std::move(placed), !cover};
}

void gatherWorldTexts(const Object& object, const Camera& camera, std::vector<Driver::VisibleText>& found) {
    // Returning here skips the children too, so nothing below an inactive object is reported.
    if (!object.isActiveSelf())
        return;
    for (const WorldDrawable* drawable : object.drawables()) {
        const auto* label = dynamic_cast<const WorldText*>(drawable);
        if (label && !label->text().empty() && label->alpha >= FAINTEST_VISIBLE)
            if (const Vec2 point = camera.worldToScreen(object.worldPosition());
                Rect{{0, 0}, screen().size}.contains(point))
                found.push_back({label->text(), point});
    }
    for (const auto& child : object.children())
        gatherWorldTexts(*child, camera, found);
}

Vec2 readPair(const std::string& text) {
    std::istringstream stream{text};
    Vec2 pair{0};
    char comma = 0;
    // Reading the second number must use up the text, so "900,500" passes while "900,500x" and
    // "900 500" throw.
    if (!(stream >> pair.x >> comma >> pair.y) || comma != ',' || !stream.eof())
        throw std::invalid_argument("expected two numbers with a comma between them, not " + text);
    return pair;
}

bool isReachable(const Widget& widget, Vec2 point) {
    const Widget* hit = widgetAt(engine().scene().canvas, point);
    // A touch on a label may land on the button around it, or one on a panel may land on a child,
    // so either nesting counts as reachable. So does a point where no widget is hit.
    return !hit || widget.isWithin(*hit) || hit->isWithin(widget);
}

} // namespace

void Driver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Pending answers are awaited before the frame runs, so the frame in which a reply arrives
        // does not depend on the speed of the network.
        engine().http.waitForAnswers();
        if (beforeStep)
            beforeStep();
        engine().step(Engine::FRAME_SECONDS);
    }
}

void Driver::wait(float seconds) {
    // The end is set a hundredth of a frame early. Otherwise a rounding error in the summed frame
    // times could cost one frame too many.
    const double end = engine().time.game + seconds - Engine::FRAME_SECONDS / 100;
    while (engine().time.game < end)
        step();
}

void Driver::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    const double end = engine().time.game + patienceSeconds;
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    while (!condition()) {
        if (engine().time.game >= end || engine().hasQuit())
            throw std::runtime_error(
                fmt::format("waited in vain for {}; the visible texts are:\n{}", what, fmt::join(texts(), "\n")));
        step();
    }
}

std::vector<Driver::VisibleText> Driver::visibleTexts() const {
    const auto [widgets, worldShows] = visibleWidgets();
    std::vector<VisibleText> found;
    if (const Camera* camera = engine().scene().mainCamera.get(); worldShows && camera && camera->stage)
        gatherWorldTexts(*camera->stage, *camera, found);
    for (const Placed& item : widgets)
        for (Graphic* graphic : item.widget->graphics())
            if (const auto* text = dynamic_cast<Text*>(graphic); text && !text->text().empty())
                found.push_back({text->plainText(), item.visibleRect().center(), item.widget});
    return found;
}

std::vector<std::string> Driver::texts() const {
    std::vector<std::string> lines;
    for (VisibleText& visible : visibleTexts())
        lines.push_back(std::move(visible.text));
    return lines;
}

bool Driver::sees(const std::string& text) const {
    // Part of a line is enough here, whereas find wants the whole text to match.
    return std::ranges::any_of(texts(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void Driver::see(const std::string& text) {
    waitUntil('"' + text + '"', [&] { return sees(text); });
}

std::optional<Driver::Found> Driver::find(const std::string& target) const {
    if (target.starts_with('@'))
        return Found{readPair(target.substr(1))};
    if (constexpr std::string_view CELL = "cell:"; target.starts_with(CELL)) {
        // Half a unit is added to reach the middle of the cell: "cell:3,4" becomes the ground
        // point {3.5, 0, 4.5}.
        const Vec2 cell = readPair(target.substr(CELL.size())) + 0.5f;
        const Camera* camera = engine().scene().mainCamera.get();
        if (!camera || !visibleWidgets().second)
            return std::nullopt;
        return Found{camera->worldToScreen({cell.x, 0, cell.y})};
    }

    std::vector<VisibleText> candidates = visibleTexts();
    if (target.starts_with('#'))
        for (const Placed& item : visibleWidgets().first)
            if (item.widget->name == target.substr(1))
                candidates.push_back({target, item.visibleRect().center(), item.widget});
    std::erase_if(candidates, [&](const VisibleText& candidate) { return candidate.text != target; });
    if (candidates.empty())
        return std::nullopt;

    // Among things of one name, those in front of any dialog count; the topmost is the last drawn, or the highest
    // of several that are equally within reach, such as the rows of a list.
    const auto reachable = [](const VisibleText& item) {
        return !item.widget || isReachable(*item.widget, item.position);
    };
    const VisibleText* best = &candidates.back();
    for (auto other = candidates.rbegin() + 1; other != candidates.rend(); ++other) {
        const bool twin = other->widget && best->widget && other->widget->name == best->widget->name;
        // The search runs from front to back. A reachable item replaces an unreachable one, or a
        // twin that is no higher: for rows drawn at 500, 400 and 300 it starts at 300 and ends at
        // 500.
        if (reachable(*other) && (!reachable(*best) || (twin && other->position.y >= best->position.y)))
            best = &*other;
    }
    // An item that is covered is still returned, marked as out of reach, so callers can choose to
    // wait.
    return Found{best->position, reachable(*best)};
}

bool Driver::canTouch(const std::string& target) const { return find(target).value_or(Found{{}, false}).reachable; }

Vec2 Driver::locate(const std::string& target) {
    const auto appears = [&] { return find(target).has_value(); };
    waitUntil(target, appears);
    // Waits until the target is reachable and moves less than one unit between two frames. Plain
    // "@" points cannot move and skip this.
    for (int frame = 0; !target.starts_with('@') && frame < SETTLING_FRAMES; ++frame) {
        const Found before = *find(target);
        step();
        // The step may have made the target vanish, so it is awaited again before the result is
        // dereferenced.
        waitUntil(target, appears);
        if (const Found now = *find(target); now.reachable && glm::distance(now.position, before.position) < 1)
            break;
    }
    return find(target)->position;
}

void Driver::press(const std::string& target) {
    finger = locate(target);
    engine().input.fingerDown(FINGER, finger);
    step(2);
}

void Driver::move(const std::string& target) {
    // The start is saved first. Locating the destination steps frames while the finger stays down.
    const Vec2 from = finger, to = locate(target);
    for (int frame = 1; frame <= MOVE_FRAMES; ++frame) {
        // The last fraction is 8/8, so the finger ends on the target.
        finger = blend(from, to, float(frame) / MOVE_FRAMES);
        engine().input.fingerMove(FINGER, finger);
        step();
    }
}

void Driver::release() {
    engine().input.fingerUp(FINGER, finger);
    step();
}

void Driver::tap(const std::string& target) {
    press(target);
    release();
}

void Driver::drag(const std::string& from, const std::string& to) {
    press(from);
    move(to);
    release();
}

void Driver::type(const std::string& text) {
    // Typing needs a focused field, so tap one first. The text is then sent as a single keystroke,
    // not letter by letter.
    if (!engine().pointers.focused())
        throw std::runtime_error("no text field has the focus");
    engine().input.type({KeyStroke::Kind::Text, text});
    step();
}

} // namespace qorva
