/*
 * Turns a flat parameter index into writes on the Euclid sequencer's state. createParamMap builds
 * the id list in the order the position constants below assume: four global mod groups, the single
 * global settings, the gtp group, then one block per track. setParamValAt splits an index into
 * global or track parts and hands it to setGlobalValue or setTrackValue. Those write mod-group
 * slots through withModGroup, or write track arrays and flags directly, and set stateChanged or a
 * track's patternDirty when the pattern or playback state is affected. setTrkPatterns copies new
 * patterns in only when modelLock can be taken at once.
 */
#include "model/KevaEuclidModeData.h"
#include "model/OvKeva_TreeKeys.h"

namespace tk = ovkeva::treekeys;
namespace mv = ovkeva::modelvalue;

namespace
{
    // Global positions.
    constexpr int firstGlobalModPos = 0;  // clock, global velo, global gate, global reset
    // Clock type sits at 20 because the four global mod groups take five positions each. gtp's
    // group follows at 25.
    constexpr int clockTypePos = 20;
    constexpr int restartPos = 21;
    constexpr int resyncPos = 22;
    constexpr int focusPos = 23;
    constexpr int gOctPos = 24;
    constexpr int gtpPos = 25;

    // Positions within a track's group of 422.
    constexpr int onOffPos = 0;
    constexpr int pModRngPos = 1;
    constexpr int prelModePos = 2;
    // 45 positions, 3 to 47, so spdRngPos is 48.
    constexpr int firstTrackModPos = 3;   // spd ... pshft, nine groups of five
    constexpr int spdRngPos = 48;
    constexpr int chordModePos = 49;
    constexpr int firstChordNotePos = 50;
    constexpr int firstStepModePos = 55;
    constexpr int syncSpdOnOffPos = 60;
    constexpr int syncSpdClkTypePos = 61;
    constexpr int syncSpdValPos = 62;
    constexpr int dirPos = 63;
    constexpr int pcbvPos = 64;
    constexpr int firstPcsvPos = 65;
    // Each step row is numSteps wide: pcsv runs 65..96, ssv 97..128 and scm 129..160.
    constexpr int firstSsvPos = 97;
    constexpr int firstScmPos = 129;
    // Chord notes take five per step, 161..320, so vbvPos is 321.
    constexpr int firstCnPos = 161;
    constexpr int vbvPos = 321;
    constexpr int firstVsvPos = 322;
    constexpr int gbvPos = 354;
    constexpr int firstGsvPos = 355;
    constexpr int pbvPos = 387;
    constexpr int firstPsvPos = 388;
    constexpr int mutePos = 420;
    constexpr int soloPos = 421;

    constexpr int numSteps = KevaEuclidModeData::numSteps;
    constexpr int modGroupSize = OvDataModelBase::modGroupSize;

    // Tests the half-open range [first, first + count).
    bool inRow (int m, int first, int count = numSteps) noexcept { return m >= first && m < first + count; }

}

KevaEuclidModeData::EuclidTrkData::EuclidTrkData() noexcept
{
    // -1 is what setTrackValue stores for a typed 0, because it subtracts one from the typed chord
    // note.
    for (auto& note : chordNote)
        note = -1;

    for (int i = 0; i < numSteps; ++i)
    {
        pcsv[i] = 60;
        vsv[i] = 100.0f;
        gsv[i] = 50.0f;
        psv[i] = 100.0f;
    }
}

// Capacity is reserved once here, so filling the lists up to these capacities later does not
// reallocate.
KevaEuclidModeData::KevaEuclidModeData()
{
    capturedNoteList.reserve (capturedNoteCapacity);

    for (auto& pattern : trkPatterns)
        pattern.reserve (publishedPatternCapacity);
}

void KevaEuclidModeData::createParamMap()
{
    paramIdList.clear();
    // The list is rebuilt from empty, so calling this twice gives the same ids; the assert below
    // checks the count against numIds.
    paramIdList.reserve (numIds);

    for (auto id : { "euclid_clock", "euclid_global_velo", "euclid_global_gate", "euclid_global_reset" })
        addModGroup (paramIdList, id);

    for (auto id : { "euclid_clocktype", "euclid_restart", "euclid_resync", "euclid_focus", "euclid_goct" })
        paramIdList.add (id);

    addModGroup (paramIdList, "euclid_gtp");

    for (int t = 1; t <= numTracks; ++t)
    {
        const juce::String trkId = "euclid_trk" + juce::String (t);

        paramIdList.add (trkId + "_onoff");
        paramIdList.add (trkId + "_pmodrng");
        paramIdList.add (trkId + "_prelmode");

        for (auto suffix : { "_spd", "_steps", "_pulse", "_rot", "_ptch", "_velo", "_gate", "_prob", "_pshft" })
            addModGroup (paramIdList, trkId + suffix);

        paramIdList.add (trkId + "_spdrng");
        paramIdList.add (trkId + "_chordmode");

        for (int k = 1; k <= numChordNotes; ++k)
            paramIdList.add (trkId + "_chordnote" + juce::String (k));

        for (int k = 1; k <= numStepModeRows; ++k)
            paramIdList.add (trkId + "_stepmode" + juce::String (k));

        for (auto suffix : { "_syncspdonoff", "_syncspdclktype", "_syncspdval", "_dir" })
            paramIdList.add (trkId + suffix);

        // Row 0's base value and step values land at pcbvPos and firstPcsvPos.
        paramIdList.add (tk::stepModeBaseValueKey (t, 0));

        for (int k = 1; k <= numSteps; ++k)
            paramIdList.add (tk::stepModeSvKey (t, 0, k));

        for (int k = 1; k <= numSteps; ++k)
            paramIdList.add (tk::stepModeSsvKey (t, k));

        for (int k = 1; k <= numSteps; ++k)
            paramIdList.add (tk::stepModeCmKey (t, k));

        // Step-major order: step s, note n sits at firstCnPos + (s - 1) * numChordNotes + (n - 1),
        // which the divide and remainder in setTrackValue undo.
        for (int s = 1; s <= numSteps; ++s)
            for (int n = 1; n <= numChordNotes; ++n)
                paramIdList.add (tk::stepModeChordNoteKey (t, s, n));

        // Rows from 1 on give the vbv/vsv, gbv/gsv and pbv/psv blocks, each a base value followed
        // by numSteps step values.
        for (int row = 1; row < tk::numStepModeRows; ++row)
        {
            paramIdList.add (tk::stepModeBaseValueKey (t, row));

            for (int k = 1; k <= numSteps; ++k)
                paramIdList.add (tk::stepModeSvKey (t, row, k));
        }

        paramIdList.add ("euclid_mute" + juce::String (t));
        paramIdList.add ("euclid_solo" + juce::String (t));
    }

    jassert (paramIdList.size() == numIds);
}

template <typename Fn>
void KevaEuclidModeData::withModGroup (int group, int track, Fn&& fn)
{
    // An out-of-range track does nothing, even for a global group, so callers pass track 0 for
    // globals.
    if (! juce::isPositiveAndBelow (track, numTracks))
        return;

    auto& t = trk[track];

    switch (group)
    {
        case clockGroup:       fn (clock); break;
        case globalVeloGroup:  fn (globalVelo); break;
        case globalGateGroup:  fn (globalGate); break;
        case globalResetGroup: fn (globalReset); break;
        case spdGroup:         fn (t.spd); break;
        case stepsGroup:       fn (t.steps); break;
        case pulseGroup:       fn (t.pulse); break;
        case rotGroup:         fn (t.rot); break;
        case ptchGroup:        fn (t.ptch); break;
        case veloGroup:        fn (t.velo); break;
        case gateGroup:        fn (t.gate); break;
        case probGroup:        fn (t.prob); break;
        case pshftGroup:       fn (t.pshft); break;
        case gtpGroup:         fn (gtp); break;
        // An unknown group leaves fn uncalled.
        default: break;
    }
}

void KevaEuclidModeData::updateModActiveStates (int group, int track)
{
    withModGroup (group, track, [] (auto& param) { param.updateModActive(); });
}

void KevaEuclidModeData::setParamValAt (int p, float value)
{
    // Indices outside 0..numIds-1 are ignored.
    if (p < 0 || p >= numIds)
        return;

    if (p < numGlobalIds)
    {
        setGlobalValue (p, value);
        return;
    }

    // With 422 ids per track, p = numGlobalIds + 907 gives track 2 and m = 63, the direction.
    const int trackIndex = (p - numGlobalIds) / idsPerTrack;
    setTrackValue (trk[trackIndex], trackIndex, (p - numGlobalIds) % idsPerTrack, value);
}

void KevaEuclidModeData::setGlobalValue (int p, float value)
{
    // Global groups go through track 0, which withModGroup accepts; the active state is refreshed
    // after every slot write.
    auto storeModSlot = [this, value] (int group, int slot)
    {
        withModGroup (group, 0, [slot, value] (auto& param) { param.setSlot (slot, value); });
        updateModActiveStates (group, 0);
    };

    if (p < clockTypePos)
    {
        // p = 13 gives group clockGroup + 2 (global gate in the order listed above) and slot 3.
        storeModSlot (clockGroup + (p - firstGlobalModPos) / modGroupSize, (p - firstGlobalModPos) % modGroupSize);
        return;
    }

    switch (p)
    {
        case clockTypePos: clockType = mv::toInt (value); break;
        // Only exactly 1.0 raises a restart or resync request; any other value is ignored rather
        // than clearing one.
        case restartPos:   if (value == 1.0f) restartReq.publish (true); break;
        case resyncPos:    if (value == 1.0f) resyncReq.publish (true); break;
        case gOctPos:      gOct = mv::toInt (value); break;

        case focusPos:
            focusTrk = mv::toInt (value);
            // A focus change marks track 0's pattern dirty.
            trk[0].patternDirty.publish (true);
            stateChanged = true;
            break;

        default:
            // Positions from gtpPos on are gtp slots; slot is p - 25.
            storeModSlot (gtpGroup, p - gtpPos);
            break;
    }
}

void KevaEuclidModeData::setTrackValue (EuclidTrkData& track, int trackIndex, int m, float value)
{
    const auto asInt = [value] { return mv::toInt (value); };

    // m = 14 gives group spdGroup + 2 (pulse, going by the suffix order in createParamMap) and
    // slot 1. Only the steps, pulse and rotation groups mark the pattern dirty.
    if (inRow (m, firstTrackModPos, spdRngPos - firstTrackModPos))
    {
        const int group = spdGroup + (m - firstTrackModPos) / modGroupSize;
        const int slot = (m - firstTrackModPos) % modGroupSize;

        withModGroup (group, trackIndex, [slot, value] (auto& param) { param.setSlot (slot, value); });
        updateModActiveStates (group, trackIndex);

        if (group == stepsGroup || group == pulseGroup || group == rotGroup)
        {
            track.patternDirty.publish (true);
            stateChanged = true;
        }
        return;
    }

    // Stored as the typed value minus one, so a typed 0 gives -1, the default.
    if (inRow (m, firstChordNotePos, numChordNotes))  { track.chordNote[m - firstChordNotePos] = asInt() - 1; return; }
    // A step mode is on only when the value rounds to exactly 1.
    if (inRow (m, firstStepModePos, numStepModeRows)) { track.stepMode[m - firstStepModePos] = asInt() == 1; return; }
    if (inRow (m, firstPcsvPos)) { track.pcsv[m - firstPcsvPos] = asInt(); return; }
    if (inRow (m, firstSsvPos))  { track.ssv[m - firstSsvPos] = asInt(); return; }
    if (inRow (m, firstScmPos))  { track.scm[m - firstScmPos] = asInt(); return; }
    if (inRow (m, firstVsvPos))  { mv::storeFloat (track.vsv[m - firstVsvPos], value); return; }
    if (inRow (m, firstGsvPos))  { mv::storeFloat (track.gsv[m - firstGsvPos], value); return; }
    if (inRow (m, firstPsvPos))  { mv::storeFloat (track.psv[m - firstPsvPos], value); return; }

    if (inRow (m, firstCnPos, numSteps * numChordNotes))
    {
        // m = 175 gives offset 14, so step index 2 and note index 4.
        track.cn[(m - firstCnPos) / numChordNotes][(m - firstCnPos) % numChordNotes] = asInt();
        return;
    }

    // The range tests above come first; none of these single positions falls inside those ranges.
    switch (m)
    {
        case onOffPos:          track.trkOnOff = mv::isOn (value); stateChanged = true; break;
        case pModRngPos:        mv::storeFloat (track.pModRng, value); break;
        case prelModePos:       track.prelMode = mv::isOn (value); break;
        case spdRngPos:         track.spdRng = asInt(); break;
        case chordModePos:      track.chordMode = mv::isOn (value); break;
        case syncSpdOnOffPos:   track.syncSpdOnOff = mv::isOn (value); break;
        case syncSpdClkTypePos: track.syncSpdClkType = asInt(); break;
        case syncSpdValPos:     track.syncSpdVal = asInt(); break;
        case dirPos:            track.dir = asInt(); break;
        case pcbvPos:           track.pcbv = asInt(); break;
        case vbvPos:            mv::storeFloat (track.vbv, value); break;
        case gbvPos:            mv::storeFloat (track.gbv, value); break;
        case pbvPos:            mv::storeFloat (track.pbv, value); break;
        case mutePos:           trkMute[trackIndex] = mv::isOn (value); stateChanged = true; break;

        case soloPos:
            // Solo can change which track plays, so the lowest soloed track is recomputed right
            // after the flag changes.
            applySolo (trkSolo, trackIndex, mv::isOn (value));
            updateTrkSolo();
            break;

        default: break;
    }
}

void KevaEuclidModeData::updateTrkSolo() noexcept
{
    soloTrk = lowestSoloed (trkSolo);
    stateChanged = true;
}

void KevaEuclidModeData::setTrkPatterns (std::array<std::vector<int>, numTracks>& patterns,
                                         const std::array<int, numTracks>& lengths)
{
    juce::ignoreUnused (lengths);
    // Lengths are ignored. When another thread holds modelLock, the call returns without copying
    // and without setting stateChanged.
    const juce::ScopedTryLock sl (modelLock);

    if (! sl.isLocked())
        return;

    for (size_t t = 0; t < trkPatterns.size(); ++t)
        trkPatterns[t] = patterns[t];

    stateChanged = true;
}
