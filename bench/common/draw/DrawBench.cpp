/*
 * Measures a table drawn off screen and read back, adding CPU time over all threads to the
 * benchmark's own timing. A trial draw proves the renderer works, then the table's steps run
 * before, between and after the measured draws. Those steps and the draws report trouble as text,
 * and the first such text becomes the skip reason.
 */
#include "bench/common/draw/DrawBench.h"

#include <algorithm>
#include <ctime>
#include <string>

#include "engine/assets/PngCodec.h"
#include "engine/render/GlContext.h"

namespace bench {

namespace {

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

void DrawFrames(benchmark::State& state, DrawnTable& table, engine::RendererKind kind, int width, int height) {
    if (kind == engine::RendererKind::Gl)
        if (auto gl = engine::GlContext::Headless(); !gl) {
            state.SkipWithError(("no GL context: " + gl.error().message).c_str());
            return;
        }
    engine::Renderer& renderer = table.renderer();
    renderer.SetKind(kind);
    if (!renderer.RenderToImage(width, height)) {
        state.SkipWithError("this renderer cannot draw here");
        return;
    }
    state.SetLabel(renderer.running());
    if (const char* failed = table.BeforeDraws()) {
        state.SkipWithError(failed);
        return;
    }
    engine::RgbaImage image;
    const char* failed = nullptr;
    double cpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        failed = table.BetweenDraws();
        state.ResumeTiming();
        // Leaves the loop instead of returning, so AfterDraws still runs and hears of the failure.
        if (failed) break;
        const double cpu0 = ProcessCpuMs();
        if (!renderer.RenderToImage(width, height, image)) {
            failed = "a frame was not drawn";
            break;
        }
        cpuMs += ProcessCpuMs() - cpu0;
        benchmark::DoNotOptimize(image.pixels.data());
    }
    const char* after = table.AfterDraws(failed != nullptr);
    // A failure from the loop keeps its message over one from AfterDraws.
    if (!failed) failed = after;
    if (failed) state.SkipWithError(failed);
    state.counters["draw_calls"] = static_cast<double>(renderer.lastDrawCalls());
    // kAvgIterations divides the sum by the iterations: 30 ms over 10 draws shows as 3.
    state.counters["all_threads_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
