#pragma once

#include <juce_dsp/juce_dsp.h>

/** Response curves on 0..1, tabulated once per process.

    Five S-shaped curves 3x^a - 2x^b shape modulation depths (small depths act
    gently, full depth still reaches 1), and the square shapes the humanize
    amount. Hold it through juce::SharedResourcePointer<Scurve>: the first
    holder builds the tables, the last one to go frees them. Reads are const
    and lock-free.
*/
class Scurve
{
public:
    Scurve();

    /** Odd-symmetric depth shaping: the sign of x, the curve of |x| limited to 1. */
    float calcModDep (float x) const noexcept    { return readOddSymmetric (modDepCurve, x); }
    float calcModDep2 (float x) const noexcept   { return readOddSymmetric (modDepCurve2, x); }
    float calcModDep3 (float x) const noexcept   { return readOddSymmetric (modDepCurve3, x); }
    float calcModDep4 (float x) const noexcept   { return readOddSymmetric (modDepCurve4, x); }
    float calcModDep5 (float x) const noexcept   { return readOddSymmetric (modDepCurve5, x); }

    /** Curve 0 to 4 as calcModDep to calcModDep5; any other type returns x. */
    float calcModDepSwitch (float x, int type) const noexcept;

    /** x squared, x limited to 0..1. */
    float calcPow (float x) const noexcept
    {
        return std::isnan (x) ? 0.0f : powCurve.processSample (x);
    }

private:
    using Table = juce::dsp::LookupTableTransform<float>;

    static float readOddSymmetric (const Table& curve, float x) noexcept
    {
        if (x == 0.0f || std::isnan (x))
            return 0.0f;

        if (x > 0.0f)
            return curve.processSample (juce::jmin (x, 1.0f));

        return -curve.processSample (juce::jmin (-x, 1.0f));
    }

    Table modDepCurve, modDepCurve2, modDepCurve3, modDepCurve4, modDepCurve5, powCurve;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Scurve)
};
