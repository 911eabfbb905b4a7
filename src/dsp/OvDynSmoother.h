#pragma once

#include <juce_dsp/juce_dsp.h>
#include <array>
#include <cmath>

namespace ov::ovdsp
{

/** A two-stage one-pole low-pass smoother for up to two channels whose
    cutoff rises with the speed of the signal: each tick uses the base
    coefficient plus the sensitivity times the gap between the two stages
    (which is large while the input moves fast), limited to 1. Slow changes
    are smoothed at the base frequency, fast ones follow quickly. A
    sensitivity of 0 gives a plain two-stage one-pole low-pass.
*/
template <typename T>
class OvDynSmoother
{
public:
    OvDynSmoother() = default;

    void prepare (juce::dsp::ProcessSpec spec) noexcept
    {
        if ((T) spec.sampleRate != sampleRate && spec.sampleRate > 0)
        {
            sampleRate = (T) spec.sampleRate;
            invSampleRate = T (1) / sampleRate;
        }

        calcCoef();
        reset();
    }

    void reset() noexcept
    {
        low1 = { 0, 0 };
        low2 = { 0, 0 };
    }

    void setBaseFreqHz (T value) noexcept   { baseFreqHz = value; calcCoef(); }

    /** Stored as four times the value given. */
    void setSens (T value) noexcept         { sens = T (4) * value; calcCoef(); }

    void calcCoef() noexcept
    {
        const auto t = std::tan (juce::MathConstants<double>::pi * (double) (baseFreqHz * invSampleRate));
        coef = (T) (2.0 * t / (1.0 + t));

        if (! (coef >= 0))      // a corner beyond half the rate, or not a number
            coef = 1;
    }

    T getCoef() const noexcept              { return coef; }
    T getSens() const noexcept              { return sens; }

    void setState (T value, int channel) noexcept
    {
        jassert (juce::isPositiveAndBelow (channel, 2));
        low1[(size_t) (channel & 1)] = low2[(size_t) (channel & 1)] = value;
    }

    /** Gives channel 1 the first-stage state of channel 0 in both stages. */
    void fixHistDif() noexcept
    {
        low1[1] = low1[0];
        low2[1] = low1[0];
    }

    T processSample (T x, int channel) noexcept
    {
        jassert (juce::isPositiveAndBelow (channel, 2));
        const auto ch = (size_t) (channel & 1);
        auto& l1 = low1[ch];
        auto& l2 = low2[ch];

        const auto g = juce::jlimit (T (0), T (1), coef + sens * std::abs (l1 - l2));
        l1 += g * (x - l1);
        l2 += g * (l1 - l2);
        return l2;
    }

    /** Smooths every channel (two at most) of the block in place. */
    void process (juce::dsp::AudioBlock<T>& block) noexcept
    {
        jassert (block.getNumChannels() <= 2);
        const auto numChannels = juce::jmin ((size_t) 2, block.getNumChannels());
        const auto numSamples = block.getNumSamples();

        for (size_t c = 0; c < numChannels; ++c)
        {
            auto* data = block.getChannelPointer (c);

            for (size_t i = 0; i < numSamples; ++i)
                data[i] = processSample (data[i], (int) c);
        }
    }

    /** As process, with the states kept by the caller: loaded from the two
        arrays before and written back after.
    */
    void process (juce::dsp::AudioBlock<T>& block, std::array<T, 2>& first, std::array<T, 2>& second) noexcept
    {
        low1 = first;
        low2 = second;
        process (block);
        first = low1;
        second = low2;
    }

private:
    T sampleRate = 44100;
    T invSampleRate = T (1) / T (44100);
    T baseFreqHz = 2;
    T sens = 1;
    T coef = 0;
    std::array<T, 2> low1 { 0, 0 };
    std::array<T, 2> low2 { 0, 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvDynSmoother)
};

} // namespace ov::ovdsp
