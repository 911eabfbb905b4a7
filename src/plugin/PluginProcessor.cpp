#include "plugin/PluginProcessor.h"

juce::AudioProcessor::BusesProperties OvkevaAudioProcessor::createBusesProperties()
{
    return BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true);
}

OvkevaAudioProcessor::OvkevaAudioProcessor()
    : juce::AudioProcessor (createBusesProperties()),
      OvParamBase (static_cast<juce::AudioProcessor&> (*this))
{
    for (int t = 1; t <= KevaGlobalData::numTracks; ++t)
    {
        muteSoloIds.add ("trk" + juce::String (t) + "_mute");
        muteSoloIds.add ("trk" + juce::String (t) + "_solo");
    }

    processSpec.sampleRate = 1000.0;
    processSpec.maximumBlockSize = 0;

    globalData.createParamMap();
    gridData.createParamMap();
    euclidData.createParamMap();
    chainerData.createParamMap();
    lfoData.createParamMap();
    macroData.createParamMap();
    scaleData.createParamMap();
    midiRecData.createParamMap();
    keymapData.createParamMap();
    buildRoutes();
    messageThreadId = juce::Thread::getCurrentThreadId();

    pluginReady = false;
    preparePlugin();
    pluginReady = true;

    mainTree.addListener (this);
    keymapTree.addListener (this);
    keymapData.updateKeymapTableFromTree (keymapTree);
    scaleData.scaleTree = scaleTree;

    startTimer (presetChangePollTimerId, presetChangePollMs);
}

OvkevaAudioProcessor::~OvkevaAudioProcessor()
{
    for (int id = 0; id <= 7; ++id)
        stopTimer (id);

    stopTimer (presetChangePollTimerId);
    mainTree.removeListener (this);
    keymapTree.removeListener (this);
}

bool OvkevaAudioProcessor::hostWantsStartSync (juce::PluginHostType::HostType type) noexcept
{
    using H = juce::PluginHostType;
    return type == H::AppleLogic || (type >= H::SteinbergCubase4 && type <= H::SteinbergTestHost);
}

bool OvkevaAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    if (! layouts.inputBuses.isEmpty() && ! layouts.getMainInputChannelSet().isDisabled())
        return false;

    if (layouts.outputBuses.isEmpty())
        return false;

    return layouts.getMainOutputChannels() == 2;
}

void OvkevaAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    if ((int) processSpec.maximumBlockSize >= maximumExpectedSamplesPerBlock
        && processSpec.sampleRate == sampleRate
        && ! reprepareRequested)
        return;

    processSpec.maximumBlockSize = (juce::uint32) juce::jmax (0, maximumExpectedSamplesPerBlock);
    processSpec.sampleRate = sampleRate;
    // The main engine is prepared here with processSpec once it exists.
    preparedBlockSize = maximumExpectedSamplesPerBlock;
    reprepareRequested = false;
}

void OvkevaAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    const int numSamples = buffer.getNumSamples();

    if (preparedBlockSize < numSamples)
    {
        reprepareRequested = true;
        prepareToPlay (processSpec.sampleRate, numSamples);
    }

    if (numSamples == 0)
        return;

    firstBlockDone = true;

    // Nothing generates notes yet: the block leaves silent and without MIDI.
    buffer.clear();
    midi.clear();
}

juce::AudioProcessorEditor* OvkevaAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

void OvkevaAudioProcessor::timerCallback (int timerID)
{
    if (timerID == presetChangePollTimerId)
    {
        if (presetChangePending.exchange (false, std::memory_order_acquire) && ! isLoadingOrSaving)
            presetChangedDebounce.restart();

        return;
    }

    if (timerID == presetChangedTimerId && presetChangedDebounce.isDue())
        presetIsTweaked();
}

void OvkevaAudioProcessor::presetIsTweaked()
{
    auto name = presetName.toString();

    if (name.containsChar ('*'))
        return;

    if (name.isEmpty())
        name = "Preset";

    presetName = name + "*";
}

void OvkevaAudioProcessor::getStateInformation (juce::MemoryBlock&)
{
}

void OvkevaAudioProcessor::setStateInformation (const void*, int)
{
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OvkevaAudioProcessor();
}
