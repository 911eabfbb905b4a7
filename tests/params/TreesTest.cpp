/*
 * Checks the value trees an OvkevaAudioProcessor builds at start-up and what its reset methods do
 * to them. Two helpers read a node's property names and child types in stored order, so list
 * comparisons also check the order in which entries were added. expectValue checks a property's
 * presence, its var kind and its value together. Each test gets a fresh processor through the
 * TreesTest fixture, which holds a reference to the processor's main tree. The tests first read
 * the root, grid, chainer and step-mode branches and the scale tree, then edit the tree and call
 * initializeTreeState or initializeEuclidModeTree to see what is reset, what is kept and what one
 * undo brings back.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

namespace
{
    // Walks properties by index, so the result follows the order in which they were set on the
    // node.
    juce::StringArray propertyNames (const juce::ValueTree& t)
    {
        juce::StringArray names;
        for (int i = 0; i < t.getNumProperties(); ++i)
            names.add (t.getPropertyName (i).toString());
        return names;
    }

    // Iterating a ValueTree visits its children by index, so the result keeps child order.
    juce::StringArray childTypes (const juce::ValueTree& t)
    {
        juce::StringArray types;
        for (const auto& c : t)
            types.add (c.getType().toString());
        return types;
    }

    // The kind expectValue demands is checked apart from the value, so a property stored as an int
    // fails a Double expectation.
    enum class Type { Int, Double, String };

    void expectValue (const juce::ValueTree& node, const char* key, Type type, const juce::var& value)
    {
        // Tags every failure with "type/key", for example "tk5te/tk5_mcr", since one test calls
        // this helper many times.
        SCOPED_TRACE (node.getType().toString() + "/" + key);
        // A failed ASSERT returns from this helper only; the calling test goes on to its next
        // check.
        ASSERT_TRUE (node.hasProperty (key));
        const auto& v = node[key];

        switch (type)
        {
            case Type::Int:    EXPECT_TRUE (v.isInt()); break;
            case Type::Double: EXPECT_TRUE (v.isDouble()); break;
            case Type::String: EXPECT_TRUE (v.isString()); break;
        }

        EXPECT_EQ (v, value);
    }

    struct TreesTest : ::testing::Test
    {
        // Each test builds its own processor, so edits made in one test never reach another.
        OvkevaAudioProcessor p;
        // Members initialise in declaration order, so p exists before this reference binds to its
        // tree; edits made through it are seen by the processor's own methods.
        juce::ValueTree& tree = p.getMainTree();
    };
}

TEST_F (TreesTest, MainTreeRootChildrenAndPropertyOrder)
{
    // The eight grid track nodes come first, followed by the chainer node cte and the step-mode
    // node smt.
    EXPECT_EQ (childTypes (tree), juce::StringArray ({ "tk1te", "tk2te", "tk3te", "tk4te", "tk5te", "tk6te",
                                                       "tk7te", "tk8te", "cte", "smt" }));
    EXPECT_EQ (propertyNames (tree), juce::StringArray ({ "ssrndrng", "stal1", "stal2", "stal3", "stal4", "stal5",
                                                          "stal6", "mcrb_mode1", "mcrb_mode2", "mcrb_mode3",
                                                          "mcrb_mode4" }));
    // Spot checks: the root values are stored as doubles, apart from the mcrb_mode entries, which
    // are ints.
    expectValue (tree, "ssrndrng", Type::Double, 1.0);
    expectValue (tree, "stal1", Type::Double, 100.0);
    expectValue (tree, "stal2", Type::Double, 50.0);
    expectValue (tree, "stal3", Type::Double, 0.0);
    expectValue (tree, "stal6", Type::Double, 0.0);
    expectValue (tree, "mcrb_mode4", Type::Int, 1);
}

TEST_F (TreesTest, GridSnapshotNodes)
{
    // If the child were missing, this would be an invalid tree and the hasProperty assertion in
    // expectValue would fail.
    const auto track5 = tree.getChildWithName ("tk5te");
    expectValue (track5, "in", Type::String, juce::String());
    EXPECT_EQ (childTypes (track5), juce::StringArray ({ "sp1te", "sp2te", "sp3te", "sp4te", "sp5te", "sp6te",
                                                         "sp7te", "sp8te" }));

    const auto snap = track5.getChild (0);
    const auto names = propertyNames (snap);
    // 465 = 1 + 8 × 58: tk5_mcr, then per block dr and sz plus eight groups of oo, v, g, pc, p, st
    // and r (8 × 7 = 56). So block 1 fills indices 1 to 58, block 2 starts at 59, and the last
    // name sits at 1 + 8 × 58 − 1 = 464.
    ASSERT_EQ (names.size(), 465);
    EXPECT_EQ (names[0], "tk5_mcr");
    // Inside a block the order is dr, sz, then one group per step; oo2 at index 10 opens the
    // second group.
    const juce::StringArray firstBlock { "tk5_bk1_dr", "tk5_bk1_sz", "tk5_bk1_oo1", "tk5_bk1_v1", "tk5_bk1_g1",
                                         "tk5_bk1_pc1", "tk5_bk1_p1", "tk5_bk1_st1", "tk5_bk1_r1", "tk5_bk1_oo2" };
    for (int i = 0; i < firstBlock.size(); ++i)
        EXPECT_EQ (names[i + 1], firstBlock[i]);
    EXPECT_EQ (names[58], "tk5_bk1_r8");
    EXPECT_EQ (names[59], "tk5_bk2_dr");
    EXPECT_EQ (names[464], "tk5_bk8_r8");

    // Every property of the snapshot carries the track's own prefix.
    for (const auto& n : names)
        EXPECT_TRUE (n.startsWith ("tk5_")) << n;

    // The mcr default depends on the track: 4 here, 0 on track 1 (checked below) and 2 on track 3
    // after a reset.
    expectValue (snap, "tk5_mcr", Type::Int, 4);
    expectValue (snap, "tk5_bk8_sz", Type::Int, 3);
    expectValue (snap, "tk5_bk8_dr", Type::Int, 0);
    expectValue (snap, "tk5_bk8_oo1", Type::Int, 0);
    expectValue (snap, "tk5_bk8_v1", Type::Double, 100.0);
    expectValue (snap, "tk5_bk8_g1", Type::Double, 50.0);
    expectValue (snap, "tk5_bk8_pc1", Type::Double, 0.0);
    expectValue (snap, "tk5_bk8_p1", Type::Double, 100.0);
    expectValue (snap, "tk5_bk8_st1", Type::Double, 0.0);
    expectValue (snap, "tk5_bk8_r8", Type::Double, 0.0);
    // Child 0 is track 1 and its child 7 is the eighth snapshot, sp8te.
    expectValue (tree.getChild (0).getChild (7), "tk1_mcr", Type::Int, 0);
}

TEST_F (TreesTest, ChainerSnapshotNodes)
{
    // The chainer node holds no properties of its own, only one child per track in track order.
    const auto cte = tree.getChildWithName ("cte");
    EXPECT_EQ (cte.getNumProperties(), 0);
    EXPECT_EQ (cte.getNumChildren(), 8);
    EXPECT_EQ (cte.getChild (7).getType().toString(), "tk8te");

    const auto snap = cte.getChildWithName ("tk2te").getChildWithName ("sp3te");
    const auto names = propertyNames (snap);
    // 259 = 3 + 2 × 128: dr, sd and sz, then sbkN and sspN interleaved for N = 1 to 128. That puts
    // sbk1 at 3, ssp1 at 4 and ssp128 at 3 + 2 × 127 + 1 = 258.
    ASSERT_EQ (names.size(), 259);
    // The c2 prefix comes from the track node tk2te, not from the snapshot sp3te.
    EXPECT_EQ (names[0], "c2_dr");
    EXPECT_EQ (names[1], "c2_sd");
    EXPECT_EQ (names[2], "c2_sz");
    EXPECT_EQ (names[3], "c2_sbk1");
    EXPECT_EQ (names[4], "c2_ssp1");
    EXPECT_EQ (names[258], "c2_ssp128");

    expectValue (snap, "c2_dr", Type::Int, 0);
    expectValue (snap, "c2_sd", Type::Int, 2);
    expectValue (snap, "c2_sz", Type::Int, 2);
    expectValue (snap, "c2_sbk1", Type::Int, 0);
    // The four sbk values checked all fit (N − 1) mod 4: 1 → 0, 4 → 3, 5 → 0, 128 → 3.
    expectValue (snap, "c2_sbk4", Type::Int, 3);
    expectValue (snap, "c2_sbk5", Type::Int, 0);
    expectValue (snap, "c2_sbk128", Type::Int, 3);
    expectValue (snap, "c2_ssp77", Type::Int, 0);
}

TEST_F (TreesTest, StepModeNodes)
{
    const auto smt = tree.getChildWithName ("smt");
    // One step-mode child per track.
    EXPECT_EQ (smt.getNumChildren(), 8);

    // Step-mode track nodes are named tkNst, unlike the grid's tkNte.
    const auto track1 = smt.getChildWithName ("tk1st");
    EXPECT_EQ (childTypes (track1), juce::StringArray ({ "pcte", "vte", "gte", "pte" }));

    const auto v = track1.getChildWithName ("vte");
    const auto names = propertyNames (v);
    // 99 = 3 + 2 × 32 + 32: tk1_vbv, sr and rr, then scmN and ssvN pairs for N = 1 to 32 (ssv32
    // lands at 66), then vsv1 to vsv32 at 67 to 98.
    ASSERT_EQ (names.size(), 99);
    EXPECT_EQ (names[0], "tk1_vbv");
    // sr and rr carry no track prefix.
    EXPECT_EQ (names[1], "sr");
    EXPECT_EQ (names[2], "rr");
    EXPECT_EQ (names[3], "tk1_scm1");
    EXPECT_EQ (names[4], "tk1_ssv1");
    EXPECT_EQ (names[66], "tk1_ssv32");
    EXPECT_EQ (names[67], "tk1_vsv1");
    EXPECT_EQ (names[98], "tk1_vsv32");

    expectValue (v, "tk1_vbv", Type::Double, 100.0);
    expectValue (v, "sr", Type::Double, 8.0);
    expectValue (v, "rr", Type::Double, 1.0);
    expectValue (v, "tk1_scm5", Type::Int, 0);
    expectValue (v, "tk1_ssv5", Type::Double, 0.0);
    expectValue (v, "tk1_vsv32", Type::Double, 100.0);
    // One child node per step, each holding five cn properties.
    ASSERT_EQ (v.getNumChildren(), 32);

    const auto last = v.getChild (31);
    EXPECT_EQ (last.getType().toString(), "tk1_scn32");
    EXPECT_EQ (propertyNames (last), juce::StringArray ({ "tk1_s32_cn1", "tk1_s32_cn2", "tk1_s32_cn3",
                                                          "tk1_s32_cn4", "tk1_s32_cn5" }));
    expectValue (last, "tk1_s32_cn5", Type::Int, 0);

    const auto track3 = smt.getChildWithName ("tk3st");
    // Track 3 uses the same layout with its own prefix; the defaults differ by lane: 60 in pcte,
    // 100 in vte and pte, 50 in gte.
    expectValue (track3.getChildWithName ("pcte"), "tk3_pcsv7", Type::Double, 60.0);
    expectValue (track3.getChildWithName ("pcte"), "tk3_pcbv", Type::Double, 60.0);
    expectValue (track3.getChildWithName ("vte"), "tk3_vsv7", Type::Double, 100.0);
    expectValue (track3.getChildWithName ("gte"), "tk3_gsv7", Type::Double, 50.0);
    expectValue (track3.getChildWithName ("pte"), "tk3_psv7", Type::Double, 100.0);
}

TEST_F (TreesTest, ScaleTree)
{
    // The scale tree lives apart from the main tree and is reached through getScaleTree.
    const auto& scale = p.getScaleTree();
    EXPECT_EQ (scale.getType().toString(), "scale");
    // The preset name comes first, then seven wkey entries and five bkey entries.
    EXPECT_EQ (propertyNames (scale),
               juce::StringArray ({ "scale_type1_presetname", "scale_type1_wkey1", "scale_type1_wkey2",
                                    "scale_type1_wkey3", "scale_type1_wkey4", "scale_type1_wkey5",
                                    "scale_type1_wkey6", "scale_type1_wkey7", "scale_type1_bkey1",
                                    "scale_type1_bkey2", "scale_type1_bkey3", "scale_type1_bkey4",
                                    "scale_type1_bkey5" }));
    expectValue (scale, "scale_type1_presetname", Type::String, juce::String());
    expectValue (scale, "scale_type1_wkey7", Type::Int, 1);
    expectValue (scale, "scale_type1_bkey5", Type::Int, 1);
}

TEST_F (TreesTest, StartUpBuildIsNotUndoable)
{
    // Building the trees at start-up leaves nothing for the undo manager to undo.
    EXPECT_FALSE (p.getUndoManager().canUndo());
}

TEST_F (TreesTest, InitializeGridModeTreeResetsParameterTracksUndoably)
{
    auto snap3 = tree.getChildWithName ("tk3te").getChildWithName ("sp2te");
    auto snap4 = tree.getChildWithName ("tk4te").getChildWithName ("sp1te");
    auto chainer2 = tree.getChildWithName ("cte").getChildWithName ("tk2te").getChildWithName ("sp8te");
    auto chainer5 = tree.getChildWithName ("cte").getChildWithName ("tk5te").getChildWithName ("sp1te");

    // These edits pass a null undo manager, so they cannot be undone themselves; only the reset
    // that follows can be.
    snap3.setProperty ("tk3_bk1_oo1", 1, nullptr);
    snap3.setProperty ("tk3_bk8_v8", 12.0, nullptr);
    snap3.setProperty ("tk3_mcr", 0, nullptr);
    snap4.setProperty ("tk4_bk1_oo1", 1, nullptr);
    chainer2.setProperty ("c2_sbk9", 7, nullptr);
    chainer5.setProperty ("c5_sbk1", 7, nullptr);
    // A text property on track 1's node, used to see whether the reset touches that node.
    tree.getChild (0).setProperty ("in", "Kick", nullptr);

    // Opens a fresh transaction so that one undo reverts the whole reset.
    p.setNewTransaction();
    p.initializeTreeState();

    // After the reset, track 3 and chainer track 2 are back at their defaults, while track 4,
    // chainer track 5 and track 1's text keep their edits. So the reset covers only some tracks.
    EXPECT_EQ ((int) snap3["tk3_bk1_oo1"], 0);
    // The reset writes 100.0 as a double, keeping the kind the tree was built with.
    EXPECT_TRUE (snap3["tk3_bk8_v8"].isDouble());
    EXPECT_EQ ((double) snap3["tk3_bk8_v8"], 100.0);
    EXPECT_EQ ((int) snap3["tk3_mcr"], 2);
    EXPECT_EQ ((int) chainer2["c2_sbk9"], 0);
    EXPECT_EQ ((int) snap4["tk4_bk1_oo1"], 1);
    EXPECT_EQ ((int) chainer5["c5_sbk1"], 7);
    EXPECT_EQ (tree.getChild (0)["in"].toString(), "Kick");

    // A single undo brings every undoable write of the reset back to the edited values.
    ASSERT_TRUE (p.undo());
    EXPECT_EQ ((int) snap3["tk3_bk1_oo1"], 1);
    EXPECT_EQ ((double) snap3["tk3_bk8_v8"], 12.0);
    EXPECT_EQ ((int) chainer2["c2_sbk9"], 7);
    EXPECT_EQ ((int) snap3["tk3_mcr"], 2); // written without the undo manager
}

TEST_F (TreesTest, InitializeToleratesMissingNodes)
{
    // Removes the chainer node, track 2's fourth snapshot and the whole track 1 node before
    // resetting.
    tree.removeChild (tree.getChildWithName ("cte"), nullptr);
    tree.getChildWithName ("tk2te").removeChild (3, nullptr);
    tree.removeChild (tree.getChildWithName ("tk1te"), nullptr);
    tree.getChildWithName ("tk3te").getChild (0).setProperty ("tk3_bk1_oo1", 1, nullptr);

    // The reset still rewrites track 3 but recreates none of the removed nodes.
    p.initializeTreeState();
    EXPECT_EQ ((int) tree.getChildWithName ("tk3te").getChild (0)["tk3_bk1_oo1"], 0);
    EXPECT_FALSE (tree.getChildWithName ("cte").isValid());
    EXPECT_EQ (tree.getChildWithName ("tk2te").getNumChildren(), 7);

    auto smt = tree.getChildWithName ("smt");
    // Child 0 of smt is tk1st; its child 1 is the vte lane, and that lane's child 2 is the node
    // for step 3.
    smt.getChild (0).getChild (1).setProperty ("tk1_vsv3", 5.0, nullptr);
    smt.getChild (0).getChild (1).getChild (2).setProperty ("tk1_s3_cn2", 64, nullptr);
    // Removes the first lane of the second step-mode track.
    smt.getChild (1).removeChild (0, nullptr);
    p.initializeEuclidModeTree();
    // The euclid reset puts the lane value back to 100 and the step controller back to 0, but does
    // not re-add the removed lane, which leaves three.
    EXPECT_EQ ((double) smt.getChild (0).getChild (1)["tk1_vsv3"], 100.0);
    EXPECT_EQ ((int) smt.getChild (0).getChild (1).getChild (2)["tk1_s3_cn2"], 0);
    EXPECT_EQ (smt.getChild (1).getNumChildren(), 3);

    // With the whole step-mode node gone, the call has to return without failing; the test passes
    // if it does.
    tree.removeChild (smt, nullptr);
    p.initializeEuclidModeTree();
}
