#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include "model/OvParamBase.h"

// The plug-in object the host loads: answers the host, owns the parameter
// state (through OvParamBase) and everything that runs per block.
class OvkevaAudioProcessor : public juce::AudioProcessor,
                             public OvParamBase
{
public:
    OvkevaAudioProcessor();
    ~OvkevaAudioProcessor() override;

    // juce::AudioProcessor
    const juce::String getName() const override { return "OV-KEVA free"; }
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // OvParamBase
    void parameterChanged (const juce::String& parameterID, float newValue) override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void timerCallback (int timerID) override;
    void updateGridDataSnapshotFromTree() override;
    void updateEuclidDataSnapshotFromTree() override {}

    bool getModSrcPolarity (int sourceIndex) const { return sourceIndex >= 4 && sourceIndex <= 7; }
    juce::ValueTree& getValueTreeStateSavingPreset() noexcept { return paramState.state; }

    // Whether the start sync is wanted on this host: Apple Logic and the
    // Steinberg hosts only (none of which runs on Linux).
    static bool hostWantsStartSync (juce::PluginHostType::HostType type) noexcept;

    const juce::dsp::ProcessSpec& getProcessSpec() const noexcept { return processSpec; }
    int getPreparedBlockSize() const noexcept { return preparedBlockSize; }
    bool isPluginReady() const noexcept { return pluginReady; }

private:
    static BusesProperties createBusesProperties();

    juce::dsp::ProcessSpec processSpec { 1000.0, 0, 0 };
    int preparedBlockSize = 0;
    bool reprepareRequested = false;
    bool firstBlockDone = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvkevaAudioProcessor)
};
