/*
 * Tests a master clock template built for doubles that reads its tempo from a shared global data
 * object. ClockRig prepares the clock once; each run wraps part of the rig's buffer in a
 * one-channel block and calls processBlock, which fills the block with a phase ramp in 0..1 and
 * hands back the increment and step length through the rig's fields. The tests check rates by
 * clock index and type and the limits on both, host locking against free running, how a restart
 * drops the lock, ramp wrapping, and tempo changes that wait for the next block.
 */
#include <gtest/gtest.h>

#include <vector>

#include "dsp/MasterClockForEuclidMaster.h"
#include "model/KevaGlobalData.h"

namespace
{
    using Clock = MasterClockForEuclidMaster<double>;

    struct ClockRig
    {
        // The buffer holds one sample more than a block so that a run with offset 1 still fits a
        // full block.
        explicit ClockRig (double bpm = 120.0, double rate = 48000.0, int blockSize = 64)
            : buffer ((size_t) blockSize + 1, 0.0)
        {
            global.bpm = bpm;
            // The reciprocal uses a floor of 10 bpm, so the slow-tempo test at 4 bpm sees 1/10
            // here.
            global.bpmRecip = 1.0 / juce::jmax (bpm, 10.0);
            clock.prepare ({ rate, (juce::uint32) blockSize, 2 });
        }

        // One block of `n` samples; `offset` 1 makes the block start off a 16-byte boundary.
        juce::dsp::AudioBlock<double> run (int n, double ppq, int restartPos = -1, int clockIndex = 7,
                                           int clockType = 0, size_t offset = 0)
        {
            // The returned block is a view into the rig's buffer, so the next run overwrites the
            // samples of an earlier one.
            channels[0] = buffer.data() + offset;
            juce::dsp::AudioBlock<double> block (channels, 1, (size_t) n);
            // inc and stepLength start at 0 and are read by the tests after this call, so
            // processBlock writes them through these arguments.
            clock.processBlock (block, inc, ppq, restartPos, clockIndex, clockType, stepLength);
            return block;
        }

        KevaGlobalData global;
        Clock clock { global };
        std::vector<double> buffer;
        double* channels[1] {};
        double inc = 0, stepLength = 0;
    };
}

TEST (EuclidMasterClock, IncrementAndStepLengthFollowClockIndexAndType)
{
    struct Case { int index, type; double inc, stepLength, tolerance; };

    // At 120 bpm and 48000 Hz a beat is 24000 samples and a bar 96000. Index 7 gives one bar per
    // cycle and a step of 96000 / 16 = 6000; triplet scales both by 2/3, dotted by 1.5; index 3
    // spans 1536000 samples, index 9 only 24000.
    const Case cases[] {
        { 7, 0, 1.0 / 96000.0, 6000.0, 1e-9 },      // one cycle per bar of 2 s
        { 7, 1, 1.0 / 64000.0, 3999.99, 1e-6 },     // triplet
        { 7, 2, 1.0 / 144000.0, 9000.0, 1e-6 },     // dotted, about
        { 7, 5, 1.0 / 96000.0, 6000.0, 1e-9 },      // unknown types are straight
        { 3, 0, 1.0 / 1536000.0, 96000.0, 1e-9 },   // 16 bars per cycle, one bar per step
        { 9, 0, 1.0 / 24000.0, 1500.0, 1e-9 },      // a quarter bar per cycle
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("index " + juce::String (c.index) + " type " + juce::String (c.type));
        ClockRig rig;
        // A position of -1 leaves the clock running freely, so only the rates matter here.
        rig.run (16, -1.0, -1, c.index, c.type);
        EXPECT_NEAR (rig.inc, c.inc, c.inc * 1e-5);
        EXPECT_NEAR (rig.stepLength, c.stepLength, c.tolerance);
        EXPECT_NEAR (rig.clock.getPhaseInc(), c.inc, c.inc * 1e-6);   // the ramp uses it in float precision
    }
}

TEST (EuclidMasterClock, SlowTempoCountsAsTenForTheIncrementAndFiveForTheBeat)
{
    ClockRig rig (4.0);
    rig.run (8, -1.0);
    // The bar length comes from at least 10 bpm (240 / 10 = 24 s per bar), but the beat from at
    // least 5 bpm: 60 x 48000 / 5 = 576000 samples.
    EXPECT_DOUBLE_EQ (rig.inc, 1.0 / 48000.0 / (240.0 / 10.0));
    EXPECT_DOUBLE_EQ (rig.clock.getSamplesPerBeat(), 60.0 * 48000.0 / 5.0);
}

TEST (EuclidMasterClock, ClockIndexOutsideTheTableIsLimited)
{
    // Four rigs, because every run changes a clock's state.
    ClockRig high, low, last, first;
    high.run (4, -1.0, -1, 42);
    last.run (4, -1.0, -1, 9);
    low.run (4, -1.0, -1, -3);
    first.run (4, -1.0, -1, 0);
    // Index 42 behaves like 9 and -3 like 0.
    EXPECT_EQ (high.inc, last.inc);
    EXPECT_EQ (high.stepLength, last.stepLength);
    EXPECT_EQ (low.inc, first.inc);

    // Called directly, an index outside 0..9 gives a step length of 0.
    high.clock.calcBaseGateLeng (10, 0, 1.0 / 120.0);
    EXPECT_EQ (high.clock.getBaseGateLength(), 0.0);
    high.clock.calcBaseGateLeng (-1, 0, 1.0 / 120.0);
    EXPECT_EQ (high.clock.getBaseGateLength(), 0.0);
}

TEST (EuclidMasterClock, LocksToTheHostOrRunsFreely)
{
    ClockRig rig;
    rig.clock.reset();
    auto block = rig.run (4, 3.5);
    const auto inc = rig.clock.getPhaseInc();

    // One cycle per bar: 3.5 beats are 0.875 of a cycle; the first sample is one increment on.
    EXPECT_NEAR (block.getSample (0, 0), 0.875 + inc, 1e-6);
    EXPECT_NEAR (block.getSample (0, 3), 0.875 + 4 * inc, 1e-6);

    ClockRig free;
    free.clock.reset();
    block = free.run (3, -1.0);
    // Free running from reset, sample i holds (i + 1) x inc.
    EXPECT_NEAR (block.getSample (0, 0), inc, 1e-12);
    EXPECT_NEAR (block.getSample (0, 2), 3 * inc, 1e-12);
}

TEST (EuclidMasterClock, RestartDropsTheLockUntilAPositionWellInsideABeat)
{
    ClockRig rig;
    // Restart position 0 drops the host lock even though a position is given.
    rig.run (4, 2.95, 0);
    EXPECT_FALSE (rig.clock.getSyncToHostFlag());

    rig.run (4, 3.02);
    EXPECT_FALSE (rig.clock.getSyncToHostFlag());   // near a boundary: keeps running freely

    rig.run (4, 3.5);
    EXPECT_TRUE (rig.clock.getSyncToHostFlag());
    // Once locked at 3.5 beats, the stored phase is 0.875 plus the four increments of this block.
    EXPECT_NEAR (rig.clock.getCurPhasePos(), 0.875 + 4 * rig.clock.getPhaseInc(), 1e-6);
}

TEST (EuclidMasterClock, SyncToHostUsesTheMagnitudeOfThePosition)
{
    ClockRig rig;
    rig.run (1, -1.0);
    rig.clock.syncToHost (-2.0);
    const auto negative = rig.clock.getCurPhasePos();
    // A position of 2 beats is half a bar, so -2 and 2 both land on 0.5.
    rig.clock.syncToHost (2.0);
    EXPECT_DOUBLE_EQ (negative, rig.clock.getCurPhasePos());
    EXPECT_NEAR (negative, 0.5, 1e-6);
}

TEST (EuclidMasterClock, RampWrapsAndIsTheSameAlignedOrNot)
{
    // At 1000 Hz and index 9 a cycle is a quarter bar, 500 samples, so the ramp from 0.99 wraps
    // within its first few samples.
    ClockRig aligned (120.0, 1000.0, 64), unaligned (120.0, 1000.0, 64);
    aligned.clock.setPosVal (0.99);
    unaligned.clock.setPosVal (0.99);
    const auto a = aligned.run (33, -1.0, -1, 9);
    const auto b = unaligned.run (33, -1.0, -1, 9, 0, 1);

    ASSERT_EQ (reinterpret_cast<std::uintptr_t> (a.getChannelPointer (0)) % 16, 0u);

    for (int i = 0; i < 33; ++i)
    {
        EXPECT_NEAR (a.getSample (0, i), b.getSample (0, i), 1e-12) << i;
        EXPECT_GE (a.getSample (0, i), 0.0);
        EXPECT_LT (a.getSample (0, i), 1.0);
    }

    EXPECT_LT (a.getSample (0, 32), a.getSample (0, 0));   // it wrapped
    // The stored phase is the last ramp sample, so the next block carries on from it.
    EXPECT_NEAR (aligned.clock.getCurPhasePos(), a.getSample (0, 32), 1e-12);
}

TEST (EuclidMasterClock, TempoChangeIsTakenAtTheNextBlock)
{
    ClockRig rig;
    rig.run (4, -1.0);
    rig.global.bpm = 60.0;
    rig.clock.bpmChanged();
    // bpmChanged only marks the change: samples per beat stays at 24000 until the next
    // processBlock takes 60 bpm.
    EXPECT_DOUBLE_EQ (rig.clock.getSamplesPerBeat(), 24000.0);
    rig.run (4, -1.0);
    EXPECT_FALSE (rig.clock.isTempoChangePending());
    EXPECT_DOUBLE_EQ (rig.clock.getSamplesPerBeat(), 48000.0);
}
