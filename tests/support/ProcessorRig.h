#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "plugin/PluginProcessor.h"
#include "support/MessageLoop.h"

// The processor as a host drives it in the tests: an editor that records the
// command messages it receives, message-loop helpers, and block runners.
namespace ovtest
{
    // Runs `work` on a thread of its own, as a host calls from its own
    // threads, while this (the message) thread keeps dispatching messages;
    // answers the milliseconds the work took.
    inline double runOnHostThread (const std::function<void()>& work)
    {
        std::atomic<bool> done { false };
        const auto start = juce::Time::getMillisecondCounterHiRes();
        std::thread host ([&] { work(); done = true; });

        while (! done)
            runMessageLoop (1);

        host.join();
        return juce::Time::getMillisecondCounterHiRes() - start;
    }

    // An editor that only remembers the commands posted to it.
    class RecordingEditor : public juce::AudioProcessorEditor
    {
    public:
        explicit RecordingEditor (juce::AudioProcessor& p) : juce::AudioProcessorEditor (p) { setSize (10, 10); }
        void handleCommandMessage (int commandId) override { commands.push_back (commandId); }
        std::vector<int> commands;
    };

    // The processor with the recording editor and access to the engine's
    // report list.
    class TestProcessor : public OvkevaAudioProcessor
    {
    public:
        juce::AudioProcessorEditor* createEditor() override { return new RecordingEditor (*this); }

        RecordingEditor* openEditor() { return dynamic_cast<RecordingEditor*> (createEditorIfNeeded()); }

        void closeEditor() { delete getActiveEditor(); }

        ~TestProcessor() override { closeEditor(); }

        void reportFromEngine (std::vector<std::pair<int, float>> reports)
        {
            engineParamChanges = std::move (reports);
            forwardEngineReports();
        }
    };

    // A MIDI buffer with room, as hosts keep them.
    inline juce::MidiBuffer roomyMidiBuffer()
    {
        juce::MidiBuffer midi;
        midi.ensureSize (8192);
        return midi;
    }

    inline void processBlock (juce::AudioProcessor& p, juce::MidiBuffer& midi, int numSamples, int numChannels = 2)
    {
        juce::AudioBuffer<float> audio (numChannels, numSamples);
        audio.clear();
        p.processBlock (audio, midi);
    }

    inline void sendController (juce::AudioProcessor& p, int controller, int value, int channel = 1, int numSamples = 64)
    {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (channel, controller, value), 0);
        processBlock (p, midi, numSamples);
    }

    inline float plainValue (OvkevaAudioProcessor& p, const juce::String& id)
    {
        float value = -12345.0f;
        p.getValueFromValueTree (value, p.getProfile().getParamIndexFromString (id));
        return value;
    }

    inline void setPlainValue (OvkevaAudioProcessor& p, const juce::String& id, float value)
    {
        p.setValueToValueTree (p.getProfile().getParamIndexFromString (id), value);
    }

    // Snapshot node s of grid track t in the main tree (both 1-based).
    inline juce::ValueTree gridNode (OvkevaAudioProcessor& p, int track, int snapshot)
    {
        return p.getMainTree().getChildWithName ("tk" + juce::String (track) + "te")
                              .getChildWithName ("sp" + juce::String (snapshot) + "te");
    }
}
