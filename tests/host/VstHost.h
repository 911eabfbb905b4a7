#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <vector>

#include "../support/MessageLoop.h"

// A small VST3 host built on JUCE's own hosting classes: it loads the plug-in
// bundle as a DAW would and drives it with a scripted transport.
namespace ovkeva::host
{
    // The bundle under test: $OVKEVA_VST3_BUNDLE when set, else the one built
    // in this build tree.
    juce::File bundleUnderTest();

    // A transport that the test moves block by block.
    class ScriptedPlayHead : public juce::AudioPlayHead
    {
    public:
        double sampleRate = 48000.0;
        double bpm = 120.0;
        bool playing = false;
        bool looping = false;
        double loopStartPpq = 0.0, loopEndPpq = 0.0;
        juce::int64 samplePosition = 0;
        int timeSigNumerator = 4, timeSigDenominator = 4;

        double ppqPosition() const { return (double) samplePosition / sampleRate * bpm / 60.0; }
        void advance (int numSamples) { if (playing) samplePosition += numSamples; }

        juce::Optional<PositionInfo> getPosition() const override;
    };

    // One loaded instance of the plug-in.
    class HostedPlugin
    {
    public:
        // Returns nullptr and fills error when the bundle cannot be loaded.
        static std::unique_ptr<HostedPlugin> load (const juce::File& bundle, double sampleRate, int blockSize,
                                                   juce::String& error);

        juce::AudioPluginInstance& instance() noexcept { return *plugin; }
        const juce::PluginDescription& description() const noexcept { return desc; }
        ScriptedPlayHead& playHead() noexcept { return transport; }

        void prepare();

        // Runs one block of numSamples: `midi` goes in and holds the output
        // afterwards; the audio buffer is filled with noise first so that a
        // plug-in that leaves it untouched is caught.
        void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi);

        // Runs blocks until totalSamples have passed, collecting every output
        // event at its absolute sample position (samples the host has run,
        // whether or not its transport plays).
        struct TimedMessage { juce::int64 sample; juce::MidiMessage message; };
        std::vector<TimedMessage> run (juce::int64 totalSamples, const juce::MidiBuffer& inputAtStart = {});

        // The same with input events at absolute sample positions (sorted), each
        // delivered in the block that holds its sample. `betweenBlocks` runs
        // before each block with the block's start sample.
        std::vector<TimedMessage> run (juce::int64 totalSamples, const std::vector<TimedMessage>& input,
                                       const std::function<void (juce::int64)>& betweenBlocks = {});

        // A parameter by the name the host shows, or nullptr.
        juce::AudioProcessorParameter* parameterNamed (const juce::String& name) const;

        // The plug-in's own parameters, without the bypass and MIDI-controller
        // proxy parameters JUCE's VST3 wrapper adds.
        juce::Array<juce::AudioProcessorParameter*> ownParameters() const;

        // The names in the plug-in's VST3 program list, as a validator reads
        // them through the component's unit information.
        juce::StringArray programListNames() const;

        juce::MemoryBlock getState();
        void setState (const juce::MemoryBlock& state);

        double sampleRate() const noexcept { return rate; }
        juce::int64 samplesRun() const noexcept { return hostSample; }
        int blockSize() const noexcept { return block; }

    private:
        HostedPlugin() = default;

        std::unique_ptr<juce::AudioPluginInstance> plugin;
        juce::PluginDescription desc;
        ScriptedPlayHead transport;
        double rate = 48000.0;
        int block = 512;
        bool prepared = false;
        juce::int64 hostSample = 0;
    };

    // The host's message loop: runs it for a while, or until the condition
    // holds (false when the deadline passed first; a bundle's editor under
    // Xvfb is given ten seconds).
    using ovtest::runMessageLoop;

    inline bool waitFor (const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        return ovtest::waitFor (condition, timeoutMs);
    }

    // True for the parameters JUCE's VST3 wrapper adds on its own.
    bool isWrapperParameter (const juce::AudioProcessorParameter& p);

    // A JUCE host keeps a VST3 plug-in's state as XML "VST3PluginState" whose
    // child "IComponent" holds the plug-in's own state stream in base64. These
    // take the plug-in's XML out of such a state and put one back in, or put
    // back a stream of any bytes.
    std::unique_ptr<juce::XmlElement> pluginStateXml (const juce::MemoryBlock& hostState);
    juce::MemoryBlock withPluginStateXml (const juce::MemoryBlock& hostState, const juce::XmlElement& pluginXml);
    juce::MemoryBlock withComponentStream (const juce::MemoryBlock& hostState, const juce::MemoryBlock& stream);
}
