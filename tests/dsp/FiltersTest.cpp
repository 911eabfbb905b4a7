/*
 * Measures the LpLin low-pass and the two shelving filters by running signals through them: the
 * gain at DC and at half the rate, sine peaks after the filter settles, and their coefficients
 * against closed-form values. It also checks the limits of the shelves' lookup tables, how they
 * behave before preparing, and that bad settings still give finite output.
 */
#include <gtest/gtest.h>
#include "dsp/OvFilters.h"

#include <cmath>

namespace
{
constexpr double pi = juce::MathConstants<double>::pi;

// Steady-state peak of a filter's output for a sine input, after settling.
template <typename Filter>
double sinePeak (Filter& filter, double freqHz, double sampleRate, int channel = 0)
{
    // Settles for half a second of samples, then keeps the largest absolute output over the next
    // tenth of a second.
    filter.reset();
    double peak = 0;
    const int settle = (int) (sampleRate * 0.5);

    for (int n = 0; n < settle + (int) sampleRate / 10; ++n)
    {
        const auto y = (double) filter.processSample (std::sin (2.0 * pi * freqHz * n / sampleRate), channel);
        if (n >= settle)
            peak = juce::jmax (peak, std::abs (y));
    }

    return peak;
}

// The settled output level for a constant input (the gain at 0 Hz) or for
// the alternating input +1, -1, ... (the gain at half the rate).
enum class Probe { dc, nyquist };

template <typename Filter>
double steadyGain (Filter& filter, Probe probe)
{
    filter.reset();
    double y = 0;
    // 200000 samples is long enough for the filters in this file to settle. Only the last output
    // is kept.
    for (int n = 0; n < 200000; ++n)
        y = (double) filter.processSample (probe == Probe::nyquist && (n & 1) ? -1.0 : 1.0, 0);
    return std::abs (y);
}

TEST (LpLin, FollowsAConstantInputAndCutsAboveTheCorner)
{
    LpLin<double> lp;
    lp.prepare ({ 44100.0, 512, 2 });
    lp.setQ (0.707f);
    lp.setCutoff (1000.0f);

    // With g = tan(pi*fc/fs) and k = 1/Q, the coefficients are a1 = 1/(1+g(g+k)), a2 = a1*g and a3
    // = a2*g. For 1000 Hz at 44100 Hz, g is about 0.0714. k is taken from the same float 0.707f
    // that is passed to setQ.
    const auto g = std::tan (pi * 1000.0 / 44100.0);
    const auto k = 1.0 / (double) 0.707f;
    EXPECT_NEAR (lp.getA1(), 1.0 / (1.0 + g * (g + k)), 1e-12);
    EXPECT_NEAR (lp.getA2(), lp.getA1() * g, 1e-12);
    EXPECT_NEAR (lp.getA3(), lp.getA2() * g, 1e-12);

    EXPECT_NEAR (steadyGain (lp, Probe::dc), 1.0, 1e-9);
    // A Q of 0.707 gives about 0.707 at the corner, and less than 0.02 at ten times the corner.
    EXPECT_NEAR (sinePeak (lp, 1000.0, 44100.0), 0.707, 0.01);    // -3 dB at the corner
    EXPECT_LT (sinePeak (lp, 10000.0, 44100.0), 0.02);
}

TEST (LpLin, PreparingAtANewRateRecomputesTheCoefficients)
{
    LpLin<double> moved, fresh;
    moved.prepare ({ 44100.0, 512, 2 });
    moved.setCutoff (2000.0f);
    moved.prepare ({ 96000.0, 512, 2 });

    // Setting the cutoff before preparing is stored, and the prepare at 96 kHz computes the
    // coefficients from it. Both paths must give equal coefficients, with a2/a1 equal to g at the
    // new rate.
    fresh.setCutoff (2000.0f);
    fresh.prepare ({ 96000.0, 512, 2 });

    EXPECT_EQ (moved.getSampleRate(), 96000.0);
    EXPECT_EQ (moved.getA1(), fresh.getA1());
    EXPECT_EQ (moved.getA2(), fresh.getA2());
    EXPECT_NEAR (moved.getA2() / moved.getA1(), std::tan (pi * 2000.0 / 96000.0), 1e-12);
    EXPECT_NEAR (sinePeak (moved, 2000.0, 96000.0), 0.707, 0.01);
}

TEST (LpLin, ChannelsAreIndependentAndTheFloatContextIsFiltered)
{
    LpLin<double> lp;
    lp.prepare ({ 48000.0, 64, 2 });
    lp.setCutoff (500.0f);

    float left[64], right[64];
    std::fill (left, left + 64, 1.0f);
    std::fill (right, right + 64, 0.0f);
    float* channels[] = { left, right };
    juce::dsp::AudioBlock<float> block (channels, 2, 64);
    lp.process (juce::dsp::ProcessContextReplacing<float> (block));

    // The constant 1.0 on the left rises from a positive first sample, while the right channel,
    // fed zeros, stays exactly zero.
    EXPECT_GT (left[63], left[0]);
    EXPECT_GT (left[0], 0.0f);
    for (auto v : right)
        ASSERT_EQ (v, 0.0f);

    // Bad settings give a stable filter, not infinities.
    lp.setQ (0.0f);
    lp.setCutoff (1.0e6f);
    for (int n = 0; n < 1000; ++n)
        ASSERT_TRUE (std::isfinite (lp.processSample (n % 7 == 0 ? 1.0 : -0.3, 0)));
}

TEST (OvShelves, ZeroDecibelsIsFlat)
{
    juce::Random random (42);

    // At 0 dB both shelves must pass random input unchanged to 1e-12, for every Q and corner
    // tried, alternating between channels 0 and 1.
    for (auto q : { 0.5, 0.707, 1.0, 4.0 })
        for (auto freq : { 100.0, 1000.0, 8000.0 })
        {
            OvHighShelf<double> high;
            OvLowShelf<double> low;
            high.prepare ({ 44100.0, 512, 2 });
            low.prepare ({ 44100.0, 512, 2 });
            high.setInitialState (freq, q, 0.0);
            low.setInitialState (freq, q, 0.0);

            for (int n = 0; n < 2000; ++n)
            {
                const auto x = random.nextDouble() * 2.0 - 1.0;
                ASSERT_NEAR (high.processSample (x, n & 1), x, 1e-12) << q << " " << freq;
                ASSERT_NEAR (low.processSample (x, n & 1), x, 1e-12) << q << " " << freq;
            }
        }
}

TEST (OvShelves, GainAppliesOnTheShelfSideOnly)
{
    for (auto gainDB : { -12.0, -6.0, 6.0, 12.0 })
    {
        // For example, -6 dB gives a linear gain of about 0.501. The high shelf must keep DC at 1
        // and apply the gain at half the rate; the low shelf must do the opposite.
        const auto gain = std::pow (10.0, gainDB / 20.0);

        OvHighShelf<double> high;
        high.prepare ({ 44100.0, 512, 2 });
        high.setInitialState (1000.0, 0.707, gainDB);
        EXPECT_NEAR (steadyGain (high, Probe::dc), 1.0, 1e-6) << gainDB;
        EXPECT_NEAR (steadyGain (high, Probe::nyquist), gain, 1e-6) << gainDB;
        EXPECT_NEAR (sinePeak (high, 30.0, 44100.0), 1.0, 0.01) << gainDB;
        EXPECT_NEAR (sinePeak (high, 18000.0, 44100.0), gain, 0.03 * gain) << gainDB;

        OvLowShelf<double> low;
        low.prepare ({ 44100.0, 512, 2 });
        low.setInitialState (1000.0, 0.707, gainDB);
        EXPECT_NEAR (steadyGain (low, Probe::dc), gain, 1e-6) << gainDB;
        EXPECT_NEAR (steadyGain (low, Probe::nyquist), 1.0, 1e-6) << gainDB;
        EXPECT_NEAR (sinePeak (low, 30.0, 44100.0), gain, 0.03 * gain) << gainDB;
        EXPECT_NEAR (sinePeak (low, 18000.0, 44100.0), 1.0, 0.01) << gainDB;
    }
}

TEST (OvShelves, TablesLimitTheCornerAndTheBoostTerm)
{
    // Corners above rate / pi read the end of the tangent table.
    OvHighShelf<double> high, highAtLimit;
    high.prepare ({ 44100.0, 512, 2 });
    highAtLimit.prepare ({ 44100.0, 512, 2 });
    high.setFreqHz (20000.0);
    // 44100/pi is about 14037 Hz, so a corner at 20000 Hz gives the same a1 as a corner at exactly
    // that limit.
    highAtLimit.setFreqHz (44100.0 / pi);
    EXPECT_NEAR (high.getA1(), highAtLimit.getA1(), 1e-12);

    // Every boost reads a square-root term of 1, so +6 and +12 dB share a corner.
    OvLowShelf<double> six, twelve;
    six.prepare ({ 44100.0, 512, 2 });
    twelve.prepare ({ 44100.0, 512, 2 });
    six.setInitialState (1000.0, 1.0, 6.0);
    twelve.setInitialState (1000.0, 1.0, 12.0);
    EXPECT_EQ (six.getA1(), twelve.getA1());

    // A cut reads the table's square root of A = 10^(-12/40), close to the true one.
    OvHighShelf<double> cut, flat;
    cut.prepare ({ 44100.0, 512, 2 });
    flat.prepare ({ 44100.0, 512, 2 });
    cut.setInitialState (1000.0, 1.0, -12.0);
    flat.setInitialState (1000.0, 1.0, 0.0);
    const auto t = flat.getA2() / flat.getA1();
    // 10^(-12/40) is 10^-0.3, and its square root is about 0.708. The cut's a2/a1 ratio, divided
    // by the flat ratio, must match that to within 1e-3.
    EXPECT_NEAR ((cut.getA2() / cut.getA1()) / t, std::sqrt (std::pow (10.0, -0.3)), 1e-3);
}

TEST (OvShelves, SettersAndUnpreparedState)
{
    OvLowShelf<float> low;
    OvHighShelf<float> high;

    // Before any coefficient update both pass the input unchanged.
    EXPECT_EQ (low.processSample (0.3f, 0), 0.3f);
    EXPECT_EQ (high.processSample (0.3f, 1), 0.3f);

    // setInitialState stores the corner, Q and gain exactly as they are given.
    high.setInitialState (1000.0f, 0.5f, -6.0f);
    EXPECT_EQ (high.getFreqHz(), 1000.0f);
    EXPECT_EQ (high.getQ(), 0.5f);
    EXPECT_EQ (high.getGainDB(), -6.0f);

    // Bad settings stay finite.
    low.prepare ({ 48000.0, 512, 2 });
    // A zero Q, a NaN gain and then a gain of -1e6 dB must still give finite output for a pulse
    // train.
    low.setQ (0.0f);
    low.setGainDB (std::nanf (""));
    low.setGainDB (-1.0e6f);
    for (int n = 0; n < 1000; ++n)
        ASSERT_TRUE (std::isfinite (low.processSample (n % 5 == 0 ? 1.0f : 0.0f, 0)));
}
} // namespace
