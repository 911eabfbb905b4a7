// Snapshot and block copies: model and main tree side by side, no undo step,
// no preset mark.
#include <gtest/gtest.h>

#include "support/ProcessorRig.h"

using namespace ovtest;

namespace
{
    // Node of a chainer snapshot; chainer and snapshot are both 1-based, as in
    // "cte"/"tk2te"/"sp5te".
    juce::ValueTree chainerNode (OvkevaAudioProcessor& p, int chainer, int snapshot)
    {
        return p.getMainTree().getChildWithName ("cte").getChildWithName ("tk" + juce::String (chainer) + "te")
                              .getChildWithName ("sp" + juce::String (snapshot) + "te");
    }

    juce::String key (int t, int b, const char* part, int k = 0)
    {
        // key(2, 3, "v", 4) gives "tk2_bk3_v4". With k left at 0 there is no suffix, so key(2, 3,
        // "dr") gives "tk2_bk3_dr".
        return "tk" + juce::String (t) + "_bk" + juce::String (b) + "_" + part + (k > 0 ? juce::String (k) : juce::String());
    }

    bool sameBlock (const KevaGridModeData::GridBlkData& a, const KevaGridModeData::GridBlkData& b)
    {
        // Compares raw bytes, so every field, arrays included, must match.
        return std::memcmp (&a, &b, sizeof (a)) == 0;
    }

    bool sameSnapshot (const KevaGridModeData::GridSnapData& a, const KevaGridModeData::GridSnapData& b)
    {
        return std::memcmp (&a, &b, sizeof (a)) == 0;
    }

    struct SnapshotCopy : public ::testing::Test
    {
        // TestProcessor and the gridNode and setPlainValue helpers come from the processor rig.
        TestProcessor p;

        // Writes distinctive values into a grid snapshot node (track t, snapshot
        // s, 1-based) and reloads the models from the tree, as a state load does.
        void fillGridSnapshot (int t, int s, float base)
        {
            auto node = gridNode (p, t, s);
            // Detached, so the writes below change only the tree until the reload at the end.
            p.getMainTree().removeListener (&p);
            node.setProperty ("tk" + juce::String (t) + "_mcr", 2, nullptr);

            for (int b = 1; b <= 8; ++b)
            {
                // Values depend on the block and step so that a misplaced copy shows. With base
                // 40, block 5 and step 3 give v 48 and g 23, roll 3 and pitch -1.
                node.setProperty (key (t, b, "dr"), b % 4, nullptr);
                node.setProperty (key (t, b, "sz"), b % 8, nullptr);

                for (int k = 1; k <= 8; ++k)
                {
                    node.setProperty (key (t, b, "oo", k), (b + k) % 2, nullptr);
                    node.setProperty (key (t, b, "v", k), (double) base + b + k, nullptr);
                    node.setProperty (key (t, b, "g", k), (double) base / 2 + k, nullptr);
                    node.setProperty (key (t, b, "pc", k), (double) (k - 4), nullptr);
                    node.setProperty (key (t, b, "p", k), (double) 10 * k, nullptr);
                    node.setProperty (key (t, b, "st", k), (double) b - 4, nullptr);
                    node.setProperty (key (t, b, "r", k), k % 5, nullptr);
                }
            }

            p.getMainTree().addListener (&p);
            p.updateGridDataSnapshotFromTree();
        }

        // Checks that the undo history is empty, that no mark is pending now or after 30 ms of
        // message loop, and that the name is unchanged.
        void expectNoUndoAndNoMark()
        {
            EXPECT_FALSE (p.getUndoManager().canUndo());
            EXPECT_FALSE (p.isTimerRunning (OvkevaAudioProcessor::presetChangedTimerId));
            runMessageLoop (30);
            EXPECT_FALSE (p.isTimerRunning (OvkevaAudioProcessor::presetChangedTimerId));
            EXPECT_EQ (p.getPresetName().toString(), "Preset");
        }
    };
}

TEST_F (SnapshotCopy, GridSnapshotOntoAnotherTrack)
{
    fillGridSnapshot (1, 3, 40.0f);
    // Clears the history so that only the copy could add an undo step.
    p.getUndoManager().clearUndoHistory();

    // Arguments are source track, destination track, source snapshot and destination snapshot, all
    // 0-based: track 1, snapshot 3 goes to track 2, snapshot 1.
    p.copyPasteGridSnapshot (0, 1, 2, 0);

    auto& grid = p.getGridData();
    EXPECT_TRUE (sameSnapshot (grid.trk[1].snap[0], grid.trk[0].snap[2]));
    // The master chainer of 2 comes over from "tk1_mcr".
    EXPECT_EQ (grid.trk[1].snap[0].masterChainer, 2);
    // Block 5, step 3 held roll 3 % 5 = 3 in the source.
    EXPECT_EQ (grid.trk[1].snap[0].blk[4].roll[2], 3);

    // In the tree under track 2's names, roll and master chainer included.
    const auto source = gridNode (p, 1, 3);
    const auto dest = gridNode (p, 2, 1);
    // The destination keys are renamed from "tk1_" to "tk2_".
    EXPECT_EQ ((int) dest.getProperty ("tk2_mcr"), 2);

    for (int b = 1; b <= 8; ++b)
        for (const char* part : { "dr", "sz" })
            EXPECT_EQ ((int) dest.getProperty (key (2, b, part)), (int) source.getProperty (key (1, b, part))) << b << part;

    for (int b = 1; b <= 8; ++b)
        for (int k = 1; k <= 8; ++k)
            for (const char* part : { "oo", "v", "g", "pc", "p", "st", "r" })
                EXPECT_DOUBLE_EQ ((double) dest.getProperty (key (2, b, part, k)),
                                  (double) source.getProperty (key (1, b, part, k))) << b << part << k;

    // Reading the tree back gives the model that was copied.
    const auto copied = grid.trk[1].snap[0];
    // Reading the tree again must give back the model that the copy produced.
    p.updateGridDataSnapshotFromTree();
    EXPECT_TRUE (sameSnapshot (grid.trk[1].snap[0], copied));

    expectNoUndoAndNoMark();
}

TEST_F (SnapshotCopy, MissingSourceKeysTakeTheTreeDefaults)
{
    fillGridSnapshot (1, 1, 30.0f);
    auto source = gridNode (p, 1, 1);
    p.getMainTree().removeListener (&p);

    for (const char* part : { "oo", "v", "g", "pc", "p", "st", "r" })
        source.removeProperty (key (1, 2, part, 3), nullptr);

    source.removeProperty (key (1, 2, "dr"), nullptr);
    source.removeProperty (key (1, 2, "sz"), nullptr);
    source.removeProperty ("tk1_mcr", nullptr);
    p.getMainTree().addListener (&p);

    // Track 3, snapshot 6 receives the source with its keys removed.
    p.copyPasteGridSnapshot (0, 2, 0, 5);
    const auto dest = gridNode (p, 3, 6);

    struct Expect { juce::String key; double value; };
    // Removed keys are written with defaults: step off, velocity 100, gate 50, pitch 0, 100 for
    // "p", 0 for "st" and roll, direction 0, size 3 and master chainer 0.
    const Expect expected[] = {
        { key (3, 2, "oo", 3), 0 }, { key (3, 2, "v", 3), 100 }, { key (3, 2, "g", 3), 50 },
        { key (3, 2, "pc", 3), 0 }, { key (3, 2, "p", 3), 100 }, { key (3, 2, "st", 3), 0 },
        { key (3, 2, "r", 3), 0 }, { key (3, 2, "dr"), 0 }, { key (3, 2, "sz"), 3 }, { "tk3_mcr", 0 },
    };

    for (const auto& e : expected)
        EXPECT_DOUBLE_EQ ((double) dest.getProperty (e.key), e.value) << e.key;
}

TEST_F (SnapshotCopy, WithinATrackTheNodesEndUpIdentical)
{
    fillGridSnapshot (2, 4, 20.0f);
    auto dest = gridNode (p, 2, 7);
    // A key the source lacks, which the copy must drop.
    dest.setProperty ("extra", 1, nullptr);

    // Track 2, snapshot 4 goes to snapshot 7 of the same track.
    p.copyPasteGridSnapshot (1, 1, 3, 6);

    const auto source = gridNode (p, 2, 4);
    EXPECT_FALSE (dest.hasProperty ("extra"));
    EXPECT_EQ (dest.getNumProperties(), source.getNumProperties());

    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);
        EXPECT_EQ (dest.getProperty (name), source.getProperty (name)) << name.toString();
    }

    EXPECT_TRUE (sameSnapshot (p.getGridData().trk[1].snap[6], p.getGridData().trk[1].snap[3]));

    // Onto itself nothing changes.
    const auto before = p.getGridData().trk[1].snap[3];
    // Snapshot index 3 copied onto itself.
    p.copyPasteGridSnapshot (1, 1, 3, 3);
    EXPECT_TRUE (sameSnapshot (p.getGridData().trk[1].snap[3], before));
}

TEST_F (SnapshotCopy, BlockWithinATrackLeavesEverythingElse)
{
    fillGridSnapshot (1, 1, 50.0f);
    fillGridSnapshot (1, 2, 60.0f);
    const auto gridBefore = p.getGridData().trk[0];
    const auto treeBefore = p.getMainTree().createCopy();

    // Arguments are source track, destination track, source block and destination block: block 2
    // of track 1 goes to block 5, in the current snapshot, index 0.
    p.copyPasteBlockState (0, 0, 1, 4);

    auto& track = p.getGridData().trk[0];
    EXPECT_TRUE (sameBlock (track.snap[0].blk[4], gridBefore.snap[0].blk[1]));

    for (int s = 0; s < 8; ++s)
        for (int b = 0; b < 8; ++b)
            if (! (s == 0 && b == 4))
                EXPECT_TRUE (sameBlock (track.snap[s].blk[b], gridBefore.snap[s].blk[b])) << s << " " << b;

    // In the tree only block 5's keys of the current snapshot changed.
    const auto node = gridNode (p, 1, 1);
    const auto oldNode = treeBefore.getChildWithName ("tk1te").getChildWithName ("sp1te");

    for (int i = 0; i < node.getNumProperties(); ++i)
    {
        const auto name = node.getPropertyName (i).toString();

        // Block 5's keys must now equal block 2's, and every other key its old value.
        if (name.startsWith ("tk1_bk5_"))
            EXPECT_EQ ((double) node.getProperty (name),
                       (double) node.getProperty (name.replace ("tk1_bk5_", "tk1_bk2_"))) << name;
        else
            EXPECT_EQ (node.getProperty (name), oldNode.getProperty (name)) << name;
    }

    // The node of snapshot 2 must be unchanged.
    EXPECT_TRUE (gridNode (p, 1, 2).isEquivalentTo (treeBefore.getChildWithName ("tk1te").getChildWithName ("sp2te")));
}

TEST_F (SnapshotCopy, BlockBetweenTracksUsesEachTracksCurrentSnapshot)
{
    fillGridSnapshot (1, 3, 70.0f);
    setPlainValue (p, "trk1_snap", 2);
    setPlainValue (p, "trk2_snap", 5);
    ASSERT_EQ (p.getGridData().trk[0].curSnap, 2);

    // Block 7 of track 1's current snapshot, index 2, goes to block 3 of track 2's current
    // snapshot, index 5, which is why the tree is read from nodes 3 and 6.
    p.copyPasteBlockState (0, 1, 6, 2);

    EXPECT_TRUE (sameBlock (p.getGridData().trk[1].snap[5].blk[2], p.getGridData().trk[0].snap[2].blk[6]));
    const auto dest = gridNode (p, 2, 6);
    const auto source = gridNode (p, 1, 3);

    for (int k = 1; k <= 8; ++k)
        for (const char* part : { "oo", "v", "r" })
            EXPECT_DOUBLE_EQ ((double) dest.getProperty (key (2, 3, part, k)),
                              (double) source.getProperty (key (1, 7, part, k))) << part << k;
}

TEST_F (SnapshotCopy, ChainerSnapshotsWithinAndBetweenChainers)
{
    auto source = chainerNode (p, 2, 1);
    // Detached so that the source values reach the models only through the reload.
    p.getMainTree().removeListener (&p);
    source.setProperty ("c2_dr", 4, nullptr);
    source.setProperty ("c2_sz", 77, nullptr);
    source.setProperty ("c2_sbk9", 6, nullptr);
    source.setProperty ("c2_ssp9", 3, nullptr);
    p.getMainTree().addListener (&p);
    p.updateGridDataSnapshotFromTree();
    p.getUndoManager().clearUndoHistory();

    // Arguments are source chainer, destination chainer, source snapshot and destination snapshot:
    // chainer 2, snapshot 1 goes to snapshot 5 of the same chainer.
    p.copyPasteChnerSnapshot (1, 1, 0, 4);
    auto& chainers = p.getChainerData();
    EXPECT_EQ (chainers.chner[1].snap[4].size, 77);
    EXPECT_EQ (chainers.chner[1].snap[4].sbk[8], 6);
    EXPECT_EQ ((int) chainerNode (p, 2, 5).getProperty ("c2_sz"), 77);
    EXPECT_EQ (chainerNode (p, 2, 5).getNumProperties(), source.getNumProperties());

    // Between chainers the keys take the destination chainer's number.
    p.copyPasteChnerSnapshot (1, 2, 0, 1);
    EXPECT_EQ (chainers.chner[2].snap[1].dir, 4);
    const auto dest = chainerNode (p, 3, 2);
    EXPECT_EQ ((int) dest.getProperty ("c3_dr"), 4);
    EXPECT_EQ ((int) dest.getProperty ("c3_ssp9"), 3);
    // No key with the source chainer's number may remain.
    EXPECT_FALSE (dest.hasProperty ("c2_dr"));

    const auto copied = chainers.chner[2].snap[1];
    p.updateGridDataSnapshotFromTree();
    // Reading the tree back must give the copied chainer snapshot byte for byte.
    EXPECT_EQ (std::memcmp (&chainers.chner[2].snap[1], &copied, sizeof (copied)), 0);

    expectNoUndoAndNoMark();
}

TEST_F (SnapshotCopy, IndicesOutsideTheRangeCopyNothing)
{
    fillGridSnapshot (1, 1, 10.0f);
    const auto treeBefore = p.getMainTree().createCopy();
    const auto gridBefore = p.getGridData().trk[0];

    // Each call has one index outside 0 to 7: track 8, track -1, snapshot 9, block -3 and block 8.
    p.copyPasteGridSnapshot (0, 8, 0, 0);
    p.copyPasteGridSnapshot (-1, 0, 0, 1);
    p.copyPasteChnerSnapshot (0, 0, 0, 9);
    p.copyPasteBlockState (0, 0, 0, -3);
    p.copyPasteBlockState (0, 0, 8, 0);

    EXPECT_TRUE (p.getMainTree().isEquivalentTo (treeBefore));
    EXPECT_TRUE (sameSnapshot (p.getGridData().trk[0].snap[1], gridBefore.snap[1]));

    // The processor still listens to the tree.
    gridNode (p, 1, 1).setProperty ("tk1_bk1_v1", 11.0, nullptr);
    // The edit still reaches the model, so the refused copies left the listener attached.
    EXPECT_FLOAT_EQ (p.getGridData().trk[0].snap[0].blk[0].velo[0], 11.0f);
}
