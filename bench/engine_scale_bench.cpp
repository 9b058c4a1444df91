// How the engine's costs grow with the size of the tree: destroying siblings, tearing a world
// down (a scene change and the world's end), and one frame of updating behaviours, each at
// 1,000, 10,000 and 100,000. After the usual table it prints the ratio of each size's CPU time
// to the size ten times smaller's: about 10 is linear, about 100 is quadratic.
#include "platform/headless/headless_world.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

namespace sb {
namespace {

struct Counter : Behaviour {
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

HeadlessWorld benchWorld() {
    HeadlessWorld hw = makeHeadlessWorld();
    hw.world->addScene({"filled", [](World&) {}});
    hw.world->addScene({"empty", [](World&) {}});
    return hw;
}

// N objects with a behaviour each under one parent, or as scene roots when PARENT is null.
void fill(World& world, Object* parent, long n) {
    for (long i = 0; i < n; ++i) world.create("item" + std::to_string(i), parent).addComponent<Counter>();
}

// Everything a run sets up is freed before the timing resumes: the allocator may hand a freed
// world's memory back to the system at the next free, which would bill it to the next run.
void DestroySiblings(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessWorld hw = benchWorld();
            World& world = *hw.world;
            Object& parent = world.create("parent");
            fill(world, &parent, state.range(0));
            world.frame(1.0f / 60);
            std::vector<Object*> items;
            for (auto& c : parent.children()) items.push_back(c.get());
            state.ResumeTiming();
            for (Object* o : items) o->destroy();
            world.frame(1.0f / 60);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The scene's roots go when another scene loads.
void SceneChangeTeardown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            HeadlessWorld hw = benchWorld();
            World& world = *hw.world;
            fill(world, nullptr, state.range(0));
            world.frame(1.0f / 60);
            state.ResumeTiming();
            world.loadScene("empty");
            world.applySceneChange();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The app closing: every object of the world, under one canvas.
void WorldTeardown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessWorld hw = benchWorld();
        fill(*hw.world, &hw.world->create("Canvas"), state.range(0));
        hw.world->frame(1.0f / 60);
        state.ResumeTiming();
        hw.world.reset();
    }
}

// One frame of N behaviours on one canvas; SETUP gives behaviour I its routines.
template <class Setup>
void frameOf(benchmark::State& state, Setup setup) {
    HeadlessWorld hw = benchWorld();
    World& world = *hw.world;
    Object& canvas = world.create("Canvas");
    for (long i = 0; i < state.range(0); ++i) setup(world.create("item" + std::to_string(i), &canvas).addComponent<Counter>(), i);
    world.frame(1.0f / 60);  // start() everywhere
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) world.frame(1.0f / 60);
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    state.counters["ns_per_behaviour"] = spent.count() / static_cast<double>(state.iterations() * state.range(0));
}

// Every behaviour updates; one in ten also waits on game time and one in ten resumes every frame.
void FrameOfUpdatingBehaviours(benchmark::State& state) {
    long steps = 0;
    frameOf(state, [&](Counter& c, long i) {
        if (i % 10 == 3) c.startRoutine(waitLong());
        if (i % 10 == 7) c.startRoutine(everyFrame(steps));
    });
    benchmark::DoNotOptimize(steps);
}

// Every behaviour waits: a third each on game time, on a condition that stays false, on the next frame.
void FrameOfWaitingBehaviours(benchmark::State& state) {
    bool never = false;
    long steps = 0;
    frameOf(state, [&](Counter& c, long i) {
        switch (i % 3) {
        case 0: c.startRoutine(waitLong()); break;
        case 1: c.startRoutine(waitUntil(never)); break;
        default: c.startRoutine(everyFrame(steps)); break;
        }
    });
    benchmark::DoNotOptimize(steps);
}

BENCHMARK(DestroySiblings)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(SceneChangeTeardown)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(WorldTeardown)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(FrameOfUpdatingBehaviours)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(FrameOfWaitingBehaviours)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// The console table, then each family's growth from one size to the next.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            std::string name = r.benchmark_name();
            auto slash = name.find('/');
            times_[name.substr(0, slash)][std::stol(name.substr(slash + 1))] = r.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nGrowth (time at a size over the time at a tenth of it; linear is about 10):\n");
        for (auto& [family, bySize] : times_) {
            std::printf("  %-26s", family.c_str());
            double previous = 0;
            for (auto [size, time] : bySize) {
                if (previous > 0) std::printf("  %ldk/%ldk = %5.1f", size / 1000, size / 10000, time / previous);
                previous = time;
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, std::map<long, double>> times_;
};

}  // namespace
}  // namespace sb

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    sb::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
