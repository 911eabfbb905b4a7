#include <benchmark/benchmark.h>
#include "dsp/OvSwinger.h"

#include <vector>

// The swing warper as the block engine runs it: one warp per sample of every
// audio block while swing is on. Items are samples.
namespace
{
constexpr int blockSize = 512;
const juce::Range<double> swingRange { 0.51, 1.49 };

struct RampBlock
{
    std::vector<double> samples = std::vector<double> (blockSize);
    double* channel = samples.data();

    void fill (double start)
    {
        for (int i = 0; i < blockSize; ++i)
            samples[(size_t) i] = std::fmod (start + i / (double) blockSize, 1.0);
    }

    juce::dsp::AudioBlock<double> block() { return { &channel, 1, (size_t) blockSize }; }
};

// Swing held steady: the table is built once and only read.
void BM_SwingerSteadyPerSample (benchmark::State& state)
{
    ov::ovdsp::OvSwinger<double> swinger;
    RampBlock ramp;
    double start = 0;

    for (auto _ : state)
    {
        ramp.fill (start);
        start = std::fmod (start + 0.013, 1.0);
        auto block = ramp.block();
        swinger.setSwingDepth (0.8, swingRange);
        swinger.updateSwingTable();
        swinger.processBlock (block, blockSize);
        benchmark::DoNotOptimize (ramp.samples.data());
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
}
BENCHMARK (BM_SwingerSteadyPerSample);

// Swing automated: the table is rebuilt in every block.
void BM_SwingerAutomatedPerSample (benchmark::State& state)
{
    ov::ovdsp::OvSwinger<double> swinger;
    RampBlock ramp;
    int blockIndex = 0;

    for (auto _ : state)
    {
        ramp.fill (0.0);
        auto block = ramp.block();
        swinger.setSwingDepth ((blockIndex++ % 100) / 100.0, swingRange);
        swinger.updateSwingTable();
        swinger.processBlock (block, blockSize);
        benchmark::DoNotOptimize (ramp.samples.data());
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
}
BENCHMARK (BM_SwingerAutomatedPerSample);
}
