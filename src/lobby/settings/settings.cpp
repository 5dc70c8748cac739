/*
 * Applies and stores the volumes, repeats a click while the sound slider is held, and times a long
 * press on the contact heading.
 */
#include "lobby/settings/settings.h"

#include "engine/engine.h"
#include "lobby/main_lobby.h"
#include "lobby/settings/contact_us.h"

namespace qorva {
namespace {

constexpr float QUIETEST_HEARD = 0.001f;
constexpr float TEST_SOUND_PAUSE = 0.2f;
constexpr float DEVICE_ID_HOLD = 5, LOGGER_HOLD = 15;

} // namespace

void Settings::Volume::init(float value) const {
    slider->setValue(value);
    // Reads the value back, so the icons and the mixer follow what the slider holds.
    apply(slider->value());
}

void Settings::Volume::apply(float value) const {
    onIcon->setActive(value > QUIETEST_HEARD);
    offIcon->setActive(value <= QUIETEST_HEARD);
    // 1 gives 0 dB and 0.5 about -6 dB. The logarithm of 0 is minus infinity, so silence has its
    // own value.
    engine().mixer.setDecibels(name, value > 0 ? 20 * std::log10(value) : AudioMixer::SILENCE_DECIBELS);
}

void Settings::Volume::change(float value) const {
    apply(value);
    preferences().setFloat(name, value);
    preferences().save();
}

void Settings::startTestingSoundEffectVolume() {
    soundTest.stop();
    soundTest = start(TestSound());
}

Routine Settings::TestSound() {
    for (;;) {
        mainLobby->click();
        co_await seconds(TEST_SOUND_PAUSE);
        co_await nextFrame();
    }
}

void Settings::onContactUsTouched() { touchContactUsStartTime = gameTime(); }

void Settings::onContactUsReleased() {
    const float held = gameTime() - touchContactUsStartTime;
    // The longer hold is tested first, since 16 seconds would also pass the test for 5.
    if (held > LOGGER_HOLD)
        dataStore().showLogger = true;
    else if (held > DEVICE_ID_HOLD)
        deviceId->setText(deviceIdText());
}

} // namespace qorva
