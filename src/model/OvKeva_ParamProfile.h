#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The fixed table of the plug-in's 107 host parameters. Index, ID, range and
// default of every row are a contract with saved host states and presets.
class OvKeva_ParamProfile
{
public:
    static constexpr int numParams = 107;

    // Row layout of the repeated groups.
    static constexpr int numParamTracks = 3;
    static constexpr int numParamChainers = 3;
    static constexpr int trackGroupStart = 3;
    static constexpr int trackGroupSize = 27;
    static constexpr int chainerSelectIndex = 84;
    static constexpr int chainerGroupStart = 85;
    static constexpr int chainerGroupSize = 4;
    static constexpr int globalMuteIndex = 97;
    static constexpr int midiThruIndex = 98;
    static constexpr int firstTrackOnOffIndex = 99;

    OvKeva_ParamProfile();

    // Accessors by index; the index must lie in 0..106 (see isValidIndex).
    juce::String getParamID (int index) const { return paramIDs[index]; }
    juce::String getParamName (int index) const { return paramNames[index]; }
    juce::String getParamLabel (int index) const { return paramNames[index]; }
    juce::NormalisableRange<float> getValRange (int index) const { return valRanges[index]; }
    float getDefVal (int index) const { return defVals[index]; }
    float getMinVal (int index) const { return valRanges[index].start; }
    float getMaxVal (int index) const { return valRanges[index].end; }

    // Index of a parameter ID (exact, case-sensitive), or -1.
    int getParamIndexFromString (const juce::String& id) const;

    static bool isValidIndex (int index) noexcept { return index >= 0 && index < numParams; }

    const juce::Array<int>& getNonAutomatableParams() const noexcept { return nonAutomatableParams; }
    const juce::Array<int>& getDiscreteParams() const noexcept { return discreteParams; }

private:
    void makeMyParamProfiles();
    void setRow (int index, const juce::String& id, const juce::String& name,
                 float start, float end, float interval, float defaultValue, bool discrete);

    juce::Array<juce::String> paramIDs;
    juce::Array<juce::String> paramNames;
    juce::Array<juce::NormalisableRange<float>> valRanges;
    juce::Array<float> defVals;
    juce::Array<int> nonAutomatableParams;
    juce::Array<int> discreteParams;

    JUCE_LEAK_DETECTOR (OvKeva_ParamProfile)
};
