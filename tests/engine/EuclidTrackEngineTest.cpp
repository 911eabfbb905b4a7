/*
 * Checks how OvKEVA_EuclidMode_TrackEngine steps through time: speed factors, one step every 125
 * samples at normal speed, own ramps for other and synced speeds, swing, loop wraps, play
 * directions, rotation, switching tracks on and off, and restarts. Each test runs an
 * EuclidTrackRig over a sample count in blocks and reads the samples of the recorded note-ons or
 * the positions reported through onStep.
 */
#include <gtest/gtest.h>

#include "support/EuclidRig.h"

using namespace ovkeva::test;

namespace
{
    std::vector<juce::int64> noteOnSamples (const Score& score)
    {
        std::vector<juce::int64> samples;

        for (const auto& e : score)
            if (e.isNoteOn)
                samples.push_back (e.sample);

        return samples;
    }

    // Blocks of 125 samples hold one step each at normal speed, so numSteps blocks report numSteps
    // positions.
    std::vector<int> positionsPlayed (EuclidTrackRig& rig, int numSteps)
    {
        std::vector<int> positions;
        rig.onStep = [&] (int pos) { positions.push_back (pos); };
        rig.run (125 * numSteps, 125);
        return positions;
    }
}

TEST (EuclidTrackEngine, SpeedTables)
{
    // r0 to r2 are the expected factors for speed ranges 0, 1 and 2: value 64 is 1 in each, and
    // the ends reach 0.5 to 2, 0.25 to 4 and 0.125 to 8.
    struct Case { int v; double r0, r1, r2; };

    const Case cases[] {
        { 0, 0.5, 0.25, 0.125 }, { 1, 0.5, 0.26, 0.13 }, { 32, 0.75, 0.62, 0.56 }, { 63, 0.99, 0.98, 0.98 },
        { 64, 1.0, 1.0, 1.0 }, { 65, 1.01, 1.05, 1.12 }, { 96, 1.5, 2.6, 5.0 }, { 120, 1.87, 3.8, 8.0 },
        { 127, 1.98, 4.0, 8.0 }, { 128, 2.0, 4.0, 8.0 },
    };

    EuclidModels models;
    EuclidTrackRig rig (models);

    for (const auto& c : cases)
    {
        EXPECT_NEAR (rig.engine.getSpeedFactor (0, c.v), c.r0, 1e-12) << c.v;
        EXPECT_NEAR (rig.engine.getSpeedFactor (1, c.v), c.r1, 1e-12) << c.v;
        EXPECT_NEAR (rig.engine.getSpeedFactor (2, c.v), c.r2, 1e-12) << c.v;
    }

    // Values without a table entry read the nearest one.
    EXPECT_EQ (rig.engine.getSpeedFactor (7, 500), 8.0);
    // Both arguments below their ranges read the first entry of range 0, 0.5.
    EXPECT_EQ (rig.engine.getSpeedFactor (-1, -5), 0.5);
}

TEST (EuclidTrackEngine, NormalSpeedPlaysOneStepPerSixteenthOfTheMasterRamp)
{
    EuclidModels models;
    models.playTrack (1, 16, 16);
    EuclidTrackRig rig (models);
    // 1999 samples cover the 16 steps at 125 x k for k from 0 to 15, the last at 1875.
    rig.run (1999, 50);

    std::vector<juce::int64> expected;

    for (int k = 0; k < 16; ++k)
        expected.push_back (125 * k);

    EXPECT_EQ (noteOnSamples (rig.score), expected);

    // The ramp wraps at the last sample of the bar (each sample holds the
    // phase one increment on): step 0 again, then the second bar's steps.
    rig.run (251, 50);
    // The wrap at 1999 plays step 0 again, and the next step follows at 2000 + 125.
    expected.push_back (1999);
    expected.push_back (2125);
    EXPECT_EQ (noteOnSamples (rig.score), expected);
}

TEST (EuclidTrackEngine, OtherSpeedsRunAnOwnRamp)
{
    EuclidModels models;
    models.playTrack (1, 16, 16);
    models.setTrack (1, "spd", 96.0f);
    EuclidTrackRig rig (models);
    rig.run (500, 40);
    // Value 96 is factor 1.5, so steps come every 125 / 1.5 = 83.3 samples and land on the
    // rounded-down multiples 0, 83, 166, 250, 333 and 416.
    EXPECT_EQ (noteOnSamples (rig.score), (std::vector<juce::int64> { 0, 83, 166, 250, 333, 416 }));

    EuclidModels fast;
    fast.playTrack (1, 16, 16);
    fast.setTrack (1, "spd", 128.0f);
    // Range 2 at value 128 is factor 8, so a step lasts 125 / 8 = 15.6 samples and 16 steps take
    // 250.
    fast.setTrack (1, "spdrng", 2.0f);
    EuclidTrackRig fastRig (fast);
    fastRig.run (990, 10);
    EXPECT_EQ (noteOnSamples (fastRig.score).size(), 64u);   // four own cycles in half a bar
}

TEST (EuclidTrackEngine, SyncedSpeedRunsItsOwnClockIndex)
{
    EuclidModels models;
    models.playTrack (1, 16, 16);
    models.setTrack (1, "syncspdonoff", 1.0f);
    models.setTrack (1, "syncspdval", 9.0f);   // a quarter bar per cycle
    EuclidTrackRig rig (models);
    rig.run (490, 20);
    // Normal speed gives four note-ons in 490 samples, at 0, 125, 250 and 375, so this is four
    // times as many.
    EXPECT_EQ (noteOnSamples (rig.score).size(), 16u);   // four cycles of 125 samples
}

TEST (EuclidTrackEngine, SwingMovesTheSecondStepOfEveryPair)
{
    struct Case { float amount; juce::int64 second, fourth; };
    // Positive swing delays the second and fourth steps by about 61 samples and negative swing
    // advances them by the same, while the steps on 0 and 250 stay put.
    const Case cases[] { { 0.0f, 125, 375 }, { 1.0f, 186, 436 }, { -1.0f, 64, 314 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.amount);
        EuclidModels models;
        models.playTrack (1, 16, 16);
        EuclidTrackRig rig (models);
        rig.swing = c.amount;
        rig.run (490, 10);
        const auto ons = noteOnSamples (rig.score);
        ASSERT_EQ (ons.size(), 4u) << ::testing::PrintToString (ons);

        // The warp is read from a 512-point table: boundaries within a sample or two.
        EXPECT_EQ (ons[0], 0);
        EXPECT_NEAR ((double) ons[1], (double) c.second, 2.0);
        EXPECT_NEAR ((double) ons[2], 250.0, 2.0);
        EXPECT_NEAR ((double) ons[3], (double) c.fourth, 2.0);
    }
}

TEST (EuclidTrackEngine, LoopWrapBlockCountsNoStep)
{
    EuclidModels models;
    models.playTrack (1, 16, 16);
    EuclidTrackRig rig (models);
    rig.run (100, 50);
    // No note-on is recorded in the block marked as a loop wrap; the next one comes at 150, the
    // first sample of the following block.
    rig.loopWrap = true;
    rig.run (50, 50);          // crosses the step at 125
    rig.loopWrap = false;
    rig.run (50, 50);
    EXPECT_EQ (noteOnSamples (rig.score), (std::vector<juce::int64> { 0, 150 }));
}

TEST (EuclidTrackEngine, DirectionsMapTheCounterToPositions)
{
    {
        EuclidModels models;
        models.playTrack (1, 5, 5);
        models.setTrack (1, "dir", 1.0f);
        EuclidTrackRig rig (models);
        // Direction 1 runs backwards from the last position, wrapping from 0 to 4.
        EXPECT_EQ (positionsPlayed (rig, 7), (std::vector<int> { 4, 3, 2, 1, 0, 4, 3 }));
    }
    {
        EuclidModels models;
        models.playTrack (1, 5, 5);
        models.setTrack (1, "dir", 3.0f);
        EuclidTrackRig rig (models);
        // Direction 3 is checked only loosely: no position repeats right after itself and each one
        // lies in 0 to 4.
        const auto positions = positionsPlayed (rig, 60);

        for (size_t i = 1; i < positions.size(); ++i)
        {
            EXPECT_NE (positions[i], positions[i - 1]) << i;
            EXPECT_TRUE (juce::isPositiveAndBelow (positions[i], 5));
        }
    }
    {
        EuclidModels models;
        models.playTrack (1, 5, 5);
        models.setTrack (1, "dir", 9.0f);   // unknown: forward
        EuclidTrackRig rig (models);
        EXPECT_EQ (positionsPlayed (rig, 6), (std::vector<int> { 0, 1, 2, 3, 4, 0 }));
    }
}

TEST (EuclidTrackEngine, RotationShiftsThePlayedAndShownPattern)
{
    EuclidModels models;
    models.playTrack (1, 8, 3);
    models.setTrack (1, "rot", 3.0f);
    EuclidTrackRig rig (models);
    rig.run (1000, 125);

    // getTrigPattern keeps the unrotated pattern, while display and playback move it 3 steps on:
    // positions 0, 3 and 6 become 3, 6 and 1, so notes fall at 125, 375 and 750.
    EXPECT_EQ (rig.display, (std::vector<int> { 0, 1, 0, 1, 0, 0, 1, 0 }));
    EXPECT_EQ (rig.engine.getTrigPattern(), (std::vector<int> { 1, 0, 0, 1, 0, 0, 1, 0 }));
    EXPECT_EQ (noteOnSamples (rig.score), (std::vector<juce::int64> { 125, 375, 750 }));
}

TEST (EuclidTrackEngine, TrackSwitchedOffRefreshesWhenAnotherTrackChangedPatterns)
{
    EuclidModels models;
    models.playTrack (1, 8, 3);
    models.setTrack (1, "onoff", 0.0f);
    EuclidTrackRig rig (models);

    rig.run (250, 125);
    EXPECT_TRUE (rig.display.empty());
    // A switched-off track shows no pattern and reports position -1.
    EXPECT_EQ (models.euclid.trk[0].playingPos, -1);

    rig.otherTrackChangedPatterns = true;
    rig.run (250, 125);
    EXPECT_EQ (rig.display.size(), 8u);
    // Once another track reports changed patterns, the off track builds its display and follows
    // position 3 after 500 samples, still without playing.
    EXPECT_EQ (models.euclid.trk[0].playingPos, 3);
    EXPECT_TRUE (rig.score.empty());
}

TEST (EuclidTrackEngine, SwitchingATrackOnOrOffReportsChangedPatterns)
{
    EuclidModels models;
    models.playTrack (1, 4, 4);
    EuclidTrackRig rig (models);
    rig.runBlock (10);
    EXPECT_TRUE (rig.patternsChanged);      // first step: the pattern was built and the switch seen

    rig.runBlock (10);
    EXPECT_FALSE (rig.patternsChanged);     // nothing new

    models.setTrack (1, "onoff", 0.0f);
    rig.runBlock (10);
    EXPECT_TRUE (rig.patternsChanged);      // reported even without a new step
}

TEST (EuclidTrackEngine, RestartZeroesTheCounterAtTheNextStep)
{
    EuclidModels models;
    models.playTrack (1, 5, 5);
    EuclidTrackRig rig (models);
    std::vector<int> positions;
    rig.onStep = [&] (int pos) { positions.push_back (pos); };

    rig.run (375, 125);
    // restart is raised for the block starting at 375, so the counter returns to 0 at that block's
    // step instead of going on to 3.
    rig.restart = true;
    rig.runBlock (125);
    rig.restart = false;
    rig.run (250, 125);
    EXPECT_EQ (positions, (std::vector<int> { 0, 1, 2, 0, 1, 2 }));
}
