/*
 * Numbers the parameter IDs of the four LFOs and four macros and stores incoming values into their
 * atomic fields by list position. An LFO's 15 IDs follow lfoSuffixes, and LfoRow decodes positions
 * in that same order, so the two must change together. Macros list every knob before every button.
 */
#include "model/LfoData.h"
#include "model/OvModelValues.h"

namespace mv = ovkeva::modelvalue;

namespace
{
    // The fifteen ID suffixes of an LFO, in list order.
    constexpr const char* lfoSuffixes[LfoData::idsPerLfo] = {
        "_onoff", "_trig", "_bi", "_wave", "_sahmode", "_sync", "_inv", "_squ",
        "_sat", "_rate", "_ph", "_offst", "_jitter", "_lev", "_mode"
    };

    enum LfoRow { onOffRow, trigRow, biRow, waveRow, sahModeRow, syncRow, invRow, squRow,
                  satRow, rateRow, phRow, offstRow, jitterRow, levRow, modeRow };
}

void LfoData::createParamMap()
{
    paramIdList.clear();
    paramIdList.reserve (numIds);

    // Position p belongs to lfo[p / 15], row p % 15: p = 33 is lfo3_wave.
    for (int n = 1; n <= numLfos; ++n)
        for (auto* suffix : lfoSuffixes)
            paramIdList.add ("lfo" + juce::String (n) + suffix);
}

void LfoData::setParamVal (const juce::String& id, float value)
{
    setParamValAt (paramIdList.indexOf (id), value);
}

void LfoData::setParamValAt (int p, float value)
{
    if (! juce::isPositiveAndBelow (p, numIds))
        return;

    auto& slot = lfo[p / idsPerLfo];

    switch ((LfoRow) (p % idsPerLfo))
    {
        case onOffRow:   slot.onOff = mv::isOn (value); break;
        case trigRow:    slot.trig = mv::toInt (value); break;
        // Writing the bipolar switch is the only case that raises dispRefresh.
        case biRow:      slot.bi = mv::isOn (value); dispRefresh = true; break;
        case waveRow:    slot.wave = mv::toInt (value); break;
        case sahModeRow: slot.sahMode = mv::toInt (value); break;
        case syncRow:    slot.sync = mv::toInt (value); break;
        case invRow:     slot.inv = mv::isOn (value); break;
        case squRow:     slot.squ = mv::isOn (value); break;
        case satRow:     slot.sat = mv::isOn (value); break;
        case rateRow:    mv::storeFloat (slot.rate, value); break;
        case phRow:      mv::storeFloat (slot.ph, value); break;
        case offstRow:   mv::storeFloat (slot.offst, value); break;
        case jitterRow:  mv::storeFloat (slot.jitter, value); break;
        case levRow:     mv::storeFloat (slot.lev, value); break;
        case modeRow:    slot.mode = mv::toInt (value); break;
    }
}

// Knobs take positions 0..3 and buttons 4..7.
void MacroData::createParamMap()
{
    paramIdList.clear();

    for (int n = 1; n <= numMacros; ++n)
        paramIdList.add ("macro_knob" + juce::String (n));

    for (int n = 1; n <= numMacros; ++n)
        paramIdList.add ("macro_button" + juce::String (n));
}

void MacroData::setParamVal (const juce::String& id, float value)
{
    setParamValAt (paramIdList.indexOf (id), value);
}

void MacroData::setParamValAt (int p, float value)
{
    // Knob values 0..1 are mapped to -1..1, so 0.75 is stored as 0.5; other positions are ignored.
    if (juce::isPositiveAndBelow (p, numMacros))
        mv::storeFloat (knob[p], 2.0f * value - 1.0f);
    else if (juce::isPositiveAndBelow (p - numMacros, numMacros))
        button[p - numMacros] = mv::isOn (value);
}
