/*
 * Each test builds an EngineRig, shapes its grid and play head, runs host blocks through the main
 * engine, and checks three things: the MIDI it writes, the note handler's pending-note list and
 * the shared global state it updates. runBlock hands the engine one block with the play head left
 * exactly as the test set it, while the rig's play and stopFor move the transport themselves. A
 * stop must end the pending notes and leave a reset pending, which the next playing block
 * consumes. The tempo, loop and start-sync tests read the clocks, recorders and flags the engine
 * sets along the way.
 */
#include <gtest/gtest.h>

#include "support/EngineRig.h"

// Transport handling of the main engine: stops, restarts, note-off ageing,
// tempo, pre-roll, host loops and the start sync.
namespace
{
using namespace ovkeva::test;
using Lines = std::vector<juce::String>;

// One host block with the play head as the test left it.
Lines runBlock (EngineRig& rig, int n)
{
    // The input stays empty, so every line returned comes from the engine itself and none is
    // forwarded host MIDI.
    juce::MidiBuffer input, output;
    rig.engine.processBlock (input, output, rig.reports, n);

    Lines result;

    for (const auto metadata : output)
    {
        const auto m = metadata.getMessage();
        // Each event becomes sample, on or off, channel and note; any message that is not a
        // note-on is written as off, so the lines read right only for note events.
        result.push_back (juce::String (metadata.samplePosition) + (m.isNoteOn() ? ": on " : ": off ")
                          + juce::String (m.getChannel()) + " " + juce::String (m.getNoteNumber()));
    }

    return result;
}

void setUpThreeTracks (EngineRig& rig)
{
    // Tracks 0, 1 and 2 get notes 60, 61 and 62 on channels 1, 2 and 3, with one step at index 0
    // of block 0 and gate 100, so each note is still pending after the first block.
    for (int t = 0; t < 3; ++t)
    {
        rig.global.trkNote[t].value = 60.0f + (float) t;
        rig.global.trkCh[t] = t + 1;
        rig.setSteps (t, 0, { 0 });
        rig.block (t, 0).gate[0] = 100.0f;
    }
}

TEST (MainEngine, StopEndsEveryPendingNoteAtTheFirstSampleAndRestartResets)
{
    EngineRig rig;
    rig.engine.keepPerTrackOutput (true);
    setUpThreeTracks (rig);
    rig.play (64, 64);
    // Three pending notes, one per track, give the stop something to end.
    ASSERT_EQ (rig.engine.getNoteHandler().noteList.size(), 3u);

    rig.global.trkCh[0] = 9;  // the note-off still goes to the note-on's channel
    // Cleared so the check below shows that the stop's note-offs reach the main output and nothing
    // reaches the per-track score.
    rig.perTrackScore.clear();

    // The play block covered samples 0 to 63, so all three note-offs land at 64, the first sample
    // of the stopped block.
    EXPECT_EQ (lines (rig.stopFor (64, 64)), (Lines { "64: off 1 60", "64: off 2 61", "64: off 3 62" }));
    EXPECT_TRUE (rig.perTrackScore.empty());
    EXPECT_TRUE (rig.engine.getNoteHandler().noteList.empty());
    EXPECT_FALSE (rig.global.isPlaying);
    EXPECT_TRUE (rig.engine.isResetPending());

    // The next playing block starts from reset engines: the chain starts again
    // from the host position (here 1 beat + 128 samples: chain step 1, part-way).
    rig.play (64, 64);
    EXPECT_FALSE (rig.engine.isResetPending());
    EXPECT_EQ (rig.engine.getGridEngine().getChainStep()[0], 0);
    EXPECT_EQ (rig.engine.getGridEngine().getChainOffset()[0], 5);
    EXPECT_TRUE (rig.global.isPlaying);
    EXPECT_TRUE (rig.euclid.isPlaying);
}

TEST (MainEngine, PendingNotesEndWhenTheirTimeRunsOutEvenWithoutAModeEngine)
{
    EngineRig rig;
    rig.engine.keepPerTrackOutput (true);
    rig.global.mainMode = 2;  // neither engine runs
    rig.setSteps (0, 0, { 0, 1, 2, 3 });

    auto& notes = rig.engine.getNoteHandler().noteList;
    // The second field is the samples left and the fourth the channel: note 60 with 0 left ends at
    // sample 0, 62 with 5 left at sample 5, and 61 with 64 left misses this block.
    notes.push_back ({ 60, 0, 1.0f, 1, 0 });
    notes.push_back ({ 61, 64, 1.0f, 2, 1 });
    notes.push_back ({ 62, 5, 1.0f, 3, 2 });

    EXPECT_EQ (lines (rig.play (64, 64)), (Lines { "0: off 1 60", "5: off 3 62" }));
    EXPECT_EQ (lines (rig.perTrackScore), (Lines { "0: off 1 60", "5: off 3 62" }));
    // Note 61 had 64 samples left, exactly one block, so it ends on the first sample of the second
    // block.
    EXPECT_EQ (lines (rig.play (64, 64)), (Lines { "64: off 2 61" }));
    // With the list empty, even a long block writes nothing.
    EXPECT_EQ (lines (rig.play (1000, 64)), Lines {});
}

TEST (MainEngine, TempoChangeFlagsEveryClockOnce)
{
    EngineRig rig;
    rig.play (64, 64);

    auto& grid = rig.engine.getGridEngine();
    auto flagged = [&grid] (bool expected)
    {
        for (int c = 0; c < 8; ++c)
            if (grid.getChainerMain().getUnit (c).getClock().tempoChanged != expected)
                return false;

        for (int t = 0; t < 8; ++t)
            for (int b = 0; b < 8; ++b)
                if (grid.getTrackEngine (t).getBlkEngine (b).getClock().tempoChanged != expected)
                    return false;

        return true;
    };

    auto clearFlags = [&grid]
    {
        for (int c = 0; c < 8; ++c)
            grid.getChainerMain().getUnit (c).getClock().tempoChanged = false;

        for (int t = 0; t < 8; ++t)
            for (int b = 0; b < 8; ++b)
                grid.getTrackEngine (t).getBlkEngine (b).getClock().tempoChanged = false;
    };

    // Cleared first so that only the tempo change below can raise the flags.
    clearFlags();
    rig.playHead.setTempo (90.0);
    // A stopped block is enough for the engine to take in the new tempo and flag every chainer
    // unit clock and block clock.
    rig.stopFor (64, 64);
    EXPECT_TRUE (flagged (true));
    EXPECT_EQ (rig.global.bpm, 90.0);
    EXPECT_DOUBLE_EQ (rig.global.bpmRecip, 1.0 / 90.0);
    // At the rig's 1000 Hz a sample is a millisecond, and a beat at 90 bpm is 666.67 ms, so 960
    // ticks per beat give 1.44 ticks per sample.
    EXPECT_DOUBLE_EQ (rig.engine.getRecorder (3).getTicksPerSample(), 960.0 / (60.0 / 90.0 * 1000.0));

    clearFlags();
    rig.stopFor (64, 64);
    EXPECT_TRUE (flagged (false)) << "an unchanged tempo sets nothing";
}

TEST (MainEngine, MissingTempoPlaysAtOneHundredTwenty)
{
    EngineRig rig;
    rig.playHead.play (0.0, 90.0);
    // An empty value stands for a host that reports no tempo.
    rig.playHead.setTempo ({});
    runBlock (rig, 64);
    EXPECT_EQ (rig.global.bpm, 120.0);

    rig.playHead.setTempo (-5.0);  // nonsense from a host: the same
    // bpm is set to 60 first, so the check shows that the fallback was written again and was not
    // left over from before.
    rig.global.bpm = 60.0;
    runBlock (rig, 64);
    EXPECT_EQ (rig.global.bpm, 120.0);
}

TEST (MainEngine, PreRollAndMissingPositionAreStoppedBlocks)
{
    EngineRig rig;
    setUpThreeTracks (rig);
    rig.play (64, 64);

    // A negative position is pre-roll: the block counts as stopped, so the three pending notes end
    // at sample 0, yet ppq and bpm are still taken from the host.
    rig.playHead.play (-2.5, 100.0);
    EXPECT_EQ (runBlock (rig, 64), (Lines { "0: off 1 60", "0: off 2 61", "0: off 3 62" }));
    EXPECT_EQ (rig.global.ppq, -2.5);
    EXPECT_EQ (rig.global.bpm, 100.0);
    EXPECT_FALSE (rig.global.isPlaying);

    rig.playHead.play (0.0, 100.0);
    // A block without a position is also treated as stopped, and it leaves a reset pending for the
    // next playing block.
    rig.playHead.hasPosition = false;
    runBlock (rig, 64);
    EXPECT_FALSE (rig.global.isPlaying);
    EXPECT_TRUE (rig.engine.isResetPending());
}

TEST (MainEngine, HostLoopArmsTheWrapNearItsEndWithoutHoldingTheChains)
{
    // Loop 4..8 at 120 bpm, 48 kHz, blocks of 512 samples and chain positions
    // of a quarter beat (6000 samples): the block whose end lies within 0.05
    // beat of 8 arms the wrap, the block back at 4 disarms it, and every
    // chain position of the loop is reported all the same.
    EngineRig rig (48000.0, 512);
    rig.chain (0).spd = 4;
    rig.startPpq = 4.0;
    rig.loopHost (4.0, 8.0, true);

    // The host cuts the block that reaches the loop end short.
    struct Block { double position; int n; bool armedAfter; int changes; };
    std::vector<Block> blocks;
    // Runs before each block: it fills in the previous block's entry with whether the wrap is
    // armed and how many chain changes chainer 0 reported, then opens an entry for the new block.
    rig.beforeBlock = [&] (juce::int64 at, int n)
    {
        if (! blocks.empty())
        {
            blocks.back().armedAfter = rig.engine.isLoopWrapArmed();
            blocks.back().changes = rig.engine.getGridEngine().getChainChanges()[0].numChanges;
        }

        blocks.push_back ({ rig.positionAt (at), n, false, 0 });
    };

    // Four beats of 24000 samples plus two blocks, enough to pass the loop end and come back to 4.
    rig.play (4 * 24000 + 1024, 512);
    // The last entry never gets its after-block values, so it is dropped.
    blocks.pop_back();

    int changes = 0;
    bool armed = false, disarmed = false;

    for (const auto& b : blocks)
    {
        // Once the wrap is armed, the first block back at 4 must disarm it.
        if (armed && b.position == 4.0)
        {
            EXPECT_FALSE (b.armedAfter);
            disarmed = true;
        }
        else if (armed)
        {
            EXPECT_TRUE (b.armedAfter) << b.position;
        }
        else if (b.armedAfter)
        {
            // The arming block's end, its position plus n / 24000 beats, must lie within 0.05 beat
            // of 8.
            EXPECT_LT (8.0 - b.position - b.n / 24000.0, 0.05) << b.position;
            armed = true;
        }

        // Changes are summed up to and including the block back at 4, which adds the change for
        // position 4 once more.
        if (! disarmed || b.position == 4.0)
            changes += b.changes;

        if (disarmed)
            break;
    }

    EXPECT_TRUE (disarmed);
    EXPECT_EQ (changes, 17) << "16 positions of the loop, then position 4 again";
}

TEST (MainEngine, StartSyncWaitsForABeat)
{
    EngineRig rig;
    rig.engine.startSyncOn = true;
    rig.startPpq = 1.5;

    // Blocks of 64 samples are 0.128 beat: 1.5, 1.628, 1.756, 1.884, then 2.012.
    for (int block = 0; block < 4; ++block)
    {
        rig.play (64, 64);
        EXPECT_FALSE (rig.global.isPlaying) << block;
    }

    // The block starting at 2.012 comes after beat 2 has been crossed, and it plays.
    rig.play (64, 64);
    EXPECT_TRUE (rig.global.isPlaying);
    rig.play (64, 64);
    EXPECT_TRUE (rig.global.isPlaying) << "once synced, every block plays";
}
}
