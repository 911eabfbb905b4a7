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
// humanize). A second instance of the small instrument sends a note event
// every 32 samples, as many events as the pattern makes, and computes nothing
// else: it shows what the events alone cost through the format and the host.
// Counters: microseconds per block of each, the plug-in's ratio to the empty
// instrument, the event sender's ratio to it, and the events per block.
namespace
{
using namespace ovkeva::host;
constexpr double sampleRate = 48000.0;

// Set when a run could not measure: the smoke test then fails.
bool measurementFailed = false;

void fail (benchmark::State& state, const char* why)
{
    measurementFailed = true;
    state.SkipWithError (why);
}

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
    auto sender = load (juce::File (OVKEVA_BUILT_EMPTY_VST3_BUNDLE), n);
    auto plugin = load (bundleUnderTest(), n);

    if (empty == nullptr || sender == nullptr || plugin == nullptr)
    {
        fail (state, "a bundle did not load");
        return;
    }

    const juce::String every ("every 32");
    sender->setState (withComponentStream (sender->getState(), { every.toRawUTF8(), every.getNumBytesAsUTF8() }));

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
        timedBlock (*sender, audio, midi);
        timedBlock (*plugin, audio, midi);
    }

    double emptySeconds = 0.0, senderSeconds = 0.0, pluginSeconds = 0.0;
    double senderEvents = 0.0, pluginEvents = 0.0;

    for (auto _ : state)
    {
        emptySeconds += timedBlock (*empty, audio, midi);
        senderSeconds += timedBlock (*sender, audio, midi);
        senderEvents += midi.getNumEvents();
        pluginSeconds += timedBlock (*plugin, audio, midi);
        pluginEvents += midi.getNumEvents();
    }

    if (state.iterations() == 0)
        return;

    if (senderEvents == 0.0 || pluginEvents == 0.0)
    {
        fail (state, "an instrument sent no events");
        return;
    }

    const auto iterations = (double) state.iterations();
    state.counters["empty_us"] = 1.0e6 * emptySeconds / iterations;
    state.counters["sender_us"] = 1.0e6 * senderSeconds / iterations;
    state.counters["ovkeva_us"] = 1.0e6 * pluginSeconds / iterations;
    state.counters["ratio"] = pluginSeconds / emptySeconds;
    state.counters["sender_ratio"] = senderSeconds / emptySeconds;
    state.counters["events_per_block"] = pluginEvents / iterations;
    state.counters["sender_events"] = senderEvents / iterations;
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
    return measurementFailed ? 1 : 0;
}
