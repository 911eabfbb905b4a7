/*
 * Tests Scurve, shared through juce::SharedResourcePointer. Each of five depth curves follows 3x^a
 * − 2x^b within 2e-3 on 0..1, is odd, clamps outside ±1 and returns 0 for NaN. calcModDepSwitch
 * selects a curve by index, and calcPow squares its input within 0..1.
 */
#include <gtest/gtest.h>
#include "dsp/Scurve.h"

#include <cmath>

namespace
{
float depthCurve (float x, float a, float b)
{
    // The curve is 0 at x = 0 and 3 − 2 = 1 at x = 1. With a = 2.3 and b = 3.3, x = 0.5 gives
    // about 0.609 − 0.203 = 0.406.
    return 3.0f * std::pow (x, a) - 2.0f * std::pow (x, b);
}

TEST (Scurve, ModulationDepthIsOddSymmetricAndLimited)
{
    juce::SharedResourcePointer<Scurve> curves;

    struct Case { float x, expected; };
    const Case cases[] = { { 0.0f, 0.0f }, { 1.0f, 1.0f }, { -1.0f, -1.0f }, { 2.0f, 1.0f }, { -3.0f, -1.0f },
                           { 0.5f, depthCurve (0.5f, 2.3f, 3.3f) }, { -0.5f, -depthCurve (0.5f, 2.3f, 3.3f) } };

    for (const auto& c : cases)
        EXPECT_NEAR (curves->calcModDep (c.x), c.expected, 2e-3) << c.x;

    EXPECT_NEAR (curves->calcModDep (0.5f), 0.41f, 0.01f);
    EXPECT_LT (curves->calcModDep (0.5f), 0.5f);
    EXPECT_EQ (curves->calcModDep (std::nanf ("")), 0.0f);
}

TEST (Scurve, EveryDepthCurveRunsFromZeroToOneAndSwitchSelectsIt)
{
    juce::SharedResourcePointer<Scurve> curves;

    // Each row pairs a curve's exponents with its member function, in the order of its index for
    // calcModDepSwitch.
    struct Curve { float a, b; float (Scurve::*read) (float) const noexcept; };
    const Curve table[] = { { 2.3f, 3.3f, &Scurve::calcModDep },  { 3.1f, 4.5f, &Scurve::calcModDep2 },
                            { 3.8f, 4.5f, &Scurve::calcModDep3 }, { 1.6f, 2.4f, &Scurve::calcModDep4 },
                            { 3.2f, 4.8f, &Scurve::calcModDep5 } };

    for (int type = 0; type < 5; ++type)
    {
        const auto& c = table[type];
        const auto& s = *curves;
        EXPECT_EQ ((s.*c.read) (0.0f), 0.0f);
        EXPECT_NEAR ((s.*c.read) (1.0f), 1.0f, 1e-6f);

        for (auto x : { 0.1f, 0.33f, 0.5f, 0.8f })
        {
            EXPECT_NEAR ((s.*c.read) (x), depthCurve (x, c.a, c.b), 2e-3f) << type << " " << x;
            EXPECT_EQ (s.calcModDepSwitch (x, type), (s.*c.read) (x));
            EXPECT_EQ (s.calcModDepSwitch (-x, type), -(s.*c.read) (x));
        }
    }

    // Indices outside 0..4 return the input unchanged.
    EXPECT_EQ (curves->calcModDepSwitch (0.3f, 5), 0.3f);
    EXPECT_EQ (curves->calcModDepSwitch (-0.3f, -1), -0.3f);
}

TEST (Scurve, PowCurveSquaresWithinTheRange)
{
    juce::SharedResourcePointer<Scurve> curves;
    EXPECT_NEAR (curves->calcPow (0.5f), 0.25f, 1e-4f);
    EXPECT_NEAR (curves->calcPow (0.3f), 0.09f, 1e-4f);
    // Inputs are clamped to 0..1 before squaring, so −1 gives 0 and 3 gives 1.
    EXPECT_EQ (curves->calcPow (-1.0f), 0.0f);
    EXPECT_NEAR (curves->calcPow (3.0f), 1.0f, 1e-6f);
}

// Holders share one instance. Once the last holder goes, the next holder is alone and its reads
// work again.
TEST (Scurve, OneInstancePerProcessBuiltAgainAfterTheLastHolderGoes)
{
    {
        juce::SharedResourcePointer<Scurve> first;
        juce::SharedResourcePointer<Scurve> second;
        EXPECT_EQ (&first.get(), &second.get());
        EXPECT_EQ (first.getReferenceCount(), 2);
    }

    // Both holders gone: a new holder is the only one and gets fresh tables.
    juce::SharedResourcePointer<Scurve> third;
    EXPECT_EQ (third.getReferenceCount(), 1);
    EXPECT_NEAR (third->calcPow (0.5f), 0.25f, 1e-4f);
}
} // namespace
