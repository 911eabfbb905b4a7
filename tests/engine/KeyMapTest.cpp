#include <gtest/gtest.h>

#include "engine/OvKEVA_KeyMapProc.h"
#include "model/OvKeva_ParamProfile.h"

// The key map acting on the models, with the (parameter index, value) pairs it
// reports for the host parameters that mirror each change.
namespace
{
using Reports = OvKEVA_KeyMapProc::Reports;

class KeyMapTest : public ::testing::Test
{
protected:
    // Maps note 60 to `code` and plays it once.
    Reports press (int code, bool euclid = false)
    {
        auto& table = euclid ? keymap.ekeyTable : keymap.keyTable;
        table[60] = code;
        (euclid ? keymap.ekeyDirty : keymap.keyDirty) = true;

        juce::MidiBuffer notes;
        notes.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);

        Reports reports;
        reports.reserve (64);

        if (euclid)
            keyMap.processBlock2 (notes, reports, 64);
        else
            keyMap.processBlock (notes, reports, 64);

        return reports;
    }

    int param (const juce::String& id) const { return profile.getParamIndexFromString (id); }

    KevaGlobalData global;
    KevaGridModeData grid;
    KevaGridModeChainerData chainers;
    KevaEuclidModeData euclid;
    KeymapData keymap;
    OvKEVA_KeyMapProc keyMap { global, grid, chainers, euclid, keymap };
    const OvKeva_ParamProfile profile;
};

TEST_F (KeyMapTest, TrackSnapshotCodeSwitchesOneTrackUnlessItIsLinked)
{
    EXPECT_EQ (press (24), (Reports { { param ("trk3_snap"), 3.0f } }));  // track 3 to D
    EXPECT_EQ (grid.trk[2].curSnap, 3);

    grid.trk[2].curSnap = 0;
    grid.trk[2].snapLink = true;
    EXPECT_TRUE (press (24).empty());
    EXPECT_EQ (grid.trk[2].curSnap, 0);
}

TEST_F (KeyMapTest, TrackOneTakesItsLinkedTracksAlong)
{
    grid.trk[1].snapLink = true;
    grid.trk[4].snapLink = true;

    // Tracks 1, 2 and 5 go to D in that order; track 5 has no host parameter.
    EXPECT_EQ (press (4), (Reports { { param ("trk1_snap"), 3.0f }, { param ("trk2_snap"), 3.0f } }));
    EXPECT_EQ (grid.trk[0].curSnap, 3);
    EXPECT_EQ (grid.trk[1].curSnap, 3);
    EXPECT_EQ (grid.trk[4].curSnap, 3);
    EXPECT_EQ (grid.trk[2].curSnap, 0);
}

TEST_F (KeyMapTest, SoloTogglesExclusivelyAndMuteToggles)
{
    global.trkSolo[1] = true;
    global.updateTrkSolo();

    // Track 1's solo on clears track 2's, and both changes are reported.
    EXPECT_EQ (press (10), (Reports { { param ("trk2_solo"), 0.0f }, { param ("trk1_solo"), 1.0f } }));
    EXPECT_EQ (global.soloTrk, 0);
    EXPECT_FALSE (global.trkSolo[1]);

    EXPECT_EQ (press (10), (Reports { { param ("trk1_solo"), 0.0f } }));
    EXPECT_EQ (global.soloTrk, -1);

    EXPECT_EQ (press (19), (Reports { { param ("trk2_mute"), 1.0f } }));
    EXPECT_TRUE (global.trkMute[1]);
    EXPECT_EQ (press (19), (Reports { { param ("trk2_mute"), 0.0f } }));
}

TEST_F (KeyMapTest, AllTracksAndChainerSnapshots)
{
    const auto all = press (85);  // every track to E
    EXPECT_EQ (all, (Reports { { param ("trk1_snap"), 4.0f }, { param ("trk2_snap"), 4.0f }, { param ("trk3_snap"), 4.0f } }));

    for (const auto& track : grid.trk)
        EXPECT_EQ (track.curSnap, 4);

    EXPECT_EQ (press (100), (Reports { { param ("chner2_snap"), 3.0f } }));  // chainer 2 to D
    EXPECT_EQ (chainers.chner[1].curSnap, 3);

    EXPECT_TRUE (press (89 + 8 * 5 + 2).empty());  // chainer 6 has no parameter
    EXPECT_EQ (chainers.chner[5].curSnap, 2);
}

TEST_F (KeyMapTest, EuclidCodesActOnlyInTheEuclidKeyMap)
{
    EXPECT_TRUE (press (159).empty());
    EXPECT_TRUE (press (160).empty());
    EXPECT_FALSE (euclid.trkMute[3]);

    EXPECT_TRUE (press (159, true).empty());  // no host parameter to report
    EXPECT_TRUE (euclid.trkMute[3]);
    press (160, true);
    EXPECT_TRUE (euclid.trkSolo[3]);
    EXPECT_EQ (euclid.soloTrk, 3);
}

TEST_F (KeyMapTest, ReportedIndicesAreRealParameters)
{
    for (int entry = 0; entry < OvKEVA_KeyMapProc::numReports; ++entry)
    {
        const auto index = keyMap.getParamIndex (entry);
        EXPECT_TRUE (index == -1 || OvKeva_ParamProfile::isValidIndex (index)) << entry;
    }

    for (int code = -3; code < 200; ++code)
        for (const auto& [index, value] : press (code))
            EXPECT_TRUE (OvKeva_ParamProfile::isValidIndex (index)) << "code " << code;
}

TEST_F (KeyMapTest, NoteOffsActTooAndUnmappedNotesDoNothing)
{
    keymap.keyTable[61] = 2;
    keymap.keyDirty = true;

    juce::MidiBuffer notes;
    notes.addEvent (juce::MidiMessage::noteOff (1, 61), 0);
    notes.addEvent (juce::MidiMessage::noteOn (1, 62, (juce::uint8) 90), 1);
    notes.addEvent (juce::MidiMessage::controllerEvent (1, 61, 2), 2);

    Reports reports;
    reports.reserve (64);
    keyMap.processBlock (notes, reports, 64);
    EXPECT_EQ (reports, (Reports { { param ("trk1_snap"), 1.0f } }));
}

TEST_F (KeyMapTest, ReportsBeyondTheReservedRoomAreDropped)
{
    // The audio thread never grows the report vector: past its capacity a
    // report is dropped while the key map still acts.
    keymap.keyTable[60] = 24;
    keymap.keyDirty = true;

    juce::MidiBuffer notes;
    for (int i = 0; i < 40; ++i)
        notes.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), i);

    Reports reports;
    reports.reserve (8);
    const auto* storage = reports.data();
    keyMap.processBlock (notes, reports, 64);
    EXPECT_EQ (reports.size(), 8u);
    EXPECT_EQ (reports.data(), storage);
}
}
