#include <benchmark/benchmark.h>

#include <chrono>

#include "../support/GridPatterns.h"

// The main engine's block processing with all eight tracks playing every step
// (rolls, swing, humanize) at 48 kHz.
// rt_percent is the share of the block's real-time budget that one block takes.
namespace
{
using namespace ovkeva::test;
constexpr double sampleRate = 48000.0;

void BM_MainEngineBlock (benchmark::State& state)
{
    const auto n = (int) state.range (0);
    EngineRig rig (sampleRate, n, 3);
    setUpBusyPattern (rig, true, true);

    juce::MidiBuffer input, output;
    output.ensureSize (65536);
    juce::int64 sample = 0;
    double engineSeconds = 0.0;

    for (auto _ : state)
    {
        output.clear();
        rig.playHead.play ((double) sample * 120.0 / (60.0 * sampleRate), 120.0);

        const auto start = std::chrono::steady_clock::now();
        rig.engine.processBlock (input, output, rig.reports, n);
        engineSeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();

        sample += n;
        benchmark::DoNotOptimize (output.data.getRawDataPointer());
    }

    state.SetItemsProcessed ((int64_t) state.iterations() * n);

    if (state.iterations() > 0)
        state.counters["rt_percent"] = 100.0 * engineSeconds / (double) state.iterations() / (n / sampleRate);
}

BENCHMARK (BM_MainEngineBlock)->Arg (32)->Arg (128)->Arg (512);
}
