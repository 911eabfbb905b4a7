#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/OvKEVA_GridMode_ChainerUnitEngine.h"

// One chainer unit driven with host positions block by block.
namespace
{
struct ChangeAt
{
    juce::int64 sample;
    int step;
    bool operator== (const ChangeAt& o) const { return sample == o.sample && step == o.step; }
};

std::ostream& operator<< (std::ostream& os, const ChangeAt& c) { return os << c.sample << ": chain step " << c.step; }

class ChainerTest : public ::testing::Test
{
protected:
    void prepare (double rate, double bpm = 120.0)
    {
        sampleRate = rate;
        global.bpm = bpm;
        unit.prepare ({ rate, 8192, 1 });
        unit.setRandomSeed (3);
        startsAnew = true;
    }

    KevaGridModeChainerData::ChnerSnapData& chain() { return chainers.chner[0].snap[0]; }

    // Plays from `startPpq` in host blocks of `chunk` samples; the first
    // block after prepare() or restart() is a transport start.
    std::vector<ChangeAt> run (juce::int64 numSamples, int chunk, double startPpq = 0.0)
    {
        std::vector<ChangeAt> changes;
        const auto samplesPerBeat = 60.0 * sampleRate / global.bpm;

        for (juce::int64 start = 0; start < numSamples; start += chunk)
        {
            const auto n = (int) std::min<juce::int64> (chunk, numSamples - start);
            const auto position = startPpq + (double) (samplesSoFar + start) / samplesPerBeat;

            offset = -1;
            unit.processBlock (OvKEVA_BlockTime::straight (n, position, samplesPerBeat, 0, startsAnew),
                               step, offset, speed, startPhase, report);
            startsAnew = false;

            for (int k = 0; k < report.numChanges; ++k)
                changes.push_back ({ start + report.changes[k].offset, report.changes[k].step });
        }

        samplesSoFar += numSamples;
        return changes;
    }

    // The transport starts again from the song start.
    void restart()
    {
        unit.reset();
        samplesSoFar = 0;
        startsAnew = true;
    }

    static std::vector<int> stepsOf (const std::vector<ChangeAt>& changes)
    {
        std::vector<int> result;

        for (const auto& c : changes)
            result.push_back (c.step);

        return result;
    }

    KevaGlobalData global;
    KevaGridModeData grid;
    KevaGridModeChainerData chainers;
    OvKEVA_GridMode_ChainerUnitEngine unit { global, grid, chainers, 0 };
    double sampleRate = 1000.0;
    juce::int64 samplesSoFar = 0;
    bool startsAnew = true;
    int step = -1, offset = -1, speed = 0;
    double startPhase = -1.0;
    OvKEVA_ChainChanges report;
};

TEST_F (ChainerTest, ForwardChainAdvancesOncePerBeatAtSpeedTwo)
{
    prepare (44100.0);
    const auto changes = run (22050 * 5, 512);

    // Chain position k begins exactly at beat k; the change takes effect five
    // samples later.
    EXPECT_EQ (changes, (std::vector<ChangeAt> { { 5, 0 }, { 22055, 1 }, { 44105, 2 }, { 66155, 3 }, { 88205, 0 } }));
    EXPECT_EQ (speed, 2);
}

TEST_F (ChainerTest, NoDriftOverLongRunsAtAnySpeed)
{
    // Three cycles of 128 positions at speed index 4 (a quarter beat), 48 kHz
    // and 97 bpm, where a position is a fractional number of samples: every
    // change lies five samples after the first sample at or past its boundary.
    prepare (48000.0, 97.0);
    chain().spd = 4;
    chain().size = 5;
    const auto changes = run (3 * 128 * 7423 + 100, 480);
    const auto samplesPerPosition = 0.25 * 60.0 * 48000.0 / 97.0;

    ASSERT_EQ (changes.size(), (size_t) (3 * 128 + 1));

    for (size_t k = 0; k < changes.size(); ++k)
    {
        ASSERT_EQ (changes[k].sample, (juce::int64) std::ceil ((double) k * samplesPerPosition - 1.0e-6) + 5) << k;
        ASSERT_EQ (changes[k].step, (int) (k % 7)) << k;
    }
}

TEST_F (ChainerTest, DirectionsMapThePositionCount)
{
    struct Case { int direction; int length; std::vector<int> expected; };

    const Case cases[] = {
        { OvKEVA_GridMode_ChainerUnitEngine::dirForward,   4, { 0, 1, 2, 3, 0, 1, 2, 3 } },
        { OvKEVA_GridMode_ChainerUnitEngine::dirBackward,  4, { 3, 2, 1, 0, 3, 2, 1, 0 } },
        { OvKEVA_GridMode_ChainerUnitEngine::dirPingPong,  4, { 0, 1, 2, 3, 2, 1, 0, 1 } },
        { OvKEVA_GridMode_ChainerUnitEngine::dirPendulum,  3, { 0, 1, 2, 2, 1, 0, 0, 1 } },
        { OvKEVA_GridMode_ChainerUnitEngine::dirPingPong,  2, { 0, 1, 0, 1, 0, 1, 0, 1 } },
        { 17,                                              3, { 0, 1, 2, 0, 1, 2, 0, 1 } },  // unknown: forward
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.direction);
        std::vector<int> got;

        for (int pos = 0; pos < 8; ++pos)
            got.push_back (unit.processSeqDirPos (pos, c.direction, c.length, 0));

        EXPECT_EQ (got, c.expected);
    }

    // The count runs on across wraps of the 128-position cycle.
    EXPECT_EQ (unit.processSeqDirPos (1, OvKEVA_GridMode_ChainerUnitEngine::dirForward, 5, 1), (128 + 1) % 5);
}

TEST_F (ChainerTest, RandomDirectionDrawsEveryStepAboutEqually)
{
    std::map<int, int> counts;

    for (int i = 0; i < 4000; ++i)
        ++counts[unit.processSeqDirPos (i, OvKEVA_GridMode_ChainerUnitEngine::dirRandom, 4, 0)];

    ASSERT_EQ (counts.size(), 4u);

    for (const auto& [chainStep, count] : counts)
        EXPECT_NEAR (count, 1000, 120) << "chain step " << chainStep;
}

TEST_F (ChainerTest, ShufflePlaysEachStepOncePerRound)
{
    std::set<std::vector<int>> rounds;

    for (int round = 0; round < 30; ++round)
    {
        std::vector<int> got;

        for (int k = 0; k < 5; ++k)
            got.push_back (unit.processSeqDirPos (k, OvKEVA_GridMode_ChainerUnitEngine::dirShuffle, 5, 0));

        rounds.insert (got);
        std::sort (got.begin(), got.end());
        EXPECT_EQ (got, (std::vector<int> { 0, 1, 2, 3, 4 }));
    }

    EXPECT_GT (rounds.size(), 10u);

    // A new length starts a new round at once.
    unit.processSeqDirPos (0, OvKEVA_GridMode_ChainerUnitEngine::dirShuffle, 5, 0);
    std::vector<int> got;

    for (int k = 0; k < 3; ++k)
        got.push_back (unit.processSeqDirPos (k, OvKEVA_GridMode_ChainerUnitEngine::dirShuffle, 3, 0));

    std::sort (got.begin(), got.end());
    EXPECT_EQ (got, (std::vector<int> { 0, 1, 2 }));
}

TEST_F (ChainerTest, StartingMidSongContinuesWhereThePositionPoints)
{
    prepare (44100.0);
    const auto changes = run (512, 512, 10.5);

    ASSERT_EQ (changes.size(), 1u);
    EXPECT_EQ (changes[0], (ChangeAt { 5, 2 }));  // position 10 of a chain of 4
    EXPECT_NEAR (report.changes[0].elapsed, 11025.0, 1.0e-6);  // half the position gone
    EXPECT_NEAR (startPhase, 0.125, 1.0e-4);
}

TEST_F (ChainerTest, ABoundaryNearTheBlockEndTakesEffectFiveSamplesAfterIt)
{
    prepare (1000.0);
    const auto reference = run (2000, 10);
    ASSERT_EQ (reference.size(), 4u);
    const auto boundary = reference[3].sample - 5;  // where position 3 begins

    // A host block that ends 3 samples after the boundary: the change is due
    // at sample 2 of the next block, as with any other block size.
    restart();
    const auto first = run (boundary + 3, (int) boundary + 3);
    EXPECT_EQ (first, std::vector<ChangeAt> (reference.begin(), reference.begin() + 3));

    const auto next = run (100, 100);
    ASSERT_EQ (next.size(), 1u);
    EXPECT_EQ (next[0], (ChangeAt { 2, 3 }));
}

TEST_F (ChainerTest, SpeedChangeReportsNothingAndTheChainStaysLockedToThePosition)
{
    // Speed index 3: a position is half a beat. At beat 3.2 the chain is in
    // position 6; the change of speed alone reports nothing. Position 7
    // begins at beat 3.5 (sample 1750) and plays chain step 7 mod 4, as
    // playing from the song start at this speed does, whether or not the
    // host block in which the speed changes reaches it.
    prepare (1000.0);

    for (int chunk : { 10, 200, 1000 })
    {
        SCOPED_TRACE ("speed changed in a block of " + std::to_string (chunk));
        chain().spd = 2;
        restart();
        run (1600, 100);  // chain steps 0, 1, 2, 3 at beats 0 to 3
        ASSERT_EQ (step, 3);

        chain().spd = 3;
        chainers.chner[0].spdChanged = true;
        const auto after = run (1000, chunk);
        EXPECT_FALSE (chainers.chner[0].spdChanged);

        ASSERT_GE (after.size(), 2u);
        EXPECT_EQ (after[0], (ChangeAt { 1755 - 1600, 3 }));
        EXPECT_EQ (after[1], (ChangeAt { 2005 - 1600, 0 }));
    }
}

TEST_F (ChainerTest, SpeedChangePendingAtTheStartDoesNotSwallowTheFirstStep)
{
    // A state load raises the speed flag; the song start still reports the
    // first chain position, so the first beat plays.
    prepare (1000.0);
    chainers.chner[0].spdChanged = true;
    const auto changes = run (600, 100);

    ASSERT_FALSE (changes.empty());
    EXPECT_EQ (changes[0], (ChangeAt { 5, 0 }));
    EXPECT_FALSE (chainers.chner[0].spdChanged);
}

TEST_F (ChainerTest, StartsAnywhereLikePlayingThrough)
{
    // A chain of 3 at speed index 2: a cycle of 128 positions is 128 beats,
    // which 3 does not divide. Playing through from the song start and
    // starting at a beat, in the middle of the song or of a later cycle,
    // give the same chain steps from there on.
    prepare (1000.0);
    chain().size = 1;
    const auto through = run (140 * 500, 512);

    for (int beat : { 3, 64, 130, 131 })
    {
        SCOPED_TRACE (beat);
        restart();
        const auto started = run ((140 - beat) * 500, 333, beat);

        std::vector<ChangeAt> expected;

        for (const auto& c : through)
            if (c.sample >= beat * 500)
                expected.push_back ({ c.sample - beat * 500, c.step });

        EXPECT_EQ (started, expected);
    }
}

TEST_F (ChainerTest, SongStartAfterACountInIsAPositionBoundary)
{
    // The host plays from beat -1: nothing before the song start, then chain
    // position 0 five samples after it, as when starting at 0.
    prepare (1000.0);
    const auto changes = run (1100, 64, -1.0);

    ASSERT_EQ (changes.size(), 2u);
    EXPECT_EQ (changes[0], (ChangeAt { 505, 0 }));
    EXPECT_EQ (report.changes[0].elapsed, 0.0) << "nothing of it had gone";
    EXPECT_EQ (changes[1], (ChangeAt { 1005, 1 }));
}

TEST_F (ChainerTest, EveryChangeInALongHostBlockIsReported)
{
    prepare (1000.0);
    chain().spd = 4;  // a chain position lasts 125 samples
    const auto reference = run (4000, 32);

    restart();
    const auto longBlocks = run (4000, 2048);

    EXPECT_EQ (longBlocks, reference);
    EXPECT_EQ (reference.size(), 32u);
}
}
