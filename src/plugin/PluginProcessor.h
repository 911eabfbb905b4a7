#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <unordered_map>

#include "model/OvKEVA_Data.h"
#include "model/OvParamBase.h"
#include "model/OvTimerDebounce.h"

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

    // Timer 3 marks the preset as changed, 300 ms after the last change of a burst.
    static constexpr int presetChangedTimerId = 3;
    static constexpr int presetChangedDelayMs = 300;
    // Hands changes made off the message thread over to timer 3.
    static constexpr int presetChangePollTimerId = 13;
    static constexpr int presetChangePollMs = 20;

    KevaGlobalData& getGlobalData() noexcept { return globalData; }
    KevaGridModeData& getGridData() noexcept { return gridData; }
    KevaEuclidModeData& getEuclidData() noexcept { return euclidData; }
    KevaGridModeChainerData& getChainerData() noexcept { return chainerData; }
    LfoData& getLfoData() noexcept { return lfoData; }
    MacroData& getMacroData() noexcept { return macroData; }
    ScaleData& getScaleData() noexcept { return scaleData; }
    KeymapData& getKeymapData() noexcept { return keymapData; }
    MidiRecData& getMidiRecData() noexcept { return midiRecData; }
    const juce::StringArray& getMuteSoloIds() const noexcept { return muteSoloIds; }

    juce::ValueTree& getKeymapTree() noexcept { return keymapTree; }
    juce::Value& getPresetName() noexcept { return presetName; }
    void setLoadingOrSaving (bool shouldBeSet) noexcept { isLoadingOrSaving = shouldBeSet; }

    // Marks the shown preset name as changed with one trailing "*".
    void presetIsTweaked();

    const juce::dsp::ProcessSpec& getProcessSpec() const noexcept { return processSpec; }
    int getPreparedBlockSize() const noexcept { return preparedBlockSize; }
    bool isPluginReady() const noexcept { return pluginReady; }

private:
    // The data model that stores a routed ID, and the ID's position in its list.
    enum class ModelKind : juce::uint8 { global, grid, chainer, euclid, lfo, macro, scale, midiRec, keymap };

    struct ModelRoute
    {
        ModelKind model;
        int position;
        bool raisesEuclidUpdate;
    };

    using RouteMap = std::unordered_map<juce::String, ModelRoute>;

    static BusesProperties createBusesProperties();

    void buildRoutes();
    void storeRouted (const ModelRoute& route, float value);
    void notePresetChange() noexcept;

    juce::dsp::ProcessSpec processSpec { 1000.0, 0, 0 };
    int preparedBlockSize = 0;
    bool reprepareRequested = false;
    bool firstBlockDone = false;

    KevaGlobalData globalData;
    KevaGridModeData gridData;
    KevaEuclidModeData euclidData;
    KevaGridModeChainerData chainerData;
    LfoData lfoData;
    MacroData macroData;
    ScaleData scaleData;
    KeymapData keymapData;
    juce::StringArray muteSoloIds;
    MidiRecData midiRecData;

    // Routing of parameter IDs and tree keys, first match in the routing order.
    RouteMap paramRoutes;
    RouteMap treeRoutes;
    juce::Thread::ThreadID messageThreadId = nullptr;
    std::atomic<bool> presetChangePending { false };
    OvTimerDebounce presetChangedDebounce { *this, presetChangedTimerId, presetChangedDelayMs };

    // Per-user state kept here until the settings state holds it.
    juce::ValueTree keymapTree { "keymap" };
    std::atomic<bool> isLoadingOrSaving { false };
    juce::Value presetName { juce::var ("Preset") };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvkevaAudioProcessor)
};
