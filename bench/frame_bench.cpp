#include "platform/headless/headless_world.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace sb {
namespace {

// A behaviour with a trivial update, so the bench measures the frame rather than game work.
struct Waiter : Behaviour {
    long updates = 0;
    void update() override { ++updates; }
};

Routine waitLong() {
    for (;;) co_await seconds(100);
}

Routine waitUntil(const bool& flag) {
    co_await until([&flag] { return flag; });
}

Routine everyFrame(long& steps) {
    for (;;) {
        co_await nextFrame();
        ++steps;
    }
}

// One frame of 1,000 active behaviours, a third each waiting on game time, a condition that
// stays false, and the next frame.
void FrameOf1000WaitingBehaviours(benchmark::State& state) {
    HeadlessWorld hw = makeHeadlessWorld();
    World& world = *hw.world;
    bool never = false;
    long steps = 0;
    for (int i = 0; i < 1000; ++i) {
        auto& waiter = world.create("waiter" + std::to_string(i)).addComponent<Waiter>();
        switch (i % 3) {
        case 0: waiter.startRoutine(waitLong()); break;
        case 1: waiter.startRoutine(waitUntil(never)); break;
        default: waiter.startRoutine(everyFrame(steps)); break;
        }
    }
    world.frame(1.0f / 60);  // first frame runs start() everywhere
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) world.frame(1.0f / 60);
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - begin;
    benchmark::DoNotOptimize(steps);
    state.counters["us_per_frame"] = benchmark::Counter(spent.count(), benchmark::Counter::kAvgIterations);
}

BENCHMARK(FrameOf1000WaitingBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sb

BENCHMARK_MAIN();
