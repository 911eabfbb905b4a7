#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "../../host/VstHost.h"
#include "../../support/BusyPattern.h"
#include "../../support/TestHome.h"

// The plug-in's whole block as a DAW calls it, through JUCE's VST3 hosting
// classes, side by side with the smallest JUCE MIDI instrument in the same
// host: each iteration runs one block of each with the transport playing.
// The plug-in plays the busy 8-track pattern (every step on, rolls, swing,
// humanize). Counters: microseconds per block of each and their ratio.
namespace
{
using namespace ovkeva::host;
constexpr double sampleRate = 48000.0;

std::unique_ptr<HostedPlugin> load (const juce::File& bundle, int blockSize)
{
    juce::String error;
    auto plugin = HostedPlugin::load (bundle, sampleRate, blockSize, error);

    if (plugin == nullptr)
        return {};

    plugin->prepare();
    plugin->playHead().playing = true;
    return plugin;
}

// Runs one block and returns its time in seconds.
double timedBlock (HostedPlugin& plugin, juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    midi.clear();
    const auto start = std::chrono::steady_clock::now();
    plugin.instance().processBlock (audio, midi);
    const auto seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    plugin.playHead().advance (audio.getNumSamples());
    benchmark::DoNotOptimize (midi.data.getRawDataPointer());
    return seconds;
}

void BM_HostedBlockVsEmptyInstrument (benchmark::State& state)
{
    const auto n = (int) state.range (0);
    auto empty = load (juce::File (OVKEVA_BUILT_EMPTY_VST3_BUNDLE), n);
    auto plugin = load (bundleUnderTest(), n);

    if (empty == nullptr || plugin == nullptr)
    {
        state.SkipWithError ("a bundle did not load");
        return;
    }

    if (auto xml = pluginStateXml (plugin->getState()))
    {
        ovkeva::test::busy::applyBusyPattern (*xml, true, true);
        plugin->setState (withPluginStateXml (plugin->getState(), *xml));
    }

    juce::AudioBuffer<float> audio (2, n);
    juce::MidiBuffer midi;
    midi.ensureSize (65536);

    // Past the start, into steady play.
    for (int i = 0; i < 200; ++i)
    {
        timedBlock (*empty, audio, midi);
        timedBlock (*plugin, audio, midi);
    }

    double emptySeconds = 0.0, pluginSeconds = 0.0;
    int events = 0;

    for (auto _ : state)
    {
        emptySeconds += timedBlock (*empty, audio, midi);
        pluginSeconds += timedBlock (*plugin, audio, midi);
        events += midi.getNumEvents();
    }

    if (state.iterations() == 0)
        return;

    const auto iterations = (double) state.iterations();
    state.counters["empty_us"] = 1.0e6 * emptySeconds / iterations;
    state.counters["ovkeva_us"] = 1.0e6 * pluginSeconds / iterations;
    state.counters["ratio"] = pluginSeconds / emptySeconds;
    state.counters["events_per_block"] = events / iterations;
}

BENCHMARK (BM_HostedBlockVsEmptyInstrument)->Arg (128)->Arg (512)->Unit (benchmark::kMicrosecond);
}

int main (int argc, char** argv)
{
    // The plug-in reads its per-user settings below HOME: keep the real ones out.
    const ovtest::ScopedTestHome home;
    const juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
