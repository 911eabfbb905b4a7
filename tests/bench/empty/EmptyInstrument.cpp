#include <juce_audio_processors/juce_audio_processors.h>

// The smallest JUCE MIDI instrument: one silent stereo output, MIDI in and
// out, nothing else. The host benchmark runs it beside the plug-in so that the
// plug-in's block is measured against what any JUCE instrument costs there.
class EmptyInstrument : public juce::AudioProcessor
{
public:
    EmptyInstrument()
        : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    {
    }

    const juce::String getName() const override                { return "Empty Instrument"; }
    void prepareToPlay (double, int) override                  {}
    void releaseResources() override                           {}

    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override
    {
        juce::ScopedNoDenormals noDenormals;

        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            buffer.clear (ch, 0, buffer.getNumSamples());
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
    void getStateInformation (juce::MemoryBlock&) override     {}
    void setStateInformation (const void*, int) override       {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmptyInstrument)
};

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new EmptyInstrument();
}
