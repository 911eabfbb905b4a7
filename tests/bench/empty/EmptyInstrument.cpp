#include <juce_audio_processors/juce_audio_processors.h>

// The smallest JUCE MIDI instrument: one silent stereo output, MIDI in and
// out, nothing else. The host benchmark runs it beside the plug-in so that the
// plug-in's block is measured against what any JUCE instrument costs there.
//
// Given the state text "every <n>", it also sends a note event every n samples
// of its running time (a note-on, then its note-off, alternately) and computes
// nothing else: beside the plug-in playing as many events, it shows what the
// events alone cost on their way through the format and the host.
class EmptyInstrument : public juce::AudioProcessor
{
public:
    EmptyInstrument()
        : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    {
    }

    const juce::String getName() const override                { return "Empty Instrument"; }
    void prepareToPlay (double, int) override                  { samplesPlayed = 0; }
    void releaseResources() override                           {}

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override
    {
        juce::ScopedNoDenormals noDenormals;
        const auto numSamples = buffer.getNumSamples();

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            buffer.clear (ch, 0, numSamples);

        if (eventSpacing <= 0)
            return;

        auto offset = (int) ((eventSpacing - samplesPlayed % eventSpacing) % eventSpacing);

        for (; offset < numSamples; offset += eventSpacing)
        {
            const auto on = ((samplesPlayed + offset) / eventSpacing) % 2 == 0;
            midi.addEvent (on ? juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100)
                              : juce::MidiMessage::noteOff (1, 60),
                           offset);
        }

        samplesPlayed += numSamples;
    }

    double getTailLengthSeconds() const override               { return 0.0; }
    bool acceptsMidi() const override                          { return true; }
    bool producesMidi() const override                         { return true; }
    juce::AudioProcessorEditor* createEditor() override        { return nullptr; }
    bool hasEditor() const override                            { return false; }
    int getNumPrograms() override                              { return 1; }
    int getCurrentProgram() override                           { return 0; }
    void setCurrentProgram (int) override                      {}
    const juce::String getProgramName (int) override           { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& block) override
    {
        if (eventSpacing > 0)
            block.append (stateText().toRawUTF8(), stateText().getNumBytesAsUTF8());
    }

    void setStateInformation (const void* data, int size) override
    {
        const auto text = juce::String::fromUTF8 (static_cast<const char*> (data), size);
        eventSpacing = text.startsWith ("every ") ? juce::jlimit (0, 1 << 20, text.substring (6).getIntValue()) : 0;
    }

private:
    juce::String stateText() const                             { return "every " + juce::String (eventSpacing); }

    int eventSpacing = 0;
    juce::int64 samplesPlayed = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmptyInstrument)
};

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new EmptyInstrument();
}
