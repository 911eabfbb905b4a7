/*
 * Checks KevaGridModeChainerData, which holds eight chainers, each with a current snapshot index,
 * a speed-changed flag and snapshots made of direction, speed, size and two 128-step arrays. The
 * tests cover the order of parameter ids, construction values against the default tree, storage
 * and clamping through setParamVal, which runCases in ModelCases drive by id, and saving to and
 * loading from the "cte" snapshot nodes. Writes to step values always go into the snapshot that
 * the chainer's own "_snap" parameter currently selects, so tests set that parameter before they
 * set steps.
 */
#include <cstring>
#include <gtest/gtest.h>

#include "model/KevaGridModeChainerData.h"
#include "model/OvParamBase.h"
#include "support/ModelCases.h"

using namespace ovkeva::test;
using Case = ModelCase<KevaGridModeChainerData>;

namespace
{
    // Default chain steps cycle through block rows 0, 1, 2, 3, 0, 1 and so on, and every snapshot
    // step starts at 0.
    void expectDefaultSnapshot (const KevaGridModeChainerData::ChnerSnapData& snap)
    {
        EXPECT_EQ (snap.dir, 0);
        EXPECT_EQ (snap.spd, 2);
        EXPECT_EQ (snap.size, 2);

        for (int k = 0; k < KevaGridModeChainerData::numChainSteps; ++k)
        {
            ASSERT_EQ (snap.sbk[k], k % 4) << k;
            ASSERT_EQ (snap.ssp[k], 0) << k;
        }
    }
}

TEST (ChainerData, IdListOrder)
{
    KevaGridModeChainerData chainer;
    chainer.createParamMap();
    // Each chainer has 4 scalars plus 128 + 128 steps, which is 260 ids, so chainer 2 starts at id
    // 260 and 8 × 260 = 2080 ids in all.
    expectIdList (chainer.getParamIdList(), 2080,
                  { { 0, "chner1_dir" }, { 1, "chner1_spd" }, { 2, "chner1_size" }, { 3, "chner1_snap" },
                    { 4, "c1_sbk1" }, { 131, "c1_sbk128" }, { 132, "c1_ssp1" }, { 259, "c1_ssp128" },
                    { 260, "chner2_dir" }, { 2079, "c8_ssp128" } });
}

TEST (ChainerData, ConstructionValuesEqualTreeDefaults)
{
    KevaGridModeChainerData chainer;

    for (const auto& c : chainer.chner)
    {
        EXPECT_EQ (c.curSnap, 0);
        EXPECT_FALSE (c.spdChanged);

        for (const auto& snap : c.snap)
            expectDefaultSnapshot (snap);
    }

    KevaGridModeChainerData loaded;
    loaded.setSnapshotStatesFromValueTree (OvParamBase::createDefaultMainTree());
    // memcmp compares values correctly only for a trivially copyable type, which the static_assert
    // enforces.
    static_assert (std::is_trivially_copyable_v<KevaGridModeChainerData::ChnerSnapData>);
    // Chainer 6's snapshots loaded from the default tree must match the constructed ones byte for
    // byte.
    EXPECT_EQ (std::memcmp (loaded.chner[5].snap, chainer.chner[5].snap, sizeof (chainer.chner[5].snap)), 0);
}

TEST (ChainerData, StoresByPosition)
{
    runModelCases<KevaGridModeChainerData> ({
        Case { "chain steps write the current snapshot", { { "chner1_snap", 3 }, { "c1_sbk5", 7 } }, [] (auto& c)
        {
            EXPECT_EQ (c.chner[0].curSnap, 3);
            EXPECT_EQ (c.chner[0].snap[3].sbk[4], 7);
            EXPECT_EQ (c.chner[0].snap[0].sbk[4], 0);
        } },
        Case { "speed raises spdChanged", { { "chner2_spd", 4 } }, [] (auto& c)
        {
            EXPECT_EQ (c.chner[1].snap[0].spd, 4);
            EXPECT_TRUE (c.chner[1].spdChanged);
            EXPECT_FALSE (c.chner[0].spdChanged);
        } },
        Case { "size does not raise spdChanged", { { "chner2_size", 10 }, { "chner2_dir", 5.9f } }, [] (auto& c)
        {
            EXPECT_EQ (c.chner[1].snap[0].size, 10);
            // A float direction of 5.9 is truncated to 5, not rounded.
            EXPECT_EQ (c.chner[1].snap[0].dir, 5);
            EXPECT_FALSE (c.chner[1].spdChanged);
        } },
        Case { "last chain snapshot step", { { "c3_ssp128", 8 } }, [] (auto& c)
        {
            EXPECT_EQ (c.chner[2].snap[0].ssp[127], 8);
        } },
        Case { "indices stay in range",
               { { "chner1_dir", 9 }, { "chner1_spd", -1 }, { "chner1_size", 200 }, { "c1_sbk1", 12 }, { "c1_sbk2", -1 },
                 { "c1_ssp1", 9 }, { "c1_ssp2", -2 }, { "chner4_snap", 8 }, { "chner5_snap", -1 } },
               [] (auto& c)
        {
            const auto& s = c.chner[0].snap[0];
            EXPECT_EQ (s.dir, 5);
            EXPECT_EQ (s.spd, 0);
            EXPECT_EQ (s.size, 126);
            EXPECT_EQ (s.sbk[0], KevaGridModeChainerData::emptyBlockRow);
            EXPECT_EQ (s.sbk[1], KevaGridModeChainerData::emptyBlockRow);
            EXPECT_EQ (s.ssp[0], 8);
            EXPECT_EQ (s.ssp[1], 0);
            EXPECT_EQ (c.chner[3].curSnap, 7);
            EXPECT_EQ (c.chner[4].curSnap, 0);
        } },
    });
}

TEST (ChainerData, SavesThreePlus256AttributesInOrder)
{
    KevaGridModeChainerData chainer;
    chainer.createParamMap();
    chainer.setParamVal ("chner2_snap", 4);
    chainer.setParamVal ("chner2_spd", 3);
    chainer.setParamVal ("c2_sbk7", 8);
    chainer.setParamVal ("c2_ssp7", 6);

    auto xml = OvParamBase::createDefaultMainTree().createXml();
    auto* node2 = xml->getChildByName ("cte")->getChildByName ("tk2te");
    // With sp1te removed, a missing snapshot node must not stop the other nodes from being
    // written.
    node2->removeChildElement (node2->getChildByName ("sp1te"), true);
    auto* snap = node2->getChildByName ("sp5te");
    // The attributes are cleared so that both the count and the order afterwards come from
    // getSnapshotStates alone.
    snap->removeAllAttributes();

    chainer.getSnapshotStates (*xml);

    // Three scalars, then sbk and ssp interleaved per step: step k has sbk at 3 + 2(k-1) and ssp
    // at 4 + 2(k-1), so c2_ssp128 sits at 258.
    ASSERT_EQ (snap->getNumAttributes(), 3 + 256);
    EXPECT_EQ (snap->getAttributeName (0), "c2_dr");
    EXPECT_EQ (snap->getAttributeName (1), "c2_sd");
    EXPECT_EQ (snap->getAttributeName (2), "c2_sz");
    EXPECT_EQ (snap->getAttributeName (3), "c2_sbk1");
    EXPECT_EQ (snap->getAttributeName (4), "c2_ssp1");
    EXPECT_EQ (snap->getAttributeName (258), "c2_ssp128");
    EXPECT_EQ (snap->getIntAttribute ("c2_sd"), 3);
    EXPECT_EQ (snap->getIntAttribute ("c2_sbk7"), 8);
    EXPECT_EQ (snap->getIntAttribute ("c2_ssp7"), 6);
    // Snapshot 2 was never edited and keeps the default speed of 2.
    EXPECT_EQ (node2->getChildByName ("sp2te")->getIntAttribute ("c2_sd"), 2);

    // Without "cte" nothing is written and nothing fails.
    juce::XmlElement bare ("maintree");
    chainer.getSnapshotStates (bare);
    EXPECT_EQ (bare.getNumChildElements(), 0);
}

TEST (ChainerData, LoadResetsMissingNodesAndKeepsRanges)
{
    KevaGridModeChainerData chainer;
    chainer.createParamMap();
    chainer.setParamVal ("chner1_snap", 2);
    chainer.setParamVal ("chner1_spd", 4);
    chainer.setParamVal ("c1_ssp3", 5);

    // An empty tree resets every snapshot to its defaults, but curSnap and spdChanged keep the
    // values set through the parameters.
    chainer.setSnapshotStatesFromValueTree (juce::ValueTree ("maintree"));

    EXPECT_EQ (chainer.chner[0].curSnap, 2);
    EXPECT_TRUE (chainer.chner[0].spdChanged);

    for (const auto& c : chainer.chner)
        for (const auto& snap : c.snap)
            expectDefaultSnapshot (snap);

    auto tree = OvParamBase::createDefaultMainTree();
    auto snap = tree.getChildWithName ("cte").getChildWithName ("tk1te").getChildWithName ("sp1te");
    // Loading "5.9" gives size 5, "7" clamps speed to 4, "x" reads as direction 0, sbk -1 becomes
    // emptyBlockRow, sbk 8 stays and ssp 30 clamps to 8.
    snap.setProperty ("c1_sz", "5.9", nullptr);
    snap.setProperty ("c1_sd", "7", nullptr);
    snap.setProperty ("c1_dr", "x", nullptr);
    snap.setProperty ("c1_sbk3", "-1", nullptr);
    snap.setProperty ("c1_sbk4", 8, nullptr);
    snap.setProperty ("c1_ssp4", 30, nullptr);

    chainer.setSnapshotStatesFromValueTree (tree);
    const auto& s = chainer.chner[0].snap[0];
    EXPECT_EQ (s.size, 5);
    EXPECT_EQ (s.spd, 4);
    EXPECT_EQ (s.dir, 0);
    EXPECT_EQ (s.sbk[2], KevaGridModeChainerData::emptyBlockRow);
    EXPECT_EQ (s.sbk[3], 8);
    EXPECT_EQ (s.ssp[3], 8);
}
