// A host saving and loading on its own thread while the message thread does
// all it does: learned randomise triggers, snapshot and block copies, editor
// edits with and without the undo manager, undo, timers. Built with
// ThreadSanitizer (scripts/test-tsan.sh) any data race fails it; in every
// build the state stays whole.
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

#include "support/ProcessorRig.h"
#include "support/StateChecks.h"

using namespace ovtest;

TEST (StateConcurrency, HostThreadSavesAndLoadsWhileTheMessageThreadWritesTheTrees)
{
    TestProcessor p;
    p.prepareToPlay (48000.0, 256);

    // Controllers 20 to 22 randomise grid track 1, a block of track 2 and chainer 1.
    const std::pair<int, const char*> triggers[] = { { 20, "grid_rnd1" }, { 21, "g_t2_b3_rnd" }, { 22, "chner1_rnd" } };

    for (const auto& [controller, trigger] : triggers)
    {
        p.startMidiLearn (trigger);
        sendController (p, controller, 0);
        p.timerCallback (OvkevaAudioProcessor::timerRequestPollId);
        ASSERT_EQ (p.getActiveControllerBinding (controller), trigger);
    }

    OvkevaAudioProcessor other;
    setPlainValue (other, "trk1_snap", 3.0f);
    gridNode (other, 2, 2).setProperty ("tk2_bk1_oo1", 1, nullptr);
    const juce::MemoryBlock states[] = { stateOf (other), stateOf (p) };

    std::atomic<bool> hostDone { false };
    std::atomic<int> hostRounds { 0 };

    std::thread host ([&]
    {
        for (int round = 0; round < 12; ++round)
        {
            const auto& state = states[round % 2];
            p.setStateInformation (state.getData(), (int) state.getSize());
            stateOf (p);
            ++hostRounds;
        }

        hostDone = true;
    });

    auto& undoManager = p.getUndoManager();
    juce::Random random (42);
    int messageRounds = 0;

    // One thing at a time between two dispatches, as a message thread does.
    while (! hostDone)
    {
        const int track = random.nextInt (3);

        switch (random.nextInt (7))
        {
            case 0:
            {
                juce::MidiBuffer midi;
                midi.addEvent (juce::MidiMessage::controllerEvent (1, 20 + random.nextInt (3), 127), 0);
                processBlock (p, midi, 256);
                break;
            }

            case 1: p.copyPasteGridSnapshot (track, random.nextInt (3), random.nextInt (8), random.nextInt (8)); break;
            case 2: p.copyPasteBlockState (track, track, random.nextInt (8), random.nextInt (8)); break;
            case 3: p.copyPasteChnerSnapshot (0, 0, random.nextInt (8), random.nextInt (8)); break;

            case 4:
                undoManager.beginNewTransaction();
                gridNode (p, track + 1, random.nextInt (8) + 1)
                    .setProperty ("tk" + juce::String (track + 1) + "_bk1_v" + juce::String (random.nextInt (8) + 1),
                                  (double) random.nextInt (128), &undoManager);
                break;

            case 5: gridNode (p, 1, 1).setProperty ("tk1_bk2_oo1", random.nextBool() ? 1 : 0, nullptr); break;
            default: p.undo(); break;
        }

        runMessageLoop (1);
        ++messageRounds;
    }

    host.join();
    runMessageLoop (50);

    EXPECT_EQ (hostRounds.load(), 12);
    EXPECT_GT (messageRounds, 0);
    expectModelIndicesInRange (p);

    // What the models hold is what the tree holds, and a state loads back
    // to the same bytes.
    KevaGridModeData fromTree;
    fromTree.setSnapshotStatesFromValueTree (p.getMainTree());

    for (int t = 0; t < KevaGridModeData::numTracks; ++t)
        for (int s = 0; s < KevaGridModeData::numSnapshots; ++s)
        {
            const auto& held = p.getGridData().trk[t].snap[s];
            const auto& read = fromTree.trk[t].snap[s];
            ASSERT_EQ (held.masterChainer, read.masterChainer) << t << " " << s;

            for (int b = 0; b < KevaGridModeData::numBlocks; ++b)
            {
                ASSERT_EQ (held.blk[b].dir, read.blk[b].dir);
                ASSERT_EQ (held.blk[b].size, read.blk[b].size);

                for (int k = 0; k < KevaGridModeData::numSteps; ++k)
                {
                    ASSERT_EQ (held.blk[b].stepOnOff[k], read.blk[b].stepOnOff[k]) << t << " " << s << " " << b << " " << k;
                    ASSERT_EQ (held.blk[b].velo[k], read.blk[b].velo[k]) << t << " " << s << " " << b << " " << k;
                    ASSERT_EQ (held.blk[b].roll[k], read.blk[b].roll[k]);
                }
            }
        }

    const auto saved = stateOf (p);
    OvkevaAudioProcessor fresh;
    fresh.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_TRUE (stateOf (fresh) == saved);
}
