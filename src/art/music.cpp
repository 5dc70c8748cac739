/*
 * Writes two tunes as samples for playing in a loop. Each tune gives a tempo, a lead voice, a
 * melody, a chord for each bar and a drum pattern that repeats every bar; `perform` lays them all
 * into one Synth. The list of chords sets the length, so the melody text has to hold as many bars.
 */
#include "art/music.h"

#include "art/synth.h"

namespace qorva {
namespace {

constexpr int STEPS_PER_BAR = 8;

constexpr Voice MARIMBA{Wave::Bell, 0.22f, 0.003f, 0.28f}, REED{Wave::Square, 0.12f, 0.012f, 0.45f};
constexpr Voice HARP{Wave::Triangle, 0.07f, 0.005f, 0.2f}, BASS{Wave::Triangle, 0.24f, 0.008f, 0.3f};
constexpr Voice KICK{Wave::Sine, 0.32f, 0.002f, 0.07f, 0.35f}, SNARE{Wave::Noise, 0.13f, 0.002f, 0.05f};
constexpr Voice SHAKER{Wave::Noise, 0.04f, 0.006f, 0.02f};

/// One bar of accompaniment.
struct Chord {
    // Eight entries each, parted by spaces, because `perform` moves on by eight steps whatever the
    // text holds.
    const char *bass, *harp;
};

struct Tune {
    float beatsPerMinute;
    Voice lead;
    const char* melody;
    std::vector<Chord> chords;
    /// A letter a step: k kick, s snare, anything else only the shaker.
    std::string_view drums;
};

std::vector<float> perform(const Tune& tune) {
    // A step is half a beat. At 104 beats a minute it lasts 0.288 seconds, a bar of eight 2.31 and
    // sixteen bars 36.9.
    const float step = 30 / tune.beatsPerMinute;
    Synth synth;
    // The echo is asked for while the synth holds nothing but the melody, ahead of bass, harp and
    // drums.
    synth.notes(0, step, tune.melody, tune.lead, 0.12f).echo(step * 1.5f, 0.22f);
    float time = 0;
    for (const Chord& chord : tune.chords) {
        synth.notes(time, step, chord.bass, BASS, 0).notes(time, step, chord.harp, HARP, 0.1f);
        for (int beat = 0; beat < STEPS_PER_BAR; ++beat, time += step) {
            // The shaker sounds on each step, at half strength on the beat and full strength
            // between beats.
            synth.tone(time, 0.08f, 7000, SHAKER.louder(beat % 2 ? 1 : 0.5f));
            // The pattern is read up to its eighth letter, so it must have at least that many.
            if (tune.drums[size_t(beat)] == 'k')
                synth.tone(time, 0.2f, 125, KICK);
            if (tune.drums[size_t(beat)] == 's')
                synth.tone(time, 0.18f, 2600, SNARE);
        }
    }
    // By now `time` is the sum of all steps, so the loop ends on a bar line.
    return synth.finishLoop(time);
}

} // namespace

std::vector<float> lobbyTune() {
    constexpr Chord C{"C3 - . C3 G2 - . .", ". E4 G4 C5 . E4 G4 E4"}, AM{"A2 - . A2 E3 - . .", ". E4 A4 C5 . E4 A4 E4"};
    constexpr Chord F{"F2 - . F2 C3 - . .", ". F4 A4 C5 . F4 A4 F4"}, G{"G2 - . G2 D3 - . .", ". D4 G4 B4 . D4 G4 D4"};
    constexpr Chord EM{"E2 - . E2 B2 - . .", ". E4 G4 B4 . E4 G4 E4"},
        DM{"D3 - . D3 A2 - . .", ". D4 F4 A4 . D4 F4 D4"};
    return perform({104,
                    MARIMBA,
                    "E5 - G5 - C6 - G5 E5 | A5 - - G5 E5 - C5 - | F5 - A5 - C6 - A5 F5 | G5 - - - D5 - . . | "
                    "E5 - G5 - C6 - D6 E6 | C6 - - B5 A5 - E5 - | F5 A5 G5 F5 E5 - D5 - | C5 - - - . . G5 G5 | "
                    "A5 - - C6 A5 - F5 - | B5 - - D6 B5 - G5 - | G5 - E5 G5 B5 - G5 - | A5 - - - . . E5 E5 | "
                    "F5 - A5 - D6 - C6 A5 | A5 - F5 - A5 C6 - A5 | G5 - - B5 D6 - B5 - | G5 - F5 - D5 - . .",
                    {C, AM, F, G, C, AM, G, C, F, G, EM, AM, DM, F, G, G},
                    "k...k..."});
}

std::vector<float> battleTune() {
    constexpr Chord DM{"D2 D3 D2 D3 D2 D3 A2 D3", "D4 F4 A4 F4 D5 A4 F4 A4"};
    constexpr Chord BB{"Bb1 Bb2 Bb1 Bb2 Bb1 Bb2 F2 Bb2", "D4 F4 Bb4 F4 D5 Bb4 F4 Bb4"};
    constexpr Chord F{"F2 F3 F2 F3 F2 F3 C3 F3", "C4 F4 A4 F4 C5 A4 F4 A4"};
    constexpr Chord C{"C2 C3 C2 C3 C2 C3 G2 C3", "C4 E4 G4 E4 C5 G4 E4 G4"};
    constexpr Chord GM{"G2 G3 G2 G3 G2 G3 D3 G3", "D4 G4 Bb4 G4 D5 Bb4 G4 Bb4"};
    constexpr Chord A{"A2 A3 A2 A3 A2 A3 E3 A3", "C#4 E4 A4 E4 C#5 A4 E4 A4"};
    // The two closing bars on A lead back to the D minor of the first bar when the tune starts
    // over.
    return perform({126,
                    REED,
                    "D5 - - A4 D5 E5 F5 - | F5 - - D5 Bb4 - D5 - | C5 - - A4 C5 F5 A5 - | G5 - - - E5 - C5 - | "
                    "D5 - - A4 D5 E5 F5 - | Bb5 - - A5 G5 - F5 - | G5 - E5 - C5 - E5 - | D5 - - - . . D5 F5 | "
                    "G5 - - - Bb5 - G5 - | A5 - - F5 D5 - F5 - | F5 - D5 F5 Bb5 - A5 G5 | A5 - - - . . F5 A5 | "
                    "Bb5 - - - G5 - D5 - | F5 - - D5 F5 - Bb5 - | A5 - - G5 E5 - C#5 - | E5 - - - A4 - . .",
                    {DM, BB, F, C, DM, BB, C, DM, GM, DM, BB, F, GM, BB, A, A},
                    "k.s.kks."});
}

} // namespace qorva
