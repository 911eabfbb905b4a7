#pragma once

#include "dsp/OvLookupTable.h"

namespace ov::ovdsp
{

/** Swing for a step clock.

    The input is a position in a cycle of 16 steps as a value 0..1 (step k
    covers k/16 to (k + 1)/16). Within every pair of steps the boundary
    between the two steps is moved from the middle of the pair to the swing
    point, given in step lengths from the start of the pair (1 = no swing).
    The warp is tabulated in 512 points and rebuilt only when the swing
    point changes; the rebuild reuses the storage made by the constructor,
    so it may run on the audio thread.
*/
template <typename FloatType>
class OvSwinger
{
public:
    OvSwinger()
    {
        swingTable.initialise (tableSize);
        tableValues.insertMultiple (0, FloatType (0), tableSize);
    }

    /** Sets the swing point from an amount 0..1 mapped onto range; an
        amount of exactly 0.5 means no swing. The table is not touched.
    */
    void setSwingDepth (FloatType amount, juce::Range<FloatType> range) noexcept
    {
        if (amount == FloatType (0.5))
            swingPoint = FloatType (1);
        else
            swingPoint = limitSwingPoint (range.getStart() + range.getLength() * amount);
    }

    /** Sets the swing point from an amount 0..1 mapped onto 0.3..1.8; an
        amount of exactly 0.5 means no swing.
    */
    void setSwingDepth (FloatType amount) noexcept
    {
        if (amount == FloatType (0.5))
            swingPoint = FloatType (1);
        else
            swingPoint = limitSwingPoint (FloatType (0.3) + FloatType (1.5) * amount);
    }

    void setSwingDepthAndUpdateTable (FloatType amount) noexcept
    {
        setSwingDepth (amount);
        updateSwingTable();
    }

    /** Rebuilds the table when the swing point has changed since the last build. */
    void updateSwingTable() noexcept
    {
        if (swingPoint != builtSwingPoint)
        {
            builtSwingPoint = swingPoint;
            makeNewSwingTable();
        }
    }

    void makeNewSwingTable() noexcept
    {
        const auto step = FloatType (1) / FloatType (tableSize - 1);

        for (int j = 0; j < tableSize; ++j)
            tableValues.getReference (j) = calcSwingPosSample (step * FloatType (j));

        swingTable.setTableFromArray (tableValues);
        ++numTableBuilds;
    }

    /** The position 0..1 that the exact warp at a swing point takes to w. */
    FloatType calcSwingPosInverse (FloatType w, FloatType point) const noexcept
    {
        const auto half = FloatType (stepsPerCycle / 2);
        const auto y = half * w;
        const auto r = y - std::floor (y);
        const auto f = FloatType (2) * r;
        const auto base = FloatType (2) * (y - r);
        const auto unwarped = f < pairMid ? pairStart + (f - pairStart) * (point - pairStart) / (pairMid - pairStart)
                                          : point + (f - pairMid) * (pairEnd - point) / (pairEnd - pairMid);

        return (base + unwarped) / FloatType (stepsPerCycle);
    }

    /** The exact warp of one position 0..1. */
    FloatType calcSwingPosSample (FloatType x) const noexcept
    {
        const auto half = FloatType (stepsPerCycle / 2);
        const auto y = half * x;
        const auto r = std::fmod (y, FloatType (1));
        const auto f = FloatType (2) * r;
        const auto base = FloatType (2) * (y - r);

        FloatType warped;

        if (swingPoint > f)
            warped = pairStart + (f - pairStart) * (pairMid - pairStart) / (swingPoint - pairStart);
        else
            warped = pairMid + (f - swingPoint) * (pairEnd - pairMid) / (pairEnd - swingPoint);

        return (base + warped) / FloatType (stepsPerCycle);
    }

    FloatType processSample (FloatType x) const noexcept
    {
        return swingTable.get (x);
    }

    /** The smallest position 0..1 that processSample() warps to at least w
        (0 when w lies below the table, 1 when above it), read from the table
        as it was last built. The exact warp's inverse finds the table's
        segment, so this costs a few reads.
    */
    FloatType inverse (FloatType w) const noexcept
    {
        const auto* p = swingTable.getRawPoints();
        const auto last = swingTable.getNumPoints() - 1;

        if (last < 1 || w <= p[0])
            return FloatType (0);

        if (w > p[last])
            return FloatType (1);

        const auto scale = swingTable.getScale();
        auto j = juce::jlimit (0, last - 1, (int) (calcSwingPosInverse (w, builtSwingPoint) * scale));

        while (j > 0 && p[j] >= w)
            --j;

        while (j < last - 1 && p[j + 1] < w)
            ++j;

        // p[j] < w <= p[j + 1]
        const auto span = p[j + 1] - p[j];
        return ((FloatType) j + (span > FloatType (0) ? (w - p[j]) / span : FloatType (1))) / scale;
    }

    /** Warps the first numSamples samples of channel 0 in place. */
    void processBlock (juce::dsp::AudioBlock<FloatType>& block, int numSamples) noexcept
    {
        if (numSamples < 1 || block.getNumChannels() == 0)
            return;

        auto* data = block.getChannelPointer (0);

        for (int i = 0; i < numSamples; ++i)
            data[i] = processSample (data[i]);
    }

    FloatType getSwingPoint() const noexcept                  { return swingPoint; }
    FloatType getBuiltSwingPoint() const noexcept             { return builtSwingPoint; }
    const OvLookupTable<FloatType>& getTable() const noexcept { return swingTable; }

    /** How many times the table has been built; for diagnostics. */
    int getNumTableBuilds() const noexcept                    { return numTableBuilds; }

private:
    // The warp divides by the swing point and by 2 minus it: keep it strictly
    // inside the pair, and treat a value that is not a number as no swing.
    static FloatType limitSwingPoint (FloatType point) noexcept
    {
        if (std::isnan (point))
            return FloatType (1);

        return juce::jlimit (FloatType (0.01), FloatType (1.99), point);
    }

    // Constants, so that the compiler folds what they make exact (a
    // division by 1 or by 16) out of the warp and its inverse.
    static constexpr int tableSize = 512;
    static constexpr int stepsPerCycle = 16;
    static constexpr FloatType pairStart = 0;
    static constexpr FloatType pairMid = 1;
    static constexpr FloatType pairEnd = 2;
    FloatType swingPoint = 1;
    FloatType builtSwingPoint = 0;
    OvLookupTable<FloatType> swingTable;
    juce::Array<FloatType> tableValues;
    int numTableBuilds = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvSwinger)
};

} // namespace ov::ovdsp
