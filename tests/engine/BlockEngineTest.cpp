#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/OvKEVA_GridMode_BlkEngine.h"

// The block engine alone, at 48 kHz and 120 bpm: with speed index 2 a chain
// position (one pass of the block) lasts one beat, 24000 samples, and the
// ramp rises by (size + 1)/16 over it.
namespace
{
struct StepAt
{
    juce::int64 sample;
    int step;
    bool operator== (const StepAt& o) const { return sample == o.sample && step == o.step; }
};

std::ostream& operator<< (std::ostream& os, const StepAt& s) { return os << s.sample << ": step " << s.step; }

class BlockEngineTest : public ::testing::Test
{
protected:
    BlockEngineTest()
    {
        global.bpm = 120.0;
        engine.prepare ({ 48000.0, 4096, 1 });
        engine.setRandomSeed (7);
        block().size = 3;
    }

    KevaGridModeData::GridBlkData& block() { return grid.trk[0].snap[0].blk[0]; }

    // One pass from a reset, in host blocks of `chunk` samples.
    std::vector<StepAt> pass (juce::int64 numSamples, int chunk, int speed = 2)
    {
        engine.reset();
        std::vector<StepAt> steps;
        OvKEVA_GridMode_BlkEngine::Result result;

        for (juce::int64 start = 0; start < numSamples; start += chunk)
        {
            const auto n = (int) std::min<juce::int64> (chunk, numSamples - start);
            engine.processBlock (0, 0, speed, n, result);

            for (int k = 0; k < result.numSteps; ++k)
                steps.push_back ({ start + result.steps[k].offset, result.steps[k].playStep });
        }

        return steps;
    }

    std::vector<juce::int64> starts (const std::vector<StepAt>& steps)
    {
        std::vector<juce::int64> result;

        for (const auto& s : steps)
            result.push_back (s.sample);

        return result;
    }

    KevaGlobalData global;
    KevaGridModeData grid;
    KevaGridModeChainerData chainers;
    OvKEVA_GridMode_BlkEngine engine { global, grid, chainers, 0 };
};

TEST_F (BlockEngineTest, StepLengthAndRampFollowTempoSpeedAndSize)
{
    engine.prepare ({ 44100.0, 4096, 1 });
    engine.reset();
    OvKEVA_GridMode_BlkEngine::Result result;

    for (int done = 0; done < 22050; done += 441)
        engine.processBlock (0, 0, 2, 441, result);

    EXPECT_EQ (result.samplesPerStep, 5512.0);  // 60 * 44100 / 120 * 0.25, floored

    // A beat covers a quarter of the ramp; the last of its samples holds the
    // ramp one sample short of that.
    EXPECT_NEAR (engine.getClock().ramp, 0.25 * 22049.0 / 22050.0, 1.0e-9);

    // Size 6 uses the step factor 0.142, not 1/7.
    block().size = 6;
    engine.processBlock (0, 0, 2, 1, result);
    EXPECT_EQ (result.samplesPerStep, std::floor (22050.0 * 0.142));
}

TEST_F (BlockEngineTest, StepsFallAtSixteenthsOfTheRamp)
{
    EXPECT_EQ (pass (24000, 480), (std::vector<StepAt> { { 0, 0 }, { 6000, 1 }, { 12000, 2 }, { 18000, 3 } }));
}

TEST_F (BlockEngineTest, SwingMovesTheSecondStepOfEveryPair)
{
    struct Case { double swing; bool trackSwitch; std::vector<juce::int64> expected; };

    const Case cases[] = {
        { 1.0,  true,  { 0, 8940, 12000, 20940 } },   // 1.49 and 0.51 step lengths
        { -1.0, true,  { 0, 3060, 12000, 15060 } },   // 0.51 and 1.49
        { 1.0,  false, { 0, 6000, 12000, 18000 } },   // the track's switch is off
        { 0.0,  true,  { 0, 6000, 12000, 18000 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.swing);
        global.swing.value = c.swing;
        global.trkSwgOnOff[0] = c.trackSwitch;
        const auto got = starts (pass (24000, 480));

        ASSERT_EQ (got.size(), c.expected.size());

        // The warp is read from a 512-point table, which rounds its corners by
        // up to about 1% of a step.
        for (size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR ((double) got[k], (double) c.expected[k], 60.0) << "step " << k;
    }
}

TEST_F (BlockEngineTest, TimingShiftMovesAStepByUpToThreeHundredthsOfTheRamp)
{
    // 0.03 of the ramp is 2880 samples here (0.48 of a step slot).
    block().shift[1] = -100.0f;
    block().shift[2] = 100.0f;
    block().shift[0] = 100.0f;  // the first step of the pass waits until ramp + shift reaches 0

    const auto got = starts (pass (24000, 480));
    ASSERT_EQ (got.size(), 4u);
    EXPECT_NEAR ((double) got[0], 2880.0, 2.0);
    EXPECT_NEAR ((double) got[1], 6000.0 - 2880.0, 2.0);
    EXPECT_NEAR ((double) got[2], 12000.0 + 2880.0, 2.0);
    EXPECT_NEAR ((double) got[3], 18000.0, 2.0);
}

TEST_F (BlockEngineTest, HumanizeMovesStepsWithinOneHundredTwentyEighthOfTheRamp)
{
    // 1/128 of the ramp is 750 samples here.
    global.humanize.value = 1.0;
    global.trkHumOnOff[0] = true;

    std::vector<double> moves;

    for (int round = 0; round < 200; ++round)
    {
        const auto got = starts (pass (24000, 512));
        ASSERT_EQ (got.size(), 4u);
        EXPECT_EQ (got[0], 0) << "the first step of a pass is never humanized";

        for (int k = 1; k < 4; ++k)
            moves.push_back ((double) got[(size_t) k] - 6000.0 * k);
    }

    const auto [lowest, highest] = std::minmax_element (moves.begin(), moves.end());
    EXPECT_GE (*lowest, -751.0);
    EXPECT_LE (*highest, 751.0);
    EXPECT_LT (*lowest, -500.0) << "both directions occur";
    EXPECT_GT (*highest, 500.0);

    double sum = 0, squares = 0;

    for (auto m : moves)
    {
        sum += m;
        squares += m * m;
    }

    const auto mean = sum / (double) moves.size();
    const auto deviation = std::sqrt (squares / (double) moves.size() - mean * mean);
    EXPECT_NEAR (mean, 0.0, 80.0);
    EXPECT_NEAR (deviation, 750.0 / std::sqrt (3.0), 60.0);  // uniform on +-750

    global.humanize.value = 0.0;
    EXPECT_EQ (starts (pass (24000, 512)), (std::vector<juce::int64> { 0, 6000, 12000, 18000 }));
}

TEST_F (BlockEngineTest, DirectionsMapTheLinearStep)
{
    block().size = 7;
    block().dir = OvKEVA_GridMode_BlkEngine::dirBackward;
    std::vector<int> played;

    for (const auto& s : pass (48000, 512))
        played.push_back (s.step);

    EXPECT_EQ (played, (std::vector<int> { 7, 6, 5, 4, 3, 2, 1, 0 }));
}

TEST_F (BlockEngineTest, ShufflePlaysPermutationsAndASizeChangeStartsANewOne)
{
    block().dir = OvKEVA_GridMode_BlkEngine::dirShuffle;
    std::set<std::vector<int>> orders;

    for (int round = 0; round < 40; ++round)
    {
        std::vector<int> played;

        // A pass does not reset the shuffle round; processBlock alone runs it on.
        for (int k = 0; k < 4; ++k)
            played.push_back (engine.processSeqDirPos (k, OvKEVA_GridMode_BlkEngine::dirShuffle, 4));

        auto sorted = played;
        std::sort (sorted.begin(), sorted.end());
        EXPECT_EQ (sorted, (std::vector<int> { 0, 1, 2, 3 }));
        orders.insert (played);
    }

    EXPECT_GT (orders.size(), 8u) << "the rounds are shuffled anew";

    // Two steps into a round of 4, the size changes: a whole round of 6 follows.
    engine.processSeqDirPos (0, OvKEVA_GridMode_BlkEngine::dirShuffle, 4);
    std::vector<int> played;

    for (int k = 0; k < 6; ++k)
        played.push_back (engine.processSeqDirPos (k, OvKEVA_GridMode_BlkEngine::dirShuffle, 6));

    std::sort (played.begin(), played.end());
    EXPECT_EQ (played, (std::vector<int> { 0, 1, 2, 3, 4, 5 }));
}

TEST_F (BlockEngineTest, EveryBoundaryInAHostBlockIsReportedAtItsOwnSample)
{
    // Speed index 4 with 8 steps: a step lasts 750 samples, so host blocks of
    // 1024 and 4096 samples hold several boundaries.
    block().size = 7;
    const auto reference = pass (6000, 32, 4);
    ASSERT_EQ (reference.size(), 8u);

    for (int chunk : { 512, 1024, 4096 })
        EXPECT_EQ (pass (6000, chunk, 4), reference) << "host blocks of " << chunk;
}

TEST_F (BlockEngineTest, AfterTheLastStepTheRampRestsAndNothingMoreIsReported)
{
    const auto got = pass (24000 * 6, 4096);
    EXPECT_EQ (got.size(), 4u);
    EXPECT_EQ (engine.getClock().ramp, 1.0);
}

TEST_F (BlockEngineTest, OutOfRangeValuesStayInsideTheTables)
{
    block().size = 99;
    block().dir = -5;
    block().shift[3] = 1.0e30f;

    const auto got = pass (48000, 512, 9);
    EXPECT_FALSE (got.empty());

    for (const auto& s : got)
        EXPECT_TRUE (juce::isPositiveAndBelow (s.step, 8));
}
}
