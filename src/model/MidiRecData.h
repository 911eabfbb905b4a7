#pragma once

#include "model/OvDataModelBase.h"

// Shared state of the nine MIDI recorders (0 the main output, 1..8 the tracks):
// the recording length in bars and the flags through which the recorders and
// whoever arms them exchange state.
class MidiRecData : public MidiFxDataModelBase
{
public:
    static constexpr int numRecorders = 9;

    MidiRecData() = default;
    ~MidiRecData() override = default;

    void createParamMap() override;
    void setParamValAt (int position, float value) override;

    OvAtomicField<juce::int32> recLeng { 0 };
    OvAtomicField<bool> recArmed[numRecorders] {};
    OvAtomicField<bool> takeReady[numRecorders] {};
    OvAtomicField<bool> recording[numRecorders] {};
    OvAtomicField<bool> recChanged { false };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiRecData)
};
