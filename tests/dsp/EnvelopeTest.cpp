/*
 * Checks the coefficient rules of the limiter envelope detector and of the attack/release
 * envelope, and the behaviour of OvDynSmoother. The envelope checks cover the one-pole coefficient
 * exp(-1/(time*rate)), the fallback rate when a rate is not positive, and a zero coefficient for a
 * zero or negative time. The smoother checks cover its two-stage low-pass, how sensitivity speeds
 * up its response, and how one smoother can run on states that the caller keeps.
 */
#include <gtest/gtest.h>
#include "dsp/OvDynSmoother.h"
#include "dsp/OvEnvelopes.h"

#include <array>
#include <cmath>

namespace
{
TEST (EnvDetectorForLimiter, CoefficientFollowsTimeAndRate)
{
    // 0.01 s at 44100 Hz is 441 samples, so the coefficient is exp(-1/441), about 0.997735.
    EnvDetectorForLimiter detector (0.01f, 44100.0f);
    EXPECT_FLOAT_EQ (detector.getCoef(), std::exp (-1.0f / 441.0f));
    EXPECT_NEAR (detector.getCoef(), 0.997735f, 1e-6f);

    // A zero or negative rate at construction is replaced by 44100.
    for (auto badRate : { 0.0f, -48000.0f })
        EXPECT_EQ (EnvDetectorForLimiter (0.01f, badRate).getSampleRate(), 44100.0f);

    detector.setTc (0.0f);
    EXPECT_EQ (detector.getCoef(), 0.0f);
    detector.setTc (-0.5f);
    EXPECT_EQ (detector.getCoef(), 0.0f);

    detector.setTc (0.01f);
    // After construction, setSampleRate takes 0 as it is, and the coefficient is then 0.
    detector.setSampleRate (0.0f);
    EXPECT_EQ (detector.getSampleRate(), 0.0f);
    EXPECT_EQ (detector.getCoef(), 0.0f);
}

TEST (AttRelEnvelope, KeepsTwoCoefficientsOnOneRate)
{
    // Attack and release each get their own coefficient from the one shared rate: 0.01 s gives 441
    // samples and 0.1 s gives 4410.
    AttRelEnvelope env (0.01f, 0.1f, 44100.0f);
    EXPECT_EQ (env.getAttack(), 0.01f);
    EXPECT_EQ (env.getRelease(), 0.1f);
    EXPECT_FLOAT_EQ (env.getAttackCoef(), std::exp (-1.0f / 441.0f));
    EXPECT_FLOAT_EQ (env.getReleaseCoef(), std::exp (-1.0f / 4410.0f));

    // Changing the rate recomputes both coefficients, here to 480 and 4800 samples.
    env.setSampleRate (48000.0f);
    EXPECT_EQ (env.getSampleRate(), 48000.0f);
    EXPECT_FLOAT_EQ (env.getAttackCoef(), std::exp (-1.0f / 480.0f));
    EXPECT_FLOAT_EQ (env.getReleaseCoef(), std::exp (-1.0f / 4800.0f));

    env.setAtkSec (0.02f);
    // A zero release time gives a release coefficient of 0, just as the detector does.
    env.setRelSec (0.0f);
    EXPECT_EQ (env.getAttack(), 0.02f);
    EXPECT_FLOAT_EQ (env.getAttackCoef(), std::exp (-1.0f / 960.0f));
    EXPECT_EQ (env.getReleaseCoef(), 0.0f);

    EXPECT_EQ (AttRelEnvelope (0.01f, 0.1f, -1.0f).getSampleRate(), 44100.0f);
}

using Smoother = ov::ovdsp::OvDynSmoother<double>;

TEST (OvDynSmoother, CoefficientFromTheBaseFrequency)
{
    Smoother smoother;
    // Before prepare the coefficient is 0, so the output stays at its zero state.
    EXPECT_EQ (smoother.processSample (0.8, 0), 0.0);     // no coefficient yet

    smoother.prepare ({ 44100.0, 512, 2 });
    // The expected value corresponds to a 2 Hz base: tan(pi*2/44100) is about 1.4248e-4, and
    // 2t/(1+t) is about 2.849e-4.
    const auto t = std::tan (juce::MathConstants<double>::pi * 2.0 / 44100.0);
    EXPECT_NEAR (smoother.getCoef(), 2.0 * t / (1.0 + t), 1e-15);
    EXPECT_NEAR (smoother.getCoef(), 2.849e-4, 1e-7);

    // At a quarter of the rate the coefficient is 1 and the input passes.
    smoother.setBaseFreqHz (44100.0 / 4.0);
    EXPECT_NEAR (smoother.getCoef(), 1.0, 1e-12);
    for (auto x : { 0.3, -0.7, 0.1 })
        EXPECT_NEAR (smoother.processSample (x, 1), x, 1e-12);

    // Above that the tick still limits it to 1.
    smoother.setBaseFreqHz (44100.0 * 0.4);
    EXPECT_GT (smoother.getCoef(), 1.0);
    EXPECT_NEAR (smoother.processSample (0.25, 0), 0.25, 1e-12);

    // The sensitivity getter reports 2.0 after setSens(0.5), not the value that was passed in.
    smoother.setSens (0.5);
    EXPECT_EQ (smoother.getSens(), 2.0);
}

// With sensitivity 0 the output must match, to 1e-15, two one-pole stages in series with the same
// coefficient g, through a step from 1 down to -0.5 at sample 100.
TEST (OvDynSmoother, ZeroSensitivityIsAPlainTwoStageLowPass)
{
    Smoother smoother;
    smoother.prepare ({ 1000.0, 64, 1 });
    smoother.setBaseFreqHz (20.0);
    smoother.setSens (0.0);

    const auto g = smoother.getCoef();
    double low1 = 0, low2 = 0;

    for (int n = 0; n < 200; ++n)
    {
        const auto x = n < 100 ? 1.0 : -0.5;
        low1 += g * (x - low1);
        low2 += g * (low1 - low2);
        ASSERT_NEAR (smoother.processSample (x, 0), low2, 1e-15) << n;
    }
}

// At 1000 Hz with a 2 Hz base, the plain smoother needs more than 200 samples to reach 0.9.
// Sensitivity 0.25 must get there in under a quarter of that time, and sensitivity 1 no later than
// 0.25 does.
TEST (OvDynSmoother, SensitivityFollowsFastMovesSooner)
{
    // Samples until a step from 0 to 1 is 90 % through.
    const auto settleTime = [] (double sensitivity)
    {
        Smoother smoother;
        smoother.prepare ({ 1000.0, 64, 1 });
        smoother.setBaseFreqHz (2.0);
        smoother.setSens (sensitivity);

        for (int n = 0; n < 100000; ++n)
            if (smoother.processSample (1.0, 0) >= 0.9)
                return n;

        return 100000;
    };

    const auto plain = settleTime (0.0);
    const auto dynamic = settleTime (0.25);
    EXPECT_GT (plain, 200);
    EXPECT_LT (dynamic * 4, plain);
    EXPECT_LE (settleTime (1.0), dynamic);

    // A signal at rest stays at rest.
    Smoother smoother;
    smoother.prepare ({ 1000.0, 64, 1 });
    // Once both stages are set to the input, the output stays exactly at that input.
    smoother.setState (0.5, 1);
    EXPECT_EQ (smoother.processSample (0.5, 1), 0.5);
    EXPECT_EQ (smoother.processSample (0.5, 1), 0.5);
}

// One smoother runs two signals through states that the caller holds. Each signal must match, bit
// for bit, a smoother of its own that keeps its state internally, over four rounds of changing
// input.
TEST (OvDynSmoother, OneSmootherServesSignalsWhoseStatesTheCallerKeeps)
{
    Smoother shared, forA, forB;

    for (auto* s : { &shared, &forA, &forB })
    {
        s->prepare ({ 1000.0, 8, 2 });
        s->setBaseFreqHz (50.0);
    }

    std::array<double, 2> a1 { 0, 0 }, a2 { 0, 0 }, b1 { 0, 0 }, b2 { 0, 0 };

    for (int round = 0; round < 4; ++round)
    {
        double sigA[2][8], sigB[2][8], refA[2][8], refB[2][8];

        for (int i = 0; i < 8; ++i)
        {
            sigA[0][i] = refA[0][i] = (round & 1) ? 1.0 : 0.2;
            sigA[1][i] = refA[1][i] = -0.5;
            sigB[0][i] = refB[0][i] = 0.1 * i;
            sigB[1][i] = refB[1][i] = round * 0.3;
        }

        double* pa[] = { sigA[0], sigA[1] };
        double* pb[] = { sigB[0], sigB[1] };
        double* ra[] = { refA[0], refA[1] };
        double* rb[] = { refB[0], refB[1] };
        juce::dsp::AudioBlock<double> blockA (pa, 2, 8), blockB (pb, 2, 8), refBlockA (ra, 2, 8), refBlockB (rb, 2, 8);

        shared.process (blockA, a1, a2);
        shared.process (blockB, b1, b2);
        forA.process (refBlockA);
        forB.process (refBlockB);

        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 8; ++i)
            {
                ASSERT_EQ (sigA[c][i], refA[c][i]) << round << " " << c << " " << i;
                ASSERT_EQ (sigB[c][i], refB[c][i]) << round << " " << c << " " << i;
            }

        EXPECT_EQ (a2[0], sigA[0][7]);      // the second stage is the output
        EXPECT_EQ (b2[1], sigB[1][7]);
    }

    // The smoother's own states are those it wrote back last.
    EXPECT_EQ (shared.processSample (0.9, 0), forB.processSample (0.9, 0));
    EXPECT_EQ (shared.processSample (0.9, 1), forB.processSample (0.9, 1));
}

TEST (OvDynSmoother, FixHistDifPutsChannelOneAtRestOnChannelZero)
{
    Smoother smoother;
    smoother.prepare ({ 1000.0, 8, 2 });
    // Channel 0 is at 0.4 and channel 1 at -0.9. After fixHistDif, channel 1 fed 0.4 gives back
    // 0.4 unchanged, so its state now equals channel 0's.
    smoother.setState (0.4, 0);
    smoother.setState (-0.9, 1);
    smoother.fixHistDif();
    EXPECT_EQ (smoother.processSample (0.4, 1), 0.4);

    // After reset, a zero input gives a zero output.
    smoother.reset();
    EXPECT_EQ (smoother.processSample (0.0, 0), 0.0);
}
} // namespace
