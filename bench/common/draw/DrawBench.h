#pragma once

// The drawn-frame benchmark the table benches share: a table drawn off screen
// by one renderer and read back, frame after frame.
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"

namespace bench {

// A table a draw bench draws: its renderer and what it does around the draws.
// Each step gives nothing, or what went wrong.
class DrawnTable {
public:
    virtual ~DrawnTable() = default;
    virtual engine::Renderer& renderer() = 0;
    // Once the renderer is known to draw here, before the first draw.
    virtual const char* BeforeDraws() { return nullptr; }
    // Between two draws, outside the measure: the table moves on a frame, so
    // each draw is of a new one.
    virtual const char* BetweenDraws() = 0;
    // After the last draw, whenever BeforeDraws went well; `failed` says a
    // draw or a step between draws went wrong (the table may be anywhere).
    virtual const char* AfterDraws(bool failed) {
        (void)failed;
        return nullptr;
    }
};

// Draws `table` by `kind` at width x height, reading each frame back as RGBA
// into one picture. Skipped, with the reason, without a GL context for GL or
// when the renderer cannot draw here. Counters: `draw_calls` of the last
// frame and `all_threads_ms`, the process's CPU time per draw over all its
// threads (the rasteriser's too).
void DrawFrames(benchmark::State& state, DrawnTable& table, engine::RendererKind kind, int width = 1280,
                int height = 720);

}  // namespace bench
