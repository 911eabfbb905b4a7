// The parameters of a track's or a chainer's current snapshot (block direction
// and size, the master chainer, a chainer's direction, speed and length) stand
// in the main tree's snapshot nodes as well: an undo or redo, which reloads the
// models from the tree, and a snapshot copy, which copies the tree, keep what
// the parameters set. Checked against what a processor plays that was only
// given the same parameters and steps.
#include <gtest/gtest.h>

#include <thread>

#include "support/HostTransport.h"
#include "support/ProcessorRig.h"

using namespace ovtest;

namespace
{
    // Track 1 plays chainer 2, whose chain runs backward over six steps at
    // twice the speed; block 1 of track 1 plays two steps backward.
    const std::pair<const char*, float> settings[] = {
        { "trk1_masterchainer", 1.0f }, { "trk1_dir1", 1.0f }, { "trk1_size1", 1.0f },
        { "chner2_dir", 1.0f }, { "chner2_spd", 3.0f }, { "chner2_size", 4.0f },
    };

    void applySettings (OvkevaAudioProcessor& p)
    {
        for (const auto& [id, value] : settings)
            setPlainValue (p, id, value);
    }

    // Steps of track 1's snapshot `snapshot` (1-based), written as a state load would.
    void writeSteps (OvkevaAudioProcessor& p, int snapshot, const juce::StringArray& keys)
    {
        for (const auto& key : keys)
            gridNode (p, 1, snapshot).setProperty (key, 1, nullptr);
    }

    const juce::StringArray steps { "tk1_bk1_oo1", "tk1_bk1_oo2", "tk1_bk2_oo1", "tk1_bk3_oo2" };

    // What the parameters show against what the models hold for the current snapshots.
    void expectModelsHoldTheParameters (OvkevaAudioProcessor& p)
    {
        const auto& track = p.getGridData().trk[0];
        const auto& snap = track.snap[(int) track.curSnap];
        const auto& chainer = p.getChainerData().chner[1];
        const auto& chain = chainer.snap[(int) chainer.curSnap];

        const std::pair<const char*, int> held[] = {
            { "trk1_masterchainer", snap.masterChainer }, { "trk1_dir1", snap.blk[0].dir }, { "trk1_size1", snap.blk[0].size },
            { "chner2_dir", chain.dir }, { "chner2_spd", chain.spd }, { "chner2_size", chain.size },
        };

        for (const auto& [id, value] : held)
            EXPECT_EQ ((float) value, plainValue (p, id)) << id;
    }
}

TEST (SnapshotParameters, UndoRedoAndCopiesKeepWhatTheParametersSet)
{
    struct Case
    {
        const char* name;
        std::function<void (TestProcessor&)> act;   // after the settings, before the edit
        bool editRemains;                           // undone and redone
    };

    const Case cases[] = {
        { "undo", [] (TestProcessor&) {}, false },
        { "undo and redo", [] (TestProcessor&) {}, true },

        // Set on the host's thread: the tree has them before the undo reads it.
        { "undo after a host's automation", [] (TestProcessor& p)
          {
              setPlainValue (p, "trk1_size1", 3.0f);
              setPlainValue (p, "chner2_size", 2.0f);
              std::thread host ([&p] { applySettings (p); });
              host.join();
          }, false },

        // Snapshot A of track 1 and of chainer 2 copied onto B, which then plays.
        { "undo after copies", [] (TestProcessor& p)
          {
              p.copyPasteGridSnapshot (0, 0, 0, 1);
              p.copyPasteChnerSnapshot (1, 1, 0, 1);
              setPlainValue (p, "trk1_snap", 1.0f);
              setPlainValue (p, "chner2_snap", 1.0f);
          }, false },
    };

    const juce::String editedStep ("tk1_bk4_oo3");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        auto referenceSteps = steps;

        if (c.editRemains)
            referenceSteps.add (editedStep);

        TestProcessor reference;
        applySettings (reference);
        writeSteps (reference, 1, referenceSteps);
        const auto expected = playBars (reference, 2);
        ASSERT_FALSE (expected.isEmpty());

        TestProcessor p;
        writeSteps (p, 1, steps);
        applySettings (p);
        c.act (p);

        // A step edit in the editor's way, then undone (and redone).
        auto& undo = p.getUndoManager();
        undo.beginNewTransaction();
        gridNode (p, 1, (int) p.getGridData().trk[0].curSnap + 1).setProperty (editedStep, 1, &undo);
        undo.beginNewTransaction();
        ASSERT_TRUE (p.undo());

        if (c.editRemains)
        {
            ASSERT_TRUE (p.redo());
        }

        expectModelsHoldTheParameters (p);
        EXPECT_EQ (playBars (p, 2), expected);
    }
}
