#pragma once

#include <juce_core/juce_core.h>
#include <juce_dsp/juce_dsp.h>

namespace ov::ovdsp
{

/** A table of function values over the normalised input 0..1, read with
    linear interpolation (or, switched off, by taking the lower point).

    One extra guard point follows the N table points so that a read at the
    very end of the range needs no bounds test: `initialise` makes it a copy
    of the last point, `setTableFromArray` a copy of the first (periodic
    content).
*/
template <typename FloatType>
class OvLookupTable
{
public:
    OvLookupTable()
    {
        points.add (FloatType (0));
    }

    /** Sizes the table for numPoints points plus the guard point. Allocates. */
    void initialise (int numPoints)
    {
        jassert (numPoints >= 1);
        numPoints = juce::jmax (1, numPoints);
        points.resize (numPoints + 1);
        scale = FloatType (numPoints - 1);
        prepare();
    }

    /** Copies the last table point into the guard point. */
    void prepare() noexcept
    {
        const auto guard = getGuardIndex();
        points.getReference (guard) = points.getUnchecked (guard - 1);
    }

    void setTableValues (int index, FloatType value) noexcept
    {
        points.getReference (index) = value;
    }

    /** Loads the table from a list and appends its first value as the guard
        point. The table then has values.size() points: when that is what
        `initialise` set up, the values are copied into the existing storage
        without allocating; any other count resizes the table and its scale,
        so that reads never go past the points.
    */
    void setTableFromArray (const juce::Array<FloatType>& values)
    {
        jassert (! values.isEmpty());

        if (values.isEmpty())
            return;

        const auto numValues = values.size();

        if (points.size() != numValues + 1)
            points.resize (numValues + 1);

        std::copy (values.begin(), values.end(), points.begin());
        points.getReference (numValues) = values.getUnchecked (0);
        scale = FloatType (numValues - 1);
    }

    void setInterp (bool shouldInterpolate) noexcept   { interpolate = shouldInterpolate; }
    bool getIterpState() const noexcept                 { return interpolate; }

    /** Reads at x, which must lie in 0..1. */
    FloatType getUnchecked (FloatType x) const noexcept
    {
        const auto t = x * scale;
        const auto i = (int) t;
        const auto* data = points.begin();

        if (interpolate)
            return data[i] + (t - (FloatType) i) * (data[i + 1] - data[i]);

        return data[i];
    }

    /** Reads at x limited to 0..1. */
    FloatType get (FloatType x) const noexcept
    {
        return getUnchecked (juce::jlimit (FloatType (0), FloatType (1), x));
    }

    FloatType operator[] (FloatType x) const noexcept   { return getUnchecked (x); }

    /** Replaces the first numSamples samples of channel 0 by their table
        values; the samples must lie in 0..1.
    */
    void processBlock (juce::dsp::AudioBlock<FloatType>& block, int numSamples) noexcept
    {
        if (numSamples < 1 || block.getNumChannels() == 0)
            return;

        auto* data = block.getChannelPointer (0);

        for (int i = 0; i < numSamples; ++i)
            data[i] = getUnchecked (data[i]);
    }

    int getNumPoints() const noexcept               { return points.size() - 1; }
    int getGuardIndex() const noexcept              { return points.size() - 1; }
    bool isInitialised() const noexcept             { return points.size() > 1; }
    static int getRequiredBufferSize (int numPoints) noexcept  { return numPoints + 1; }

    FloatType getScale() const noexcept             { return scale; }
    FloatType getPoint (int index) const noexcept   { return points[index]; }
    const FloatType* getRawPoints() const noexcept  { return points.begin(); }

private:
    bool interpolate = true;
    juce::Array<FloatType> points;
    FloatType scale = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvLookupTable)
};

} // namespace ov::ovdsp
