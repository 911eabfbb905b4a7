#include "plugin/PluginProcessor.h"
#include "plugin/PluginEditor.h"
#include "gui/laf/OvCLAF_Fonts.h"
#include "engine/OvKEVA_MidiBufferWriter.h"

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

    midiTriggerEvents.reserve (100);
    blockControllerValues.reserve (OvControllerMap::numControllers);
    engineParamChanges.reserve (maxEngineReportsPerBlock);
    engineInput.ensureSize (midiBufferBytes);
    engineOutput.ensureSize (midiBufferBytes);
    hostInput.ensureSize (midiBufferBytes);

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
    mainEngine.startSyncOn = hostWantsStartSync (juce::PluginHostType().type);
    preparePlugin();
    getSettingFile();

    // Bindings read from the settings file act at once: the grid-mode map
    // (the mode every instance starts in) becomes the active one.
    activateControllerMap (midiMapGrid);
    pluginReady = true;

    mainTree.addListener (this);
    keymapTree.addListener (this);
    keymapData.updateKeymapTableFromTree (keymapTree);
    scaleData.scaleTree = scaleTree;

    if (const auto stepModeTree = mainTree.getChildWithName ("smt"); stepModeTree.isValid())
        mainEngine.getEuclidEngine().setStepModeTree (stepModeTree);

    // The editor's typefaces are made once the host's loading has handed the
    // message thread back, so that the first opening of an editor does not
    // wait for the framework's font scan.
    juce::MessageManager::callAsync (&preloadEmbeddedTypefaces);

    startTimer (startupTimerId, 1000);
    startTimer (startupIdleTimerId, 3000);
    startTimer (timerRequestPollId, timerRequestPollMs);
}

OvkevaAudioProcessor::~OvkevaAudioProcessor()
{
    // Every timer of the set stops before any member goes, so no callback
    // reaches a half-destroyed processor.
    for (int id = repaintTimerId; id <= timerRequestPollId; ++id)
        stopTimer (id);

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
    mainEngine.prepare (processSpec);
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

    if (! firstBlockDone)
    {
        firstBlockDone = true;
        mainEngine.setPlayHead (getPlayHead());
    }

    engineParamChanges.clear();
    engineInput.clear();
    engineOutput.clear();

    processMidiInput (midi, engineInput, numSamples);

    mainEngine.processBlock (engineInput, engineOutput, engineParamChanges, numSamples);

    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        buffer.clear (ch, 0, numSamples);

    // Copied rather than swapped, so the preallocated buffers stay here.
    // Thru: every incoming event as the host delivered it, after the generated
    // events at the same sample position.
    if (globalData.midiThru && ! midi.isEmpty())
    {
        hostInput.clear();
        hostInput.data.addArray (midi.data.getRawDataPointer(), midi.data.size());
        midi.clear();

        OvMidiBufferWriter writer (midi);
        auto thru = hostInput.cbegin();

        for (const auto event : engineOutput)
        {
            for (; thru != hostInput.cend() && (*thru).samplePosition < event.samplePosition; ++thru)
                writer.add ((*thru).samplePosition, (*thru).data, (*thru).numBytes);

            writer.add (event.samplePosition, event.data, event.numBytes);
        }

        writer.addAll (thru, hostInput.cend());
    }
    else
    {
        midi.clear();
        midi.data.addArray (engineOutput.data.getRawDataPointer(), engineOutput.data.size());
    }

    forwardEngineReports();
}

// Bypassed, the plug-in generates nothing and passes the MIDI on as it came.
// The audio is cleared all the same: hosts (JUCE's VST3 client among them) may
// hand over output buffers that hold whatever was there before.
void OvkevaAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    buffer.clear();
}

// The one program has a name: hosts and validators list it.
const juce::String OvkevaAudioProcessor::getProgramName (int index)
{
    return index == 0 ? "Default" : juce::String();
}

juce::AudioProcessorEditor* OvkevaAudioProcessor::createEditor()
{
    return new OvkevaAudioProcessorEditor (*this, mainTree, scaleTree, globalData, gridData, chainerData, euclidData,
                                           lfoData, scaleData, midiRecData, repaintToggle, auxValue, presetInfo);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new OvkevaAudioProcessor();
}
