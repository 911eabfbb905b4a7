/*
 * Tests the processor's randomisers for grid tracks, grid blocks, chainers, Euclid tracks and step
 * sliders. A recorder listens to the main tree and logs each write as a type path plus key. The
 * tests check that writes go only to the current snapshot and to used steps, that values stay in
 * range and are spread fairly, that tracks and chainers without parameters are left alone, and
 * that nothing is put into undo.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

#include <set>

namespace
{
    // Records every property write below the main tree as "<track>/<snapshot>.<key>"
    // (node types from the root's child down to the written node).
    struct WriteRecorder : juce::ValueTree::Listener
    {
        // The listener is added on construction and removed on destruction, so each recorder only
        // sees writes made during its own scope.
        explicit WriteRecorder (juce::ValueTree t) : tree (t) { tree.addListener (this); }
        ~WriteRecorder() override { tree.removeListener (this); }

        void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& key) override
        {
            juce::String path;
            // Walks up from the written node to the root, prepending each type; a write in sp3te
            // under tk1te is logged as "tk1te/sp3te.key".
            for (auto n = node; n.isValid() && n != tree; n = n.getParent())
                path = n.getType().toString() + (path.isEmpty() ? "" : "/") + path;
            writes.push_back (path + "." + key.toString());
        }

        juce::ValueTree tree;
        std::vector<juce::String> writes;
    };

    struct RandomisersTest : ::testing::Test
    {
        OvkevaAudioProcessor p;
        // Bound to the processor's own main tree, so changes are seen directly.
        juce::ValueTree& tree = p.getMainTree();

        void setParam (const char* id, float value)
        {
            // An unknown ID gives index -1, which the processor rejects.
            p.setValueToValueTree (p.getProfile().getParamIndexFromString (id), value);
        }

        // Track and snapshot numbers are 1-based in node names; chainer snapshots sit one level
        // lower, under "cte".
        juce::ValueTree gridSnap (int t, int s) { return tree.getChildWithName ("tk" + juce::String (t) + "te").getChildWithName ("sp" + juce::String (s) + "te"); }
        juce::ValueTree chainerSnap (int c, int s)
        {
            return tree.getChildWithName ("cte").getChildWithName ("tk" + juce::String (c) + "te").getChildWithName ("sp" + juce::String (s) + "te");
        }
    };
}

TEST_F (RandomisersTest, GridTrackWritesOnlyUsedStepsOfTheCurrentSnapshot)
{
    // Snapshot parameter 2 selects sp3te. A block uses size + 1 steps, so size 0 gives 1 step, 7
    // gives 8, and the default 3 gives 4.
    setParam ("trk1_snap", 2);
    setParam ("trk1_size2", 0);
    setParam ("trk1_size5", 7);

    WriteRecorder rec (tree);
    p.GridTrkRnd (0);
    const auto& changed = rec.writes;

    // Every write lands in sp3te of tk1te on an on/off key of a used step.
    std::set<juce::String> written;
    for (int b = 1; b <= 8; ++b)
    {
        const int used = b == 2 ? 1 : (b == 5 ? 8 : 4);
        for (int k = 1; k <= 8; ++k)
        {
            const auto key = "tk1_bk" + juce::String (b) + "_oo" + juce::String (k);
            const auto& v = gridSnap (1, 3)[juce::Identifier (key)];
            // Used steps hold a random bool, while unused steps keep their default int 0.
            if (k <= used)
                EXPECT_TRUE (v.isBool()) << key;
            else
                EXPECT_TRUE (v.isInt() && (int) v == 0) << key;
        }
    }

    for (const auto& k : changed)
        EXPECT_TRUE (k.startsWith ("tk1te/sp3te.tk1_bk") && k.contains ("_oo")) << k;

    // Randomising records nothing in undo.
    EXPECT_FALSE (p.getUndoManager().canUndo());
}

TEST_F (RandomisersTest, GridBlockWritesOneBlock)
{
    WriteRecorder rec (tree);
    // Track index 1 and block index 6 are tk2 bk7. The default size 3 gives 4 steps, so there are
    // at most 4 writes, and steps 5–8 stay ints.
    p.GridBlkRnd (1, 6);
    const auto& changed = rec.writes;

    EXPECT_LE (changed.size(), 4u);
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE (gridSnap (2, 1)[juce::Identifier ("tk2_bk7_oo" + juce::String (k))].isBool());
    for (int k = 5; k <= 8; ++k)
        EXPECT_TRUE (gridSnap (2, 1)[juce::Identifier ("tk2_bk7_oo" + juce::String (k))].isInt());
    for (const auto& k : changed)
        EXPECT_TRUE (k.startsWith ("tk2te/sp1te.tk2_bk7_oo")) << k;
}

TEST_F (RandomisersTest, OnOffDrawsAreFair)
{
    // 200 runs × 8 blocks × 4 used steps; the share of "on" must be within 0.05 of one half.
    int on = 0, total = 0;
    for (int run = 0; run < 200; ++run)
    {
        p.GridTrkRnd (2);
        for (int b = 1; b <= 8; ++b)
            for (int k = 1; k <= 4; ++k, ++total)
                on += (bool) gridSnap (3, 1)[juce::Identifier ("tk3_bk" + juce::String (b) + "_oo" + juce::String (k))] ? 1 : 0;
    }
    EXPECT_NEAR ((double) on / total, 0.5, 0.05);
}

TEST_F (RandomisersTest, ChainerWritesUsedChainStepsOfCurrentSnapshot)
{
    // Chainer index 1 with snapshot 5 writes into cte/tk2te/sp6te. A chainer uses size + 2 steps,
    // so the default 2 randomises sbk1–4; sbk5 and sbk128 keep their defaults of (k − 1) % 4,
    // which are 0 and 3.
    setParam ("chner2_snap", 5);
    std::set<int> seen;
    size_t totalWrites = 0;

    for (int run = 0; run < 100; ++run)
    {
        WriteRecorder rec (tree);
        p.ChainerRnd (1);
        // Four draws from eight values over 100 runs: about 7/8 of draws differ from the old value
        // and notify, roughly 350, well over 200.
        totalWrites += rec.writes.size();   // a draw equal to the old value notifies nobody
        for (const auto& k : rec.writes)
            EXPECT_TRUE (k.startsWith ("cte/tk2te/sp6te.c2_sbk")) << k;

        for (int k = 1; k <= 4; ++k)
        {
            const auto& v = chainerSnap (2, 6)[juce::Identifier ("c2_sbk" + juce::String (k))];
            EXPECT_TRUE (v.isInt());
            EXPECT_TRUE ((int) v >= 0 && (int) v <= 7);
            seen.insert ((int) v);
        }
        EXPECT_EQ ((int) chainerSnap (2, 6)["c2_sbk5"], 0);
        EXPECT_EQ ((int) chainerSnap (2, 6)["c2_sbk128"], 3);
    }
    // All eight values 0–7 must show up.
    EXPECT_EQ (seen.size(), 8u);
    EXPECT_GT (totalWrites, 200u);

    setParam ("chner2_size", 126);
    p.ChainerRnd (1);
    int nonDefault = 0;
    // Size 126 gives 126 + 2 = 128 steps. With about 7/8 of draws differing from the default
    // pattern, more than half must differ.
    for (int k = 1; k <= 128; ++k)
        nonDefault += (int) chainerSnap (2, 6)[juce::Identifier ("c2_sbk" + juce::String (k))] != (k - 1) % 4;
    EXPECT_GT (nonDefault, 64);
}

TEST_F (RandomisersTest, TracksAndChainersWithoutParametersAreIgnored)
{
    // Learned triggers exist for tracks and chainers 4..8, but only 1..3
    // have parameters: such requests change nothing and read nothing.
    WriteRecorder rec (tree);
    // All parameter values are saved so the test can show that they are unchanged afterwards.
    float params[107];
    for (int i = 0; i < 107; ++i)
        p.getValueFromValueTree (params[i], i);

    // Indices 3, 4 and 7 are tracks or chainers 4, 5 and 8, which have no parameters; -1 and 100
    // are out of range.
    for (int n : { 3, 4, 7, -1, 100 })
    {
        p.GridTrkRnd (n);
        p.GridBlkRnd (n, 0);
        p.ChainerRnd (n);
    }
    // Block indices 8 and -1 lie outside 0–7. The Euclid calls for indices 0 and 5 also leave the
    // main tree unwritten.
    p.GridBlkRnd (0, 8);
    p.GridBlkRnd (0, -1);
    p.EuclidTrkRnd (0);
    p.EuclidTrkRnd (5);

    EXPECT_TRUE (rec.writes.empty());
    for (int i = 0; i < 107; ++i)
    {
        float v;
        p.getValueFromValueTree (v, i);
        EXPECT_EQ (v, params[i]);
    }
}

TEST_F (RandomisersTest, StepSliderFullDepthStaysBelowEachMaximum)
{
    // The step-parameter value selects which key part is randomised and the range its values must
    // stay in.
    struct Kind { int stepParam; const char* part; double lo, hi; };
    const Kind kinds[] = {
        { 0, "v", 0, 126 }, { 1, "g", 0, 99 }, { 2, "pc", -24, 23 },
        { 3, "p", 0, 99 }, { 4, "st", -100, 99 }, { 5, "r", 0, 6 },
    };

    // trksel 1 selects track 2, and snapshot 3 selects sp4te.
    setParam ("trksel", 1);
    setParam ("trk2_snap", 3);

    for (const auto& kind : kinds)
    {
        SCOPED_TRACE (kind.part);
        setParam ("trk2_stepparam", (float) kind.stepParam);
        double lo = 1e9, hi = -1e9;

        for (int run = 0; run < 60; ++run)
        {
            WriteRecorder rec (tree);
            p.StepSliderRnd();
            // 8 blocks × 4 used steps give at most 32 writes.
            EXPECT_LE (rec.writes.size(), 32u); // a write of an equal value notifies nobody
            for (const auto& k : rec.writes)
                EXPECT_TRUE (k.startsWith ("tk2te/sp4te.tk2_bk") && k.contains (juce::String ("_") + kind.part)) << k;

            for (int b = 1; b <= 8; ++b)
                for (int k = 1; k <= 4; ++k)
                {
                    const auto& v = gridSnap (2, 4)[juce::Identifier ("tk2_bk" + juce::String (b) + "_" + kind.part + juce::String (k))];
                    const double d = v;
                    // Every randomised value is a whole number.
                    EXPECT_EQ (d, std::floor (d));
                    lo = juce::jmin (lo, d);
                    hi = juce::jmax (hi, d);
                }
        }

        EXPECT_GE (lo, kind.lo);
        EXPECT_LE (hi, kind.hi);
        // Over 60 runs, the lowest and highest values must each come within 10% of the range from
        // their end.
        EXPECT_LT (lo, kind.lo + (kind.hi - kind.lo) * 0.1);
        EXPECT_GT (hi, kind.hi - (kind.hi - kind.lo) * 0.1);
    }
}

TEST_F (RandomisersTest, StepSliderPartialDepthMovesWithinLimits)
{
    struct Case { int stepParam; const char* key; double start; double depth; double lo, hi; };
    // At depth 0 the value stays at its start after being limited to the range. At depth 0.5 the
    // values must spread over more than 60% of the expected bounds.
    const Case cases[] = {
        { 0, "tk1_bk1_v1", 200.0, 0.0, 127, 127 },   // limited to the range before it is written
        { 0, "tk1_bk1_v1", 0.0, 0.0, 0, 0 },
        { 0, "tk1_bk1_v1", 100.0, 0.5, 36, 127 },
        { 2, "tk1_bk1_pc1", 12.0, 0.5, 0, 23 },
        { 4, "tk1_bk1_st1", -100.0, 0.0, -100, -100 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.key + juce::String (" from ") + juce::String (c.start) + " depth " + juce::String (c.depth));
        setParam ("trk1_stepparam", (float) c.stepParam);
        // The depth is read from the ssrndrng property of the main tree.
        tree.setProperty ("ssrndrng", c.depth, nullptr);
        double lo = 1e9, hi = -1e9;

        for (int run = 0; run < 300; ++run)
        {
            gridSnap (1, 1).setProperty (c.key, c.start, nullptr);
            p.StepSliderRnd();
            const double v = gridSnap (1, 1)[c.key];
            lo = juce::jmin (lo, v);
            hi = juce::jmax (hi, v);
        }

        EXPECT_GE (lo, c.lo);
        EXPECT_LE (hi, c.hi);
        if (c.hi > c.lo)
        {
            EXPECT_GT (hi - lo, (c.hi - c.lo) * 0.6);
        }
    }

    // A missing depth counts as full depth.
    tree.removeProperty ("ssrndrng", nullptr);
    // Step parameter 5 is the r part, whose values must stay within 0–6.
    setParam ("trk1_stepparam", 5);
    for (int run = 0; run < 50; ++run)
    {
        p.StepSliderRnd();
        const double r = gridSnap (1, 1)["tk1_bk3_r2"];
        EXPECT_TRUE (r >= 0 && r <= 6);
    }
    // No step-slider draw was recorded in undo.
    EXPECT_FALSE (p.getUndoManager().canUndo());
}
