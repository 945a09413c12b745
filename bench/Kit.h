// The bench's own window and World, made on first use and kept for the run:
// the kit opens one window per process.
#pragma once

#include <benchmark/benchmark.h>

#include "play/World.h"

namespace bench {

struct Kit {
    MainWindow window{nullptr, L""};
    World world{window};
};

// The kit, or null with the benchmark skipped when it cannot be made.
Kit* TheKit(benchmark::State& state);

// Before SDL closes: the World, then the window.
void ReleaseKit();

}  // namespace bench
