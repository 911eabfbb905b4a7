#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "engine/OvKEVA_BlockTime.h"
#include "engine/OvKEVA_EuclidMode_MainEngine.h"
#include "engine/OvKEVA_GridMode_MainEngine.h"
#include "engine/OvKEVA_MidiRecEngine.h"
#include "engine/OvKEVA_PlayStatePublisher.h"
#include "model/OvKEVA_Data.h"

// Base of the main engine: a juce::AudioProcessor only so that it owns a play
// head, which the plug-in's processor hands over.
class OvMainEngBase : public juce::AudioProcessor
{
public:
    OvMainEngBase() = default;
    ~OvMainEngBase() override = default;

    const juce::String getName() const override                    { return {}; }
    void prepareToPlay (double, int) override                      {}
    void releaseResources() override                               {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override                   { return 0.0; }
    bool acceptsMidi() const override                              { return false; }
    bool producesMidi() const override                             { return false; }
    juce::AudioProcessorEditor* createEditor() override            { return nullptr; }
    bool hasEditor() const override                                { return false; }
    int getNumPrograms() override                                  { return 0; }
    int getCurrentProgram() override                               { return 0; }
    void setCurrentProgram (int) override                          {}
    const juce::String getProgramName (int) override               { return {}; }
    void changeProgramName (int, const juce::String&) override     {}
    void getStateInformation (juce::MemoryBlock&) override         {}
    void setStateInformation (const void*, int) override           {}

    virtual void prepare (const juce::dsp::ProcessSpec&) {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvMainEngBase)
};

// The only engine the processor calls. Once per host block it reads the
// transport through the play head, keeps tempo and position in the global
// data, follows host loops and transport stops, runs the engine of the global
// mode (0 grid mode, 1 Euclid mode) and writes the note-offs that have come
// due. It owns the pending notes, the key map, the chain-phase buffer of the
// chainers and nine MIDI recorders.
class OvKEVA_MainEngine : public OvMainEngBase
{
public:
    static constexpr int numChainers = KevaGridModeChainerData::numChainers;
    static constexpr int numRecorders = MidiRecData::numRecorders;
    using Reports = OvKEVA_KeyMapProc::Reports;

    // Keeps the references only: the processor constructs the models after
    // the engine.
    OvKEVA_MainEngine (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers,
                       KevaEuclidModeData& euclid, LfoData& lfo, MacroData& macro, ScaleData& scale,
                       MidiRecData& recData, KeymapData& keymap);
    ~OvKEVA_MainEngine() override;

    // Allocates: call before the first block and before any longer block.
    void prepare (const juce::dsp::ProcessSpec& newSpec) override;

    // Resets the mode engines and the recorders; called at a transport restart.
    void reset() override;

    using OvMainEngBase::processBlock;

    // One host block of n samples (1..the prepared maximum): noteOns are the
    // incoming note-ons (for the key map), output receives the generated MIDI,
    // reports the (parameter index, value) pairs of key-map actions.
    void processBlock (juce::MidiBuffer& noteOns, juce::MidiBuffer& output, Reports& reports, int n);

    // Seeds every random generator of the engines (tests).
    void setRandomSeed (juce::int64 seed);

    // Binds the step-mode subtree "smt" of the main tree into the Euclid track engines.
    void setStepModeTree (juce::ValueTree tree);

    bool startSyncOn = false;

    OvKEVA_GridMode_MainEngine& getGridEngine() noexcept          { return gridEngine; }
    OvKEVA_EuclidMode_MainEngine& getEuclidEngine() noexcept      { return euclidEngine; }
    NoteHandler& getNoteHandler() noexcept                        { return noteHandler; }
    OvKEVA_KeyMapProc& getKeyMap() noexcept                       { return keyMap; }
    OvKEVA_PlayStatePublisher& getPlayState() noexcept            { return playState; }
    OvKEVA_MidiRecEngine& getRecorder (int k) noexcept            { return *recorders.getUnchecked (juce::jlimit (0, numRecorders - 1, k)); }
    const juce::MidiBuffer& getPerTrackOutput() const noexcept    { return perTrkOut; }

    // The per-track output (track t on channel t + 1) is written while a
    // recorder records, which is what reads it, or always once asked for.
    void keepPerTrackOutput (bool shouldKeep) noexcept            { perTrackOutputKept = shouldKeep; }
    const juce::dsp::ProcessSpec& getSpec() const noexcept        { return spec; }
    bool isLoopWrapArmed() const noexcept                         { return loopWrapArmed; }
    bool isResetPending() const noexcept                          { return resetPending; }

private:
    // Room reserved per prepared block for generated events (bytes).
    static constexpr int midiBytesPerSample = 16;

    // A host position that differs from where the last block ended by more
    // than this (in beats) is a jump; less is taken as the host's rounding
    // or a tempo ramp inside a block.
    static constexpr double jumpTolerance = 1.0 / 64.0;

    struct Transport
    {
        bool playing = false;
        double position = -1.0;
        double samplesPerBeat = 1.0;
        bool loopActive = false;
        double loopStart = 0.0, loopEnd = 0.0;
    };

    Transport readTransport (int n);
    void tempoChanged (double tempo);
    bool passesStartSync (double position);
    void handleStoppedBlock (juce::MidiBuffer& output, int n);
    OvKEVA_BlockTime placeBlock (const Transport& transport, int firstSample, bool restart, int n);
    void followHostLoop (const Transport& transport, bool jumped, int n);
    void updateTriggerGate();

    juce::dsp::ProcessSpec spec { 1000.0, 10, 2 };
    bool stopCountdownOn = false;
    bool syncPending = true;
    bool synced = false;
    bool loopWrapArmed = false;
    bool resetPending = false;
    double prevLoopPpq = -1.0;
    bool barSync = false;
    juce::int32 recOffset = 0;
    juce::int32 stopCountdown = 1000;

    bool perTrackOutputKept = false;

    // Where the last playing block ended, to tell a jump from playing on.
    bool continuing = false;
    double nextPosition = 0.0;
    double wrappedLoopStart = 0.0;
    bool wrappedInBlock = false;
    // The position of a standalone application, which has no host transport.
    double standalonePosition = 0.0;

    OvKEVA_PlayStatePublisher playState;
    OvKEVA_GridMode_MainEngine gridEngine;
    // Prepared and reset with the grid-mode engine, told of tempo changes,
    // reset at a host loop wrap, and run instead of the grid-mode engine when
    // the global mode value is 1.
    OvKEVA_EuclidMode_MainEngine euclidEngine;
    NoteHandler noteHandler;
    OvKEVA_KeyMapProc keyMap;

    KevaGlobalData& globalData;
    KevaGridModeData& gridData;
    KevaGridModeChainerData& chainerData;
    KevaEuclidModeData& euclidData;
    MidiRecData& midiRecData;

    juce::OwnedArray<OvKEVA_MidiRecEngine> recorders;
    juce::MidiBuffer perTrkOut;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_MainEngine)
};
