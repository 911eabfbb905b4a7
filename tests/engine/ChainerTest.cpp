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
        phase.setSize (1, 8192);
        unit.setPhaseBlock (juce::dsp::AudioBlock<double> (phase));
        unit.prepare ({ rate, 8192, 1 });
        unit.setRandomSeed (3);
    }

    KevaGridModeChainerData::ChnerSnapData& chain() { return chainers.chner[0].snap[0]; }

    // Plays from `startPpq` in host blocks of `chunk` samples; hold applies to
    // the blocks for which holdAt says so.
    std::vector<ChangeAt> run (juce::int64 numSamples, int chunk, double startPpq = 0.0,
                               std::function<bool (juce::int64)> holdAt = {})
    {
        std::vector<ChangeAt> changes;

        for (juce::int64 start = 0; start < numSamples; start += chunk)
        {
            const auto n = (int) std::min<juce::int64> (chunk, numSamples - start);
            const auto position = startPpq + (double) (samplesSoFar + start) * global.bpm / (60.0 * sampleRate);
            const auto hold = holdAt ? holdAt (start) : false;

            offset = -1;
            unit.processBlock (position, -1, hold, n, step, offset, speed, startPhase, report);

            for (int k = 0; k < report.numChanges; ++k)
                changes.push_back ({ start + report.changes[k].offset, report.changes[k].step });
        }

        samplesSoFar += numSamples;
        return changes;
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
    juce::AudioBuffer<double> phase;
    double sampleRate = 1000.0;
    juce::int64 samplesSoFar = 0;
    int step = -1, offset = -1, speed = 0;
    double startPhase = -1.0;
    OvKEVA_ChainChanges report;
};

TEST_F (ChainerTest, ForwardChainAdvancesOncePerBeatAtSpeedTwo)
{
    prepare (44100.0);
    const auto changes = run (22050 * 5, 512);

    ASSERT_EQ (changes.size(), 5u);
    EXPECT_EQ (stepsOf (changes), (std::vector<int> { 0, 1, 2, 3, 0 }));
    EXPECT_EQ (changes[0].sample, 5);  // five samples after the phase entered its position
    EXPECT_EQ (speed, 2);

    // Positions are read with 127.99 instead of 128: position p begins about
    // 1.7 p samples before beat p.
    for (size_t k = 1; k < changes.size(); ++k)
        EXPECT_NEAR ((double) (changes[k].sample - changes[k - 1].sample), 22050.0, 3.0);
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
    EXPECT_NEAR (report.changes[0].phase, 0.125, 1.0e-4);  // half the position elapsed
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
    unit.reset();
    samplesSoFar = 0;
    const auto first = run (boundary + 3, (int) boundary + 3);
    EXPECT_EQ (first, std::vector<ChangeAt> (reference.begin(), reference.begin() + 3));

    const auto next = run (100, 100);
    ASSERT_EQ (next.size(), 1u);
    EXPECT_EQ (next[0], (ChangeAt { 2, 3 }));
}

TEST_F (ChainerTest, SpeedChangeReportsNothingAndTheCountRunsOn)
{
    prepare (1000.0);
    run (1600, 100);  // chain steps 0, 1, 2, 3
    ASSERT_EQ (step, 3);

    chain().spd = 3;
    chainers.chner[0].spdChanged = true;
    EXPECT_TRUE (run (10, 10).empty());
    EXPECT_FALSE (chainers.chner[0].spdChanged);

    const auto after = run (1000, 100);
    ASSERT_FALSE (after.empty());
    EXPECT_EQ (after[0].step, 0) << "the count advances by one from its last value";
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

TEST_F (ChainerTest, HoldSuppressesChangesAndTheCountAdvancesByOneAfterwards)
{
    prepare (1000.0);
    run (600, 100);  // chain steps 0 and 1
    ASSERT_EQ (step, 1);

    const auto held = run (2000, 100, 0.0, [] (juce::int64) { return true; });
    EXPECT_TRUE (held.empty());

    const auto after = run (100, 100);
    ASSERT_EQ (after.size(), 1u);
    EXPECT_EQ (after[0].step, 2);
}

TEST_F (ChainerTest, NegativePositionLetsThePhaseRunFreely)
{
    prepare (1000.0);
    run (100, 100, 0.0);
    const auto before = unit.getClock().phase;
    run (100, 100, -8.0);  // pre-roll position: no resync
    EXPECT_NEAR (unit.getClock().phase - before, 100.0 / (128.0 * 500.0), 1.0e-12);
}

TEST_F (ChainerTest, EveryChangeInALongHostBlockIsReported)
{
    prepare (1000.0);
    chain().spd = 4;  // a chain position lasts 125 samples
    const auto reference = run (4000, 32);

    samplesSoFar = 0;
    unit.reset();
    const auto longBlocks = run (4000, 2048);

    EXPECT_EQ (longBlocks, reference);
    EXPECT_EQ (reference.size(), 32u);
}
}
