/*
 * Tests the euclid-mode model: the order of its 3406 parameter IDs, its construction values, how
 * stored values map onto track fields and raise the stateChanged and patternDirty flags, pattern
 * publishing, and loading and saving the step-mode subtree of a juce::ValueTree. Each storage case
 * gives runModelCases a name, ordered ID/value pairs and a check, and the flag tests also pass
 * clearFlags. The step-mode tests build on createDefaultMainTree, which already holds a smt child
 * with one tkNst node per track.
 */
#include <gtest/gtest.h>

#include "model/KevaEuclidModeData.h"
#include "model/OvParamBase.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;
using Case = ModelCase<KevaEuclidModeData>;

namespace
{
    // Construction leaves stateChanged and every patternDirty set, so cases that check flags pass
    // this helper to start from cleared flags and see only what their own IDs raise.
    void clearFlags (KevaEuclidModeData& e)
    {
        e.stateChanged = false;

        for (auto& t : e.trk)
            t.patternDirty = false;
    }
}

TEST (EuclidData, IdListOrder)
{
    KevaEuclidModeData euclid;
    euclid.createParamMap();
    // 3406 is 30 global IDs plus 8 tracks of 422 each. A track has 64 track IDs, then the step
    // rows (pcbv, 32 pcsv, 32 ssv, 32 scm, 32 steps of 5 chord notes, vbv and 32 vsv, gbv and 32
    // gsv, pbv and 32 psv), then mute and solo.
    expectIdList (euclid.getParamIdList(), 3406,
                  { { 0, "euclid_clock" }, { 4, "euclid_clock_moddep2" }, { 5, "euclid_global_velo" },
                    { 15, "euclid_global_reset" }, { 20, "euclid_clocktype" }, { 21, "euclid_restart" },
                    { 23, "euclid_focus" }, { 24, "euclid_goct" }, { 25, "euclid_gtp" }, { 29, "euclid_gtp_moddep2" },
                    { 30, "euclid_trk1_onoff" }, { 33, "euclid_trk1_spd" }, { 73, "euclid_trk1_pshft" },
                    { 78, "euclid_trk1_spdrng" }, { 80, "euclid_trk1_chordnote1" }, { 85, "euclid_trk1_stepmode1" },
                    { 93, "euclid_trk1_dir" }, { 30 + 64, "tk1_pcbv" }, { 30 + 65, "tk1_pcsv1" }, { 30 + 97, "tk1_ssv1" },
                    { 30 + 129, "tk1_scm1" }, { 30 + 161, "tk1_s1_cn1" }, { 30 + 166, "tk1_s2_cn1" },
                    { 30 + 320, "tk1_s32_cn5" }, { 30 + 321, "tk1_vbv" }, { 30 + 353, "tk1_vsv32" }, { 30 + 354, "tk1_gbv" },
                    { 30 + 387, "tk1_pbv" }, { 30 + 419, "tk1_psv32" }, { 30 + 420, "euclid_mute1" }, { 451, "euclid_solo1" },
                    { 452, "euclid_trk2_onoff" }, { 3405, "euclid_solo8" } });
}

TEST (EuclidData, ConstructionValues)
{
    KevaEuclidModeData euclid;
    // A new model starts with stateChanged and patternDirty set, and uses -1 for no solo track, no
    // played note, no captured note and no playing position.
    EXPECT_TRUE (euclid.stateChanged);
    EXPECT_EQ (euclid.soloTrk, -1);
    EXPECT_EQ (euclid.playedNotes, std::vector<int> { -1 });
    EXPECT_EQ (euclid.capturedNote, -1);
    EXPECT_TRUE (euclid.capturedNoteList.empty());

    const auto& t = euclid.trk[7];
    EXPECT_TRUE (t.patternDirty);
    EXPECT_EQ (t.playingPos, -1);
    EXPECT_EQ (t.syncSpdVal, 7);
    EXPECT_EQ (t.chordNote[4], -1);
    EXPECT_EQ (t.pcsv[31], 60);
    EXPECT_EQ (t.cn[31][4], 0);
    EXPECT_FLOAT_EQ (t.vbv, 90.0f);
    EXPECT_FLOAT_EQ (t.vsv[31], 100.0f);
    EXPECT_FLOAT_EQ (t.gsv[0], 50.0f);
    EXPECT_FLOAT_EQ (t.psv[0], 100.0f);
}

TEST (EuclidData, StoresByPosition)
{
    runModelCases<KevaEuclidModeData> ({
        Case { "chord note is int - 1", { { "euclid_trk2_chordnote1", 5.0f }, { "euclid_trk2_chordnote5", 0.0f } }, [] (auto& e)
        {
            // Chord notes store the integer minus one, so 5 becomes 4 and 0 becomes -1.
            EXPECT_EQ (e.trk[1].chordNote[0], 4);
            EXPECT_EQ (e.trk[1].chordNote[4], -1);
        } },
        Case { "step mode is int == 1", { { "euclid_trk1_stepmode3", 1.0f }, { "euclid_trk1_stepmode4", 0.99f }, { "euclid_trk1_stepmode5", 2.0f } }, [] (auto& e)
        {
            // Step mode is on only when the truncated value equals 1, so 0.99 (truncated to 0) and
            // 2 are both off.
            EXPECT_TRUE (e.trk[0].stepMode[2]);
            EXPECT_FALSE (e.trk[0].stepMode[3]);
            EXPECT_FALSE (e.trk[0].stepMode[4]);
        } },
        Case { "restart only on exactly 1", { { "euclid_restart", 0.0f }, { "euclid_resync", 0.99f } }, [] (auto& e)
        {
            // 0.99 truncates to 0, so neither request is raised.
            EXPECT_FALSE (e.restartReq);
            EXPECT_FALSE (e.resyncReq);
        } },
        Case { "restart on 1", { { "euclid_restart", 1.0f }, { "euclid_resync", 1.0f }, { "euclid_restart", 0.0f } }, [] (auto& e)
        {
            // Once raised, a request is not cleared by a later 0 for the same ID.
            EXPECT_TRUE (e.restartReq);
            EXPECT_TRUE (e.resyncReq);
        } },
        Case { "exclusive solo", { { "euclid_solo5", 1.0f }, { "euclid_solo3", 1.0f } }, [] (auto& e)
        {
            // Solo is exclusive: turning on solo3 after solo5 leaves only index 2 set, soloTrk
            // follows it, and stateChanged is raised again after clearFlags.
            for (int t = 0; t < 8; ++t)
                EXPECT_EQ ((bool) e.trkSolo[t], t == 2);
            EXPECT_EQ (e.soloTrk, 2);
            EXPECT_TRUE (e.stateChanged);
        }, clearFlags },
        Case { "solo off", { { "euclid_solo5", 1.0f }, { "euclid_solo3", 1.0f }, { "euclid_solo3", 0.0f } }, [] (auto& e)
        {
            // Turning the current solo off clears every solo flag and sets soloTrk back to -1; the
            // earlier solo5 does not return.
            for (int t = 0; t < 8; ++t)
                EXPECT_FALSE (e.trkSolo[t]);
            EXPECT_EQ (e.soloTrk, -1);
        } },
        Case { "rhythm modulation raises pattern flags", { { "euclid_trk4_steps_modsrc1", 2.0f }, { "euclid_trk4_steps_moddep1", 0.0f } }, [] (auto& e)
        {
            // Any modulation ID on a rhythm parameter dirties that track's pattern, even when
            // depth 0 leaves the group inactive, and other tracks stay clean.
            EXPECT_EQ (e.trk[3].steps.modSrc[0], 2);
            EXPECT_FALSE (e.trk[3].steps.modActive);
            EXPECT_TRUE (e.trk[3].patternDirty);
            EXPECT_TRUE (e.stateChanged);
            EXPECT_FALSE (e.trk[2].patternDirty);
        }, clearFlags },
        Case { "rhythm modulation active with depth", { { "euclid_trk4_steps_modsrc1", 2.0f }, { "euclid_trk4_steps_moddep1", 0.3f } }, [] (auto& e)
        {
            // A nonzero depth paired with source 2 makes the group active.
            EXPECT_TRUE (e.trk[3].steps.modActive);
            EXPECT_TRUE (e.trk[3].patternDirty);
        }, clearFlags },
        Case { "pulse and rotation dirty the pattern, speed does not", { { "euclid_trk2_pulse", 3.7f }, { "euclid_trk3_rot", 1 }, { "euclid_trk5_spd", 2.9f } }, [] (auto& e)
        {
            // Pulse 3.7 truncates to 3 and speed 2.9 to 2. Pulse and rotation dirty their track's
            // pattern, but speed does not.
            EXPECT_EQ (e.trk[1].pulse.value, 3);
            EXPECT_EQ (e.trk[2].rot.value, 1);
            EXPECT_EQ (e.trk[4].spd.value, 2);
            EXPECT_TRUE (e.trk[1].patternDirty);
            EXPECT_TRUE (e.trk[2].patternDirty);
            EXPECT_FALSE (e.trk[4].patternDirty);
        }, clearFlags },
        Case { "last slot of pshft is its own group", { { "euclid_trk1_pshft_modsrc2", 1 }, { "euclid_trk1_pshft_moddep2", 0.4f } }, [] (auto& e)
        {
            // The second depth of pshft updates only pshft's own group, and prob is left
            // untouched.
            EXPECT_FLOAT_EQ (e.trk[0].pshft.modDepth[1], 0.4f);
            EXPECT_TRUE (e.trk[0].pshft.modActive);
            EXPECT_FLOAT_EQ (e.trk[0].prob.modDepth[1], 0.0f);
            EXPECT_FALSE (e.trk[0].prob.modActive);
        } },
        Case { "focus dirties track 1 whatever it names", { { "euclid_focus", 5.0f } }, [] (auto& e)
        {
            // The focus index is stored as given, but only track index 0 is marked dirty, not the
            // track it names.
            EXPECT_EQ (e.focusTrk, 5);
            EXPECT_TRUE (e.trk[0].patternDirty);
            EXPECT_FALSE (e.trk[5].patternDirty);
            EXPECT_TRUE (e.stateChanged);
        }, clearFlags },
        Case { "global groups", { { "euclid_clock", 3.6f }, { "euclid_global_velo", 0.8f }, { "euclid_gtp_modsrc1", 4 }, { "euclid_gtp_moddep1", 1 },
                                  { "euclid_global_reset_moddep2", 0.5f }, { "euclid_clocktype", 1 }, { "euclid_goct", -1.5f } }, [] (auto& e)
        {
            // Clock 3.6 truncates to 3 and goct -1.5 truncates toward zero to -1. global_reset
            // gets a depth but no source, so it stays inactive, while gtp with source 4 and depth
            // 1 is active.
            EXPECT_EQ (e.clock.value, 3);
            EXPECT_FLOAT_EQ (e.globalVelo.value, 0.8f);
            EXPECT_TRUE (e.gtp.modActive);
            EXPECT_FLOAT_EQ (e.globalReset.modDepth[1], 0.5f);
            EXPECT_FALSE (e.globalReset.modActive);
            EXPECT_EQ (e.clockType, 1);
            EXPECT_EQ (e.gOct, -1);
        } },
        Case { "track values", { { "euclid_trk1_onoff", 1 }, { "euclid_trk8_velo", 0.7f }, { "euclid_trk8_dir", 2 }, { "euclid_trk3_syncspdval", 4 },
                                 { "euclid_trk3_pmodrng", 0.25f }, { "euclid_mute6", 1 } }, [] (auto& e)
        {
            // Turning a track on raises stateChanged, and velo and pmodrng keep their fractions.
            EXPECT_TRUE (e.trk[0].trkOnOff);
            EXPECT_TRUE (e.stateChanged);
            EXPECT_FLOAT_EQ (e.trk[7].velo.value, 0.7f);
            EXPECT_EQ (e.trk[7].dir, 2);
            EXPECT_EQ (e.trk[2].syncSpdVal, 4);
            EXPECT_FLOAT_EQ (e.trk[2].pModRng, 0.25f);
            EXPECT_TRUE (e.trkMute[5]);
        }, clearFlags },
        Case { "step-mode rows", { { "tk2_s3_cn4", 65 }, { "tk1_vsv5", 0.3f }, { "tk8_pcsv32", 72.8f }, { "tk3_scm2", 1 },
                                   { "tk3_ssv32", -2 }, { "tk4_gsv1", 20 }, { "tk4_psv32", 30 }, { "tk5_pcbv", 48 }, { "tk5_pbv", 75 } }, [] (auto& e)
        {
            // Step-row IDs are 1-based, so tk2_s3_cn4 lands in trk[1].cn[2][3]. pcsv truncates
            // 72.8 to 72, while vsv, gsv, psv and pbv stay floats.
            EXPECT_EQ (e.trk[1].cn[2][3], 65);
            EXPECT_FLOAT_EQ (e.trk[0].vsv[4], 0.3f);
            EXPECT_EQ (e.trk[7].pcsv[31], 72);
            EXPECT_EQ (e.trk[2].scm[1], 1);
            EXPECT_EQ (e.trk[2].ssv[31], -2);
            EXPECT_FLOAT_EQ (e.trk[3].gsv[0], 20.0f);
            EXPECT_FLOAT_EQ (e.trk[3].psv[31], 30.0f);
            EXPECT_EQ (e.trk[4].pcbv, 48);
            EXPECT_FLOAT_EQ (e.trk[4].pbv, 75.0f);
        } },
    });
}

TEST (EuclidData, PublishesPatternsOfTheirOwnSize)
{
    KevaEuclidModeData euclid;
    // stateChanged is cleared first so that the final check shows setTrkPatterns raising it.
    euclid.stateChanged = false;

    std::array<std::vector<int>, 8> patterns;
    // The sizes include 0 and 32 to show that each track keeps its own length, including an empty
    // one.
    const std::array<int, 8> sizes { 16, 0, 5, 1, 2, 3, 32, 8 };

    for (int t = 0; t < 8; ++t)
        patterns[(size_t) t].assign ((size_t) sizes[(size_t) t], 1);

    euclid.setTrkPatterns (patterns, sizes);

    for (int t = 0; t < 8; ++t)
        EXPECT_EQ ((int) euclid.trkPatterns[(size_t) t].size(), sizes[(size_t) t]);

    EXPECT_TRUE (euclid.stateChanged);
}

// Step-mode subtree I/O -------------------------------------------------------

TEST (EuclidStepMode, MissingSubtreeChangesNothing)
{
    // The tree has no step-mode child, so loading leaves the chord note and base values at their
    // construction values (pcbv 0, vbv 90), and saving adds nothing.
    KevaEuclidModeData euclid;
    euclid.trk[0].cn[0][0] = 64;

    juce::ValueTree tree ("maintree");
    euclid.setStepModeStatesFromVt (tree);
    euclid.updateStepChordNote (tree);

    EXPECT_EQ (tree.getNumChildren(), 0);
    EXPECT_EQ (tree.getNumProperties(), 0);
    EXPECT_EQ (euclid.trk[0].cn[0][0], 64);
    EXPECT_EQ (euclid.trk[0].pcbv, 0);
    EXPECT_FLOAT_EQ (euclid.trk[0].vbv, 90.0f);
}

TEST (EuclidStepMode, SaveThenLoadOfTheBuiltTree)
{
    auto tree = OvParamBase::createDefaultMainTree();
    KevaEuclidModeData euclid;
    euclid.trk[0].cn[0][0] = 64;
    euclid.trk[7].cn[31][4] = 3;
    euclid.trk[2].pcsv[4] = 10;

    // Only chord notes are written: the 10 set in pcsv is not saved, so the reload below reads the
    // tree's 60 for it.
    euclid.updateStepChordNote (tree);

    // Chord notes sit under smt, then tkNst, then pcte, then one tkN_scnK child per step, with one
    // int property per note.
    const auto chord = tree.getChildWithName ("smt").getChildWithName ("tk1st").getChildWithName ("pcte").getChildWithName ("tk1_scn1");
    EXPECT_TRUE (chord["tk1_s1_cn1"].isInt());
    EXPECT_EQ ((int) chord["tk1_s1_cn1"], 64);

    KevaEuclidModeData loaded;
    // Loading from a copy parsed back from XML shows that the values survive serialisation.
    loaded.setStepModeStatesFromVt (juce::ValueTree::fromXml (*tree.createXml()));

    for (int t = 0; t < 8; ++t)
    {
        SCOPED_TRACE (t);
        const auto& trk = loaded.trk[t];
        // Base values come from the rows' base values the tree is built with.
        EXPECT_EQ (trk.pcbv, 60);
        EXPECT_FLOAT_EQ (trk.vbv, 100.0f);
        EXPECT_FLOAT_EQ (trk.gbv, 50.0f);
        EXPECT_FLOAT_EQ (trk.pbv, 100.0f);
        EXPECT_EQ (trk.pcsv[4], 60);
        EXPECT_FLOAT_EQ (trk.vsv[9], 100.0f);
        EXPECT_FLOAT_EQ (trk.gsv[9], 50.0f);
        EXPECT_FLOAT_EQ (trk.psv[9], 100.0f);

        // Every chord note of every track must match what was saved, including those left
        // untouched.
        for (int k = 0; k < 32; ++k)
            for (int n = 0; n < 5; ++n)
                ASSERT_EQ (trk.cn[k][n], euclid.trk[t].cn[k][n]) << k << " " << n;
    }

    EXPECT_EQ (loaded.trk[0].cn[0][0], 64);
    EXPECT_EQ (loaded.trk[7].cn[31][4], 3);
}

TEST (EuclidStepMode, LoadsWhatTheTreeHolds)
{
    // The edits below remove single properties, whole rows and a whole track, and change value
    // types, to show what the loader takes from the tree and what it leaves alone.
    auto tree = OvParamBase::createDefaultMainTree();
    auto smt = tree.getChildWithName ("smt");

    auto track1 = smt.getChildWithName ("tk1st");
    track1.getChildWithName ("pcte").removeProperty ("tk1_pcbv", nullptr);
    track1.getChildWithName ("vte").removeProperty ("tk1_vbv", nullptr);
    track1.getChildWithName ("vte").removeProperty ("tk1_vsv3", nullptr);
    track1.getChildWithName ("pcte").removeProperty ("tk1_pcsv2", nullptr);
    track1.getChildWithName ("pcte").getChildWithName ("tk1_scn4").removeProperty ("tk1_s4_cn2", nullptr);
    track1.getChildWithName ("gte").setProperty ("tk1_gbv", 33.5, nullptr);

    auto track2 = smt.getChildWithName ("tk2st");
    track2.getChildWithName ("pcte").setProperty ("tk2_pcsv5", 61.0, nullptr);
    track2.getChildWithName ("pcte").setProperty ("tk2_scm5", "abc", nullptr);
    track2.getChildWithName ("pcte").setProperty ("tk2_pcbv", 48.0, nullptr);

    // Track 3 without its pitch row, and without one chord child in track 4.
    auto track3 = smt.getChildWithName ("tk3st");
    track3.removeChild (track3.getChildWithName ("pcte"), nullptr);
    track3.getChildWithName ("pte").setProperty ("tk3_psv1", 12.0, nullptr);
    auto pitch4 = smt.getChildWithName ("tk4st").getChildWithName ("pcte");
    pitch4.removeChild (pitch4.getChildWithName ("tk4_scn7"), nullptr);

    smt.removeChild (smt.getChildWithName ("tk8st"), nullptr);

    KevaEuclidModeData euclid;
    euclid.trk[2].pcsv[0] = 5;
    euclid.trk[3].cn[6][0] = 9;
    euclid.trk[7].vsv[0] = 1.0f;
    euclid.stateChanged = false;
    euclid.trk[0].patternDirty = false;

    euclid.setStepModeStatesFromVt (tree);

    // A missing property falls back to a fixed value: 63 for pcbv, 100 for vbv and vsv, 60 for
    // pcsv and -1 for a chord note. The sibling note cn[3][0] keeps the tree's 0.
    EXPECT_EQ (euclid.trk[0].pcbv, 63);
    EXPECT_FLOAT_EQ (euclid.trk[0].vbv, 100.0f);
    EXPECT_FLOAT_EQ (euclid.trk[0].vsv[2], 100.0f);
    EXPECT_EQ (euclid.trk[0].pcsv[1], 60);
    EXPECT_EQ (euclid.trk[0].cn[3][1], -1);
    EXPECT_EQ (euclid.trk[0].cn[3][0], 0);
    EXPECT_FLOAT_EQ (euclid.trk[0].gbv, 33.5f);

    // Doubles are truncated into int rows, and a non-numeric scm string reads as 0.
    EXPECT_EQ (euclid.trk[1].pcsv[4], 61);
    EXPECT_EQ (euclid.trk[1].scm[4], 0);
    EXPECT_EQ (euclid.trk[1].pcbv, 48);

    // Without its pcte row, track 3 keeps its pitch-row values, but its other rows still load.
    EXPECT_EQ (euclid.trk[2].pcsv[0], 5);
    EXPECT_FLOAT_EQ (euclid.trk[2].psv[0], 12.0f);
    EXPECT_FLOAT_EQ (euclid.trk[2].vbv, 100.0f);

    // A missing chord child or a missing track node leaves those fields as they were.
    EXPECT_EQ (euclid.trk[3].cn[6][0], 9);
    EXPECT_FLOAT_EQ (euclid.trk[7].vsv[0], 1.0f);

    // Loading raises neither stateChanged nor patternDirty.
    EXPECT_FALSE (euclid.stateChanged);
    EXPECT_FALSE (euclid.trk[0].patternDirty);

    // Saving skips the missing chord child without creating it.
    euclid.updateStepChordNote (tree);
    EXPECT_FALSE (pitch4.getChildWithName ("tk4_scn7").isValid());
}
