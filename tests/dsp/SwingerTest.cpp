/*
 * Checks a swing warp over one unit of position split into sixteen steps. A swing point p
 * stretches the first step of each of the eight pairs to p step lengths and shrinks the second to
 * 2 - p. The setter takes a depth and an optional range and derives the point from them.
 * updateSwingTable then samples the exact warp, calcSwingPosSample, into a 512-point table that
 * processSample, processBlock and inverse read. Positions below 0 read as 0 and positions above 1
 * read as 1.
 */
#include <gtest/gtest.h>
#include "dsp/OvSwinger.h"

namespace
{
using Swinger = ov::ovdsp::OvSwinger<double>;
const juce::Range<double> gridRange { 0.51, 1.49 };

// Sets the swing point the grid engine's way and builds the table.
void setSwingPoint (Swinger& swinger, double point)
{
    // Turns a point into its fraction of the range so the setter maps it back; for 1.2 the depth
    // is (1.2 - 0.51) / 0.98, about 0.704.
    swinger.setSwingDepth ((point - gridRange.getStart()) / gridRange.getLength(), gridRange);
    swinger.updateSwingTable();
}

TEST (OvSwinger, HalfAmountIsExactlyNoSwingAndTheIdentity)
{
    Swinger swinger;
    swinger.setSwingDepth (0.5, gridRange);
    EXPECT_EQ (swinger.getSwingPoint(), 1.0);
    swinger.setSwingDepth (0.5, { 0.2, 0.3 });
    EXPECT_EQ (swinger.getSwingPoint(), 1.0);

    // Without a range the expected points are twice the depth: 0.5 gives 1.0 and 0.6 gives 1.2.
    swinger.setSwingDepth (0.5);
    EXPECT_EQ (swinger.getSwingPoint(), 1.0);
    swinger.setSwingDepth (0.6);
    EXPECT_NEAR (swinger.getSwingPoint(), 1.2, 1e-12);

    swinger.setSwingDepthAndUpdateTable (0.5);
    for (int j = 0; j < 512; ++j)
    {
        // Table point j stands for position j / 511, so the 512 points span 0 to 1 with both ends
        // included.
        const auto x = j / 511.0;
        EXPECT_NEAR (swinger.getTable().getPoint (j), x, 1e-12) << j;
        EXPECT_NEAR (swinger.processSample (x), x, 1e-12) << j;
    }
}

TEST (OvSwinger, SwingPointMovesTheMiddleBoundaryOfEveryPair)
{
    for (auto p : { 1.49, 0.51, 1.2 })
    {
        Swinger swinger;
        setSwingPoint (swinger, p);
        ASSERT_NEAR (swinger.getSwingPoint(), p, 1e-12);

        for (int pair = 0; pair < 8; ++pair)
        {
            // Pair k starts at 2k / 16; for p = 1.49 the warped boundary 3/16 of pair 1 is reached
            // at input 2/16 + 1.49/16.
            const auto pairStart = 2.0 * pair / 16.0;
            // The first step of the pair lasts p step lengths, the second 2 - p.
            EXPECT_NEAR (swinger.calcSwingPosSample (pairStart + p / 16.0), pairStart + 1.0 / 16.0, 1e-12);
            EXPECT_NEAR (swinger.calcSwingPosSample (pairStart), pairStart, 1e-12);
            // The table agrees with the exact warp within interpolation error.
            EXPECT_NEAR (swinger.processSample (pairStart + p / 16.0), pairStart + 1.0 / 16.0, 1e-3);
        }

        if (p == 1.49)
        {
            // Within the first step the warp is linear with slope 1/p, so the unswung boundary
            // 1/16 maps to (1/1.49)/16, about 0.042.
            EXPECT_NEAR (swinger.calcSwingPosSample (1.0 / 16.0), (1.0 / 1.49) / 16.0, 1e-12);
        }

        EXPECT_EQ (swinger.processSample (0.0), 0.0);
        EXPECT_NEAR (swinger.processSample (1.0), 1.0, 1e-12);
        EXPECT_EQ (swinger.processSample (-0.5), 0.0);
        EXPECT_NEAR (swinger.processSample (1.5), 1.0, 1e-12);

        // The built table holds the exact warp at each of its points, so any difference elsewhere
        // comes from interpolating between points.
        for (int j = 0; j < 512; ++j)
            EXPECT_NEAR (swinger.getTable().getPoint (j), swinger.calcSwingPosSample (j / 511.0), 1e-12);
    }
}

TEST (OvSwinger, InverseGivesTheFirstPositionThatReachesAWarpedValue)
{
    for (auto p : { 0.01, 0.51, 0.8, 1.0, 1.2, 1.49, 1.99 })
    {
        SCOPED_TRACE (p);
        Swinger swinger;
        // Depth 0.5 stands in for p = 1.0, giving one unswung case; the others run from about
        // -0.19 (p = 0.01) to about 1.13 (p = 1.99), past both ends of 0 to 1.
        swinger.setSwingDepthAndUpdateTable (p == 1.0 ? 0.5 : (p - 0.3) / 1.5);

        // Round trips both ways, on and between the table's points.
        for (int i = 0; i <= 2000; ++i)
        {
            const auto x = i / 2000.0;
            EXPECT_NEAR (swinger.inverse (swinger.processSample (x)), x, 1e-9) << x;
            EXPECT_NEAR (swinger.processSample (swinger.inverse (x)), x, 1e-12) << x;
        }

        // The smallest such position: a hair before it falls short.
        for (auto w : { 1.0 / 16.0, 0.5, 7.0 / 16.0 - 1.0e-9 / 16.0, 0.999 })
        {
            const auto x = swinger.inverse (w);
            EXPECT_GE (swinger.processSample (x) + 1e-15, w);
            // A position 1e-9 earlier falls short of w, so inverse returns the smallest position
            // that reaches w, not just any such position.
            EXPECT_LT (swinger.processSample (x - 1e-9), w);
        }

        EXPECT_EQ (swinger.inverse (-0.25), 0.0);
        EXPECT_EQ (swinger.inverse (0.0), 0.0);
        EXPECT_EQ (swinger.inverse (1.5), 1.0);
    }
}

TEST (OvSwinger, ProcessBlockWarpsAndLimitsChannelZero)
{
    Swinger swinger;
    setSwingPoint (swinger, 1.49);

    double ch0[] = { -0.25, 1.49 / 16.0, 2.0, 0.3 };
    double ch1[] = { 0.3, 0.3, 0.3, 0.3 };
    double* channels[] = { ch0, ch1 };
    juce::dsp::AudioBlock<double> block (channels, 2, 4);

    // Only the first three samples of channel 0 are warped; the fourth sample and all of channel 1
    // keep 0.3.
    swinger.processBlock (block, 3);
    EXPECT_EQ (ch0[0], 0.0);
    EXPECT_NEAR (ch0[1], 1.0 / 16.0, 1e-3);
    EXPECT_NEAR (ch0[2], 1.0, 1e-12);
    EXPECT_EQ (ch0[3], 0.3);
    EXPECT_EQ (ch1[0], 0.3);
}

TEST (OvSwinger, TableIsRebuiltOnlyWhenTheSwingPointChangesAndReusesItsStorage)
{
    Swinger swinger;
    EXPECT_EQ (swinger.getNumTableBuilds(), 0);
    const auto* storage = swinger.getTable().getRawPoints();

    setSwingPoint (swinger, 1.3);
    // A second build request for an unchanged point is not counted.
    swinger.updateSwingTable();
    EXPECT_EQ (swinger.getNumTableBuilds(), 1);

    setSwingPoint (swinger, 1.3);
    EXPECT_EQ (swinger.getNumTableBuilds(), 1);

    setSwingPoint (swinger, 0.8);
    EXPECT_EQ (swinger.getNumTableBuilds(), 2);
    EXPECT_EQ (swinger.getTable().getRawPoints(), storage);
    EXPECT_EQ (swinger.getTable().getNumPoints(), 512);
    // Index 512, one past the last point, is expected to read the same value as point 0.
    EXPECT_EQ (swinger.getTable().getPoint (512), swinger.getTable().getPoint (0));
}

TEST (OvSwinger, SwingPointsOutsideThePairAreLimited)
{
    Swinger swinger;
    swinger.setSwingDepth (-5.0, gridRange);
    EXPECT_GT (swinger.getSwingPoint(), 0.0);
    swinger.setSwingDepth (5.0, gridRange);
    EXPECT_LT (swinger.getSwingPoint(), 2.0);
    // A NaN depth falls back to the no-swing point 1.0.
    swinger.setSwingDepth (std::numeric_limits<double>::quiet_NaN(), gridRange);
    EXPECT_EQ (swinger.getSwingPoint(), 1.0);

    swinger.setSwingDepth (5.0);
    // Depth 5 with no range is limited too, and the table built from it holds only finite values.
    swinger.updateSwingTable();
    for (int j = 0; j < 512; ++j)
        ASSERT_TRUE (std::isfinite (swinger.getTable().getPoint (j))) << j;
}

TEST (OvSwinger, FloatVersionWarpsLikeTheDoubleOne)
{
    ov::ovdsp::OvSwinger<float> swingerF;
    Swinger swingerD;
    swingerF.setSwingDepth (0.9f, { 0.51f, 1.49f });
    swingerD.setSwingDepth (0.9, gridRange);
    swingerF.updateSwingTable();
    swingerD.updateSwingTable();

    // Float and double agree within 1e-5 at 101 evenly spaced positions from 0 to 1.
    for (int i = 0; i <= 100; ++i)
        EXPECT_NEAR (swingerF.processSample (i / 100.0f), swingerD.processSample (i / 100.0), 1e-5);
}
} // namespace
