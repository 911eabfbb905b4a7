/*
 * Typed tests run each OvLookupTable check for float and double. A table is sized by initialise,
 * then filled either from a juce::Array or point by point with setTableValues followed by prepare.
 * Reads scale an input of 0..1 onto the points, with a guard point after the last one for
 * interpolation.
 */
#include <gtest/gtest.h>
#include "dsp/OvLookupTable.h"

namespace
{
template <typename T>
class OvLookupTableTest : public ::testing::Test {};

using SampleTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE (OvLookupTableTest, SampleTypes);

TYPED_TEST (OvLookupTableTest, FromArrayAppendsFirstValueAsGuard)
{
    ov::ovdsp::OvLookupTable<TypeParam> table;
    table.initialise (512);

    juce::Array<TypeParam> values;
    for (int i = 0; i < 512; ++i)
        values.add (TypeParam (i + 7));

    table.setTableFromArray (values);

    EXPECT_EQ (table.getNumPoints(), 512);
    EXPECT_EQ (table.getGuardIndex(), 512);
    // The scale is the point count minus one, so an input of 1 lands exactly on point 511.
    EXPECT_EQ (table.getScale(), TypeParam (511));
    EXPECT_EQ (table.getPoint (512), table.getPoint (0));
    EXPECT_EQ (table.getUnchecked (TypeParam (1)), TypeParam (518));   // point 511, guard weighted 0
}

// The array length, not the initialised size, sets the point count. For count 3 the values are 0,
// 10 and 20 with scale 2, so get (0.5) reads index 1 and gives 10, which is 5 × (count − 1).
TYPED_TEST (OvLookupTableTest, FromArrayOfAnotherCountRescales)
{
    // Fewer (or more) values than initialised: reads stay on the given points.
    for (int count : { 3, 1000 })
    {
        ov::ovdsp::OvLookupTable<TypeParam> table;
        table.initialise (512);

        juce::Array<TypeParam> values;
        for (int i = 0; i < count; ++i)
            values.add (TypeParam (10 * i));

        table.setTableFromArray (values);

        EXPECT_EQ (table.getNumPoints(), count);
        EXPECT_EQ (table.getScale(), TypeParam (count - 1));
        EXPECT_EQ (table.get (TypeParam (1)), TypeParam (10 * (count - 1)));
        EXPECT_NEAR (table.get (TypeParam (0.5)), TypeParam (5 * (count - 1)), 1e-3);
    }
}

// Here prepare fills the guard from the last point, 4 × 4 = 16, where setTableFromArray used the
// first point.
TYPED_TEST (OvLookupTableTest, InitialiseAndPrepareCopyLastPointIntoGuard)
{
    ov::ovdsp::OvLookupTable<TypeParam> table;
    EXPECT_FALSE (table.isInitialised());

    table.initialise (1);
    EXPECT_TRUE (table.isInitialised());

    table.initialise (5);
    for (int i = 0; i < 5; ++i)
        table.setTableValues (i, TypeParam (i * i));

    table.prepare();
    EXPECT_EQ (table.getPoint (5), TypeParam (16));
}

TYPED_TEST (OvLookupTableTest, ReadsInterpolateAndClamp)
{
    ov::ovdsp::OvLookupTable<TypeParam> table;
    table.initialise (5);                      // points at 0, .25, .5, .75, 1
    for (int i = 0; i < 5; ++i)
        table.setTableValues (i, TypeParam (10 * i));
    table.prepare();

    // The input 0.375 × 4 = 1.5 falls halfway between 10 and 20, and inputs outside 0..1 are
    // clamped.
    EXPECT_NEAR (table.getUnchecked (TypeParam (0.375)), TypeParam (15), 1e-5);
    EXPECT_NEAR (table[TypeParam (0.5)], TypeParam (20), 1e-5);
    EXPECT_EQ (table.get (TypeParam (1.5)), table.get (TypeParam (1)));
    EXPECT_EQ (table.get (TypeParam (-0.2)), TypeParam (0));
    EXPECT_EQ (table.get (TypeParam (1)), TypeParam (40));

    table.setInterp (false);
    EXPECT_FALSE (table.getIterpState());
    // Without interpolation the scaled index is cut down, not rounded: 0.999 × 4 = 3.996 reads
    // point 3.
    EXPECT_EQ (table.getUnchecked (TypeParam (0.999)), TypeParam (30));
    EXPECT_EQ (table.getUnchecked (TypeParam (0.375)), TypeParam (10));
}

// Points 1 and 3 give a scale of 1, so 0.5 maps to 2. Only the first numSamples samples of channel
// 0 change, and a count of zero changes nothing.
TYPED_TEST (OvLookupTableTest, ProcessBlockMapsFirstSamplesOfChannelZeroOnly)
{
    ov::ovdsp::OvLookupTable<TypeParam> table;
    table.initialise (2);
    table.setTableValues (0, TypeParam (1));
    table.setTableValues (1, TypeParam (3));
    table.prepare();

    TypeParam ch0[] = { 0, TypeParam (0.5), 1, TypeParam (0.5) };
    TypeParam ch1[] = { TypeParam (0.5), TypeParam (0.5), TypeParam (0.5), TypeParam (0.5) };
    TypeParam* channels[] = { ch0, ch1 };
    juce::dsp::AudioBlock<TypeParam> block (channels, 2, 4);

    table.processBlock (block, 3);
    EXPECT_EQ (ch0[0], TypeParam (1));
    EXPECT_EQ (ch0[1], TypeParam (2));
    EXPECT_EQ (ch0[2], TypeParam (3));
    EXPECT_EQ (ch0[3], TypeParam (0.5));
    EXPECT_EQ (ch1[0], TypeParam (0.5));

    table.processBlock (block, 0);
    EXPECT_EQ (ch0[3], TypeParam (0.5));
}
} // namespace
