/*
 * Synthesises the client's sounds from code and stores them as WAV files. A table pairs a file
 * name and a peak with a function that builds a Track out of tones, noise and bells; a few helpers
 * cover the shapes that recur, such as swishes, arpeggios, chord loops and spoken tunes.
 * SynthesiseAll runs the table in order and encodes the tracks in memory, and WriteAll then puts
 * the results on disk. The noise seeds are fixed numbers, so a run repeats the bytes of the last
 * one and files that did not change are left untouched.
 */
#include "tools/sound_synth/Sounds.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace soundsynth {

namespace {

// Effects peak lower than a full-scale square: they sit over the music.
constexpr double kEffectPeak = 0.7;
// Below the effects' 0.7, so a loop playing underneath leaves room for them.
constexpr double kMusicPeak = 0.45;

// Envelopes shared by many recipes: changing one changes each sound that names it. kHit is the
// shortest and serves clicks, raps and card slaps; kSoft is the longest and serves held notes and
// chords.
const Envelope kPluck{0.004, 0.08, 0.02};
const Envelope kSoft{0.01, 0.25, 0.05};
const Envelope kHit{0.001, 0.03, 0.01};

// A card's short swish: the cut of noise falling or rising over its length.
Track Swish(double length, double fromHz, double toHz, uint32_t seed) {
    // The track is 20 ms longer than the noise, so a 0.09 s swish gets 0.11 s. The middle envelope
    // value scales with the length, which keeps short and long swishes alike in outline.
    Track t(length + 0.02);
    t.Noise(0, length, 1.0, Envelope{0.004, length * 0.45, 0.015}, 600, fromHz, seed, toHz);
    return t;
}

// Notes one after the other, each ringing on under the next.
void Arpeggio(Track& t, double at, double step, const std::vector<int>& notes, double ring, double amp,
              Shape shape = Shape::Triangle) {
    // Note i starts at `at + step * i`, and the last one ends at `at + step * (count - 1) + ring`.
    // Callers size their track for that: four notes with step 0.08 and ring 0.45 end at 0.69 s,
    // inside the 0.75 s of points_drop_big. An empty list adds nothing.
    for (size_t i = 0; i < notes.size(); ++i)
        t.Tone(at + step * double(i), ring, Midi(notes[i]), amp, Envelope{0.004, ring * 0.35, ring * 0.3}, shape);
}

// A gentle loop: per bar a soft pad of the chord, its root below and the
// chord picked in eighths over it.
Track ChordLoop(const std::vector<std::vector<int>>& chords, double bar, double padAmp, uint32_t seed) {
    // The length is exactly a whole number of bars, so the beat carries on when the sound repeats:
    // four chords at 1.25 s make 5 s. The second argument marks the track as a loop, which
    // SynthesiseAll later reads back for Sound::loop.
    Track t(bar * double(chords.size()), true);
    const double eighth = bar / 8;
    for (size_t c = 0; c < chords.size(); ++c) {
        const double at = bar * double(c);
        // A chord needs at least one note: chord[0] and the modulo below both rely on it. Its
        // first note is taken as the root.
        const std::vector<int>& chord = chords[c];
        // The pad is held 0.3 s past its bar, so one chord fades out while the next fades in and
        // no gap opens at the bar line.
        for (int n : chord) t.Tone(at, bar + 0.3, Midi(n), padAmp, Envelope{0.35, 0, 0.4});
        t.Tone(at, bar, Midi(chord[0] - 12), 0.35, Envelope{0.02, bar * 0.6, 0.15}, Shape::Triangle);
        static constexpr int kPattern[8] = {0, 1, 2, 1, 3, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            const int pick = kPattern[i];
            // Picks 0 to 2 are chord notes an octave up, and 3 is the root two octaves up. The
            // chord 65, 69, 72 gives 77, 81, 84, 81, 89, 81, 84, 81. The modulo wraps the pick
            // when a chord has fewer than three notes.
            const int note = pick < 3 ? chord[size_t(pick) % chord.size()] + 12 : chord[0] + 24;
            // A picked note lasts 2.2 eighths, so it still rings while the next two begin. In a
            // 1.25 s bar an eighth is about 0.156 s and the note about 0.344 s.
            t.Tone(at + eighth * i, eighth * 2.2, Midi(note), 0.22, Envelope{0.003, eighth * 0.8, eighth * 0.6},
                   Shape::Triangle);
        }
        // A brush on the off-beats keeps it moving without a drum.
        for (int i = 1; i < 8; i += 2)
            t.Noise(at + eighth * i, 0.06, 0.05, kHit, 3000, 9000, seed + uint32_t(c * 8 + i));
    }
    return t;
}

// A spoken word's tune: one syllable per entry, each a voiced glide (relative
// pitch over the speaker's base), the stressed one longer. No words: the
// table's callers only need the rhythm and the voice's height.
Track Spoken(const std::vector<double>& syllables, int stressed, double base) {
    // Syllables start 0.16 s apart. Even a stressed last one, 0.2 s long, ends 0.21 s before the
    // track does: one syllable gives a track of 0.41 s.
    Track t(0.16 * double(syllables.size()) + 0.25);
    for (size_t i = 0; i < syllables.size(); ++i) {
        // `stressed` is an index from 0 into the syllables. One outside the list stresses none of
        // them.
        const bool stress = int(i) == stressed;
        const double f = base * syllables[i];
        const bool last = i + 1 == syllables.size();
        // Each syllable glides up by 6 percent, except the last, which falls to 82 percent and so
        // closes the phrase. With {1.0, 1.12} over a base of 135 the first runs from 135 to about
        // 143 Hz and the second from about 151 to 124 Hz. The same word over 250 keeps its rhythm
        // and only sits higher.
        t.Tone(0.16 * double(i), stress ? 0.2 : 0.13, f, stress ? 0.85 : 0.7, Envelope{0.015, 0, 0.04}, Shape::Square,
               f * (last ? 0.82 : 1.06));
    }
    return t;
}

// The Teen Patti hands' words, by hand type: high card, pair, colour,
// sequence, pure sequence, set.
const std::vector<std::vector<double>> kHandWords = {
    {1.0, 1.12}, {1.08}, {1.1, 0.95}, {1.0, 1.15, 0.95}, {1.05, 1.0, 1.15, 0.95}, {1.12}};

// One row of the table. `make` is a function and not a finished Track, so building the table
// synthesises nothing; the work is done when SynthesiseAll calls it. `peak` is handed to
// Track::Pcm at that point.
struct Recipe {
    const char* file;
    double peak;
    std::function<Track()> make;
};

// Built once, on the first call, and shared afterwards. The row order becomes the order of
// SynthesiseAll's result. File names have to be unique, since WriteAll would let a later row
// replace the file of an earlier one.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> kRecipes = {
        // Music.
        {"bgm_lobby.wav", kMusicPeak,
         [] { return ChordLoop({{65, 69, 72}, {60, 64, 67}, {62, 65, 69}, {58, 62, 65}}, 1.25, 0.12, 11); }},
        {"bgm_table.wav", kMusicPeak,
         [] { return ChordLoop({{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, 1.5, 0.12, 23); }},
        {"bgm_tutorial.wav", kMusicPeak,
         [] { return ChordLoop({{67, 71, 74}, {64, 67, 71}, {60, 64, 67}, {62, 66, 69}}, 1.0, 0.14, 37); }},
        // Buttons and views.
        {"button_click.wav", kEffectPeak,
         [] {
             Track t(0.06);
             // The pitch drops an octave, 1800 to 900 Hz, within 50 ms, which is heard as a click
             // more than as a note.
             t.Tone(0, 0.05, 1800, 1.0, kHit, Shape::Sine, 900);
             t.Noise(0, 0.02, 0.4, kHit, 2000, 8000, 5);
             return t;
         }},
        {"view_close.wav", kEffectPeak,
         [] {
             Track t(0.2);
             // Noise and tone both fall here, the noise from 5000 to 900 and the tone from 900 to
             // 450.
             t.Noise(0, 0.16, 0.8, Envelope{0.01, 0.06, 0.04}, 500, 5000, 7, 900);
             t.Tone(0, 0.12, 900, 0.5, Envelope{0.003, 0.04, 0.03}, Shape::Sine, 450);
             return t;
         }},
        // The season rank-up's stars: a bright rising sparkle as one lands, a soft falling one as one goes.
        {"star_gain.wav", kEffectPeak,
         [] {
             Track t(0.55);
             Arpeggio(t, 0, 0.05, {84, 88, 91}, 0.3, 0.55, Shape::Sine);
             // The bell enters 20 ms after the third note, which starts at 0.1 s, and tops the
             // run.
             t.Bell(0.12, 0.4, Midi(96), 0.35);
             t.Noise(0, 0.12, 0.15, kHit, 5000, 11000, 631);
             return t;
         }},
        {"star_lose.wav", kEffectPeak,
         [] {
             Track t(0.6);
             Arpeggio(t, 0, 0.08, {79, 75, 72}, 0.35, 0.5, Shape::Triangle);
             // Starts together with the arpeggio's third note (2 x 0.08 s) and sinks from 67 to
             // 62, so the falling line goes on after the last step.
             t.Tone(0.16, 0.35, Midi(67), 0.35, Envelope{0.005, 0.2, 0.1}, Shape::Sine, Midi(62));
             return t;
         }},
        // The store opening: a bright rising chime.
        {"store_open.wav", kEffectPeak,
         [] {
             Track t(0.45);
             // The three notes start 0.09 s apart and each is longer than the one before. They end
             // at 0.18, 0.31 and 0.44 s, just inside the track.
             t.Tone(0, 0.18, Midi(76), 0.7, Envelope{0.004, 0.08, 0.1}, Shape::Sine);
             t.Tone(0.09, 0.22, Midi(81), 0.6, Envelope{0.004, 0.1, 0.12}, Shape::Sine);
             t.Tone(0.18, 0.26, Midi(88), 0.5, Envelope{0.004, 0.12, 0.14}, Shape::Sine);
             return t;
         }},
        // Cards.
        {"deal_card.wav", kEffectPeak, [] { return Swish(0.09, 7000, 2500, 101); }},
        {"shuffle.wav", kEffectPeak,
         [] {
             // A riffle: card edges slapping, quicker towards the end.
             Track t(0.62);
             // `at` is carried from slap to slap because the gaps are uneven.
             double at = 0;
             for (int i = 0; i < 22; ++i) {
                 t.Noise(at, 0.03, 0.6 + 0.02 * (i % 5), kHit, 1200, 6000, 200 + uint32_t(i));
                 // The gap shrinks from 32 ms to 19.4 ms over the 22 slaps. It would reach zero
                 // after some 53 of them, so a much longer riffle needs a smaller decrement.
                 at += 0.032 - 0.0006 * i;
             }
             // The closing slap uses the `at` left by the loop, about 0.565 s, so it moves with
             // any change to the count or the gaps.
             t.Noise(at, 0.1, 0.9, Envelope{0.002, 0.04, 0.03}, 300, 3000, 250);
             return t;
         }},
        {"pick_card.wav", kEffectPeak,
         [] {
             Track t(0.14);
             // The noise rises from 3000 to 8000 and the tone under it from 520 to 780; the rise
             // is what tells picking up from the falling discard.
             t.Noise(0, 0.1, 1.0, Envelope{0.003, 0.04, 0.02}, 900, 3000, 301, 8000);
             t.Tone(0.005, 0.06, 520, 0.25, kHit, Shape::Sine, 780);
             return t;
         }},
        {"discard_card.wav", kEffectPeak,
         [] {
             Track t(0.18);
             t.Noise(0, 0.08, 0.8, Envelope{0.003, 0.03, 0.02}, 800, 6000, 401, 2000);
             // The landing, low and dull, starts 20 ms before the slide above has ended, so the
             // two are heard as one movement.
             t.Noise(0.06, 0.1, 1.0, Envelope{0.001, 0.025, 0.03}, 80, 1200, 402);
             return t;
         }},
        {"card_throw.wav", kEffectPeak,
         [] {
             Track t(0.2);
             t.Noise(0, 0.12, 0.9, Envelope{0.01, 0.05, 0.03}, 700, 3000, 411, 7500);
             // The landing again overlaps the flight, which lasts until 0.12 s.
             t.Noise(0.1, 0.08, 0.9, kHit, 80, 1500, 412);
             return t;
         }},
        {"card_lift.wav", kEffectPeak,
         [] {
             Track t(0.08);
             t.Noise(0, 0.06, 1.0, kHit, 1500, 5000, 421);
             t.Tone(0, 0.04, 700, 0.2, kHit, Shape::Sine, 1000);
             return t;
         }},
        {"card_release.wav", kEffectPeak,
         [] {
             Track t(0.1);
             t.Noise(0, 0.08, 1.0, Envelope{0.001, 0.02, 0.02}, 120, 1800, 431);
             return t;
         }},
        {"show_throw.wav", kEffectPeak, [] { return Swish(0.3, 2000, 9000, 441); }},
        {"table_knock.wav", kEffectPeak,
         [] {
             // Two raps on wood: a low body and a short crack.
             Track t(0.32);
             for (double at : {0.0, 0.16}) {
                 t.Tone(at, 0.12, 190, 1.0, Envelope{0.001, 0.03, 0.02}, Shape::Sine, 150);
                 // The seed is derived from the start time, 451 for the first rap and 467 for the
                 // second, so the two cracks do not share their noise.
                 t.Noise(at, 0.03, 0.5, kHit, 400, 2500, uint32_t(451 + at * 100));
             }
             return t;
         }},
        // The turn.
        {"my_turn.wav", kEffectPeak,
         [] {
             Track t(0.6);
             t.Bell(0, 0.5, Midi(76), 0.8);
             // Seven semitones above the first bell, and struck while that one still rings.
             t.Bell(0.14, 0.45, Midi(83), 0.7);
             return t;
         }},
        {"timer_tick.wav", kEffectPeak,
         [] {
             // Tick and tock, half a second apart.
             Track t(0.56);
             t.Tone(0, 0.04, 2400, 1.0, kHit, Shape::Sine);
             t.Noise(0, 0.015, 0.3, kHit, 3000, 9000, 461);
             // The tock is lower and a little quieter than the tick. Its start at 0.5 s sets the
             // spacing, and the track ends 20 ms after it.
             t.Tone(0.5, 0.04, 1800, 0.9, kHit, Shape::Sine);
             t.Noise(0.5, 0.015, 0.3, kHit, 3000, 9000, 462);
             return t;
         }},
        // Chips and coins.
        {"coin_roll.wav", kEffectPeak,
         [] {
             // Coins rattling down a pile: clinks closer and closer together.
             Track t(0.9);
             double at = 0;
             for (int i = 0; i < 14; ++i) {
                 // Pitch cycles through four values, 2200 to 2710 Hz, and loudness through three,
                 // so a pair of the two comes back only after twelve clinks and the rattle does
                 // not sound like a pattern.
                 t.Bell(at, 0.18, 2200 + 170 * (i % 4), 0.35 + 0.03 * (i % 3));
                 // The gap narrows from 75 ms to 29.5 ms. The last clink starts at about 0.70 s
                 // and ends at 0.88, inside the track. From the 23rd clink on the gap would be
                 // negative.
                 at += 0.075 - 0.0035 * i;
             }
             return t;
         }},
        {"coin_fly.wav", kEffectPeak,
         [] {
             Track t(0.7);
             // Six bells climbing in whole tones, 84 to 94; the last one ends at 0.65 s.
             for (int i = 0; i < 6; ++i) t.Bell(0.08 * i, 0.25, Midi(84 + 2 * i), 0.45);
             t.Noise(0, 0.5, 0.15, Envelope{0.05, 0.2, 0.1}, 4000, 10000, 471);
             return t;
         }},
        {"coin_land.wav", kEffectPeak,
         [] {
             Track t(0.45);
             t.Bell(0, 0.4, 2637, 1.0);
             t.Bell(0.05, 0.3, 3136, 0.5);
             t.Noise(0, 0.02, 0.3, kHit, 3000, 9000, 481);
             return t;
         }},
        // Cheers of the hand's evaluation.
        {"points_drop.wav", kEffectPeak,
         [] {
             Track t(0.5);
             Arpeggio(t, 0, 0.09, {72, 79}, 0.35, 0.7);
             return t;
         }},
        {"points_drop_big.wav", kEffectPeak,
         [] {
             Track t(0.75);
             Arpeggio(t, 0, 0.08, {72, 76, 79, 84}, 0.45, 0.6);
             return t;
         }},
        // A meld laid on the table: the cards set down, then a short rise.
        {"meld_laid.wav", kEffectPeak,
         [] {
             Track t(0.4);
             // Two slaps back to back with different seeds, so they are heard as two cards and not
             // as one long noise.
             t.Noise(0, 0.05, 0.7, kHit, 800, 5000, 61);
             t.Noise(0.05, 0.05, 0.6, kHit, 800, 5000, 62);
             Arpeggio(t, 0.08, 0.06, {67, 71}, 0.35, 0.6, Shape::Sine);
             return t;
         }},
        // A boom on the Malay table: a low thump under a rising whoosh, then a bright crack.
        {"boom.wav", kEffectPeak,
         [] {
             Track t(0.7);
             t.Tone(0, 0.35, 110, 1.0, Envelope{0.003, 0.12, 0.1}, Shape::Sine, 45);
             // The whoosh opens from 1500 to 6000 while the thump below falls from 110 to 45 Hz.
             // The crack and the bell come in before it has ended at 0.3 s.
             t.Noise(0, 0.3, 0.7, Envelope{0.01, 0.12, 0.1}, 200, 1500, 511, 6000);
             t.Noise(0.16, 0.12, 0.5, kHit, 2000, 9000, 512);
             t.Bell(0.2, 0.45, Midi(88), 0.3);
             return t;
         }},
        {"sequence_made.wav", kEffectPeak,
         [] {
             Track t(0.6);
             Arpeggio(t, 0, 0.07, {74, 78, 81}, 0.4, 0.6, Shape::Sine);
             // Falls on the beat after the run: three notes at 0.07 s put the next one at 0.21 s.
             t.Bell(0.21, 0.35, Midi(86), 0.3);
             return t;
         }},
        {"sequences_made.wav", kEffectPeak,
         [] {
             Track t(0.95);
             Arpeggio(t, 0, 0.07, {74, 78, 81, 86}, 0.45, 0.55, Shape::Sine);
             // The bells go 88, 91, 94, 88, 91 and begin just after the four notes of the run have
             // all started.
             for (int i = 0; i < 5; ++i) t.Bell(0.3 + 0.06 * i, 0.3, Midi(88 + 3 * (i % 3)), 0.25);
             return t;
         }},
        // Ends of a hand.
        {"show_win.wav", kEffectPeak,
         [] {
             Track t(1.0);
             Arpeggio(t, 0, 0.1, {67, 72, 76}, 0.3, 0.6, Shape::Square);
             // The chord lands where a fourth note of the run would, at 3 x 0.1 s. Its start must
             // move along if the step or the number of notes changes.
             for (int n : {72, 76, 79}) t.Tone(0.3, 0.65, Midi(n), 0.35, kSoft, Shape::Square);
             return t;
         }},
        {"show_lose.wav", kEffectPeak,
         [] {
             Track t(0.9);
             Arpeggio(t, 0, 0.16, {67, 63, 60}, 0.45, 0.55, Shape::Triangle);
             // Joins the third note at 2 x 0.16 s and sags by a semitone, 55 to 54.
             t.Tone(0.32, 0.55, Midi(55), 0.4, kSoft, Shape::Triangle, Midi(54));
             return t;
         }},
        {"win.wav", kEffectPeak,
         [] {
             Track t(1.3);
             Arpeggio(t, 0, 0.11, {60, 64, 67, 72}, 0.3, 0.55, Shape::Square);
             // Starts at 4 x 0.11 s, one step after the last note of the run, and ends at 1.24 s
             // of the 1.3.
             for (int n : {64, 67, 72, 76}) t.Tone(0.44, 0.8, Midi(n), 0.3, Envelope{0.01, 0.4, 0.2}, Shape::Square);
             return t;
         }},
        {"lose.wav", kEffectPeak,
         [] {
             Track t(1.0);
             Arpeggio(t, 0, 0.2, {64, 62, 60}, 0.5, 0.5, Shape::Triangle);
             // Comes in under the last of the three falling notes, which starts at 2 x 0.2 s.
             t.Tone(0.4, 0.55, Midi(48), 0.4, kSoft, Shape::Triangle);
             return t;
         }},
        {"gin.wav", kEffectPeak,
         [] {
             // The fanfare: a rising call, then the held major chord with a shimmer.
             Track t(1.6);
             Arpeggio(t, 0, 0.1, {67, 72, 76, 79}, 0.25, 0.55, Shape::Square);
             for (int n : {72, 76, 79, 84}) t.Tone(0.42, 1.1, Midi(n), 0.3, Envelope{0.01, 0.6, 0.3}, Shape::Square);
             // The shimmer runs through 91, 95, 99 twice. Its last bell ends at 1.3 s, while the
             // chord holds on to 1.52.
             for (int i = 0; i < 6; ++i) t.Bell(0.45 + 0.09 * i, 0.4, Midi(91 + (i % 3) * 4), 0.2);
             return t;
         }},
        // The 10-card gin settlement: a won jackpot's shower, a lost one's
        // coins leaving, and the gin bonus taken by the side that did not declare.
        {"jackpot_win.wav", kEffectPeak,
         [] {
             Track t(1.6);
             Arpeggio(t, 0, 0.09, {72, 76, 79, 84}, 0.3, 0.5, Shape::Square);
             // Twelve bells stepping through 88, 90, 92, 94, 96 again and again. The last ends at
             // 1.48 s, just before the noise behind them stops at 1.5.
             for (int i = 0; i < 12; ++i) t.Bell(0.35 + 0.08 * i, 0.25, Midi(88 + 2 * (i % 5)), 0.28);
             t.Noise(0.3, 1.2, 0.1, Envelope{0.1, 0.6, 0.4}, 5000, 11000, 491);
             return t;
         }},
        {"jackpot_lose.wav", kEffectPeak,
         [] {
             Track t(1.6);
             // Ten bells, each a semitone below the one before, from 86 down to 77. The last
             // starts at 0.99 s, and the low tone follows at 1.05.
             for (int i = 0; i < 10; ++i) t.Bell(0.11 * i, 0.28, Midi(86 - i), 0.3);
             t.Tone(1.05, 0.5, Midi(55), 0.35, kSoft, Shape::Triangle, Midi(52));
             return t;
         }},
        {"gin_undercut.wav", kEffectPeak,
         [] {
             Track t(1.1);
             Arpeggio(t, 0, 0.08, {64, 67, 71, 76}, 0.3, 0.55, Shape::Square);
             // Waits 20 ms beyond the run's fourth step (4 x 0.08 s) before the chord is held.
             for (int n : {64, 71, 76}) t.Tone(0.34, 0.7, Midi(n), 0.3, kSoft, Shape::Square);
             return t;
         }},
        // The gin table's declare button: a gin's bright call, a knock's two raps and a chord.
        {"gin_declare.wav", kEffectPeak,
         [] {
             Track t(0.9);
             Arpeggio(t, 0, 0.08, {72, 76, 79, 84}, 0.3, 0.5, Shape::Square);
             // The bells 88, 90, 92, 94 follow directly on the run, which takes 4 x 0.08 s.
             for (int i = 0; i < 4; ++i) t.Bell(0.32 + 0.07 * i, 0.35, Midi(88 + 2 * i), 0.22);
             return t;
         }},
        {"knock_declare.wav", kEffectPeak,
         [] {
             Track t(0.7);
             // The same note twice with a 50 ms silence between, so that it is heard as two raps.
             t.Tone(0.0, 0.09, Midi(45), 0.6, kSoft, Shape::Triangle);
             t.Tone(0.14, 0.09, Midi(45), 0.6, kSoft, Shape::Triangle);
             for (int n : {67, 71, 74}) t.Tone(0.3, 0.38, Midi(n), 0.25, kSoft, Shape::Sine);
             return t;
         }},
        // Table chat voices: a spoken phrase's rise and fall, lower for the male voice.
        {"chat_hello_male.wav", kEffectPeak,
         [] {
             Track t(0.5);
             t.Tone(0, 0.18, 130, 0.8, Envelope{0.02, 0, 0.05}, Shape::Square, 165);
             // The second syllable takes up the pitch the first one reached, 165 Hz, and falls
             // from there, so the two join into one phrase. The female version does the same at
             // 300 Hz.
             t.Tone(0.2, 0.26, 165, 0.8, Envelope{0.02, 0, 0.08}, Shape::Square, 120);
             return t;
         }},
        {"chat_hello_female.wav", kEffectPeak,
         [] {
             Track t(0.5);
             t.Tone(0, 0.18, 240, 0.8, Envelope{0.02, 0, 0.05}, Shape::Square, 300);
             t.Tone(0.2, 0.26, 300, 0.8, Envelope{0.02, 0, 0.08}, Shape::Square, 220);
             return t;
         }},
        {"chat_hurry_male.wav", kEffectPeak,
         [] {
             Track t(0.5);
             // Three short calls, each starting higher: 140, 155 and 170 Hz, each gliding up by
             // 30. A call lasts 0.11 s of its 0.14 s step, and the 30 ms left keep them apart.
             for (int i = 0; i < 3; ++i)
                 t.Tone(0.14 * i, 0.11, 140 + 15 * i, 0.8, Envelope{0.01, 0, 0.03}, Shape::Square, 170 + 15 * i);
             return t;
         }},
        {"chat_hurry_female.wav", kEffectPeak,
         [] {
             Track t(0.5);
             // The male rhythm with wider steps: starts at 250, 275 and 300 Hz, each gliding up by
             // 60.
             for (int i = 0; i < 3; ++i)
                 t.Tone(0.14 * i, 0.11, 250 + 25 * i, 0.8, Envelope{0.01, 0, 0.03}, Shape::Square, 310 + 25 * i);
             return t;
         }},
        {"chat_meet_male.wav", kEffectPeak,
         [] {
             // Four syllables, the third stressed: a friendly greeting's tune.
             Track t(0.75);
             const double pitch[4] = {140, 150, 175, 130};
             // The first three syllables glide up by 5 percent and the last falls by 15, from 130
             // to 110.5 Hz. The pitches are given in Hz here, not as ratios over a base as in
             // Spoken.
             for (int i = 0; i < 4; ++i)
                 t.Tone(0.16 * i, i == 2 ? 0.2 : 0.13, pitch[i], 0.8, Envelope{0.015, 0, 0.04}, Shape::Square,
                        pitch[i] * (i == 3 ? 0.85 : 1.05));
             return t;
         }},
        {"chat_meet_female.wav", kEffectPeak,
         [] {
             Track t(0.75);
             const double pitch[4] = {250, 265, 310, 230};
             for (int i = 0; i < 4; ++i)
                 t.Tone(0.16 * i, i == 2 ? 0.2 : 0.13, pitch[i], 0.8, Envelope{0.015, 0, 0.04}, Shape::Square,
                        pitch[i] * (i == 3 ? 0.85 : 1.05));
             return t;
         }},
        // Teen Patti: a chip set down on the desk.
        {"chip_drop.wav", kEffectPeak,
         [] {
             Track t(0.3);
             t.Noise(0, 0.04, 0.8, kHit, 1500, 8000, 551);
             // The second bell, lower and softer, follows 40 ms later like a bounce.
             t.Bell(0.01, 0.22, Midi(96), 0.35);
             t.Bell(0.05, 0.18, Midi(93), 0.2);
             return t;
         }},
        // The own hand's jingles: colour, pure sequence and set (the sequence shares the boom's row).
        {"hand_color.wav", kEffectPeak,
         [] {
             Track t(0.7);
             Arpeggio(t, 0, 0.08, {69, 73, 76}, 0.4, 0.6, Shape::Sine);
             return t;
         }},
        {"hand_pure_sequence.wav", kEffectPeak,
         [] {
             Track t(0.9);
             Arpeggio(t, 0, 0.07, {72, 74, 76, 79, 84}, 0.4, 0.55, Shape::Triangle);
             t.Bell(0.35, 0.45, Midi(96), 0.3);
             return t;
         }},
        {"hand_set.wav", kEffectPeak,
         [] {
             Track t(1.0);
             // The same note three times, at 0, 0.12 and 0.24 s, before the chord at 0.4.
             for (int i = 0; i < 3; ++i) t.Tone(0.12 * i, 0.3, Midi(76), 0.5, kSoft, Shape::Square);
             for (int n : {72, 76, 79, 84}) t.Tone(0.4, 0.55, Midi(n), 0.3, kSoft, Shape::Square);
             return t;
         }},
        // The money warning: two low knocks.
        {"money_warning.wav", kEffectPeak,
         [] {
             Track t(0.5);
             // Both knocks sag by two semitones, and the second starts five semitones below the
             // first.
             t.Tone(0, 0.14, Midi(57), 0.8, Envelope{0.003, 0.06, 0.03}, Shape::Triangle, Midi(55));
             t.Tone(0.2, 0.18, Midi(52), 0.8, Envelope{0.003, 0.08, 0.04}, Shape::Triangle, Midi(50));
             return t;
         }},
        // The hand types called out by a male and a female voice, and the side show asked for.
        {"tp_voice_male_0.wav", kEffectPeak, [] { return Spoken(kHandWords[0], 1, 135); }},
        {"tp_voice_male_1.wav", kEffectPeak, [] { return Spoken(kHandWords[1], 0, 135); }},
        {"tp_voice_male_2.wav", kEffectPeak, [] { return Spoken(kHandWords[2], 0, 135); }},
        {"tp_voice_male_3.wav", kEffectPeak, [] { return Spoken(kHandWords[3], 1, 135); }},
        {"tp_voice_male_4.wav", kEffectPeak, [] { return Spoken(kHandWords[4], 2, 135); }},
        {"tp_voice_male_5.wav", kEffectPeak, [] { return Spoken(kHandWords[5], 0, 135); }},
        {"tp_voice_female_0.wav", kEffectPeak, [] { return Spoken(kHandWords[0], 1, 250); }},
        {"tp_voice_female_1.wav", kEffectPeak, [] { return Spoken(kHandWords[1], 0, 250); }},
        {"tp_voice_female_2.wav", kEffectPeak, [] { return Spoken(kHandWords[2], 0, 250); }},
        {"tp_voice_female_3.wav", kEffectPeak, [] { return Spoken(kHandWords[3], 1, 250); }},
        {"tp_voice_female_4.wav", kEffectPeak, [] { return Spoken(kHandWords[4], 2, 250); }},
        {"tp_voice_female_5.wav", kEffectPeak, [] { return Spoken(kHandWords[5], 0, 250); }},
        {"tp_sideshow_male.wav", kEffectPeak, [] { return Spoken({1.05, 1.15, 0.9}, 1, 135); }},
        {"tp_sideshow_female.wav", kEffectPeak, [] { return Spoken({1.05, 1.15, 0.9}, 1, 250); }},
        // Hold'em: all in, a stack of chips pushed over; the hand types above a pair called out by the
        // female voice that calls high card and pair (214, 215).
        {"holdem_all_in.wav", kEffectPeak,
         [] {
             Track t(0.8);
             for (int i = 0; i < 6; ++i) {
                 // The seed moves with i, so the six slaps differ. The bells step through 96, 94,
                 // 92 twice.
                 t.Noise(0.05 * i, 0.04, 0.7, kHit, 1500, 8000, 561 + uint32_t(i));
                 t.Bell(0.05 * i + 0.01, 0.2, Midi(96 - (i % 3) * 2), 0.25);
             }
             // Climbs a whole octave, 60 to 72, from just after the last chip, which falls at 0.25
             // s.
             t.Tone(0.3, 0.45, Midi(60), 0.5, kSoft, Shape::Triangle, Midi(72));
             return t;
         }},
        {"holdem_voice_royal_flush.wav", kEffectPeak, [] { return Spoken({1.1, 1.0, 1.15, 0.9}, 0, 250); }},
        {"holdem_voice_straight_flush.wav", kEffectPeak, [] { return Spoken({1.05, 1.12, 1.0, 0.9}, 1, 250); }},
        {"holdem_voice_four_of_a_kind.wav", kEffectPeak, [] { return Spoken({1.0, 1.08, 1.0, 0.92}, 3, 250); }},
        {"holdem_voice_full_house.wav", kEffectPeak, [] { return Spoken({1.1, 0.95, 1.0}, 0, 250); }},
        {"holdem_voice_flush.wav", kEffectPeak, [] { return Spoken({1.1}, 0, 250); }},
        {"holdem_voice_straight.wav", kEffectPeak, [] { return Spoken({1.0, 1.12}, 1, 250); }},
        {"holdem_voice_two_pair.wav", kEffectPeak, [] { return Spoken({1.08, 1.0}, 1, 250); }},
        {"holdem_voice_three_of_a_kind.wav", kEffectPeak, [] { return Spoken({1.12, 1.0, 1.05, 0.92}, 0, 250); }},
        // Red/black: a heavy stack of chips landing; the star's whoosh to a bet area; the vs clash; the bet-start
        // fanfare and the will-begin swoop; red's and blue's win stings.
        {"rb_chip_stack.wav", kEffectPeak,
         [] {
             Track t(0.45);
             for (int i = 0; i < 3; ++i) {
                 t.Noise(0.04 * i, 0.05, 0.8, kHit, 900, 6000, 571 + uint32_t(i));
                 // The chips sound lower as they land, 91, 89, 87, each bell 10 ms behind its
                 // slap.
                 t.Bell(0.04 * i + 0.01, 0.25, Midi(91 - i * 2), 0.3);
             }
             t.Tone(0.12, 0.25, Midi(55), 0.35, kPluck, Shape::Triangle);
             return t;
         }},
        {"rb_star_fly.wav", kEffectPeak,
         [] {
             Track t(1.1);
             t.Noise(0, 0.9, 0.5, Envelope{0.1, 0, 0.35}, 1200, 2500, 581, 9000);
             // Starts inside the whoosh and outlasts it: the fourth note begins at 0.55 s and
             // rings until 1.05, while the noise ends at 0.9.
             Arpeggio(t, 0.25, 0.1, {84, 88, 91, 96}, 0.5, 0.35, Shape::Sine);
             return t;
         }},
        {"rb_vs.wav", kEffectPeak,
         [] {
             Track t(1.0);
             t.Noise(0, 0.12, 1.0, kHit, 200, 5000, 591);
             // Noise and falling bass strike at once, and the two bells follow 20 ms later, seven
             // semitones apart.
             t.Tone(0, 0.6, Midi(40), 0.9, Envelope{0.002, 0.25, 0.2}, Shape::Square, Midi(33));
             t.Bell(0.02, 0.8, Midi(76), 0.45);
             t.Bell(0.02, 0.8, Midi(83), 0.3);
             return t;
         }},
        {"rb_bet_start.wav", kEffectPeak,
         [] {
             Track t(1.3);
             Arpeggio(t, 0, 0.09, {67, 72, 76}, 0.3, 0.5, Shape::Square);
             // Both held notes and the noise start together, 30 ms after the run's third step
             // would end, so they land as one accent.
             t.Tone(0.3, 0.8, Midi(79), 0.6, Envelope{0.01, 0, 0.3}, Shape::Square);
             t.Tone(0.3, 0.8, Midi(84), 0.35, Envelope{0.01, 0, 0.3}, Shape::Triangle);
             t.Noise(0.3, 0.3, 0.25, kSoft, 4000, 10000, 601);
             return t;
         }},
        {"rb_will_begin.wav", kEffectPeak,
         [] {
             Track t(0.9);
             t.Noise(0, 0.7, 0.6, Envelope{0.2, 0, 0.3}, 400, 1200, 611, 7000);
             // Rises an octave while the whoosh is still going, and carries on alone from 0.7 to
             // 0.85 s.
             t.Tone(0.45, 0.4, Midi(64), 0.4, kSoft, Shape::Triangle, Midi(76));
             return t;
         }},
        {"rb_red_win.wav", kEffectPeak,
         [] {
             Track t(1.2);
             // The notes ring 0.7 s against a step of 0.1, so all four sound together as a chord
             // by the end.
             Arpeggio(t, 0, 0.1, {69, 73, 76, 81}, 0.7, 0.55, Shape::Square);
             t.Bell(0.4, 0.8, Midi(93), 0.3);
             return t;
         }},
        {"rb_blue_win.wav", kEffectPeak,
         [] {
             Track t(1.2);
             // The red sting moved down by seven semitones, bell included, with a softer wave
             // shape. The timing is the same, so change the two together to keep them a pair.
             Arpeggio(t, 0, 0.1, {62, 66, 69, 74}, 0.7, 0.55, Shape::Triangle);
             t.Bell(0.4, 0.8, Midi(86), 0.3);
             return t;
         }},
        // The tutorial's overlay letting go.
        {"guide_release.wav", kEffectPeak,
         [] {
             Track t(0.3);
             t.Tone(0, 0.25, Midi(79), 0.8, Envelope{0.003, 0.08, 0.05}, Shape::Sine, Midi(84));
             t.Bell(0.05, 0.2, Midi(91), 0.25);
             return t;
         }},
    };
    return kRecipes;
}

// True means that the file on disk holds `bytes`, whether it was written now or matched already.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    {
        // The block closes the reader before the rename below, which on Windows could not replace
        // a file that is still open. A missing file simply skips the comparison.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    std::error_code ec;
    // The error is not looked at here: a folder that could not be made shows up when the temporary
    // file fails to open.
    std::filesystem::create_directories(path.parent_path(), ec);
    // Written beside the target, so the rename stays within one folder and the old file keeps its
    // place until the new bytes have been written.
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

}  // namespace

std::vector<Sound> SynthesiseAll() {
    std::vector<Sound> sounds;
    for (const Recipe& r : Recipes()) {
        // The Track is kept in a local because two things are read from it, the loop flag and the
        // samples.
        const Track track = r.make();
        sounds.push_back({r.file, track.loop(), EncodeWav(track.Pcm(r.peak))});
    }
    return sounds;
}

// Returns the number of sounds in place, counting those whose file already matched. The first
// failure ends the run with -1, and files handled before it stay as they are.
int WriteAll(const std::string& outDir) {
    int written = 0;
    // SynthesiseAll finishes before the first pass of the loop, so all sounds are held in memory
    // before any file is touched.
    for (const Sound& s : SynthesiseAll()) {
        if (!WriteIfChanged(std::filesystem::path(outDir) / "client_res" / "audio" / s.file, s.wav)) return -1;
        ++written;
    }
    return written;
}

}  // namespace soundsynth
