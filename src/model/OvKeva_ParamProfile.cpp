/*
 * Builds the host-parameter table once, at construction: parallel arrays of ID, display name,
 * linear range and default, indexed by row, plus a list of the discrete rows. The rows follow the
 * header's fixed layout: three global rows, three 27-row track groups, the chainer select, three
 * 4-row chainer groups, global mute, MIDI thru and eight grid-track switches, 107 rows in all.
 * Lookup by ID is a linear scan.
 */
#include "model/OvKeva_ParamProfile.h"

OvKeva_ParamProfile::OvKeva_ParamProfile()
{
    makeMyParamProfiles();
}

// Writes one row into all four arrays at the same index, so they must already hold numParams
// entries. A skew of 1 keeps the range linear, and an interval of 0 (swing, humanize) leaves it
// continuous.
void OvKeva_ParamProfile::setRow (int index, const juce::String& id, const juce::String& name,
                                  float start, float end, float interval, float defaultValue, bool discrete)
{
    paramIDs.set (index, id);
    paramNames.set (index, name);
    valRanges.set (index, juce::NormalisableRange<float> (start, end, interval, 1.0f));
    defVals.set (index, defaultValue);

    if (discrete)
        discreteParams.add (index);
}

void OvKeva_ParamProfile::makeMyParamProfiles()
{
    // Sizing first makes every index below 107 writable by setRow; clearing the index lists keeps
    // them free of earlier entries.
    paramIDs.resize (numParams);
    paramNames.resize (numParams);
    valRanges.resize (numParams);
    defVals.resize (numParams);
    nonAutomatableParams.clearQuick();
    discreteParams.clearQuick();

    setRow (0, "trksel", "Track Select", 0.0f, 2.0f, 1.0f, 0.0f, true);
    setRow (1, "swing", "Swing", -1.0f, 1.0f, 0.0f, 0.0f, false);
    setRow (2, "humanize", "Humanize", 0.0f, 1.0f, 0.0f, 0.0f, false);

    static constexpr float noteDefaults[numParamTracks] = { 36.0f, 38.0f, 40.0f };

    for (int t = 1; t <= numParamTracks; ++t)
    {
        // Each track group is 11 fixed rows plus 8 blocks of two rows, 27 in all. Track 2 starts
        // at 3 + 27 = 30, so its block 3 lands at 30 + 11 + 4 = 45 (direction) and 46 (size).
        const int base = trackGroupStart + trackGroupSize * (t - 1);
        const juce::String id = "trk" + juce::String (t);
        const juce::String name = "Track" + juce::String (t);

        setRow (base + 0, id + "_page", name + " Page", 0, 1, 1, 0, true);
        // Track t defaults to chainer t - 1, so tracks 1..3 start on chainers 0..2.
        setRow (base + 1, id + "_masterchainer", name + " MasterChaner", 0, 2, 1, (float) (t - 1), true);
        setRow (base + 2, id + "_snap", name + " Snapshot", 0, 7, 1, 0, true);
        setRow (base + 3, id + "_note", name + " Note", 0, 127, 1, noteDefaults[t - 1], true);
        setRow (base + 4, id + "_ch", name + " CH", 0, 15, 1, 0, true);
        setRow (base + 5, id + "_mute", name + " Mute", 0, 1, 1, 0, true);
        setRow (base + 6, id + "_solo", name + " Solo", 0, 1, 1, 0, true);
        setRow (base + 7, id + "_stepparam", name + " Step Param", 0, 5, 1, 0, true);
        setRow (base + 8, id + "_swgonoff", name + " Swing OnOff", 0, 1, 1, 1, true);
        setRow (base + 9, id + "_humonoff", name + " Humanize OnOff", 0, 1, 1, 1, true);
        setRow (base + 10, id + "_snaplink", t == 1 ? juce::String ("Dummy") : name + " Snap Link", 0, 1, 1, 0, true);

        for (int b = 1; b <= 8; ++b)
        {
            const juce::String blk = name + " Blk" + juce::String (b);
            setRow (base + 11 + 2 * (b - 1), id + "_dir" + juce::String (b), blk + " Dir", 0, 3, 1, 0, true);
            setRow (base + 12 + 2 * (b - 1), id + "_size" + juce::String (b), blk + " Size", 0, 7, 1, 3, true);
        }
    }

    setRow (chainerSelectIndex, "chnersel", "Chainer Select", 0, 2, 1, 0, true);

    for (int n = 1; n <= numParamChainers; ++n)
    {
        // Chainer groups start at 85, 89 and 93 and end at 96, just before the global mute row.
        const int base = chainerGroupStart + chainerGroupSize * (n - 1);
        const juce::String id = "chner" + juce::String (n);
        const juce::String name = "Chainer" + juce::String (n);

        setRow (base + 0, id + "_dir", name + " Dir", 0, 5, 1, 0, true);
        setRow (base + 1, id + "_spd", name + " Spd", 0, 4, 1, 2, true);
        setRow (base + 2, id + "_size", name + " Size", 0, 126, 1, 2, true);
        setRow (base + 3, id + "_snap", name + " Snapshot", 0, 7, 1, 0, true);
    }

    setRow (globalMuteIndex, "global_mute", "Mute", 0, 1, 1, 0, true);
    setRow (midiThruIndex, "midithru", "Midi Thru", 0, 1, 1, 0, true);

    // Rows 99..106, one per grid track, default on.
    for (int n = 1; n <= 8; ++n)
        setRow (midiThruIndex + n, "trkonoff" + juce::String (n), "Grid Trk" + juce::String (n) + "OnOff", 0, 1, 1, 1, true);
}

// Returns the first row whose ID matches exactly, or -1.
int OvKeva_ParamProfile::getParamIndexFromString (const juce::String& id) const
{
    for (int i = 0; i < paramIDs.size(); ++i)
        if (paramIDs.getReference (i) == id)
            return i;

    return -1;
}
