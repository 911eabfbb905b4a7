/*
 * Tests OvParamBase, the layer that owns the 107 host parameters and the main, scale and undo
 * state. It is checked both in a bare recording processor and in the full plugin processor. Checks
 * cover the order in which preparePlugin pushes defaults, the host parameter layout, index-checked
 * reads and writes with clamping, undo limits, and initializeAllParamValues resetting only the
 * parameters and the parameter tracks.
 */
#include <gtest/gtest.h>

#include "model/OvParamBase.h"
#include "engine/OvKEVA_MainEngine.h"
#include "plugin/PluginProcessor.h"
#include "support/ProcessorRig.h"

namespace
{
    // A bare processor on top of the parameter base that records what reaches
    // its listener, so the base can be watched on its own. The main engine's
    // base is the project's do-nothing juce::AudioProcessor.
    class RecordingProcessor : public OvMainEngBase, public OvParamBase
    {
    public:
        // The base is handed this same object as its AudioProcessor.
        RecordingProcessor() : OvParamBase (static_cast<juce::AudioProcessor&> (*this)) {}

        std::vector<std::pair<juce::String, float>> changes;
        int gridReloads = 0;

        // Records every change that reaches the listener, in order.
        void parameterChanged (const juce::String& id, float value) override { changes.emplace_back (id, value); }
        // Counts grid reloads so the test can see whether a reset reloads the grid snapshot.
        void updateGridDataSnapshotFromTree() override { ++gridReloads; }
        void updateEuclidDataSnapshotFromTree() override {}
    };

    // Starts at -999 so that a read the base rejects returns that value unchanged.
    float plainValue (OvParamBase& base, int index)
    {
        float v = -999.0f;
        base.getValueFromValueTree (v, index);
        return v;
    }
}

TEST (ParamBase, PreparePluginPushesEveryDefaultInIndexOrder)
{
    RecordingProcessor p;
    // Before preparePlugin there are no IDs and no main tree.
    EXPECT_TRUE (p.getParamIdsByIndex().isEmpty());
    EXPECT_FALSE (p.getMainTree().isValid());

    p.preparePlugin();

    // One change per parameter, 107 in all, each carrying the profile's ID and default for its
    // index, in index order.
    ASSERT_EQ (p.changes.size(), 107u);
    ASSERT_EQ (p.getParamIdsByIndex().size(), 107);

    for (int i = 0; i < 107; ++i)
    {
        EXPECT_EQ (p.changes[(size_t) i].first, p.getProfile().getParamID (i));
        EXPECT_EQ (p.changes[(size_t) i].second, p.getProfile().getDefVal (i));
        EXPECT_EQ (p.getParamIdsByIndex()[i], p.getProfile().getParamID (i));
    }

    EXPECT_TRUE (p.getMainTree().hasType ("maintree"));
    EXPECT_TRUE (p.getScaleTree().hasType ("scale"));
    EXPECT_FALSE (p.getUndoManager().canUndo());

    // From now on the base listens to every parameter.
    p.changes.clear();
    // Index 33 is trk2_note; the single recorded change shows that the listener is now attached.
    p.setValueToValueTree (33, 50.0f);
    ASSERT_EQ (p.changes.size(), 1u);
    EXPECT_EQ (p.changes[0].first, "trk2_note");
    EXPECT_EQ (p.changes[0].second, 50.0f);
}

TEST (ParamBase, HostLayoutIsOneGlobalGroup)
{
    OvkevaAudioProcessor p;
    const auto& tree = p.getParameterTree();
    // All parameters sit in one group "global", with " | " as the name separator.
    ASSERT_EQ (tree.getSubgroups (false).size(), 1);
    const auto* group = tree.getSubgroups (false)[0];
    EXPECT_EQ (group->getID(), "global");
    EXPECT_EQ (group->getName(), "Global");
    EXPECT_EQ (group->getSeparator(), " | ");

    const auto params = p.getParameters();
    ASSERT_EQ (params.size(), 107);
    EXPECT_EQ (group->getParameters (false).size(), 107);

    for (int i = 0; i < params.size(); ++i)
    {
        auto* ranged = dynamic_cast<juce::AudioProcessorValueTreeState::Parameter*> (params[i]);
        ASSERT_NE (ranged, nullptr) << i;
        SCOPED_TRACE (ranged->getParameterID());
        EXPECT_EQ (ranged->getParameterID(), p.getProfile().getParamID (i));
        EXPECT_EQ (ranged->getVersionHint(), 1);
        EXPECT_EQ (ranged->getName (100), p.getProfile().getParamName (i));
        EXPECT_TRUE (ranged->isAutomatable());
        EXPECT_FALSE (ranged->isMetaParameter());
        EXPECT_FALSE (ranged->isOrientationInverted());
        EXPECT_FALSE (ranged->isBoolean());
        EXPECT_TRUE (ranged->getLabel().isEmpty());
        EXPECT_EQ (ranged->getCategory(), juce::AudioProcessorParameter::genericParameter);
        // Only swing (1) and humanize (2) are continuous. The normalised default converts back to
        // the profile default.
        EXPECT_EQ (ranged->isDiscrete(), i != 1 && i != 2);
        EXPECT_EQ (ranged->convertFrom0to1 (ranged->getDefaultValue()), p.getProfile().getDefVal (i));
    }

    // Defaults read back in plain units: trk3_note is 40, trkonoff5 is 1, and swing is 0.
    EXPECT_EQ (plainValue (p, p.getProfile().getParamIndexFromString ("trk3_note")), 40.0f);
    EXPECT_EQ (plainValue (p, p.getProfile().getParamIndexFromString ("trkonoff5")), 1.0f);
    EXPECT_EQ (plainValue (p, 1), 0.0f);
}

TEST (ParamBase, StateTypeTagsAndTriggerNames)
{
    OvkevaAudioProcessor p;
    // The state tree type and the state tag are the same string.
    EXPECT_EQ (p.getParamState().state.getType().toString(), "OVKEVAFREE");
    EXPECT_EQ (p.getStateTag(), "OVKEVAFREE");
    EXPECT_TRUE (p.isPluginReady());

    const auto& names = p.getRndTrigNames();
    // 89 names: 8 Euclid and 8 grid track triggers, then 64 grid block triggers at 16 + (track −
    // 1) × 8 + (block − 1), so t2 b1 is at 24. After these come 8 chainer triggers and one
    // step-slider trigger.
    ASSERT_EQ (names.size(), 89);

    const std::pair<int, const char*> expected[] = {
        { 0, "euclid_rnd1" }, { 7, "euclid_rnd8" }, { 8, "grid_rnd1" }, { 15, "grid_rnd8" },
        { 16, "g_t1_b1_rnd" }, { 17, "g_t1_b2_rnd" }, { 23, "g_t1_b8_rnd" }, { 24, "g_t2_b1_rnd" },
        { 79, "g_t8_b8_rnd" }, { 80, "chner1_rnd" }, { 87, "chner8_rnd" }, { 88, "stepsliderrnd" },
    };

    for (const auto& [pos, name] : expected)
        EXPECT_EQ (names[pos], name) << pos;
}

TEST (ParamBase, ValueAccessByIndexClampsAndChecksIndices)
{
    OvkevaAudioProcessor p;
    auto* swing = p.getParameters()[1];

    // Swing spans -1..1, so 5 is clamped to 1 (normalised 1) and -5 to -1 (normalised 0).
    p.setValueToValueTree (1, 5.0f);
    EXPECT_EQ (swing->getValue(), 1.0f);
    EXPECT_EQ (plainValue (p, 1), 1.0f);

    p.setValueToValueTree (1, -5.0f);
    EXPECT_EQ (swing->getValue(), 0.0f);
    EXPECT_EQ (plainValue (p, 1), -1.0f);

    // Index 87 is chner1_size with range 0..126, so 60 is stored raw as 60 / 126.
    p.setValueToValueTree (87, 60.0f);
    EXPECT_EQ (plainValue (p, 87), 60.0f);

    // The raw read goes through the parameter state's tree, which the
    // framework updates from the message loop.
    float raw = -1.0f;
    ovtest::waitFor ([&] { p.getRawValueFromValueTree (raw, 87); return std::abs (raw - 60.0f / 126.0f) < 1.0e-6f; }, 5000);
    EXPECT_NEAR (raw, 60.0f / 126.0f, 1.0e-6f);
    // The initial value is normalised: trk1_note's default 36 over 0..127 gives 36 / 127.
    EXPECT_NEAR (p.getParamInitialValue (6), 36.0f / 127.0f, 1.0e-6f);

    // Indices from outside input are checked, never dereferenced.
    for (int bad : { -1, 107, 1000 })
    {
        // For each bad index, reads leave the output untouched, the write is dropped, and the
        // initial value is 0.
        float untouched = 42.0f;
        p.getValueFromValueTree (untouched, bad);
        p.getRawValueFromValueTree (untouched, bad);
        p.setValueToValueTree (bad, 1.0f);
        EXPECT_EQ (untouched, 42.0f);
        EXPECT_EQ (p.getParamInitialValue (bad), 0.0f);
    }
}

TEST (ParamBase, UndoRedoWithEmptyHistoryDoNothing)
{
    OvkevaAudioProcessor p;
    EXPECT_FALSE (p.isUndoReady());
    EXPECT_FALSE (p.undo());
    EXPECT_FALSE (p.redo());

    // A snapshot node whose writes go through the undo manager, so undo and redo restore its
    // property.
    auto snap = p.getMainTree().getChild (0).getChild (0);
    // Starts a new undo transaction, so the property write below can be undone on its own.
    p.setNewTransaction();
    snap.setProperty ("tk1_bk1_oo1", 1, &p.getUndoManager());
    EXPECT_TRUE (p.isUndoReady());
    EXPECT_TRUE (p.undo());
    EXPECT_EQ ((int) snap["tk1_bk1_oo1"], 0);
    EXPECT_TRUE (p.isRedoReady());
    EXPECT_TRUE (p.redo());
    EXPECT_EQ ((int) snap["tk1_bk1_oo1"], 1);
}

TEST (ParamBase, UndoKeepsAtLeastThirtyLargeTransactions)
{
    OvkevaAudioProcessor p;
    auto snap = p.getMainTree().getChild (0).getChild (0);

    // Each transaction is far beyond the unit budget on its own.
    for (int t = 0; t < 40; ++t)
    {
        p.setNewTransaction();
        for (int k = 0; k < 400; ++k)
            snap.setProperty ("x" + juce::String (k), t + 1, &p.getUndoManager());
    }

    int undone = 0;
    while (p.undo())
        ++undone;

    EXPECT_GE (undone, 30);
    EXPECT_LT (undone, 40);
}

TEST (ParamBase, InitializeAllParamValuesResetsParametersAndParameterTracksOnly)
{
    RecordingProcessor p;
    p.preparePlugin();

    // Two parameters and the snapshots of tracks 3 and 4 are changed before the reset.
    p.setValueToValueTree (6, 60.0f);
    p.setValueToValueTree (1, 0.5f);
    auto tree = p.getMainTree();
    tree.getChild (2).getChild (0).setProperty ("tk3_bk1_oo1", 1, nullptr);
    tree.getChild (3).getChild (0).setProperty ("tk4_bk1_oo1", 1, nullptr);

    p.changes.clear();
    p.initializeAllParamValues();

    // The reset sets all 107 parameters to their defaults, from trksel to trkonoff8, and reloads
    // the grid snapshot once. Track 3's snapshot is cleared, while track 4, which has no
    // parameters, keeps its value.
    EXPECT_EQ (plainValue (p, 6), 36.0f);
    EXPECT_EQ (plainValue (p, 1), 0.0f);
    EXPECT_EQ (p.changes.size(), 107u); // every parameter is set, in index order
    EXPECT_EQ (p.changes.front().first, "trksel");
    EXPECT_EQ (p.changes.back().first, "trkonoff8");
    EXPECT_EQ (p.gridReloads, 1);
    EXPECT_EQ ((int) tree.getChild (2).getChild (0)["tk3_bk1_oo1"], 0);
    EXPECT_EQ ((int) tree.getChild (3).getChild (0)["tk4_bk1_oo1"], 1);
}
