/*
 * Tests how the processor routes parameter changes and main-tree edits into its data models: the
 * global, grid, chainer, euclid, LFO, macro, scale, MIDI-record and key-map models. Each test gets
 * a fresh processor from the fixture, changes values by parameter index, through parameterChanged
 * or by setting tree properties, and then reads the models back. The tests also check that a tree
 * reload and a full initialisation rebuild the models. A pending preset mark is detected as the
 * running preset-changed timer, and the burst and thread tests use the message loop to check when
 * the preset name gains its mark.
 */
#include <functional>
#include <limits>
#include <thread>
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "support/MessageLoop.h"

using ovtest::runMessageLoop;
using ovtest::waitFor;

namespace
{
    void setParam (OvkevaAudioProcessor& p, const juce::String& id, float plainValue)
    {
        // Looks the ID up in the profile and writes a plain, not normalised, value by index, so
        // the test sees where the processor routes that value.
        p.setValueToValueTree (p.getProfile().getParamIndexFromString (id), plainValue);
    }

    juce::ValueTree gridSnapshotNode (OvkevaAudioProcessor& p, int track, int snapshot)
    {
        // Node names are 1-based: track 2, snapshot 1 gives "tk2te" then "sp1te", which the tests
        // expect to feed grid trk[1].snap[0].
        return p.getMainTree().getChildWithName ("tk" + juce::String (track) + "te")
                              .getChildWithName ("sp" + juce::String (snapshot) + "te");
    }

    struct Routing : public ::testing::Test
    {
        OvkevaAudioProcessor p;
        // A running preset-changed timer is the only sign of a pending preset mark that the tests
        // inspect.
        bool presetChangeScheduled() { return p.isTimerRunning (OvkevaAudioProcessor::presetChangedTimerId); }
    };
}

TEST_F (Routing, ConstructionLeavesEveryModelAtItsParameterDefaults)
{
    auto& global = p.getGlobalData();
    auto& grid = p.getGridData();
    auto& chainer = p.getChainerData();

    EXPECT_FLOAT_EQ (global.trkNote[0].value, 36.0f);
    EXPECT_FLOAT_EQ (global.trkNote[1].value, 38.0f);
    EXPECT_FLOAT_EQ (global.trkNote[2].value, 40.0f);
    EXPECT_FLOAT_EQ (global.trkNote[3].value, 0.0f);

    for (int t = 0; t < 8; ++t)
    {
        SCOPED_TRACE (t);
        EXPECT_EQ ((bool) global.trkHumOnOff[t], t < 3);   // parameter default on, construction off
        EXPECT_TRUE (global.trkSwgOnOff[t]);
        EXPECT_EQ (global.trkCh[t], 1);
        EXPECT_TRUE (grid.trk[t].trkOnOff);
        EXPECT_EQ (grid.trk[t].note, 0);                    // the note went to the global model
        // Each track's first snapshot starts with its master chainer equal to its own 0-based
        // track index.
        EXPECT_EQ (grid.trk[t].snap[0].masterChainer, t);
        EXPECT_EQ (grid.trk[t].snap[0].blk[7].size, 3);
        // Only the first three chainers start with the speed-changed flag raised, matching the
        // first three tracks with humanize on.
        EXPECT_EQ ((bool) chainer.chner[t].spdChanged, t < 3);
        EXPECT_EQ (chainer.chner[t].snap[0].size, 2);
    }

    EXPECT_EQ (global.soloTrk, -1);
    EXPECT_FALSE (global.midiThru);
    EXPECT_EQ (p.getMidiRecData().recLeng, 0);
    // Construction itself must not schedule a preset mark.
    EXPECT_FALSE (presetChangeScheduled());
}

TEST_F (Routing, ConstructionAttachesTreesAndLists)
{
    // Sixteen IDs: mute then solo for each of the eight tracks, so index 2t is track t+1's mute
    // and 2t+1 its solo, for example 15 is "trk8_solo".
    EXPECT_EQ (p.getMuteSoloIds().size(), 16);
    EXPECT_EQ (p.getMuteSoloIds()[0], "trk1_mute");
    EXPECT_EQ (p.getMuteSoloIds()[1], "trk1_solo");
    EXPECT_EQ (p.getMuteSoloIds()[15], "trk8_solo");

    EXPECT_EQ (p.getScaleData().scaleTree, p.getScaleTree());
    EXPECT_EQ (p.getKeymapTree().getType().toString(), "keymap");
    // Both key-map dirty flags are expected to be raised right after construction.
    EXPECT_TRUE (p.getKeymapData().takeKeyDirty());
    EXPECT_TRUE (p.getKeymapData().takeEkeyDirty());

    // These counts pin the size of each model's ID list, so adding or dropping an ID in a model
    // fails here.
    EXPECT_EQ (p.getGlobalData().getParamIdList().size(), 95);
    EXPECT_EQ (p.getGridData().getParamIdList().size(), 3792);
    EXPECT_EQ (p.getEuclidData().getParamIdList().size(), 3406);
}

TEST_F (Routing, ParametersReachTheFirstModelHoldingThem)
{
    struct Row { const char* id; float value; std::function<bool (OvkevaAudioProcessor&)> stored; };
    // Each row holds an ID, a plain value and a check on the model expected to store it. The
    // values are not always copied as they are: for example "trk2_ch" at 9 is expected as trkCh[1]
    // == 10, and "trk1_note" fills the global model while the grid's note stays 0.
    const Row rows[] = {
        { "trk1_note", 50, [] (auto& q) { return q.getGlobalData().trkNote[0].value == 50.0f && q.getGridData().trk[0].note == 0; } },
        { "swing", -0.5f, [] (auto& q) { return q.getGlobalData().swing.value == -0.5; } },
        { "trk2_ch", 9, [] (auto& q) { return q.getGlobalData().trkCh[1] == 10; } },
        { "trk3_snap", 4, [] (auto& q) { return q.getGridData().trk[2].curSnap == 4; } },
        { "trk1_size2", 5, [] (auto& q) { return q.getGridData().trk[0].snap[0].blk[1].size == 5; } },
        { "trkonoff7", 0, [] (auto& q) { return ! q.getGridData().trk[6].trkOnOff; } },
        { "chner2_dir", 3, [] (auto& q) { return q.getChainerData().chner[1].snap[0].dir == 3; } },
        { "chner3_snap", 6, [] (auto& q) { return q.getChainerData().chner[2].curSnap == 6; } },
        { "midithru", 1, [] (auto& q) { return (bool) q.getGlobalData().midiThru; } },
    };

    // The rows share one processor, so each check also runs after all the earlier writes.
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.id);
        setParam (p, row.id, row.value);
        EXPECT_TRUE (row.stored (p));
    }
}

TEST_F (Routing, IdsOfNoHostParameterStillRouteInOrder)
{
    // These IDs go straight to parameterChanged with no index lookup, and each must still reach
    // its model.
    p.parameterChanged ("euclid_trk2_steps", 9);
    p.parameterChanged ("lfo1_wave", 2);
    p.parameterChanged ("macro_knob1", 1);
    p.parameterChanged ("scale_trk1", 0);
    p.parameterChanged ("recleng", 4);
    p.parameterChanged ("key60", 5);    // a key-map ID is a tree key only

    EXPECT_EQ (p.getEuclidData().trk[1].steps.value, 9);
    EXPECT_EQ (p.getLfoData().lfo[0].wave, 2);
    EXPECT_FLOAT_EQ (p.getMacroData().knob[0], 1.0f);
    // "scale_trk1" at 0 turns track 1's scale off.
    EXPECT_FALSE (p.getScaleData().trkOnOff[0]);
    EXPECT_EQ (p.getMidiRecData().recLeng, 4);
    EXPECT_EQ (p.getKeymapData().keyTable[60], 0);
}

TEST_F (Routing, MuteAndSoloRaiseTheEuclidUpdateFlag)
{
    auto& euclid = p.getEuclidData();

    for (auto id : { "trk2_mute", "trk3_solo" })
    {
        SCOPED_TRACE (id);
        // The flag is cleared before each ID, so each mute or solo must raise it on its own.
        euclid.stateChanged = false;
        setParam (p, id, 1);
        EXPECT_TRUE (euclid.stateChanged);
    }

    EXPECT_TRUE (p.getGlobalData().trkMute[1]);
    // Solo on track 3 is stored as the 0-based track index 2.
    EXPECT_EQ (p.getGlobalData().soloTrk, 2);

    euclid.stateChanged = false;
    setParam (p, "trk2_swgonoff", 0);
    p.parameterChanged ("trk8_mute", 1);
    EXPECT_TRUE (euclid.stateChanged);
    euclid.stateChanged = false;
    // Humanize on/off alone is expected to leave the euclid flag down.
    setParam (p, "trk1_humonoff", 0);
    EXPECT_FALSE (euclid.stateChanged);
}

TEST_F (Routing, TreeEditsReachGridChainerEuclidAndKeymap)
{
    // The 1-based numbers in the key become 0-based indexes: "tk2_bk3_v4" in track 2, snapshot 1
    // is velo[3] of blk[2] in trk[1].snap[0].
    gridSnapshotNode (p, 2, 1).setProperty ("tk2_bk3_v4", 64.0, nullptr);
    // Chainer keys live under "cte", so "c1_sbk2" in chainer 1, snapshot 1 is sbk[1] of
    // chner[0].snap[0].
    p.getMainTree().getChildWithName ("cte").getChildWithName ("tk1te").getChildWithName ("sp1te")
                   .setProperty ("c1_sbk2", 7, nullptr);
    // A key under "smt"/"tk1st"/"pcte" feeds the euclid model: "tk1_pcsv1" becomes trk[0].pcsv[0].
    p.getMainTree().getChildWithName ("smt").getChildWithName ("tk1st").getChildWithName ("pcte")
                   .setProperty ("tk1_pcsv1", 61.0, nullptr);
    p.getKeymapTree().setProperty ("key60", 12, nullptr);
    // The value is text, and it must still be read as the number 3.
    p.getKeymapTree().setProperty ("ekey1", "3", nullptr);
    gridSnapshotNode (p, 1, 1).setProperty ("tk1_bk1_oo1", true, nullptr);

    EXPECT_FLOAT_EQ (p.getGridData().trk[1].snap[0].blk[2].velo[3], 64.0f);
    EXPECT_EQ (p.getChainerData().chner[0].snap[0].sbk[1], 7);
    EXPECT_EQ (p.getEuclidData().trk[0].pcsv[0], 61);
    EXPECT_EQ (p.getKeymapData().keyTable[60], 12);
    EXPECT_EQ (p.getKeymapData().ekeyTable[1], 3);
    EXPECT_TRUE (p.getGridData().trk[0].snap[0].blk[0].stepOnOff[0]);
    // Tree edits, like parameter changes, schedule the preset mark.
    EXPECT_TRUE (presetChangeScheduled());
}

TEST_F (Routing, TreeEditsLandInTheSnapshotOfTheirNode)
{
    // The shown snapshot (A) stays the editor's target for a moment after the
    // snapshot parameter moved to C: its edits land in A, and C keeps its values.
    setParam (p, "trk1_snap", 2);
    // Chainer 2 moves to snapshot index 3, while the chainer edit below targets snapshot 6.
    setParam (p, "chner2_snap", 3);
    auto chainerNode = [this] (int chainer, int snapshot)
    {
        return p.getMainTree().getChildWithName ("cte").getChildWithName ("tk" + juce::String (chainer) + "te")
                              .getChildWithName ("sp" + juce::String (snapshot) + "te");
    };

    // The node is snapshot 1, so the edit lands in snap[0] even though track 1 now sits at
    // snapshot index 2.
    gridSnapshotNode (p, 1, 1).setProperty ("tk1_bk2_v3", 33.0, nullptr);
    gridSnapshotNode (p, 1, 8).setProperty ("tk1_bk1_oo1", 1, nullptr);
    // Chainer 2, snapshot 6 maps to chner[1].snap[5]; snap[3], the current one, must keep its 0.
    chainerNode (2, 6).setProperty ("c2_ssp4", 5, nullptr);

    const auto& track = p.getGridData().trk[0];
    EXPECT_FLOAT_EQ (track.snap[0].blk[1].velo[2], 33.0f);
    // Snapshot index 2, the current one, keeps the default velocity of 100.
    EXPECT_FLOAT_EQ (track.snap[2].blk[1].velo[2], 100.0f);
    EXPECT_TRUE (track.snap[7].blk[0].stepOnOff[0]);
    EXPECT_FALSE (track.snap[2].blk[0].stepOnOff[0]);
    EXPECT_EQ (p.getChainerData().chner[1].snap[5].ssp[3], 5);
    EXPECT_EQ (p.getChainerData().chner[1].snap[3].ssp[3], 0);

    // A key written where no reader looks for it reaches no model: another
    // track's node, the root, a chainer key in a grid node.
    gridSnapshotNode (p, 1, 1).setProperty ("tk2_bk1_v1", 12.0, nullptr);
    // A grid key set on the root node, outside any snapshot node.
    p.getMainTree().setProperty ("tk1_bk1_v1", 12.0, nullptr);
    gridSnapshotNode (p, 3, 1).setProperty ("c3_sbk1", 7, nullptr);

    // Every snapshot of tracks 1 and 2 and of chainer 3 must still hold the defaults: velocity 100
    // and sbk 0.
    for (int s = 0; s < 8; ++s)
    {
        EXPECT_FLOAT_EQ (p.getGridData().trk[1].snap[s].blk[0].velo[0], 100.0f);
        EXPECT_FLOAT_EQ (track.snap[s].blk[0].velo[0], 100.0f);
        EXPECT_EQ (p.getChainerData().chner[2].snap[s].sbk[0], 0);
    }
}

TEST_F (Routing, TreeEditsReadTheTextAsALoadDoes)
{
    // An edit of a grid or chainer value and a load of a tree holding the same
    // text give the model the same value (the editor shows it through the
    // same reader): in range, and the default for a number that is not finite.
    const auto chainerNode = p.getMainTree().getChildWithName ("cte").getChildWithName ("tk1te").getChildWithName ("sp1te");
    const auto& blk = p.getGridData().trk[0].snap[0].blk[0];
    const auto& chain = p.getChainerData().chner[0].snap[0];

    struct Case { juce::ValueTree node; const char* key; const char* text; std::function<float()> field; float expected; };
    // Worked cases: "200" is clamped to 127, and "-30" to the pitch floor of -24. "300" as a gate
    // becomes 100, and "2.7" as a roll is cut to 2. "abc" reads as 0, while "nan" and "1e999" give
    // the velocity default of 100 and the sbk default of 1. A step-on value far below the int
    // range reads as off, and "-7" as ssp becomes 0.
    const Case cases[] = {
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_v1",  "nan",         [&] { return blk.velo[0]; }, 100.0f },
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_v1",  "1e999",       [&] { return blk.velo[0]; }, 100.0f },
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_v1",  "200",         [&] { return blk.velo[0]; }, 127.0f },
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_v1",  "abc",         [&] { return blk.velo[0]; }, 0.0f },
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_pc1", "-30",         [&] { return blk.pitch[0]; }, -24.0f },
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_g1",  "300",         [&] { return blk.gate[0]; }, 100.0f },
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_r1",  "2.7",         [&] { return (float) blk.roll[0]; }, 2.0f },
        { gridSnapshotNode (p, 1, 1), "tk1_bk1_oo1", "-2147483649", [&] { return blk.stepOnOff[0] ? 1.0f : 0.0f; }, 0.0f },
        { chainerNode,                "c1_sbk1",     "1e999",       [&] { return (float) chain.sbk[0]; }, 1.0f },
        { chainerNode,                "c1_ssp1",     "-7",          [&] { return (float) chain.ssp[0]; }, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.key) + "=\"" + c.text + "\"");
        // A copy of the node, since the case array is const.
        auto node = c.node;
        node.setProperty (c.key, c.text, nullptr);
        EXPECT_FLOAT_EQ (c.field(), c.expected);

        // A reload reads the whole tree again and must give the same value as the single edit did.
        p.updateGridDataSnapshotFromTree();
        EXPECT_FLOAT_EQ (c.field(), c.expected);
    }
}

TEST_F (Routing, ValuesThatAreNoNumberLeaveEveryFloatFieldAsItWas)
{
    // Every float a model stores, given NaN or an infinity (a host's
    // automation, an overflowing tree value), keeps what it held.
    auto& global = p.getGlobalData();
    auto& euclid = p.getEuclidData();
    auto& lfo = p.getLfoData();
    struct Case { const char* id; std::function<float()> field; float expected; };
    const Case cases[] = {
        { "swing",                      [&] { return (float) global.swing.value; }, 0.25f },
        { "humanize",                   [&] { return (float) global.humanize.value; }, 0.25f },
        { "swing_moddep1",              [&] { return (float) global.swing.modDepth[0]; }, 0.25f },
        { "trk1_note",                  [&] { return (float) global.trkNote[0].value; }, 0.25f },
        { "euclid_global_gate_moddep2", [&] { return (float) euclid.globalGate.modDepth[1]; }, 0.25f },
        { "euclid_trk1_velo",           [&] { return (float) euclid.trk[0].velo.value; }, 0.25f },
        { "euclid_trk2_pmodrng",        [&] { return (float) euclid.trk[1].pModRng; }, 0.25f },
        { "tk3_vbv",                    [&] { return (float) euclid.trk[2].vbv; }, 0.25f },
        { "tk1_psv32",                  [&] { return (float) euclid.trk[0].psv[31]; }, 0.25f },
        { "lfo1_rate",                  [&] { return (float) lfo.lfo[0].rate; }, 0.25f },
        { "lfo4_lev",                   [&] { return (float) lfo.lfo[3].lev; }, 0.25f },
        { "macro_knob2",                [&] { return (float) p.getMacroData().knob[1]; }, -0.5f },
        { "tk1_bk1_g1",                 [&] { return p.getGridData().trk[0].snap[0].blk[0].gate[0]; }, 0.25f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        // A finite baseline first. Macro knob 2 is expected to store -0.5 for 0.25, not 0.25.
        // ASSERT stops the case if the baseline is wrong, because the checks below compare against
        // it.
        p.parameterChanged (c.id, 0.25f);
        ASSERT_FLOAT_EQ (c.field(), c.expected);

        // NaN, +infinity and -infinity are each sent in turn, and each must leave the baseline in
        // place.
        for (float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity() })
        {
            p.parameterChanged (c.id, bad);
            EXPECT_FLOAT_EQ (c.field(), c.expected);
        }
    }
}

TEST_F (Routing, EveryChangeMarksThePresetUnlessLoadingOrSaving)
{
    EXPECT_FALSE (presetChangeScheduled());

    setParam (p, "trksel", 1);   // held by no model
    EXPECT_TRUE (presetChangeScheduled());
    // The timer is stopped so that the next check needs a new schedule to pass.
    p.stopTimer (OvkevaAudioProcessor::presetChangedTimerId);

    p.getMainTree().setProperty ("stal1", 20.0, nullptr);   // held by no model
    EXPECT_TRUE (presetChangeScheduled());
    p.stopTimer (OvkevaAudioProcessor::presetChangedTimerId);

    // While this flag is set, no mark may be scheduled even though parameters still reach the
    // models.
    p.setLoadingOrSaving (true);
    setParam (p, "trk1_note", 60);
    EXPECT_FLOAT_EQ (p.getGlobalData().trkNote[0].value, 60.0f);   // parameters still reach the models
    gridSnapshotNode (p, 1, 1).setProperty ("tk1_bk1_v1", 10.0, nullptr);
    EXPECT_FLOAT_EQ (p.getGridData().trk[0].snap[0].blk[0].velo[0], 100.0f);   // tree edits are ignored
    EXPECT_FALSE (presetChangeScheduled());
    // Clears the flag again, so the rest of this processor's life runs normally.
    p.setLoadingOrSaving (false);
}

TEST_F (Routing, BurstMarksThePresetOnce300MsAfterItsLastChange)
{
    ASSERT_EQ (p.getPresetName().toString(), "Preset");

    // A burst of changes, each less than 300 ms after the one before, and a
    // look at the name less than 300 ms after the last. A loaded machine may
    // stretch the pauses: the name is checked only while they stayed short
    // (the clock is read, never assumed), then the mark must come, and not
    // before 300 ms after the last change.
    const auto now = [] { return juce::Time::getMillisecondCounterHiRes(); };
    // longestPause records the largest gap between consecutive changes, measured from the test's
    // start.
    double longestPause = 0.0, last = now();
    const auto change = [&] (const std::function<void()>& edit)
    {
        edit();
        const auto t = now();
        longestPause = juce::jmax (longestPause, t - last);
        last = t;
    };

    change ([this] { setParam (p, "swing", 0.1f); });
    runMessageLoop (100);
    change ([this] { setParam (p, "swing", 0.2f); });
    runMessageLoop (100);
    change ([this] { gridSnapshotNode (p, 1, 1).setProperty ("tk1_bk1_v1", 10.0, nullptr); });
    runMessageLoop (200);
    const auto nameDuringTheBurst = p.getPresetName().toString();

    // The 280 ms limit leaves a margin below the 300 ms delay and includes the gap from the last
    // change to the look at the name.
    const auto burstStayedShort = juce::jmax (longestPause, now() - last) < 280.0;

    if (burstStayedShort)
        EXPECT_EQ (nameDuringTheBurst, "Preset");

    // A pause that outlasted the delay marks the preset early and the changes
    // after it schedule the mark again: wait until nothing is scheduled.
    ASSERT_TRUE (waitFor ([this] { return p.getPresetName().toString() == "Preset*" && ! presetChangeScheduled(); }));

    // The mark arrived no earlier than 300 ms after the last change.
    if (burstStayedShort)
        EXPECT_GE (now() - last, 300.0);

    // Marked once: a later mark leaves the name as it is.
    p.presetIsTweaked();
    EXPECT_EQ (p.getPresetName().toString(), "Preset*");
    p.getPresetName() = juce::String();
    // Even with the name emptied, a further mark is expected to give "Preset*", so the marked name
    // does not come from the current name.
    p.presetIsTweaked();
    EXPECT_EQ (p.getPresetName().toString(), "Preset*");
}

TEST_F (Routing, ChangesOffTheMessageThreadStartNoTimerThere)
{
    std::thread host ([this]
    {
        // Runs off the message thread. Both values must reach their models at once, yet no timer
        // may be started from this thread.
        p.parameterChanged ("trk2_mute", 1.0f);
        p.parameterChanged ("tk3_bk1_v1", 42.0f);
    });
    host.join();

    EXPECT_TRUE (p.getGlobalData().trkMute[1]);
    EXPECT_FLOAT_EQ (p.getGridData().trk[2].snap[0].blk[0].velo[0], 42.0f);
    EXPECT_FALSE (presetChangeScheduled());

    // Once the message loop runs, the change is picked up there and the timer is scheduled.
    runMessageLoop (100);
    EXPECT_TRUE (presetChangeScheduled());
    EXPECT_EQ (p.getPresetName().toString(), "Preset");

    // 400 ms exceeds the 300 ms delay, so the mark has been applied.
    runMessageLoop (400);
    EXPECT_EQ (p.getPresetName().toString(), "Preset*");
}

TEST_F (Routing, GridReloadReadsAllSnapshotsFromTheTree)
{
    // Without the listener a tree edit reaches no model; the reload picks it up
    // in the snapshot it was written to.
    p.getMainTree().removeListener (&p);
    gridSnapshotNode (p, 2, 3).setProperty ("tk2_bk1_r2", 4, nullptr);
    p.getMainTree().getChildWithName ("cte").getChildWithName ("tk3te").getChildWithName ("sp2te")
                   .setProperty ("c3_sd", 0, nullptr);
    p.getMainTree().addListener (&p);

    // Before the reload, the model still holds the roll default of 1.
    EXPECT_EQ (p.getGridData().trk[1].snap[2].blk[0].roll[1], 1);
    p.updateGridDataSnapshotFromTree();
    EXPECT_EQ (p.getGridData().trk[1].snap[2].blk[0].roll[1], 4);
    // The neighbouring step keeps its tree value of 0, so only the edited step changed.
    EXPECT_EQ (p.getGridData().trk[1].snap[2].blk[0].roll[0], 0);
    // "c3_sd" in chainer 3, snapshot 2 becomes spd of chner[2].snap[1].
    EXPECT_EQ (p.getChainerData().chner[2].snap[1].spd, 0);
}

TEST_F (Routing, InitialiseAllReloadsTheModels)
{
    setParam (p, "chner1_snap", 2);
    p.getChainerData().chner[0].snap[2].sbk[0] = 7;
    // The full initialisation resets the current snapshot and also wipes a value that was written
    // straight into the model.
    p.initializeAllParamValues();
    EXPECT_EQ (p.getChainerData().chner[0].curSnap, 0);
    EXPECT_EQ (p.getChainerData().chner[0].snap[2].sbk[0], 0);
}
