/*
 * Builds the list of 95 global parameter IDs and maps a value at a list position to the member it
 * sets. The position constants follow the order in which createParamMap adds IDs. setParamValAt
 * picks its branch by testing the position against the ascending first positions. For the
 * modulatable groups (swing, humanize and each track's note) it stores the slot and then
 * recomputes that group's modActive. The solo switches also refresh soloTrk.
 */
#include "model/KevaGlobalData.h"

namespace mv = ovkeva::modelvalue;

namespace
{
    // First positions of the groups of the ID list.
    constexpr int swingPos = 0;
    // Swing fills positions 0 to 4, so a mod group is five IDs wide, and modGroupSize must match:
    // 12 + 8 tracks × 5 = 52.
    constexpr int humanizePos = 5;
    constexpr int midiTrigOnOffPos = 10;
    constexpr int midiTrigModePos = 11;
    constexpr int firstNotePos = 12;
    constexpr int firstSwgOnOffPos = 52;
    constexpr int firstHumOnOffPos = 60;
    constexpr int firstChannelPos = 68;
    constexpr int firstMutePos = 76;
    constexpr int firstSoloPos = 84;
    constexpr int mainModePos = 92;
    constexpr int globalMutePos = 93;
    constexpr int midiThruPos = 94;
}

KevaGlobalData::KevaGlobalData()
{
    midiTrigList.reserve (midiTrigListCapacity);
}

void KevaGlobalData::createParamMap()
{
    paramIdList.clear();
    paramIdList.reserve (numIds);

    addModGroup (paramIdList, "swing");
    addModGroup (paramIdList, "humanize");
    paramIdList.add ("miditrig_onoff");
    paramIdList.add ("miditrig_mode");

    auto trk = [] (int t) { return "trk" + juce::String (t); };

    for (int t = 1; t <= numTracks; ++t)
        addModGroup (paramIdList, trk (t) + "_note");

    // The suffix loop is the outer one, so all eight IDs of one kind come before the next kind;
    // that is why the first positions run 52, 60, 68, 76 and 84.
    for (auto suffix : { "_swgonoff", "_humonoff", "_ch", "_mute", "_solo" })
        for (int t = 1; t <= numTracks; ++t)
            paramIdList.add (trk (t) + suffix);

    paramIdList.add ("mainmode");
    paramIdList.add ("global_mute");
    paramIdList.add ("midithru");

    // The check runs only in debug builds; in other builds a wrong count goes unreported.
    jassert (paramIdList.size() == numIds);
}

void KevaGlobalData::setParamValAt (int p, float value)
{
    // An out-of-range position is ignored without any report.
    if (p < 0 || p >= numIds)
        return;

    if (p < humanizePos)
    {
        swing.setSlot (p - swingPos, value);
        updateModActiveStates (0);
    }
    else if (p < midiTrigOnOffPos)
    {
        humanize.setSlot (p - humanizePos, value);
        updateModActiveStates (1);
    }
    else if (p == midiTrigOnOffPos)
    {
        midiTrigOnOff = mv::isOn (value);
    }
    else if (p == midiTrigModePos)
    {
        midiTrigMode = mv::toInt (value);
    }
    else if (p < firstSwgOnOffPos)
    {
        // For example, p=23 gives (23 - 12) / 5 = 2, so the third track's note, slot 1, and mod
        // group 4.
        const int track = (p - firstNotePos) / modGroupSize;
        trkNote[track].setSlot ((p - firstNotePos) % modGroupSize, value);
        // The group number is track + 2, which matches the numbering in updateModActiveStates.
        updateModActiveStates (track + 2);
    }
    else if (p < firstHumOnOffPos)
    {
        trkSwgOnOff[p - firstSwgOnOffPos] = mv::isOn (value);
    }
    else if (p < firstChannelPos)
    {
        trkHumOnOff[p - firstHumOnOffPos] = mv::isOn (value);
    }
    else if (p < firstMutePos)
    {
        // MIDI channels are 1 to 16 whatever a direct caller passes.
        trkCh[p - firstChannelPos] = juce::jlimit (1, 16, mv::toInt (value) + 1);
    }
    else if (p < firstSoloPos)
    {
        trkMute[p - firstMutePos] = mv::isOn (value);
    }
    else if (p < mainModePos)
    {
        // soloTrk is recomputed after the flag changes, so it reflects the new solo state.
        applySolo (trkSolo, p - firstSoloPos, mv::isOn (value));
        updateTrkSolo();
    }
    else if (p == mainModePos)
    {
        mainMode = mv::toInt (value);
    }
    else if (p == globalMutePos)
    {
        globalMute = mv::isOn (value);
    }
    else if (p == midiThruPos)
    {
        midiThru = mv::isOn (value);
    }
}

void KevaGlobalData::updateModActiveStates (int group)
{
    if (group == 0)
        swing.updateModActive();
    else if (group == 1)
        humanize.updateModActive();
    else if (group >= 2 && group < 2 + numTracks)
        trkNote[group - 2].updateModActive();
}

void KevaGlobalData::updateTrkSolo() noexcept
{
    soloTrk = lowestSoloed (trkSolo);
}
