/*
 * Declares the LFO and macro data models, each with a parameter-ID list built by createParamMap
 * and fields that setParamVal or setParamValAt write by list position. The fields are
 * OvAtomicField, so one thread can write them while another reads without locks, and their initial
 * values hold until a parameter arrives.
 */
#pragma once

#include "model/OvAtomicField.h"
#include "model/OvParamIdList.h"

// Settings of the four LFO / sample-and-hold modulation sources of the Euclid
// mode, and the values their engines publish for a display.
class LfoData
{
public:
    static constexpr int numLfos = 4;
    // Must equal the length of lfoSuffixes and the LfoRow count; numIds is 60.
    static constexpr int idsPerLfo = 15;
    static constexpr int numIds = numLfos * idsPerLfo;

    struct LfoSlotData
    {
        OvAtomicField<bool> onOff { true };
        OvAtomicField<juce::int32> mode { 0 };
        OvAtomicField<juce::int32> wave { 0 };
        OvAtomicField<juce::int32> sahMode { 0 };
        OvAtomicField<juce::int32> trig { 0 };
        OvAtomicField<bool> bi { false };
        OvAtomicField<juce::int32> sync { 0 };
        OvAtomicField<bool> inv { false };
        OvAtomicField<bool> squ { false };
        OvAtomicField<bool> sat { false };
        OvAtomicField<float> rate { 0.0f };
        OvAtomicField<float> ph { 0.0f };
        OvAtomicField<float> offst { 0.5f };
        OvAtomicField<float> jitter { 0.0f };
        OvAtomicField<float> lev { 1.0f };
        // dispPhase and dispValue have no ID, so setParamValAt never writes them.
        OvAtomicField<float> dispPhase { 0.0f };
        OvAtomicField<float> dispValue { 0.5f };
    };

    LfoData() = default;

    void createParamMap();
    void setParamVal (const juce::String& id, float value);
    void setParamValAt (int position, float value);

    const OvParamIdList& getParamIdList() const noexcept { return paramIdList; }
    int indexOfParamId (const juce::String& id) const noexcept { return paramIdList.indexOf (id); }

    LfoSlotData lfo[numLfos];
    // Raised by setParamValAt whenever the bi ID is written.
    OvAtomicField<bool> dispRefresh { false };

private:
    OvParamIdList paramIdList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoData)
};

// The four macro knobs (-1..1) and four macro buttons of the Euclid mode.
class MacroData
{
public:
    static constexpr int numMacros = 4;
    static constexpr int numIds = 2 * numMacros;

    MacroData() = default;

    void createParamMap();
    void setParamVal (const juce::String& id, float value);
    void setParamValAt (int position, float value);

    const OvParamIdList& getParamIdList() const noexcept { return paramIdList; }
    int indexOfParamId (const juce::String& id) const noexcept { return paramIdList.indexOf (id); }

    // Knobs hold -1..1 after mapping, yet start at 0.5, the stored value a parameter of 0.75
    // gives.
    OvAtomicField<float> knob[numMacros] { 0.5f, 0.5f, 0.5f, 0.5f };
    OvAtomicField<bool> button[numMacros] {};

private:
    OvParamIdList paramIdList;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MacroData)
};
