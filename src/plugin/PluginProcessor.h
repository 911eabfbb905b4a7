#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>
#include <concurrentqueue/concurrentqueue.h>

#include <atomic>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/OvKEVA_MainEngine.h"
#include "model/OvKEVA_Data.h"
#include "model/OvParamBase.h"
#include "model/OvTimerDebounce.h"
#include "model/PluginSettingState.h"
#include "plugin/OvControllerMap.h"

namespace ovkeva::statetext { struct ParsedState; }

// The plug-in object the host loads: answers the host, owns the parameter
// state (through OvParamBase), the per-user settings (PluginSettingState) and
// everything that runs per block.
//
// Threads. The audio thread (processBlock) takes no lock, starts no timer and
// does not allocate once prepared: what it has for the message thread goes
// through the two lock-free queues, atomic flags and the timer requests that
// the message thread's poll timer turns into numbered timers.
class OvkevaAudioProcessor : public juce::AudioProcessor,
                             public OvParamBase,
                             public PluginSettingState
{
public:
    OvkevaAudioProcessor();
    ~OvkevaAudioProcessor() override;

    // juce::AudioProcessor
    const juce::String getName() const override { return "OV-KEVA free"; }
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    bool isMidiEffect() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int index) override;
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

    // Both bases bring timers: the numbered ones of the parameter base are the
    // processor's timer set.
    using juce::MultiTimer::startTimer;
    using juce::MultiTimer::stopTimer;
    using juce::MultiTimer::isTimerRunning;
    using juce::MultiTimer::getTimerInterval;
    using OvMidiLearnHandler::timerCallback;

    // MIDI input stage of processBlock: note-ons for the engine, learned
    // controllers for the controller queue.
    void processMidiInput (const juce::MidiBuffer& hostMidi, juce::MidiBuffer& engineInput, int numSamples);

    // Host state (XML root "OVKEVAFREE" inside JUCE's binary XML wrapper).
    void saveStateToXML (juce::XmlElement& xml);
    void loadStateFromXML (const juce::XmlElement* xml, bool isPreset = false);
    void getStateAsText (juce::String& text);
    void setStateFromText (const juce::String& text);
    std::unique_ptr<juce::XmlElement> getXmlStateForSaveingPreset();

    // MIDI learn (message thread).
    void startMidiLearn (juce::String parameterId);
    void midiUnLearn (juce::String parameterId);

    // Snapshot and block copy for the editor's drag and drop (message thread;
    // indices 0..7, anything else copies nothing).
    void copyPasteGridSnapshot (int sourceTrack, int destTrack, int sourceSnap, int destSnap);
    void copyPasteChnerSnapshot (int sourceChainer, int destChainer, int sourceSnap, int destSnap);
    void copyPasteBlockState (int sourceTrack, int destTrack, int sourceBlock, int destBlock);

    bool getModSrcPolarity (int sourceIndex) const { return sourceIndex >= 4 && sourceIndex <= 7; }
    juce::ValueTree& getValueTreeStateSavingPreset() noexcept { return paramState.state; }

    // Whether the start sync is wanted on this host: Apple Logic and the
    // Steinberg hosts only (none of which runs on Linux).
    static bool hostWantsStartSync (juce::PluginHostType::HostType type) noexcept;

    // Numbered timers of the processor's timer set.
    enum TimerIds
    {
        repaintTimerId = 0,         // periodic 100 ms, started by timer 1
        startupTimerId = 1,         // 1000 ms after construction
        noteCaptureTimerId = 2,     // 300 ms after notes were captured
        presetChangedTimerId = 3,   // 300 ms after the last parameter or tree change
        midiLearnTimerId = 4,       // learn timeout (10 s), or 50 ms after a capture
        controllerQueueTimerId = 5, // drains controllerQueue, 2 ms
        paramIndexQueueTimerId = 6, // drains paramIndexQueue, 2 ms
        selectTrackTimerId = 8,     // posts 1000, 100 ms after a state load
        startupIdleTimerId = 11,    // 3000 ms after construction, does nothing
        presetLoadedTimerId = 12,   // posts 6000, 100 ms after a state load
        timerRequestPollId = 13     // periodic: starts the timers other threads asked for
    };

    // Room for the key map's reports in one block (a few per incoming note).
    static constexpr int maxEngineReportsPerBlock = 1024;
    static constexpr int presetChangedDelayMs = 300;
    static constexpr int timerRequestPollMs = 10;
    static constexpr int midiLearnTimeoutMs = 10000;
    static constexpr int midiLearnCaptureDelayMs = 50;
    static constexpr int queueDrainDelayMs = 2;
    static constexpr int stateLoadedDelayMs = 100;

    // Command messages to the editor.
    enum EditorCommands
    {
        cmdTrackRandomised = 8,     // + grid track 0..7
        cmdChainerRandomised = 16,  // + chainer 0..7
        cmdStepSlidersRandomised = 24,
        cmdSelectTrack = 1000,
        cmdPresetChanged = 6000
    };

    // Posts a command to the editor when one exists; otherwise it is dropped.
    void postCommandToEditor (int commandId);

    // Learn targets: parameter indices 0..106, then the randomise triggers.
    int learnTargetIndex (const juce::String& id) const;
    const juce::String& learnTargetName (int target) const noexcept;
    juce::String getActiveControllerBinding (int controller) const;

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
    juce::ValueTree& getPresetInfo() noexcept { return presetInfo; }
    juce::Value& getPresetName() noexcept { return presetName; }
    void setLoadingOrSaving (bool shouldBeSet) noexcept { isLoadingOrSaving = shouldBeSet; }

    const juce::dsp::ProcessSpec& getProcessSpec() const noexcept { return processSpec; }
    int getPreparedBlockSize() const noexcept { return preparedBlockSize; }
    bool isPluginReady() const noexcept { return pluginReady; }

    // Whether a state load has not reached the editor yet: from its start
    // until the editor is told (command 6000). What the load moves in the
    // editor meanwhile (controls following their parameters) belongs to the
    // loaded state and moves no track focus.
    bool isStateLoadUnannounced() const noexcept { return stateLoadUnannounced.load (std::memory_order_acquire); }

    OvKEVA_MainEngine& getMainEngine() noexcept { return mainEngine; }
    int getSelectedTrack() const noexcept { return selectedTrack; }

    juce::Value repaintToggle;
    juce::Value auxValue;

protected:
    using ParamReport = std::pair<int, float>;

    void settingsAboutToBeSaved() override { applyLearnCapture(); }

    // Filled by the main engine per block, then handed to the message thread
    // through paramIndexQueue (test rigs append reports of their own).
    std::vector<ParamReport> engineParamChanges;
    void forwardEngineReports() noexcept;

private:
    // The data model that stores a routed ID, and the ID's position in its list.
    enum class ModelKind : juce::uint8 { global, grid, chainer, euclid, lfo, macro, scale, midiRec, keymap };

    struct ModelRoute
    {
        ModelKind model;
        int position;
        bool raisesEuclidUpdate;
        bool switchesControllerMap;
        bool soloSwitch = false;   // "trk<t>_solo": solo is exclusive
        int snapshotCode = -1;   // a parameter of the current grid or chainer snapshot: its key there
    };

    using RouteMap = std::unordered_map<juce::String, ModelRoute>;
    using ControllerItem = std::pair<juce::String, float>;

    static BusesProperties createBusesProperties();

    void buildRoutes();
    void storeRouted (const ModelRoute& route, float value);

    // The parameters of the current snapshot (block direction and size, the
    // master chainer, a chainer's direction, speed and length) stand in the
    // main tree's snapshot nodes too, which undo, copies and saves read:
    // each change is written there, at once on the message thread, and from
    // other threads by the message thread's poll (or before the tree is read).
    void writeSnapshotParameter (const ModelRoute& route);
    void writeSnapshotParameters();
    void completeSnapshotParameters() override;
    std::atomic<bool> snapshotParametersUnwritten { false };

    // Solo is exclusive: the global model clears the other tracks' solo when
    // a track is soloed. The solo parameters follow it, so the host and the
    // page show only the solo that sounds: a solo parameter still on for a
    // track the model no longer solos is switched off, at once on the message
    // thread, and from other threads or after a load by the message thread's poll.
    void switchOffSupersededSolos();
    std::atomic<bool> soloParametersSuperseded { false };

    void notePresetChange() noexcept;
    void cancelPresetChangeMark();

    // Timers other threads want started: a bit per timer id, collected by the
    // poll timer on the message thread. On the message thread itself the timer
    // starts at once (except from processBlock, which always goes through the
    // bits).
    void requestTimer (int timerId) noexcept;
    void requestTimerFromAudioThread (int timerId) noexcept;
    void startRequestedTimer (int timerId);
    void pollTimerRequests();
    bool isMessageThread() const noexcept;

    void drainControllerQueue();
    void drainParamIndexQueue();
    void handleRandomiseTrigger (int position, float value);
    void toggleRepaint();

    // Learned bindings that the audio thread captured: the active entry is set
    // there, the stored maps are updated here (message thread).
    bool applyLearnCapture();
    void activateControllerMap (const juce::StringArray& storedMap);
    void requestControllerMapSwitch (bool euclidMode) noexcept;

    // The state: written as text from the trees and models; loaded from a
    // root element's attributes and the loaded main and scale trees (either
    // may be invalid; nullptr root: nothing to load, only the end of a load).
    void writeState (juce::OutputStream& out);
    void loadState (const juce::XmlElement* root, juce::ValueTree loadedMain, juce::ValueTree loadedScale,
                    const ovkeva::statetext::ParsedState* parsed = nullptr);
    void takeOverMainTree (juce::ValueTree loaded, const ovkeva::statetext::ParsedState* parsed);
    static void completeChainers (juce::ValueTree& loaded);
    static void keepEditorValuesInRange (juce::ValueTree& tree);
    static void copyBlockKeys (const juce::ValueTree& source, juce::ValueTree& dest,
                               int sourceTrack, int sourceBlock, int destTrack, int destBlock);

    juce::dsp::ProcessSpec processSpec { 1000.0, 0, 0 };
    int preparedBlockSize = 0;
    bool reprepareRequested = false;

    // The main engine is constructed here, before the models it refers to.
    OvKEVA_MainEngine mainEngine { globalData, gridData, chainerData, euclidData, lfoData,
                                   macroData, scaleData, midiRecData, keymapData };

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

    std::vector<std::tuple<int, int, int>> midiTriggerEvents;
    std::vector<std::pair<int, float>> blockControllerValues;   // (learn target, value 0..1)
    moodycamel::ConcurrentQueue<ControllerItem> controllerQueue { 512 };
    moodycamel::ProducerToken controllerProducer { controllerQueue };
    OvControllerMap midiMapActive;
    int listCaptureTrack = -1;
    int noteCaptureTrack = -1;
    moodycamel::ConcurrentQueue<ParamReport> paramIndexQueue;
    moodycamel::ProducerToken paramProducer { paramIndexQueue };
    int selectedTrack = 0;

    // The block's MIDI, preallocated so that a block does not allocate.
    static constexpr int midiBufferBytes = 32768;
    juce::MidiBuffer engineInput;
    juce::MidiBuffer engineOutput;
    juce::MidiBuffer hostInput;  // a copy of the host's events for thru

    // Routing of parameter IDs and tree keys, first match in the routing order.
    RouteMap paramRoutes;
    RouteMap treeRoutes;
    juce::Thread::ThreadID messageThreadId = nullptr;
    std::atomic<juce::uint32> pendingTimerStarts { 0 };
    std::atomic<bool> stateLoadUnannounced { false };
    std::atomic<int> pendingControllerMapSwitch { -1 };
    OvTimerDebounce presetChangedDebounce { *this, presetChangedTimerId, presetChangedDelayMs };

    // A binding captured on the audio thread and not yet stored (-1: none):
    // controller, target and whether it belongs to the Euclid-mode map.
    static constexpr juce::int32 euclidCaptureBit = 1 << 30;
    static juce::int32 packLearnCapture (int controller, int target, bool euclidMode) noexcept
    {
        return (euclidMode ? euclidCaptureBit : 0) | (controller << 16) | (target & 0xffff);
    }
    std::atomic<juce::int32> pendingLearnCapture { -1 };
    const juce::String noLearnTarget;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvkevaAudioProcessor)
};
