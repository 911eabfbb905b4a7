#include <benchmark/benchmark.h>

#include <chrono>

#include "../support/BusyPattern.h"
#include "../support/ScriptedPlayHead.h"
#include "../support/TestHome.h"
#include "plugin/PluginProcessor.h"

// The processor's whole block as a host calls it: the busy 8-track pattern
// loaded through the state (every step on, rolls, swing, humanize), MIDI
// thru, incoming notes and learned controllers.
// rt_percent is the share of the block's real-time budget that one block takes.
namespace
{
// The processor reads the per-user settings below HOME: keep the real ones out.
const ovtest::ScopedTestHome benchHome;

constexpr double sampleRate = 48000.0;

void BM_ProcessorBlock (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const auto n = (int) state.range (0);

    OvkevaAudioProcessor p;
    ovkeva::test::ScriptedPlayHead playHead;
    p.setPlayHead (&playHead);
    p.prepareToPlay (sampleRate, n);

    {
        juce::MemoryBlock state;
        p.getStateInformation (state);
        auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
        ovkeva::test::busy::applyBusyPattern (*xml, true, true);
        juce::AudioProcessor::copyXmlToBinary (*xml, state);
        p.setStateInformation (state.getData(), (int) state.getSize());
    }

    p.getGlobalData().midiThru = true;
    p.midiMapGrid.set (7, "humanize");
    p.parameterChanged ("mainmode", 0.0f);   // makes the stored map the active one

    juce::AudioBuffer<float> audio (2, n);
    juce::MidiBuffer midi;
    midi.ensureSize (65536);
    juce::int64 sample = 0;
    double seconds = 0.0;

    for (auto _ : state)
    {
        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90), 0);
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, (int) (sample / n) % 128), 1);
        midi.addEvent (juce::MidiMessage::noteOff (1, 64), n / 2);
        playHead.play ((double) sample * 120.0 / (60.0 * sampleRate), 120.0);

        const auto start = std::chrono::steady_clock::now();
        p.processBlock (audio, midi);
        seconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();

        sample += n;
        benchmark::DoNotOptimize (midi.data.getRawDataPointer());

        // The message thread's share, outside the measured time.
        if ((sample / n) % 64 == 0)
            p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
    }

    p.setPlayHead (nullptr);
    state.SetItemsProcessed ((int64_t) state.iterations() * n);

    if (state.iterations() > 0)
        state.counters["rt_percent"] = 100.0 * seconds / (double) state.iterations() / (n / sampleRate);
}

BENCHMARK (BM_ProcessorBlock)->Arg (128)->Arg (512);
}
