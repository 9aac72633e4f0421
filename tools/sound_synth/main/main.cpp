// sound_synth --out DIR
// Synthesises every sound file of the client's sound table into
// DIR/client_res/audio/ as mono 16-bit WAV.
#include <cstdio>
#include <string>

#include "tools/sound_synth/Sounds.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: sound_synth --out DIR\n");
        return 2;
    }
    const int written = soundsynth::WriteAll(out);
    if (written < 0) {
        std::fprintf(stderr, "sound_synth: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("sound_synth: %d sounds in %s/client_res/audio\n", written, out.c_str());
    return 0;
}
