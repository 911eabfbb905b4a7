/*
 * Tests OvSlide, where each channel's state moves toward its input by a fraction of the gap.
 * Rising uses the up coefficient and falling uses the down one. Each coefficient is one over the
 * slide time in samples, and 0.1 for zero, negative or NaN times.
 */
#include <gtest/gtest.h>
#include "dsp/OvSlide.h"

namespace
{
using Slide = ov::ovdsp::OvSlide<double>;

TEST (OvSlide, CoefficientIsOneOverSamplesWithAFloorOfTenSamples)
{
    Slide slide;
    slide.prepare ({ 48000.0, 512, 2 });
    slide.setSlideUp (0.5);
    // 0.5 s at 48 kHz is 24000 samples. The coefficient is kept across prepare until a time is set
    // again.
    EXPECT_NEAR (slide.getSlideUpCoef(), 1.0 / 24000.0, 1e-15);
    slide.setSlideUp (0.0);
    EXPECT_EQ (slide.getSlideUpCoef(), 0.1);
    slide.setSlideDown (-1.0);
    EXPECT_EQ (slide.getSlideDownCoef(), 0.1);
    slide.setSlideDown (std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ (slide.getSlideDownCoef(), 0.1);

    // A new rate keeps the coefficients until the times are set again.
    slide.setSlideUp (0.5);
    slide.prepare ({ 96000.0, 512, 2 });
    EXPECT_NEAR (slide.getSlideUpCoef(), 1.0 / 24000.0, 1e-15);
    slide.setSlideUp (0.5);
    EXPECT_NEAR (slide.getSlideUpCoef(), 1.0 / 48000.0, 1e-15);
}

TEST (OvSlide, RisesAndFallsWithTheirOwnCoefficientsPerChannel)
{
    Slide slide;
    slide.prepare ({ 1000.0, 512, 2 });
    slide.setSlideUp (0.0);               // 0.1
    slide.setSlideDown (0.02);            // 1 / 20

    double up[] = { 1, 1, 1 };
    double down[] = { -1, -1, -1 };
    double* channels[] = { up, down };
    juce::dsp::AudioBlock<double> block (channels, 2, 3);
    slide.processBlock (block, 3);

    // Each sample adds 0.1 of the gap: 0.1, then 0.1 + 0.1 × 0.9 = 0.19, then 0.271. Channel 1
    // falls by 1/20 of its gap: −0.05, then −0.0975.
    EXPECT_NEAR (up[0], 0.1, 1e-15);
    EXPECT_NEAR (up[1], 0.19, 1e-15);
    EXPECT_NEAR (up[2], 0.271, 1e-15);
    EXPECT_NEAR (down[0], -0.05, 1e-15);
    EXPECT_NEAR (down[1], -0.0975, 1e-15);
    EXPECT_EQ (slide.getState (0), up[2]);
    EXPECT_EQ (slide.getState (1), down[2]);

    // An input equal to the state leaves it where it is.
    slide.setState (0.4, 0);
    double still[] = { 0.4, 0.4 };
    double* one[] = { still };
    juce::dsp::AudioBlock<double> stillBlock (one, 1, 2);
    slide.processBlock (stillBlock, 2);
    EXPECT_EQ (still[1], 0.4);
}

TEST (OvSlide, TinyStatesAreFlushedToZeroAfterEachBlock)
{
    Slide slide;
    slide.setState (5e-9, 0);
    slide.setState (2e-8, 1);
    juce::dsp::AudioBlock<double> empty;
    // Flushing runs even for a block of no samples: 5e-9 and −5e-9 are cleared while 2e-8 stays.
    slide.processBlock (empty, 0);
    EXPECT_EQ (slide.getState (0), 0.0);
    EXPECT_EQ (slide.getState (1), 2e-8);

    slide.setState (-5e-9, 1);
    slide.processBlock (empty, 0);
    EXPECT_EQ (slide.getState (1), 0.0);

    slide.setState (0.7, 0);
    slide.reset();
    EXPECT_EQ (slide.getState (0), 0.0);
}
} // namespace
