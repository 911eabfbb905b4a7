/*
 * Tests OvSampleDelay by feeding impulses and ramps through run, which replaces one channel in
 * place in blocks of 16. The tests cover whole and fractional delays, the limit of ring length
 * minus one, zero delay, the 70 ms glide of a changed delay, reset, a new rate or ring, and
 * independent channels. Each delay is set up by initialise, taking the ring length and channel
 * count, and by prepare with the rate. A delay given in seconds keeps its time when either of
 * these changes.
 */
#include <gtest/gtest.h>
#include "dsp/OvSampleDelay.h"

#include <vector>

namespace
{
// Runs a signal through the delay in blocks of 16, one channel.
std::vector<double> run (OvSampleDelay<double>& delay, const std::vector<double>& input)
{
    // The last block may be shorter: 1100 samples run as 68 blocks of 16 and one of 12.
    auto output = input;

    for (size_t start = 0; start < output.size(); start += 16)
    {
        double* channels[] = { output.data() + start };
        juce::dsp::AudioBlock<double> block (channels, 1, juce::jmin ((size_t) 16, output.size() - start));
        delay.process (juce::dsp::ProcessContextReplacing<double> (block));
    }

    return output;
}

// at must be below length.
std::vector<double> impulse (size_t length, size_t at = 0)
{
    std::vector<double> v (length, 0.0);
    v[at] = 1.0;
    return v;
}

// A sample rate of 1024 makes whole-sample delays exact in single precision.
constexpr double rate = 1024.0;

TEST (OvSampleDelay, DelaysByExactlyTheSetNumberOfSamples)
{
    // The impulse at sample 3 must appear at 3 + samples and nowhere else, for delays up to 1023
    // samples on a ring of 1024.
    for (int samples : { 0, 1, 2, 5, 100, 1023 })
    {
        OvSampleDelay<double> delay;
        delay.initialise (1024, 1, 0);
        delay.prepare ({ rate, 16, 1 });
        delay.setDelaySec (samples / rate);

        const auto out = run (delay, impulse (1100, 3));

        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ (out[i], i == (size_t) (3 + samples) ? 1.0 : 0.0) << "delay " << samples << " sample " << i;
    }
}

TEST (OvSampleDelay, FractionsInterpolateWithTheNextOlderSample)
{
    struct Case { double samples; double newer, older; };   // output weights of the two neighbours

    // A fractional delay splits the impulse between two outputs, with the fraction weighing the
    // later one: 7.75 puts 0.25 at 10 + 7 and 0.75 at 18.
    for (auto c : { Case { 0.25, 0.75, 0.25 }, Case { 2.5, 0.5, 0.5 }, Case { 7.75, 0.25, 0.75 } })
    {
        OvSampleDelay<double> delay;
        delay.initialise (64, 1, 0);
        delay.prepare ({ rate, 16, 1 });
        delay.setDelaySec (c.samples / rate);

        const auto out = run (delay, impulse (48, 10));
        const auto whole = (size_t) c.samples;

        for (size_t i = 0; i < out.size(); ++i)
        {
            const auto expected = i == 10 + whole ? c.newer : i == 11 + whole ? c.older : 0.0;
            ASSERT_NEAR (out[i], expected, 1e-12) << c.samples << " " << i;
        }
    }
}

TEST (OvSampleDelay, DelayIsLimitedToTheRingLengthMinusOne)
{
    OvSampleDelay<double> delay;
    delay.initialise (32, 1, 0);
    delay.prepare ({ rate, 16, 1 });
    // A delay of 1000 samples on a ring of 32 is cut to 31, so an impulse at 0 comes out at 31.
    delay.setDelaySec (1000.0 / rate);

    const auto out = run (delay, impulse (80, 0));
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ (out[i], i == 31 ? 1.0 : 0.0) << i;

    delay.setDelaySamples (5000);
    EXPECT_EQ (delay.getDelaySamples(), 31);
    delay.setDelaySamples (-3);
    EXPECT_EQ (delay.getDelaySamples(), 0);
}

TEST (OvSampleDelay, ZeroDelayPassesThroughWhileRecording)
{
    // At a rate of 8 Hz the glide is 0 samples long, so changes act at once.
    OvSampleDelay<double> delay;
    delay.initialise (16, 1, 0);
    delay.prepare ({ 8.0, 16, 1 });
    EXPECT_EQ (delay.getRampLength(), 0);
    delay.setDelaySec (-1.0);
    EXPECT_EQ (delay.getDelaySec(), 0.0);

    std::vector<double> ramp { 1, 2, 3, 4, 5, 6 };
    // Even at zero delay the input is written into the ring, so a delay of three samples then
    // returns 4, 5 and 6 from the earlier run.
    EXPECT_EQ (run (delay, ramp), ramp);

    delay.setDelaySec (3.0 / 8.0);
    const auto out = run (delay, { 7, 8, 9 });
    EXPECT_EQ (out, (std::vector<double> { 4, 5, 6 }));
}

TEST (OvSampleDelay, ChangesGlideOverSeventyMilliseconds)
{
    OvSampleDelay<double> delay;
    delay.initialise (4096, 1, 0);
    delay.prepare ({ 48000.0, 16, 1 });
    // The glide spans 70 ms of samples: 0.07 × 48000 = 3360 and 0.07 × 44100 = 3087, while at 8 Hz
    // 0.56 samples becomes 0.
    EXPECT_EQ (delay.getRampLength(), 3360);
    delay.prepare ({ 44100.0, 16, 1 });
    EXPECT_EQ (delay.getRampLength(), 3087);
    delay.prepare ({ 48000.0, 16, 1 });

    delay.setDelaySec (0.01);                      // the first time jumps
    EXPECT_FLOAT_EQ (delay.getCurrentDelaySec(), 0.01f);
    delay.setDelaySec (0.03);                      // later ones glide

    // 1680 samples are half the 3360-sample glide, so the delay moves halfway from 0.01 to 0.02.
    run (delay, std::vector<double> (1680, 0.0));
    EXPECT_NEAR (delay.getCurrentDelaySec(), 0.02, 1e-5);

    delay.setDelaySec (0.03);                      // the same target does not restart it
    run (delay, std::vector<double> (1680, 0.0));
    EXPECT_FLOAT_EQ (delay.getCurrentDelaySec(), 0.03f);
}

TEST (OvSampleDelay, ResetClearsTheRingsButKeepsThePositions)
{
    OvSampleDelay<double> delay;
    delay.initialise (16, 1, 0);
    delay.prepare ({ 8.0, 16, 1 });
    delay.setDelaySec (4.0 / 8.0);

    run (delay, { 1, 1, 1, 1, 1, 1 });
    delay.reset();
    const auto out = run (delay, { 2, 3, 4, 5, 6, 7 });
    // With a four-sample delay the first four outputs come from the cleared ring, not from the
    // ones written before reset.
    EXPECT_EQ (out, (std::vector<double> { 0, 0, 0, 0, 2, 3 }));
}

TEST (OvSampleDelay, NewRateOrRingKeepsTheDelayTime)
{
    OvSampleDelay<double> delay;
    delay.initialise (64, 1, 0);
    delay.prepare ({ 8.0, 16, 1 });
    delay.setDelaySec (0.5);                       // 4 samples at 8 Hz
    run (delay, impulse (8));

    // The 0.5 s delay becomes 2 samples at 4 Hz, where the glide is 0 samples long, so the impulse
    // leaves at index 2 at once.
    delay.prepare ({ 4.0, 16, 1 });                // 2 samples at 4 Hz
    auto out = run (delay, impulse (8));
    EXPECT_EQ (out[2], 1.0);

    delay.initialise (64, 1, 0);
    out = run (delay, impulse (8));
    EXPECT_EQ (out[2], 1.0);
}

TEST (OvSampleDelay, ChannelsAreIndependentAndUninitialisedDelaysPassThrough)
{
    OvSampleDelay<float> delay;
    float left[] = { 1, 0, 0, 0 }, right[] = { 0, 1, 0, 0 };
    float* channels[] = { left, right };
    juce::dsp::AudioBlock<float> block (channels, 2, 4);

    delay.setDelaySec (0.5f);
    delay.process (juce::dsp::ProcessContextReplacing<float> (block));
    // Before initialise there is no ring, so process and processSample return their input. The 0.5
    // s set here is still kept and later gives 2 samples at 4 Hz.
    EXPECT_EQ (left[0], 1.0f);                     // nothing to delay with yet
    EXPECT_EQ (delay.processSample (0.5f, 0), 0.5f);

    delay.initialise (16, 2, 0);
    delay.prepare ({ 4.0, 4, 2 });                 // 2 samples
    delay.process (juce::dsp::ProcessContextReplacing<float> (block));
    const float expectedLeft[] = { 0, 0, 1, 0 }, expectedRight[] = { 0, 0, 0, 1 };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (left[i], expectedLeft[i]) << i;
        EXPECT_EQ (right[i], expectedRight[i]) << i;
    }
}
} // namespace
