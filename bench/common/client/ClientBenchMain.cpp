#include <benchmark/benchmark.h>

#include "app/ClientServices.h"

// The benchmarks boot the client in process; its services go as the app's
// do, before the process's statics.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    poke::ClientServices::DropServices();
    return 0;
}
