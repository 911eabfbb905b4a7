#include <benchmark/benchmark.h>

#include "../support/TestHome.h"
#include "plugin/PluginProcessor.h"

// The host state of a busy song as a host saves and restores it: every step
// value of every track and snapshot and every chain step differs from its
// default (about 1.2 MB of XML). Hosts save often (undo points, autosave) and
// restore many instances when a project opens.
namespace
{
const ovtest::ScopedTestHome benchHome;

// Fills every grid and chainer snapshot with values that differ from the
// defaults, through the main tree as the editor writes it.
void makeBusy (OvkevaAudioProcessor& p)
{
    juce::Random random (1234);
    auto& mainTree = p.getMainTree();

    for (auto track : mainTree)
    {
        for (auto snap : track)
        {
            for (int i = 0; i < snap.getNumProperties(); ++i)
            {
                const auto name = snap.getPropertyName (i);
                const auto value = snap.getProperty (name);

                if (value.isDouble())
                    snap.setProperty (name, (double) random.nextInt (100) + 0.5, nullptr);
                else if (value.isInt())
                    snap.setProperty (name, random.nextInt (4), nullptr);
            }
        }
    }

    for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
        p.setValueToValueTree (i, p.getProfile().getMinVal (i) + 0.37f * (p.getProfile().getMaxVal (i) - p.getProfile().getMinVal (i)));

    p.getPresetName() = "Busy song";
}

// A processor holding the busy song, and its saved state.
struct BusySong
{
    const juce::ScopedJuceInitialiser_GUI juce;
    OvkevaAudioProcessor processor;
    juce::MemoryBlock state;

    BusySong()
    {
        makeBusy (processor);
        save();
    }

    void save()
    {
        state.reset();
        processor.getStateInformation (state);
        benchmark::DoNotOptimize (state.getData());
    }

    void load() { processor.setStateInformation (state.getData(), (int) state.getSize()); }
};

void BM_StateSave (benchmark::State& state)
{
    BusySong song;

    for (auto _ : state)
        song.save();

    state.counters["bytes"] = (double) song.state.getSize();
}

void BM_StateLoad (benchmark::State& state)
{
    BusySong song;

    for (auto _ : state)
        song.load();
}

// A save followed by a load of what it wrote, as a host's state test does.
void BM_StateSaveAndLoad (benchmark::State& state)
{
    BusySong song;

    for (auto _ : state)
    {
        song.save();
        song.load();
    }
}

BENCHMARK (BM_StateSave)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_StateLoad)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_StateSaveAndLoad)->Unit (benchmark::kMillisecond);
}
