#pragma once

#include <string>
#include <vector>

#include "tools/sound_synth/Synth.h"

namespace soundsynth {

// One file of the client's sound table, as the table names it.
struct Sound {
    std::string file;  // under client_res/audio/
    bool loop = false;
    std::string wav;   // the encoded file
};

// Every sound the sound table names, made the same on every run.
std::vector<Sound> SynthesiseAll();

// Writes each sound to DIR/client_res/audio/FILE, leaving a file whose bytes
// are unchanged alone; the number written, or -1 when one could not be.
int WriteAll(const std::string& outDir);

}  // namespace soundsynth
