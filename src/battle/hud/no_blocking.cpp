/*
 * Shows a warning that fades in, stays for a second and fades out again, 1.4 seconds in all, on a
 * card that is inactive in between.
 */
#include "battle/hud/no_blocking.h"

#include "art/kit.h"
#include "engine/scene/tween.h"

namespace qorva {
namespace {

constexpr float MESSAGE_FADE_SECONDS = 0.2f, SHOWN_SECONDS = 1;

} // namespace

NoBlocking& NoBlocking::build(Widget& parent) {
    Widget& message =
        kit::card(parent, "NoBlocking", Place::at(anchor::TOP, {0, -250}, {720, 108}), theme::RED.darker(0.12f));
    kit::amount(message, "Message", Place::fill({20, 0}), kit::icon("warning"), theme::HEADING)
        .setText("You can't block the path!");
    message.setActive(false);
    return message.add<NoBlocking>();
}

void NoBlocking::show() {
    // A message still on its way out would otherwise hide the new one when its routine ends.
    stopAllRoutines();
    setActive(true);
    start(ShowBlockingMessage());
}

Routine NoBlocking::ShowBlockingMessage() {
    co_await fade(&widget(), 0, 1, MESSAGE_FADE_SECONDS);
    co_await seconds(SHOWN_SECONDS);
    co_await fade(&widget(), 1, 0, MESSAGE_FADE_SECONDS);
    setActive(false);
}

} // namespace qorva
