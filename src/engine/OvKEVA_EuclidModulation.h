#pragma once

#include <cmath>
#include <juce_dsp/juce_dsp.h>

#include "dsp/Scurve.h"
#include "model/OvDataModelBase.h"

// The modulation rule of the Euclid mode, shared by the mode engine and its
// track engines. Twelve sources arrive as the channels of one float block:
// 0..3 the LFO / sample-and-hold sources, 4..7 the macro knobs, 8..11 the
// macro buttons. A slot's source s (1..12) reads channel s - 1; 0 is none.
namespace ovkeva::euclidmod
{
    inline constexpr int numSources = 12;
    inline constexpr float sumLimit = 0.999999f;

    // Source s at a sample (limited to the block's first n samples), or its
    // maximum over those samples for a negative sample. A source that the
    // block does not hold reads 0.
    inline float sourceValue (const juce::dsp::AudioBlock<float>& sources, int s, int sample, int n) noexcept
    {
        const auto length = juce::jmin (n, (int) sources.getNumSamples());

        if (s < 1 || s > numSources || s > (int) sources.getNumChannels() || length < 1)
            return 0.0f;

        const auto* channel = sources.getChannelPointer ((size_t) (s - 1));

        if (sample >= 0)
            return channel[juce::jmin (sample, length - 1)];

        return *std::max_element (channel, channel + length);
    }

    // The sum of both slots, each source value times the shaped depth, limited
    // to +-0.999999; a sum that is not a number counts as 0.
    template <typename T>
    float sum (const Scurve& curves, const OvDataModelBase::MyParam<T>& p,
               const juce::dsp::AudioBlock<float>& sources, int sample, int n) noexcept
    {
        float total = 0.0f;

        for (int j = 0; j < 2; ++j)
        {
            const int s = p.modSrc[j];
            const float depth = curves.calcModDep (p.modDepth[j]);

            if (s > 0 && depth != 0.0f)
                total += depth * sourceValue (sources, s, sample, n);
        }

        if (std::isnan (total))
            return 0.0f;

        return juce::jlimit (-sumLimit, sumLimit, total);
    }

    // Halves away from zero, then limited to lo..hi (any finite or infinite input).
    inline int roundAndLimit (double x, int lo, int hi) noexcept
    {
        if (std::isnan (x))
            return lo;

        const auto r = x >= 0.0 ? std::floor (x + 0.5) : -std::floor (0.5 - x);
        return (int) juce::jlimit ((double) lo, (double) hi, r);
    }
}
