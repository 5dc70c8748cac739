/*
 * Builds the battle and lobby sound banks from short recipes of tones and notes. An entry couples
 * a name with a function that produces samples, and adds a volume parameter and a loudness;
 * `effect` and `music` pass that function on without running it. A recipe layers its parts into
 * one fresh Synth, where they add up, and `effect` then finishes the mix. Parts are timed against
 * each other in seconds, so moving one start or step often means moving its partners. A caller
 * finds a sound by its position, which ties the order of both lists to the enums in the header.
 */
#include "art/sounds.h"

#include "art/music.h"
#include "art/synth.h"

namespace qorva {
namespace {

using Sound = AudioSource::Settings;

// The values are wave, gain, attack, decay and, where given, glide. The two bells differ in gain
// and decay alone: the long one is quieter because its notes overlap more.
constexpr Voice CHIME{Wave::Bell, 0.3f, 0.002f, 0.14f}, LONG_CHIME{Wave::Bell, 0.24f, 0.002f, 0.35f};
constexpr Voice PLUCK{Wave::Triangle, 0.4f, 0.003f, 0.08f}, HORN{Wave::Saw, 0.24f, 0.02f, 0.6f};
// The glide of 0.4 gives the thud its drop: started at 200 Hz, it ends at 80.
constexpr Voice THUD{Wave::Sine, 0.7f, 0.002f, 0.07f, 0.4f}, TICK{Wave::Noise, 0.3f, 0.001f, 0.015f};
// What a phone's small speaker plays of a thud: its knock, higher up.
constexpr Voice KNOCK{Wave::Triangle, 0.3f, 0.002f, 0.04f, 0.5f};

// A glide above 1 rises and one below 1 falls: the button's 480 Hz with 1.8 ends at 864.
constexpr Voice sweep(Wave wave, float gain, float decay, float glide) { return {wave, gain, 0.005f, decay, glide}; }
// With a decay of 1.5 times the swell, the noise still grows until the swell is over, so it is
// loudest exactly `swell` seconds in, at about half its gain (exp(-2/3) is 0.51). Recipes use that
// moment to bring in their notes.
constexpr Voice whoosh(float gain, float swell, float glide) { return {Wave::Noise, gain, swell, swell * 1.5f, glide}; }

// `recipe` is a plain function pointer, so the lambdas passed here can't capture anything.
// Rendering starts from an empty Synth, so one run leaves nothing behind for the next.
Sound effect(std::string name, float volume, void (*recipe)(Synth&)) {
    const auto render = [recipe] {
        Synth synth;
        recipe(synth);
        return synth.finish();
    };
    return {{std::move(name), render}, SOUND_EFFECT_VOLUME, volume};
}

Sound music(std::string name, std::vector<float> (*tune)()) {
    return {{std::move(name), tune}, MUSIC_VOLUME, 0.55f, true};
}

// This and the next five are functions because both banks contain them, at different positions.
Sound buttonPress() {
    return effect("button", 0.7f, [](Synth& s) { s.tone(0, 0.09f, 480, sweep(Wave::Sine, 0.5f, 0.035f, 1.8f)); });
}
Sound emptyClick() {
    return effect("click", 0.6f, [](Synth& s) {
        s.tone(0, 0.06f, 820, sweep(Wave::Triangle, 0.4f, 0.015f, 0.7f)).tone(0, 0.04f, 2500, TICK);
    });
}
Sound goldCoin() {
    return effect("coin", 0.45f, [](Synth& s) { s.notes(0, 0.05f, "A5 E6", CHIME); });
}
// The echo comes last because it repeats what is already mixed: here after 70, 140, 210 and 280
// ms, at a quarter of the loudness before.
Sound gem() {
    return effect("gem", 0.45f, [](Synth& s) { s.notes(0, 0.035f, "D6 F#6 B6", CHIME).echo(0.07f, 0.25f); });
}
Sound star() {
    return effect("star", 0.8f,
                  [](Synth& s) { s.tone(0, 0.2f, 200, THUD).notes(0, 0.06f, "G5 D6 G6", LONG_CHIME, 0.7f); });
}
Sound upgrade() {
    return effect("upgrade", 0.7f, [](Synth& s) {
        s.notes(0, 0.06f, "G4 C5 E5 G5 C6", PLUCK).tone(0, 0.4f, 700, whoosh(0.2f, 0.2f, 6));
    });
}

} // namespace

// The order must be that of `GameAudio`: the tune is 0, the shot 2, undo 26. An entry added or
// moved here needs the same change there, or later numbers play the wrong sound.
SoundBank battleSounds() {
    return {
        music("battle tune", battleTune),
        buttonPress(),
        effect("shot", 0.28f, [](Synth& s) { s.tone(0, 0.1f, 760, sweep(Wave::Triangle, 0.5f, 0.035f, 0.35f)); }),
        upgrade(),
        effect("sell tower", 0.7f, [](Synth& s) { s.notes(0, 0.07f, "E6 C6 G5", CHIME).tone(0, 0.15f, 160, THUD); }),
        emptyClick(),
        effect("pop", 0.5f,
               [](Synth& s) { s.tone(0, 0.13f, 260, sweep(Wave::Sine, 0.6f, 0.05f, 3)).tone(0, 0.05f, 1800, TICK); }),
        effect("life lost", 0.8f,
               [](Synth& s) {
                   // Both sweeps fall by the same 0.45, 300 to 135 Hz and 900 to 405, so they stay
                   // three to one and sound like one voice.
                   s.tone(0, 0.45f, 300, sweep(Wave::Saw, 0.3f, 0.25f, 0.45f))
                       .tone(0, 0.45f, 900, sweep(Wave::Triangle, 0.45f, 0.2f, 0.45f))
                       .tone(0, 0.25f, 110, THUD);
               }),
        effect("descent", 0.7f,
               [](Synth& s) {
                   // The bells enter halfway through the noise. The last starts at 1.44 s and
                   // lasts 0.12 + 0.9, so it ends at 2.46, just after the noise.
                   s.tone(0, 2.4f, 2400, whoosh(0.4f, 0.5f, 0.12f)).notes(1.2f, 0.12f, "D5 A5 D6", LONG_CHIME, 0.9f);
               }),
        effect("build", 0.8f,
               [](Synth& s) {
                   s.tone(0, 0.2f, 190, THUD).tone(0, 0.06f, 1500, TICK).notes(0.06f, 0.06f, "C5 G5", PLUCK);
               }),
        effect("defeat", 0.8f,
               [](Synth& s) { s.notes(0, 0.24f, "A4 F4 E4 D4 - - -", HORN).notes(0.72f, 1, "D3", HORN); }),
        effect("victory", 0.8f,
               [](Synth& s) {
                   // Both lines have twelve steps and must keep the same count: C4 enters under G5
                   // on step 3, and E4 under C6 on step 7.
                   s.notes(0, 0.12f, "G4 C5 E5 G5 - E5 G5 C6 - - - -", HORN)
                       .notes(0, 0.12f, "C3 - - C4 - - - E4 - - - -", HORN)
                       .echo(0.18f, 0.2f);
               }),
        effect("new wave", 0.8f,
               [](Synth& s) {
                   // One horn call in three octaves, the higher ones quieter. Thud and knock start
                   // at 0.13 s, which is the step, so they land on the second note; change them
                   // together.
                   s.notes(0, 0.13f, "A3 D4 - -", HORN, 0.05f)
                       .notes(0, 0.13f, "A4 D5 - -", HORN.louder(0.8f), 0.05f)
                       .notes(0, 0.13f, "A5 D6 - -", HORN.louder(0.3f), 0.05f)
                       .tone(0.13f, 0.25f, 120, THUD)
                       .tone(0.13f, 0.1f, 360, KNOCK);
               }),
        effect("beep", 0.6f, [](Synth& s) { s.tone(0, 0.16f, 880, sweep(Wave::Sine, 0.4f, 0.15f, 1)); }),
        effect("blocked", 0.9f,
               [](Synth& s) {
                   // With a ring of 0 the first note yields quickly to the second. It has decayed
                   // to about 0.24 by then, so `tone` still adds a fade of some 0.07 s.
                   s.notes(0, 0.13f, "F3 D3", sweep(Wave::Square, 0.25f, 0.09f, 0.95f), 0)
                       .notes(0, 0.13f, "F4 D4", sweep(Wave::Saw, 0.4f, 0.09f, 0.95f), 0)
                       .notes(0, 0.13f, "F5 D5", sweep(Wave::Square, 0.4f, 0.09f, 0.95f), 0);
               }),
        effect("spikes", 0.3f,
               [](Synth& s) {
                   // The bell starts at 0.03 s, when the noise peaks.
                   s.tone(0, 0.14f, 1500, whoosh(0.6f, 0.03f, 3)).tone(0.03f, 0.12f, 1320, CHIME.louder(0.4f));
               }),
        effect("teleport", 0.55f,
               [](Synth& s) { s.tone(0, 0.55f, 220, sweep(Wave::Sine, 0.35f, 0.4f, 6)).echo(0.08f, 0.4f); }),
        effect("stage over", 0.8f,
               [](Synth& s) { s.notes(0, 0.14f, "C5 G4 C5 D5 G5 - -", HORN).notes(0.56f, 0.5f, "B4", LONG_CHIME); }),
        star(),
        effect("shard", 0.7f, [](Synth& s) { s.notes(0, 0.05f, "E5 B5 F#6 B6", LONG_CHIME, 0.5f).echo(0.11f, 0.3f); }),
        effect("nuke", 0.9f,
               [](Synth& s) {
                   // The four gains add up to 2.5, far above full scale; the rounding in `finish`
                   // keeps the result within range.
                   s.tone(0, 1.4f, 1300, sweep(Wave::Noise, 0.9f, 0.35f, 0.07f))
                       .tone(0, 0.9f, 95, sweep(Wave::Sine, 0.8f, 0.3f, 0.35f))
                       .tone(0, 0.9f, 3200, sweep(Wave::Noise, 0.5f, 0.2f, 0.25f))
                       .tone(0, 0.6f, 380, sweep(Wave::Saw, 0.3f, 0.18f, 0.4f));
               }),
        effect("freeze", 0.75f,
               [](Synth& s) {
                   // The last bell starts at 0.35 s while the first still rings, so six overlap;
                   // hence the reduced gain.
                   s.notes(0, 0.07f, "B6 G6 E6 B5 G5 E5", LONG_CHIME.louder(0.7f), 0.7f)
                       .tone(0, 1, 5000, whoosh(0.2f, 0.2f, 0.2f));
               }),
        gem(),
        goldCoin(),
        effect("points", 0.7f, [](Synth& s) { s.notes(0, 0.045f, "C5 D5 E5 G5 A5 C6 D6 E6", PLUCK); }),
        effect("heart", 0.8f,
               [](Synth& s) {
                   // Two beats, 0.16 s apart. The knock is at three times the thud's pitch in
                   // both, and the bells enter with the second beat.
                   s.tone(0, 0.15f, 130, THUD)
                       .tone(0, 0.1f, 390, KNOCK.louder(2))
                       .tone(0.16f, 0.15f, 150, THUD)
                       .tone(0.16f, 0.1f, 450, KNOCK.louder(2))
                       .notes(0.16f, 0.1f, "F5 A5", LONG_CHIME, 0.6f);
               }),
        effect("undo", 0.6f, [](Synth& s) { s.tone(0, 0.16f, 760, sweep(Wave::Triangle, 0.4f, 0.1f, 0.5f)); }),
    };
}

// The order must be that of `LobbyAudio`, from the tune at 0 to the closing panel at 21.
SoundBank lobbySounds() {
    return {
        music("lobby tune", lobbyTune),
        buttonPress(),
        goldCoin(),
        effect(
            "treasure", 0.7f,
            [](Synth& s) { s.notes(0, 0.055f, "C6 G5 E6 C6 G6 E6 C7", CHIME.louder(0.8f)).tone(0, 0.15f, 170, THUD); }),
        gem(),
        effect("buy relic", 0.75f, [](Synth& s) { s.notes(0, 0.08f, "D5 A5 F#5 D6", LONG_CHIME, 0.6f); }),
        effect("combine", 0.75f,
               [](Synth& s) {
                   // The sweep climbs from 200 to 660 Hz, practically the E5 that opens the chord.
                   // It is still at half its level after 0.5 s, so it holds that pitch and fades
                   // beneath the bells.
                   s.tone(0, 0.5f, 200, sweep(Wave::Triangle, 0.25f, 0.8f, 3.3f))
                       .notes(0.45f, 0.04f, "E5 G#5 B5 E6", LONG_CHIME, 0.8f);
               }),
        effect("sell relic", 0.7f,
               [](Synth& s) { s.notes(0, 0.07f, "A5 E5", PLUCK).notes(0.16f, 0.05f, "C#6 E6", CHIME); }),
        effect("power up", 0.7f,
               [](Synth& s) { s.notes(0, 0.07f, "E5 A5", sweep(Wave::Square, 0.25f, 0.09f, 1.03f)); }),
        effect("power down", 0.7f,
               [](Synth& s) { s.notes(0, 0.07f, "A4 E4", sweep(Wave::Square, 0.25f, 0.09f, 0.95f)); }),
        effect("congratulations", 0.8f, [](Synth& s) { s.notes(0, 0.1f, "F4 A4 C5 F5 . C5 F5 - - -", HORN); }),
        effect("relic in", 0.75f,
               [](Synth& s) { s.tone(0, 0.14f, 230, THUD).notes(0.05f, 0.06f, "B5 E6", LONG_CHIME, 0.5f); }),
        effect("relic out", 0.7f, [](Synth& s) { s.tone(0, 0.05f, 2000, TICK).notes(0.02f, 0.07f, "E5 B4", PLUCK); }),
        upgrade(),
        effect("level up", 0.85f,
               [](Synth& s) {
                   // The bells start at 0.7 s, together with the horn's long F#5 on step 7.
                   s.notes(0, 0.1f, "D4 F#4 A4 D5 - A4 D5 F#5 - - - -", HORN)
                       .notes(0.7f, 0.06f, "D6 F#6 A6 D7", LONG_CHIME.louder(0.6f), 0.8f);
               }),
        effect("ticket", 0.6f,
               [](Synth& s) {
                   s.tone(0, 0.1f, 3000, whoosh(0.3f, 0.03f, 2)).notes(0.05f, 0.08f, "F5 C6", LONG_CHIME, 0.5f);
               }),
        emptyClick(),
        star(),
        effect("well done", 0.7f, [](Synth& s) { s.notes(0, 0.09f, "C5 E5 A5", PLUCK, 0.3f); }),
        effect("reveal", 0.7f,
               [](Synth& s) {
                   // The bells start at 0.2 s, the peak of the noise.
                   s.tone(0, 0.5f, 500, whoosh(0.35f, 0.2f, 8)).notes(0.2f, 0.07f, "A5 C#6 E6", LONG_CHIME, 0.6f);
               }),
        // A panel that opens rises and brightens; one that closes falls and settles with a soft knock.
        effect(
            "open", 0.8f,
            [](Synth& s) { s.tone(0, 0.18f, 900, whoosh(0.5f, 0.09f, 4)).notes(0.07f, 0.06f, "G5 D6", PLUCK, 0.12f); }),
        effect("close", 0.8f,
               [](Synth& s) {
                   // The knock at 0.09 s falls on the second note, which starts at 0.03 + 0.06.
                   s.tone(0, 0.14f, 2400, whoosh(0.4f, 0.05f, 0.3f))
                       .notes(0.03f, 0.06f, "D6 G5", PLUCK, 0.1f)
                       .tone(0.09f, 0.08f, 700, KNOCK);
               }),
    };
}

} // namespace qorva
