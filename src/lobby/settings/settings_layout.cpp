/*
 * Lays out the settings dialog: two volume cards, the contact well and a row of buttons.
 * Settings::build wires the sliders and the heading to handlers of the component, while the
 * dialog's other buttons call the lobby. The dialog comes back hidden and with no volume set, so
 * the init calls must follow.
 */
#include "lobby/main_lobby.h"
#include "lobby/settings/contact_us.h"
#include "lobby/settings/settings.h"

namespace qorva {

using namespace theme;

Settings& Settings::build(Widget& parent, MainLobby& lobby) {
    const kit::Dialog frame = kit::dialog(parent, "Settings", Place::sized({1160, 880}), "Settings",
                                          [&lobby] { lobby.onCloseSettingsMenu(); });
    auto& settings = frame.panel.add<Settings>();
    settings.mainLobby = &lobby;
    Widget& body = frame.body;

    // The name has to be set before build(), which names the card and the slider after it.
    settings.music.name = MUSIC_VOLUME;
    settings.music.build(body, 0, "Music", "music");
    settings.soundEffects.name = SOUND_EFFECT_VOLUME;
    settings.soundEffects.build(body, 146, "Sounds", "sound");
    // Holding the slider repeats the test click, and letting go ends it.
    settings.soundEffects.slider->onPress = settings.handler(&Settings::startTestingSoundEffectVolume);
    settings.soundEffects.slider->onRelease = settings.handler(&Settings::endTestingSoundEffectVolume);

    // The cards cover 0 to 130 and 146 to 276; the well follows from 296 to 560.
    Widget& contact = kit::well(body, "Contact", Place::top(264, {0, 296}));
    // The tap action is empty because the heading reacts to how long it is held, measured between
    // press and release.
    Button& heading = kit::tappable(
        kit::label(contact, "ContactUs", Place::top(SMALLEST_TARGET, {200, 4}), "Contact Us", HEADING).widget(), {});
    heading.onPress = settings.handler(&Settings::onContactUsTouched);
    heading.onRelease = settings.handler(&Settings::onContactUsReleased);
    buildContactButtons(contact, Place::top(108, {0, 92}), lobby);
    // Stays empty until a long press on the heading fills it in.
    settings.deviceId = &kit::label(contact, "DeviceId", Place::bottom(40, {PADDING, 10}), "", CAPTION);

    Widget& foot = kit::row(body, "Foot", Place::bottom(108, {0, 22}), 36);
    kit::button(foot, "ReleaseNotesButton", Place::sized(CONTACT_BUTTON), "Release Notes", kit::Tone::Blue, [&lobby] {
        lobby.onPatchNotesButtonPressed();
    }).addIcon(kit::icon("notes"));
    kit::button(foot, "ExitGameButton", Place::sized(CONTACT_BUTTON), "Exit Game", kit::Tone::Red, [&lobby] {
        lobby.exitGame();
    }).addIcon(kit::icon("quit"));
    settings.setActive(false);
    return settings;
}

void Settings::Volume::build(Widget& parent, float top, const char* caption, const std::string& icon) {
    Widget& card = kit::card(parent, name, Place::top(130, {0, top}));
    // Both icons share one place, and apply() shows one of them at a time.
    const Place iconPlace = Place::at(anchor::LEFT, {24, 0}, {92, 92});
    onIcon = &kit::image(card, "OnIcon", iconPlace, kit::icon(icon + "_on")).widget();
    offIcon = &kit::image(card, "OffIcon", iconPlace, kit::icon(icon + "_off")).widget();
    kit::label(card, "Caption", Place::left(190, {136, 0}), caption, HEADING.aligned(anchor::LEFT));
    slider = &kit::slider(card, std::string{name} + "Slider", Place::fill({330, 15, 24, 15}));
    // Captures the Volume itself, which is a member of the component, so the component must not be
    // copied or moved while the slider lives.
    slider->onChanged = [this](float value) { change(value); };
}

} // namespace qorva
