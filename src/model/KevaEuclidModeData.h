#pragma once

#include <array>
#include <vector>

#include "model/OvDataModelBase.h"
#include "model/OvKeyTable.h"

// Every setting of the Euclid mode (master clock, modulatable global values,
// eight Euclid tracks with rhythm, pitch, velocity, gate, probability, chord,
// synced speed, step-mode rows, mute and solo), and what the Euclid engines
// publish for a view of the mode.
class KevaEuclidModeData : public OvDataModelBase
{
public:
    static constexpr int numTracks = 8;
    static constexpr int numChordNotes = 5;
    static constexpr int numStepModeRows = 5;
    static constexpr int numSteps = 32;
    static constexpr int numGlobalIds = 30;
    static constexpr int idsPerTrack = 422;
    static constexpr int numIds = numGlobalIds + numTracks * idsPerTrack; // 3406
    static constexpr int capturedNoteCapacity = 128;
    static constexpr int publishedPatternCapacity = 64;

    // Modulatable groups, as updateModActiveStates numbers them.
    enum ModGroup
    {
        clockGroup, globalVeloGroup, globalGateGroup, globalResetGroup,
        spdGroup, stepsGroup, pulseGroup, rotGroup, ptchGroup,
        veloGroup, gateGroup, probGroup, pshftGroup, gtpGroup,
        numModGroups
    };

    struct EuclidTrkData
    {
        EuclidTrkData() noexcept;

        OvAtomicField<bool> trkOnOff { false };
        OvAtomicField<bool> prelMode { false };
        OvAtomicField<bool> chordMode { false };
        OvAtomicField<float> pModRng { 0.0f };
        OvAtomicField<bool> patternDirty { true };
        OvAtomicField<juce::int32> spdRng { 0 };
        OvAtomicField<juce::int32> playingPos { -1 };
        OvAtomicField<bool> playingPosChanged { false };
        OvAtomicField<juce::int32> dir { 0 };
        OvAtomicField<bool> syncSpdOnOff { false };
        OvAtomicField<juce::int32> syncSpdClkType { 0 };
        OvAtomicField<juce::int32> syncSpdVal { 7 };
        MyParam<int> spd, steps, pulse, rot, ptch, pshft;
        MyParam<float> velo, gate, prob;
        OvAtomicField<juce::int32> chordNote[numChordNotes];
        OvAtomicField<bool> stepMode[numStepModeRows] {};
        OvAtomicField<juce::int32> pcbv { 0 };
        OvAtomicField<float> vbv { 90.0f };
        OvAtomicField<float> gbv { 50.0f };
        OvAtomicField<float> pbv { 100.0f };
        OvAtomicField<juce::int32> pcsv[numSteps];
        OvAtomicField<juce::int32> cn[numSteps][numChordNotes] {};
        OvAtomicField<juce::int32> scm[numSteps] {};
        OvAtomicField<juce::int32> ssv[numSteps] {};
        OvAtomicField<float> vsv[numSteps];
        OvAtomicField<float> gsv[numSteps];
        OvAtomicField<float> psv[numSteps];
    };

    KevaEuclidModeData();
    ~KevaEuclidModeData() override = default;

    void createParamMap() override;
    void setParamValAt (int position, float value) override;

    using OvDataModelBase::updateModActiveStates;
    // Recomputes modActive of one group; `track` (0..7) selects the track for
    // the per-track groups and is ignored by the global ones.
    void updateModActiveStates (int group, int track) override;

    // Store one slot of a modulatable group (0 value, 1-2 sources, 3-4 depths)
    // without recomputing modActive.
    void handleParamVals (MyParam<int>& param, int slot, float value) noexcept   { param.setSlot (slot, value); }
    void handleParamVals (MyParam<float>& param, int slot, float value) noexcept { param.setSlot (slot, value); }

    // soloTrk := lowest soloed track or -1; raises stateChanged.
    void updateTrkSolo() noexcept;

    // Publishes the trigger pattern of every track (audio thread). It never
    // blocks: when a reader holds the lock, this block's patterns are skipped
    // and the next call publishes.
    void setTrkPatterns (std::array<std::vector<int>, numTracks>& patterns,
                         const std::array<int, numTracks>& lengths);

    // Step-mode subtree ("smt" of the main tree) I/O; both take the main tree.
    void updateStepChordNote (juce::ValueTree mainTree) const;

    // The five chord-note keys of step k (1..32) of track t (1..8), as its
    // chord-note node holds them.
    static const OvKeyTable& chordNoteKeys (int track, int step);
    void setStepModeStatesFromVt (juce::ValueTree mainTree);

    juce::CriticalSection& getModelLock() noexcept { return modelLock; }

    OvAtomicField<bool> isPlaying { false };
    EuclidTrkData trk[numTracks];
    OvAtomicField<juce::int32> soloTrk { -1 };
    OvAtomicField<juce::int32> focusTrk { 0 };
    MyParam<int> clock;
    OvAtomicField<juce::int32> clockType { 0 };
    OvAtomicField<bool> restartReq { false };
    OvAtomicField<bool> resyncReq { false };
    OvAtomicField<juce::int32> gOct { 0 };
    MyParam<float> globalVelo, globalGate;
    MyParam<int> globalReset;
    MyParam<float> gtp;
    OvAtomicField<bool> stateChanged { true };
    OvAtomicField<juce::int32> trkPlayingPos[numTracks] { -1, -1, -1, -1, -1, -1, -1, -1 };
    OvAtomicField<bool> trkPlayingPosChanged { false };

    // Written and read on the audio thread only.
    std::vector<int> playedNotes { -1 };
    std::array<std::vector<juce::String>, numTracks> trkNoteNames;

    // Guarded by the model lock.
    std::array<std::vector<int>, numTracks> trkPatterns;

    OvAtomicField<bool> trkSolo[numTracks] {};
    OvAtomicField<bool> trkMute[numTracks] {};

    // Note capture of the MIDI input stage: a list of captured notes, a single
    // captured note with its flag, and the flag that the captured list is ready.
    std::vector<int> capturedNoteList;
    OvAtomicField<juce::int32> capturedNote { -1 };
    OvAtomicField<bool> capturedNoteFlag { false };
    OvAtomicField<bool> capturedNotesFlag { false };

private:
    template <typename Fn>
    void withModGroup (int group, int track, Fn&& fn);

    void setGlobalValue (int p, float value);
    void setTrackValue (EuclidTrkData& track, int trackIndex, int m, float value);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KevaEuclidModeData)
};
