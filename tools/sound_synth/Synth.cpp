/*
 * Mixes sounds into a float buffer, then turns the mix into 16-bit samples and those into the
 * bytes of a WAV file. Tone and Noise shape each sample with Gain and hand it to Track::Add, which
 * decides whether it wraps or is dropped; Bell is a stack of Tone calls. Mixing does not limit the
 * sum, because Pcm scales the whole track by its loudest sample, so amplitudes count only relative
 * to one another.
 */
#include "tools/sound_synth/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// `phase` counts cycles, not radians, and just its fraction matters. At t = 0 the triangle starts
// at -1, the sine and the square at 0.
double Wave(Shape shape, double phase) {
    const double t = phase - std::floor(phase);
    switch (shape) {
        case Shape::Sine: return std::sin(2 * kPi * t);
        case Shape::Triangle: return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
        case Shape::Square: {
            // A few odd harmonics only: a hollow tone without aliasing.
            double s = 0;
            for (int k = 1; k <= 7; k += 2) s += std::sin(2 * kPi * k * t) / k;
            return s * 0.9;
        }
    }
    return 0;
}

// The stages multiply, so in a note shorter than attack plus release both apply at once. Release
// is measured back from `length`, not from the end of the decay.
double Gain(const Envelope& env, double t, double length) {
    double g = env.attack > 0 && t < env.attack ? t / env.attack : 1.0;
    if (env.decay > 0) g *= std::exp(-std::max(0.0, t - env.attack) / env.decay);
    const double left = length - t;
    if (env.release > 0 && left < env.release) g *= std::max(0.0, left / env.release);
    return g;
}

// xorshift32: the same noise on every build, so the bundles do not change
// when nothing did.
uint32_t Next(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Step size for `y += a * (x - y)`: 0 Hz gives 0, so the filter stays put, and 1000 Hz gives about
// 0.25.
double OnePole(double cutHz) {
    return 1.0 - std::exp(-2 * kPi * cutHz / kRate);
}

void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, uint16_t(v & 0xffff));
    Put16(out, uint16_t(v >> 16));
}

}  // namespace

Track::Track(double seconds, bool loop) : mSamples(size_t(std::lround(seconds * kRate)), 0.f), mLoop(loop) {}

void Track::Add(long index, float value) {
    const long n = long(mSamples.size());
    if (n == 0) return;
    // `%` keeps the sign of a negative index, hence the second pass: with n = 100, -1 becomes 99.
    if (mLoop) index = ((index % n) + n) % n;
    if (index < 0 || index >= n) return;
    mSamples[size_t(index)] += value;
}

void Track::Tone(double at, double length, double freq, double amp, Envelope env, Shape shape, double freqEnd) {
    const long start = std::lround(at * kRate);
    const long count = std::lround(length * kRate);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double f = freqEnd > 0 ? freq * std::pow(freqEnd / freq, t / length) : freq;
        Add(start + i, float(amp * Gain(env, t, length) * Wave(shape, phase)));
        // Summing the phase step by step keeps the wave continuous while `f` glides; computing it
        // as f * t would bend the pitch wrongly.
        phase += f / kRate;
    }
}

void Track::Bell(double at, double length, double freq, double amp) {
    struct Partial {
        double ratio, level, decay;
    };
    static constexpr Partial kPartials[] = {{1.0, 1.0, 0.45}, {2.76, 0.5, 0.18}, {5.4, 0.3, 0.08}, {8.93, 0.15, 0.04}};
    for (const Partial& p : kPartials)
        Tone(at, length, freq * p.ratio, amp * p.level, Envelope{0.001, length * p.decay, 0.02});
}

void Track::Noise(double at, double length, double amp, Envelope env, double lowCut, double highCut, uint32_t seed,
                  double highCutEnd) {
    const long start = std::lround(at * kRate);
    const long count = std::lround(length * kRate);
    // Xorshift maps zero to zero, so a zero seed would yield a constant -1 instead of noise.
    uint32_t state = seed ? seed : 0x9e3779b9u;
    double low = 0, lowOfLow = 0;
    const double lowA = OnePole(lowCut);
    for (long i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        const double cut = highCutEnd > 0 ? highCut * std::pow(highCutEnd / highCut, t / length) : highCut;
        const double white = double(Next(state)) / 4294967295.0 * 2 - 1;
        low += OnePole(cut) * (white - low);        // the high cut
        lowOfLow += lowA * (low - lowOfLow);        // what lies under the low cut
        Add(start + i, float(amp * Gain(env, t, length) * (low - lowOfLow)));
    }
}

std::vector<int16_t> Track::Pcm(double peak) const {
    float loudest = 0;
    for (float s : mSamples) loudest = std::max(loudest, std::fabs(s));
    const double scale = loudest > 0 ? peak / loudest : 0;
    std::vector<int16_t> pcm(mSamples.size());
    // 110 samples, about 5 ms, or the whole track if it is shorter. A loop is left alone, since a
    // fade would put a dip at its seam.
    const size_t fade = mLoop ? 0 : std::min<size_t>(mSamples.size(), kRate / 200);
    for (size_t i = 0; i < mSamples.size(); ++i) {
        double v = mSamples[i] * scale;
        const size_t left = mSamples.size() - 1 - i;
        if (left < fade) v *= double(left) / double(fade);
        pcm[i] = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    }
    return pcm;
}

std::string EncodeWav(const std::vector<int16_t>& pcm) {
    const uint32_t dataBytes = uint32_t(pcm.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (int16_t s : pcm) Put16(out, uint16_t(s));
    return out;
}

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace soundsynth
