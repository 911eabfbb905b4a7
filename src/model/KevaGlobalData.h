#pragma once

#include <tuple>
#include <vector>

#include "model/OvDataModelBase.h"

// Settings that are not tied to one pattern (swing, humanize, per-track note,
// channel, switches, mute and solo, mode, global mute, MIDI thru, MIDI-trigger
// gate), plus the transport state and the values the engines hand each other
// within a block.
class KevaGlobalData : public OvDataModelBase
{
public:
    static constexpr int numTracks = 8;
    static constexpr int numIds = 95;
    static constexpr int midiTrigListCapacity = 100;

    KevaGlobalData();
    ~KevaGlobalData() override = default;

    void createParamMap() override;
    void setParamValAt (int position, float value) override;

    using OvDataModelBase::updateModActiveStates;
    // Group 0 swing, 1 humanize, 2..9 the note of track group - 2.
    void updateModActiveStates (int group) override;

    // soloTrk := lowest soloed track, or -1.
    void updateTrkSolo() noexcept;

    // Transport, written by the main engine every block.
    OvAtomicField<double> ppq { -1.0 };
    OvAtomicField<double> bpm { 60.0 };
    OvAtomicField<double> bpmRecip { 1.0 / 60.0 };
    OvAtomicField<bool> isPlaying { false };

    OvAtomicField<juce::int32> mainMode { 0 };
    OvAtomicField<bool> globalMute { false };
    OvAtomicField<bool> midiThru { false };
    MyParam<double> swing;
    MyParam<double> humanize;
    MyParam<float> trkNote[numTracks];
    OvAtomicField<bool> midiTrigOnOff { false };
    OvAtomicField<juce::int32> midiTrigMode { 0 };
    OvAtomicField<bool> midiTrigGate { false };
    OvAtomicField<juce::int32> midiTrigPos { -1 };

    // Audio thread only; its capacity is reserved so filling it per block
    // does not allocate.
    std::vector<std::tuple<int, int, int>> midiTrigList;

    // Audio thread only: per chainer the start phase of a chain-step change, -1 for none.
    double chainStepPhase[numTracks] {};

    OvAtomicField<bool> trkSwgOnOff[numTracks] { true, true, true, true, true, true, true, true };
    OvAtomicField<bool> trkHumOnOff[numTracks] {};
    OvAtomicField<juce::int32> trkCh[numTracks] { 1, 1, 1, 1, 1, 1, 1, 1 };
    OvAtomicField<bool> trkSolo[numTracks] {};
    OvAtomicField<bool> trkMute[numTracks] {};
    OvAtomicField<juce::int32> soloTrk { -1 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KevaGlobalData)
};
