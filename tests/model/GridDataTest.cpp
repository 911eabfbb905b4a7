/*
 * Tests the grid model: the order of its 3792 IDs, its construction values, storage by position
 * into each track's current snapshot with indices and step values kept in range, and saving
 * snapshots to juce::XmlElement or juce::ValueTree and loading them back with defaults and range
 * limits. The two sameSnapshots helpers compare whole snapshot arrays byte by byte, so a round
 * trip or a case that must change nothing can be checked in one call.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "model/KevaGridModeData.h"
#include "model/OvParamBase.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;
using Case = ModelCase<KevaGridModeData>;

namespace
{
    // Compares the raw bytes of the two snapshot arrays; memcmp is only meaningful because
    // GridSnapData is trivially copyable, which the static_assert enforces at compile time.
    bool sameSnapshots (const KevaGridModeData::GridTrkData& a, const KevaGridModeData::GridTrkData& b)
    {
        static_assert (std::is_trivially_copyable_v<KevaGridModeData::GridSnapData>);
        return std::memcmp (a.snap, b.snap, sizeof (a.snap)) == 0;
    }

    // True only when the snapshots of all eight tracks match.
    bool sameSnapshots (const KevaGridModeData& a, const KevaGridModeData& b)
    {
        for (int t = 0; t < KevaGridModeData::numTracks; ++t)
            if (! sameSnapshots (a.trk[t], b.trk[t]))
                return false;

        return true;
    }
}

TEST (GridData, IdListOrder)
{
    KevaGridModeData grid;
    grid.createParamMap();
    // Each track has 474 IDs: 10 track IDs, then 8 blocks of 58 (dir, size, then 8 steps each of
    // oo, v, g, pc, p, st and r). So trk2_dummych starts at 474, and 8 × 474 = 3792.
    expectIdList (grid.getParamIdList(), 3792,
                  { { 0, "trk1_dummych" }, { 1, "trk1_note" }, { 2, "trk1_snap" }, { 3, "trk1_masterchainer" },
                    { 8, "trk1_snaplink" }, { 9, "trkonoff1" }, { 10, "trk1_dir1" }, { 11, "trk1_size1" },
                    { 12, "tk1_bk1_oo1" }, { 19, "tk1_bk1_oo8" }, { 20, "tk1_bk1_v1" }, { 28, "tk1_bk1_g1" },
                    { 36, "tk1_bk1_pc1" }, { 44, "tk1_bk1_p1" }, { 52, "tk1_bk1_st1" }, { 60, "tk1_bk1_r1" },
                    { 67, "tk1_bk1_r8" }, { 68, "trk1_dir2" }, { 473, "tk1_bk8_r8" }, { 474, "trk2_dummych" },
                    { 3791, "tk8_bk8_r8" } });
}

TEST (GridData, ConstructionValues)
{
    KevaGridModeData grid;

    for (int t = 0; t < 8; ++t)
    {
        EXPECT_EQ (grid.trk[t].curSnap, 0);
        EXPECT_TRUE (grid.trk[t].trkOnOff);

        for (const auto& snap : grid.trk[t].snap)
        {
            // Every snapshot's master chainer starts at its own track index, and blocks start at
            // size 3, roll 1, velocity 100 and gate 50.
            EXPECT_EQ (snap.masterChainer, t);
            EXPECT_EQ (snap.blk[7].size, 3);
            EXPECT_EQ (snap.blk[7].roll[7], 1);
            EXPECT_EQ (snap.blk[7].velo[7], 100.0f);
            EXPECT_EQ (snap.blk[7].gate[7], 50.0f);
        }

        // playingStep holds no value (void) after construction.
        EXPECT_TRUE (grid.trk[t].playingStep[0].getValue().isVoid());
    }
}

TEST (GridData, StoresByPosition)
{
    // An untouched model that the dummies case compares against.
    const KevaGridModeData fresh;

    runModelCases<KevaGridModeData> ({
        Case { "step IDs write the current snapshot", { { "trk2_snap", 5.7f }, { "tk2_bk3_v4", 64 } }, [] (auto& g)
        {
            // trk2_snap 5.7 selects snapshot 5 and the step ID then writes there, so the order of
            // the pairs matters; snapshot 0 keeps its 100.
            EXPECT_EQ (g.trk[1].curSnap, 5);
            EXPECT_EQ (g.trk[1].snap[5].blk[2].velo[3], 64.0f);
            EXPECT_EQ (g.trk[1].snap[0].blk[2].velo[3], 100.0f);
        } },
        Case { "master chainer of the current snapshot only", { { "trk1_masterchainer", 2 } }, [] (auto& g)
        {
            // Only snapshot 0, the current one, takes the value; other snapshots and tracks keep
            // their track-index default.
            EXPECT_EQ (g.trk[0].snap[0].masterChainer, 2);
            EXPECT_EQ (g.trk[0].snap[1].masterChainer, 0);
            EXPECT_EQ (g.trk[1].snap[0].masterChainer, 1);
        } },
        Case { "dummies store nothing",
               { { "trk1_dummych", 5 }, { "trk1_mutedummy", 1 }, { "trk1_solodummy", 1 }, { "trk1_dummy1", 3 }, { "trk1_dummy2", 3 } },
               [&fresh] (auto& g)
        {
            // Dummy IDs change no snapshot and no track field.
            EXPECT_TRUE (sameSnapshots (g, fresh));
            EXPECT_EQ (g.trk[0].curSnap, 0);
            EXPECT_EQ (g.trk[0].note, 0);
            EXPECT_FALSE (g.trk[0].snapLink);
            EXPECT_TRUE (g.trk[0].trkOnOff);
        } },
        Case { "on/off is strictly above 0.5", { { "tk1_bk1_oo1", 0.5f }, { "tk1_bk1_oo2", 0.51f } }, [] (auto& g)
        {
            // A step is on only above 0.5 strictly.
            EXPECT_FALSE (g.trk[0].snap[0].blk[0].stepOnOff[0]);
            EXPECT_TRUE (g.trk[0].snap[0].blk[0].stepOnOff[1]);
        } },
        Case { "shift stays a float, roll truncates", { { "tk1_bk1_st1", 0.25f }, { "tk1_bk1_r1", 2.9f } }, [] (auto& g)
        {
            EXPECT_EQ (g.trk[0].snap[0].blk[0].shift[0], 0.25f);
            EXPECT_EQ (g.trk[0].snap[0].blk[0].roll[0], 2);
        } },
        Case { "every step kind lands in its array",
               { { "tk8_bk8_g8", 12 }, { "tk8_bk8_pc8", -7.5f }, { "tk8_bk8_p8", 33 }, { "trk8_dir8", 2 }, { "trk8_size8", 6 } },
               [] (auto& g)
        {
            const auto& blk = g.trk[7].snap[0].blk[7];
            EXPECT_EQ (blk.gate[7], 12.0f);
            EXPECT_EQ (blk.pitch[7], -7.0f);   // plays whole semitones, toward zero
            EXPECT_EQ (blk.prob[7], 33.0f);
            // trkN_dirB and trkN_sizeB address block B of the current snapshot, so block 7 keeps
            // its size 3.
            EXPECT_EQ (blk.dir, 2);
            EXPECT_EQ (blk.size, 6);
            EXPECT_EQ (g.trk[7].snap[0].blk[6].size, 3);
        } },
        Case { "track switches and note", { { "trkonoff8", 0 }, { "trk3_snaplink", 1 }, { "trk1_note", 40.8f } }, [] (auto& g)
        {
            // The note truncates 40.8 to 40.
            EXPECT_FALSE (g.trk[7].trkOnOff);
            EXPECT_TRUE (g.trk[2].snapLink);
            EXPECT_EQ (g.trk[0].note, 40);
        } },
        Case { "indices stay in range",
               { { "trk1_snap", 9 }, { "trk1_masterchainer", 12 }, { "trk1_dir1", 9 }, { "trk1_size1", -4 },
                 { "tk1_bk1_r1", 20 }, { "trk2_snap", -1 }, { "trk2_masterchainer", -3 } },
               [] (auto& g)
        {
            // The snapshot is clamped first (9 to 7), so the later IDs land in snapshot 7: master
            // chainer 12 to 7, dir 9 to 3, size -4 to 0, roll 20 to 8. For track 2, negative
            // values clamp to 0.
            EXPECT_EQ (g.trk[0].curSnap, 7);
            EXPECT_EQ (g.trk[0].snap[7].masterChainer, 7);
            EXPECT_EQ (g.trk[0].snap[7].blk[0].dir, 3);
            EXPECT_EQ (g.trk[0].snap[7].blk[0].size, 0);
            EXPECT_EQ (g.trk[0].snap[7].blk[0].roll[0], 8);
            EXPECT_EQ (g.trk[1].curSnap, 0);
            EXPECT_EQ (g.trk[1].snap[0].masterChainer, 0);
        } },
        Case { "step values are kept within their kind's range",
               { { "tk1_bk1_v1", 200 }, { "tk1_bk1_g1", -5 }, { "tk1_bk1_pc1", 30 }, { "tk1_bk1_p1", 101 }, { "tk1_bk1_st1", -150 } },
               [] (auto& g)
        {
            const auto& blk = g.trk[0].snap[0].blk[0];
            // Velocity caps at 127, gate floors at 0, pitch caps at 24, probability caps at 100
            // and shift floors at -100.
            EXPECT_EQ (blk.velo[0], 127.0f);
            EXPECT_EQ (blk.gate[0], 0.0f);
            EXPECT_EQ (blk.pitch[0], 24.0f);
            EXPECT_EQ (blk.prob[0], 100.0f);
            EXPECT_EQ (blk.shift[0], -100.0f);
        } },
        Case { "a value that is not a number is not stored", { { "tk1_bk1_v1", std::nanf ("") }, { "tk1_bk1_g1", INFINITY } }, [] (auto& g)
        {
            // NaN and infinity are dropped, leaving the construction values.
            EXPECT_EQ (g.trk[0].snap[0].blk[0].velo[0], 100.0f);
            EXPECT_EQ (g.trk[0].snap[0].blk[0].gate[0], 50.0f);
        } },
    });
}

TEST (GridData, SavesTypedSnapshotAttributes)
{
    KevaGridModeData grid;
    grid.createParamMap();
    // Snapshot 2 is selected first, so the values below go into sp3te; element names are 1-based.
    grid.setParamVal ("trk1_snap", 2);
    grid.setParamVal ("trk1_masterchainer", 1);
    grid.setParamVal ("tk1_bk2_v3", 64);
    grid.setParamVal ("tk1_bk2_oo3", 1);
    grid.setParamVal ("tk1_bk2_r3", 4);
    grid.setParamVal ("tk1_bk2_st3", 0.25f);

    // The default main tree's XML holds one tkNte element per track, with an spNte child per
    // snapshot.
    auto xml = OvParamBase::createDefaultMainTree().createXml();
    // A missing snapshot element is skipped.
    auto* track1 = xml->getChildByName ("tk1te");
    track1->removeChildElement (track1->getChildByName ("sp8te"), true);

    grid.getSnapshotStates (*xml);

    const auto* snap = track1->getChildByName ("sp3te");
    ASSERT_NE (snap, nullptr);
    // 465 is the master chainer plus 8 blocks of 58 (dir, size and 56 step values), with tk1_mcr
    // written first.
    EXPECT_EQ (snap->getNumAttributes(), 465);
    EXPECT_EQ (snap->getAttributeName (0), "tk1_mcr");
    EXPECT_EQ (snap->getStringAttribute ("tk1_mcr"), "1");
    // Switches and rolls are written as integers, velocity and shift as doubles.
    EXPECT_EQ (snap->getStringAttribute ("tk1_bk2_oo3"), "1");
    EXPECT_EQ (snap->getStringAttribute ("tk1_bk2_r3"), "4");
    EXPECT_EQ (snap->getDoubleAttribute ("tk1_bk2_v3"), 64.0);
    EXPECT_EQ (snap->getDoubleAttribute ("tk1_bk2_st3"), 0.25);
    EXPECT_EQ (snap->getStringAttribute ("tk1_bk1_r1"), "1");
    // Other snapshots keep their construction values, such as roll 1, and track 8's master chainer
    // stays at its index 7.
    EXPECT_EQ (track1->getChildByName ("sp1te")->getStringAttribute ("tk1_bk2_r3"), "1");
    EXPECT_EQ (xml->getChildByName ("tk8te")->getChildByName ("sp8te")->getStringAttribute ("tk8_mcr"), "7");
}

TEST (GridData, SavesIntoValueTreeWithTypes)
{
    KevaGridModeData grid;
    auto tree = OvParamBase::createDefaultMainTree();
    // The ValueTree overload stores typed vars: int for master chainer and roll, bool for on/off
    // and double for velocity.
    grid.getSnapshotStates (tree);

    const auto snap = tree.getChildWithName ("tk2te").getChildWithName ("sp1te");
    EXPECT_TRUE (snap["tk2_mcr"].isInt());
    EXPECT_TRUE (snap["tk2_bk1_oo1"].isBool());
    EXPECT_TRUE (snap["tk2_bk1_v1"].isDouble());
    EXPECT_TRUE (snap["tk2_bk1_r1"].isInt());
    EXPECT_EQ ((int) snap["tk2_bk1_r1"], 1);
}

TEST (GridData, SaveAndLoadRoundTrip)
{
    KevaGridModeData source;
    source.createParamMap();

    // Each track t selects snapshot t - 1 before writing, so the eight tracks put their values
    // into eight different snapshot positions.
    for (int t = 1; t <= 8; ++t)
    {
        const juce::String tk = "tk" + juce::String (t);
        source.setParamVal ("trk" + juce::String (t) + "_snap", (float) (t - 1));
        source.setParamVal ("trk" + juce::String (t) + "_masterchainer", (float) (8 - t));
        source.setParamVal (tk + "_bk" + juce::String (t) + "_p2", 12.5f + (float) t);
        source.setParamVal (tk + "_bk1_oo" + juce::String (t), 1);
        source.setParamVal (tk + "_bk8_r1", 0);
    }

    auto xml = OvParamBase::createDefaultMainTree().createXml();
    source.getSnapshotStates (*xml);

    KevaGridModeData loaded;
    // The XML is parsed back into a ValueTree so the round trip also covers text conversion; byte
    // equality means every field survived.
    loaded.setSnapshotStatesFromValueTree (juce::ValueTree::fromXml (*xml));
    EXPECT_TRUE (sameSnapshots (loaded, source));
}

TEST (GridData, LoadAppliesDefaultsAndSkipsMissingNodes)
{
    auto tree = OvParamBase::createDefaultMainTree();
    auto snap3 = tree.getChildWithName ("tk1te").getChildWithName ("sp3te");
    // Removed properties read as fallback values, while removed nodes are skipped and leave the
    // model's existing values.
    snap3.removeProperty ("tk1_bk2_r5", nullptr);
    snap3.removeProperty ("tk1_bk2_v5", nullptr);
    snap3.removeProperty ("tk1_mcr", nullptr);
    tree.removeChild (tree.getChildWithName ("tk4te"), nullptr);
    tree.getChildWithName ("tk2te").removeChild (tree.getChildWithName ("tk2te").getChildWithName ("sp2te"), nullptr);

    KevaGridModeData grid;
    grid.createParamMap();
    grid.setParamVal ("tk4_bk1_v1", 11);
    grid.setParamVal ("trk2_snap", 1);
    grid.setParamVal ("tk2_bk1_v1", 22);
    grid.setParamVal ("tk1_bk2_v5", 33);

    // Loading overwrites the values set above wherever the tree has a node, but leaves curSnap as
    // it was.
    grid.setSnapshotStatesFromValueTree (tree);

    const auto& blk = grid.trk[0].snap[2].blk[1];
    EXPECT_EQ (blk.roll[4], 0);       // the tree's default, not the construction value 1
    EXPECT_EQ (blk.roll[3], 0);
    EXPECT_EQ (blk.velo[4], 100.0f);
    EXPECT_EQ (grid.trk[0].snap[2].masterChainer, 0);
    // tk1_bk2_v5 = 33 went into snapshot 0, and the tree's sp1te overwrote it with 100.
    EXPECT_EQ (grid.trk[0].snap[0].blk[1].velo[4], 100.0f);
    // Track 4's node was removed, so the velocity set above stays and roll keeps its construction
    // value 1.
    EXPECT_EQ (grid.trk[3].snap[0].blk[0].velo[0], 11.0f);
    EXPECT_EQ (grid.trk[3].snap[0].blk[0].roll[0], 1);
    // Because sp2te is missing, track 2's snapshot 1 keeps its 22.
    EXPECT_EQ (grid.trk[1].snap[1].blk[0].velo[0], 22.0f);
    EXPECT_EQ (grid.trk[1].curSnap, 1);
}

TEST (GridData, LoadKeepsIndicesAndStepValuesInRange)
{
    auto tree = OvParamBase::createDefaultMainTree();
    auto snap = tree.getChildWithName ("tk3te").getChildWithName ("sp1te");

    struct Row { const char* key; juce::var text; };
    // Values are given as strings and other vars to show how the loader parses text and keeps
    // values in range.
    const Row rows[] = {
        { "tk3_mcr", "12" }, { "tk3_bk1_dr", "-3" }, { "tk3_bk1_sz", "99" }, { "tk3_bk1_r1", "9" },
        { "tk3_bk1_r2", "-1" }, { "tk3_bk1_oo1", "true" }, { "tk3_bk1_oo2", "1" }, { "tk3_bk1_oo3", 0.6 },
        { "tk3_bk1_v1", "abc" }, { "tk3_bk1_v2", "nan" }, { "tk3_bk1_g1", "3.0" }, { "tk3_bk1_r3", "3.0" },
        { "tk3_bk1_v3", "-2147483649" }, { "tk3_bk1_g2", "300" }, { "tk3_bk1_pc1", "30" }, { "tk3_bk1_pc2", "-1e999" },
        { "tk3_bk1_p1", "1e30" }, { "tk3_bk1_st1", "-500" },
    };

    for (const auto& row : rows)
        snap.setProperty (row.key, row.text, nullptr);

    KevaGridModeData grid;
    grid.setSnapshotStatesFromValueTree (tree);

    const auto& s = grid.trk[2].snap[0];
    // Indices clamp: master chainer 12 to 7, dir -3 to 0, size 99 to 7, roll 9 to 8 and -1 to 0,
    // while "3.0" parses to roll 3.
    EXPECT_EQ (s.masterChainer, 7);
    EXPECT_EQ (s.blk[0].dir, 0);
    EXPECT_EQ (s.blk[0].size, 7);
    EXPECT_EQ (s.blk[0].roll[0], 8);
    EXPECT_EQ (s.blk[0].roll[1], 0);
    EXPECT_EQ (s.blk[0].roll[2], 3);
    // On/off reads true only for "1" here; "true" and 0.6 both read false.
    EXPECT_FALSE (s.blk[0].stepOnOff[0]);
    EXPECT_TRUE (s.blk[0].stepOnOff[1]);
    EXPECT_FALSE (s.blk[0].stepOnOff[2]);
    // "abc" reads as 0, while "nan" reads as the default 100.
    EXPECT_EQ (s.blk[0].velo[0], 0.0f);
    EXPECT_EQ (s.blk[0].velo[1], 100.0f);
    EXPECT_EQ (s.blk[0].gate[0], 3.0f);

    // Step values are brought into their kind's range; a number that is not
    // finite reads as the default.
    EXPECT_EQ (s.blk[0].velo[2], 0.0f);
    // -2147483649 clamps to 0, 300 to 100, 30 to 24, 1e30 to 100 and -500 to -100, and -1e999
    // gives pitch 0.
    EXPECT_EQ (s.blk[0].gate[1], 100.0f);
    EXPECT_EQ (s.blk[0].pitch[0], 24.0f);
    EXPECT_EQ (s.blk[0].pitch[1], 0.0f);
    EXPECT_EQ (s.blk[0].prob[0], 100.0f);
    EXPECT_EQ (s.blk[0].shift[0], -100.0f);
}
