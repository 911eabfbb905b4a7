/*
 * Builds the default main tree (grid tracks with snapshots, chainers with snapshots, step-mode
 * tracks with rows and chord children) and the scale tree, and rewrites defaults in an existing
 * main tree. Node counts come from the data model constants, so the tree and the models share one
 * shape. createDefaultMainTree writes with no undo manager. initializeGridModeTree writes its
 * defaults through undoManager and touches only tracks and chainers that have host parameters.
 * initializeEuclidModeTree resets existing rows without creating chord children. Lookups that find
 * no node are skipped, not created.
 */
#include "model/OvParamBase.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/KevaEuclidModeData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"

namespace tk = ovkeva::treekeys;

namespace
{
    // The tree holds what the data models hold: one shape for both.
    constexpr int numTracks = KevaGridModeData::numTracks;
    constexpr int numSnapshots = KevaGridModeData::numSnapshots;
    constexpr int numBlocks = KevaGridModeData::numBlocks;
    constexpr int numSteps = KevaGridModeData::numSteps;
    constexpr int numChainers = KevaGridModeChainerData::numChainers;
    constexpr int numChainSteps = KevaGridModeChainerData::numChainSteps;
    constexpr int numStepModeTracks = KevaEuclidModeData::numTracks;
    constexpr int numStepModeSteps = KevaEuclidModeData::numSteps;
    constexpr int numChordNotes = KevaEuclidModeData::numChordNotes;

    // Default of each step value, in the order of tk::StepValue. On/off is an
    // int, the six others are doubles: the types are part of the saved format.
    juce::var stepDefault (tk::StepValue v)
    {
        switch (v)
        {
            case tk::StepValue::onOff:       return 0;
            case tk::StepValue::velocity:    return 100.0;
            case tk::StepValue::gate:        return 50.0;
            case tk::StepValue::pitch:       return 0.0;
            case tk::StepValue::probability: return 100.0;
            case tk::StepValue::shift:       return 0.0;
            case tk::StepValue::roll:        return 0.0;
        }
        // Reached only for a value outside the enum.
        return 0;
    }

    constexpr int defaultBlockDir = 0;
    constexpr int defaultBlockSize = 3;
    constexpr int defaultChainerDir = 0;
    constexpr int defaultChainerSpeed = 2;
    constexpr int defaultChainerSize = 2;

    // Cycles 0, 1, 2, 3: chain step 5 gets block 0 again.
    int defaultChainBlock (int k) { return (k - 1) % 4; }

    // Writes the block and step defaults of grid snapshot node `snap` of track t.
    void writeGridSnapshotDefaults (juce::ValueTree& snap, int t, juce::UndoManager* um)
    {
        for (int b = 1; b <= numBlocks; ++b)
        {
            snap.setProperty (tk::blockDirKey (t, b), defaultBlockDir, um);
            snap.setProperty (tk::blockSizeKey (t, b), defaultBlockSize, um);

            for (int k = 1; k <= numSteps; ++k)
                for (int v = 0; v < tk::numStepValues; ++v)
                    snap.setProperty (tk::stepKey (t, b, (tk::StepValue) v, k), stepDefault ((tk::StepValue) v), um);
        }
    }

    void writeChainerSnapshotDefaults (juce::ValueTree& snap, int c, juce::UndoManager* um)
    {
        snap.setProperty (tk::chainerDirKey (c), defaultChainerDir, um);
        snap.setProperty (tk::chainerSpeedKey (c), defaultChainerSpeed, um);
        snap.setProperty (tk::chainerSizeKey (c), defaultChainerSize, um);

        for (int k = 1; k <= numChainSteps; ++k)
        {
            snap.setProperty (tk::chainBlockKey (c, k), defaultChainBlock (k), um);
            // Every chain step starts on snapshot 0.
            snap.setProperty (tk::chainSnapKey (c, k), 0, um);
        }
    }

    // Writes the defaults of step-mode row `row` of Euclid track t; with
    // createChildren the 32 chord-note children are created too.
    void writeStepModeRowDefaults (juce::ValueTree& rowNode, int t, int row, bool createChildren)
    {
        // The row's base value seeds both its base key and each step value key written at the end.
        const double base = tk::stepModeRowBaseValue (row);
        rowNode.setProperty (tk::stepModeBaseValueKey (t, row), base, nullptr);
        rowNode.setProperty ("sr", 8.0, nullptr);
        rowNode.setProperty ("rr", 1.0, nullptr);

        for (int i = 1; i <= numStepModeSteps; ++i)
        {
            rowNode.setProperty (tk::stepModeCmKey (t, i), 0, nullptr);
            rowNode.setProperty (tk::stepModeSsvKey (t, i), 0.0, nullptr);

            // Without createChildren the existing chord child is looked up, and a missing one is
            // skipped.
            auto chord = createChildren ? juce::ValueTree (tk::stepModeChordNode (t, i))
                                        : rowNode.getChildWithName (tk::stepModeChordNode (t, i));

            if (chord.isValid())
                for (int n = 1; n <= numChordNotes; ++n)
                    chord.setProperty (tk::stepModeChordNoteKey (t, i, n), 0, nullptr);

            if (createChildren)
                rowNode.addChild (chord, i - 1, nullptr);
        }

        for (int i = 1; i <= numStepModeSteps; ++i)
            rowNode.setProperty (tk::stepModeSvKey (t, row, i), base, nullptr);
    }
}

juce::ValueTree OvParamBase::createDefaultMainTree()
{
    juce::ValueTree root (tk::mainTreeType());
    // stal1 to stal6 hold the same values as the stepDefault of velocity through roll, in that
    // order.
    root.setProperty ("ssrndrng", 1.0, nullptr);
    root.setProperty ("stal1", 100.0, nullptr);
    root.setProperty ("stal2", 50.0, nullptr);
    root.setProperty ("stal3", 0.0, nullptr);
    root.setProperty ("stal4", 100.0, nullptr);
    root.setProperty ("stal5", 0.0, nullptr);
    root.setProperty ("stal6", 0.0, nullptr);

    for (int t = 1; t <= numTracks; ++t)
    {
        juce::ValueTree track (tk::gridTrackNode (t));
        track.setProperty (tk::trackName(), juce::String(), nullptr);

        for (int s = 1; s <= numSnapshots; ++s)
        {
            juce::ValueTree snap (tk::snapshotNode (s));
            // Each track's master chainer defaults to its own 0-based index, so track 1 uses
            // chainer 0.
            snap.setProperty (tk::masterChainerKey (t), t - 1, nullptr);
            writeGridSnapshotDefaults (snap, t, nullptr);
            track.addChild (snap, s - 1, nullptr);
        }

        root.addChild (track, t - 1, nullptr);
    }

    juce::ValueTree chainers (tk::chainerRoot());

    for (int c = 1; c <= numChainers; ++c)
    {
        juce::ValueTree chainer (tk::chainerNode (c));

        for (int s = 1; s <= numSnapshots; ++s)
            chainer.addChild (createDefaultChainerSnapshot (c, s), s - 1, nullptr);

        chainers.addChild (chainer, c - 1, nullptr);
    }

    // The chainer and step-mode roots are appended after all grid tracks, so the track nodes come
    // first.
    root.appendChild (chainers, nullptr);

    juce::ValueTree stepMode (tk::stepModeRoot());

    for (int t = 1; t <= numStepModeTracks; ++t)
    {
        juce::ValueTree track (tk::stepModeTrackNode (t));

        for (int row = 0; row < tk::numStepModeRows; ++row)
        {
            juce::ValueTree rowNode (tk::stepModeRowNode (row));
            writeStepModeRowDefaults (rowNode, t, row, true);
            track.addChild (rowNode, row, nullptr);
        }

        stepMode.addChild (track, t - 1, nullptr);
    }

    root.appendChild (stepMode, nullptr);
    return root;
}

juce::ValueTree OvParamBase::createDefaultChainerSnapshot (int c, int s)
{
    juce::ValueTree snap (tk::snapshotNode (s));
    writeChainerSnapshotDefaults (snap, c, nullptr);
    return snap;
}

juce::ValueTree OvParamBase::createDefaultScaleTree()
{
    juce::ValueTree scale (tk::scaleTreeType());
    scale.setProperty ("scale_type1_presetname", juce::String(), nullptr);

    // Seven white-key and five black-key flags, all set to 1.
    for (int k = 1; k <= 7; ++k)
        scale.setProperty ("scale_type1_wkey" + juce::String (k), 1, nullptr);

    for (int k = 1; k <= 5; ++k)
        scale.setProperty ("scale_type1_bkey" + juce::String (k), 1, nullptr);

    return scale;
}

void OvParamBase::addMacroModeProperties (juce::ValueTree& tree)
{
    // Four macro mode properties set to 1, written without undo manager.
    for (int n = 1; n <= 4; ++n)
        tree.setProperty ("mcrb_mode" + juce::String (n), 1, nullptr);
}

void OvParamBase::initializeGridModeTree()
{
    // Only tracks with host parameters are reset; the other tracks keep their values.
    constexpr int numParamTracks = OvKeva_ParamProfile::numParamTracks;

    for (int t = 1; t <= numParamTracks; ++t)
    {
        auto track = mainTree.getChildWithName (tk::gridTrackNode (t));

        if (! track.isValid())
            continue;

        for (int s = 1; s <= numSnapshots; ++s)
        {
            auto snap = track.getChildWithName (tk::snapshotNode (s));

            if (! snap.isValid())
                continue;

            snap.setProperty (tk::masterChainerKey (t), t - 1, nullptr);
            // Written through undoManager, so an undo restores the values from before the reset.
            writeGridSnapshotDefaults (snap, t, &undoManager);
        }
    }

    auto chainers = mainTree.getChildWithName (tk::chainerRoot());

    if (! chainers.isValid())
        return;

    for (int c = 1; c <= OvKeva_ParamProfile::numParamChainers; ++c)
    {
        auto chainer = chainers.getChildWithName (tk::chainerNode (c));

        if (! chainer.isValid())
            continue;

        for (int s = 1; s <= numSnapshots; ++s)
        {
            auto snap = chainer.getChildWithName (tk::snapshotNode (s));

            if (snap.isValid())
                writeChainerSnapshotDefaults (snap, c, &undoManager);
        }
    }
}

void OvParamBase::initializeEuclidModeTree()
{
    // Writes no undo entries; existing chord children are reset and none are created.
    auto stepMode = mainTree.getChildWithName (tk::stepModeRoot());

    if (! stepMode.isValid())
        return;

    for (int t = 1; t <= numStepModeTracks; ++t)
    {
        auto track = stepMode.getChildWithName (tk::stepModeTrackNode (t));

        if (! track.isValid())
            continue;

        for (int row = 0; row < tk::numStepModeRows; ++row)
        {
            auto rowNode = track.getChildWithName (tk::stepModeRowNode (row));

            if (rowNode.isValid())
                writeStepModeRowDefaults (rowNode, t, row, false);
        }
    }
}

juce::ValueTree OvParamBase::gridSnapshotNode (int track, int snapshot) const
{
    // Converts the 0-based arguments to 1-based node names. A missing track gives an invalid tree,
    // and the child lookup on it is invalid too.
    return mainTree.getChildWithName (tk::gridTrackNode (track + 1)).getChildWithName (tk::snapshotNode (snapshot + 1));
}

juce::ValueTree OvParamBase::chainerSnapshotNode (int chainer, int snapshot) const
{
    return mainTree.getChildWithName (tk::chainerRoot())
                   .getChildWithName (tk::chainerNode (chainer + 1))
                   .getChildWithName (tk::snapshotNode (snapshot + 1));
}
