/*
 * Builds each of the six lookup tables once in the constructor by sampling a formula at 128 points
 * over 0..1; the header's readers interpolate them, and calcModDepSwitch picks one of the five
 * depth curves by index at run time.
 */
#include "dsp/Scurve.h"

namespace
{
    constexpr size_t curvePoints = 128;

    template <typename Fn>
    void buildCurve (juce::dsp::LookupTableTransform<float>& table, Fn&& fn)
    {
        // initialise samples fn at curvePoints evenly spaced inputs from 0 to 1; processSample
        // then interpolates between neighbouring points and limits its input to that range.
        table.initialise (std::forward<Fn> (fn), 0.0f, 1.0f, curvePoints);
    }
}

// The depth curves are 3 x^a - 2 x^b: 0 at 0, 1 at 1, flat at the start.
Scurve::Scurve()
{
    // At x = 0.5 this gives 3 * 0.203 - 2 * 0.102 ≈ 0.406, below the straight line's 0.5, so half
    // depth acts more gently.
    buildCurve (modDepCurve,  [] (float x) { return 3.0f * std::pow (x, 2.3f) - 2.0f * std::pow (x, 3.3f); });
    buildCurve (modDepCurve2, [] (float x) { return 3.0f * std::pow (x, 3.1f) - 2.0f * std::pow (x, 4.0f) * std::sqrt (x); });
    buildCurve (modDepCurve3, [] (float x) { return 3.0f * std::pow (x, 3.8f) - 2.0f * std::pow (x, 4.0f) * std::sqrt (x); });
    buildCurve (modDepCurve4, [] (float x) { return 3.0f * std::pow (x, 1.6f) - 2.0f * std::pow (x, 2.4f); });
    buildCurve (modDepCurve5, [] (float x) { return 3.0f * std::pow (x, 3.2f) - 2.0f * std::pow (x, 4.8f); });
    buildCurve (powCurve,     [] (float x) { return x * x; });
}

float Scurve::calcModDepSwitch (float x, int type) const noexcept
{
    switch (type)
    {
        case 0:  return calcModDep (x);
        case 1:  return calcModDep2 (x);
        case 2:  return calcModDep3 (x);
        case 3:  return calcModDep4 (x);
        case 4:  return calcModDep5 (x);
        // Any type outside 0..4 returns x unshaped, not limited to -1..1.
        default: return x;
    }
}
