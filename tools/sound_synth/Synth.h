#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundsynth {

// Every sound is mono, 16-bit, at this rate: small files that every mixer
// converts without a second thought.
constexpr int kRate = 22050;

enum class Shape { Sine, Triangle, Square };

// Attack rises linearly; the body then falls exponentially with `decay`
// seconds a factor e (0: held); `release` fades the last seconds to zero,
// so no note ends on a step.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double release = 0.01;
};

// A mono mix being written. A looped track wraps what runs past its end to
// its start, so a loop's tails fall under its first bars and the seam is
// seamless.
class Track {
public:
    Track(double seconds, bool loop = false);

    // A note from `at` for `length` seconds, gliding from `freq` to `freqEnd`
    // (0: no glide).
    void Tone(double at, double length, double freq, double amp, Envelope env = {}, Shape shape = Shape::Sine,
              double freqEnd = 0);
    // A struck metal or glass: a few inharmonic partials, the high ones dying first.
    void Bell(double at, double length, double freq, double amp);
    // Filtered noise: a band between `lowCut` and `highCut` Hz, the high cut
    // sweeping to `highCutEnd` (0: fixed). `seed` makes it repeatable.
    void Noise(double at, double length, double amp, Envelope env, double lowCut, double highCut, uint32_t seed,
               double highCutEnd = 0);

    // Scaled so the loudest sample sits at `peak` of full scale; a one-shot's
    // last milliseconds fade to silence.
    std::vector<int16_t> Pcm(double peak) const;
    bool loop() const { return mLoop; }
    double seconds() const { return double(mSamples.size()) / kRate; }

private:
    void Add(long index, float value);
    std::vector<float> mSamples;
    bool mLoop;
};

// RIFF/WAVE, PCM, mono, 16-bit, kRate.
std::string EncodeWav(const std::vector<int16_t>& pcm);

// Equal temperament from A4 = 440 Hz; 60 is middle C.
double Midi(int note);

}  // namespace soundsynth
