#pragma once

#include <juce_dsp/juce_dsp.h>

namespace ov::ovdsp
{

/** A one-pole lag for control signals, for up to two channels, with one
    coefficient for rising and one for falling values. A coefficient is at
    most 0.1: a slide never takes fewer than about ten samples.
*/
template <typename T>
class OvSlide
{
public:
    OvSlide() = default;

    /** Takes the sample rate; the coefficients keep their values until the
        slide times are set again.
    */
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept   { sampleRate = (T) spec.sampleRate; }

    void reset() noexcept                        { state[0] = state[1] = 0; }

    void setSlideUp (T seconds) noexcept         { slideUpCoef = coefficientFor (seconds); }
    void setSlideDown (T seconds) noexcept       { slideDownCoef = coefficientFor (seconds); }

    void setState (T value, int channel) noexcept
    {
        jassert (juce::isPositiveAndBelow (channel, 2));
        state[channel & 1] = value;
    }

    T getState (int channel) const noexcept      { return state[channel & 1]; }
    T getSlideUpCoef() const noexcept            { return slideUpCoef; }
    T getSlideDownCoef() const noexcept          { return slideDownCoef; }

    /** Smooths numSamples values of every channel (two at most) in place. */
    void processBlock (juce::dsp::AudioBlock<T>& block, int numSamples) noexcept
    {
        jassert (block.getNumChannels() <= 2);
        const auto numChannels = juce::jmin ((size_t) 2, block.getNumChannels());

        for (size_t c = 0; c < numChannels; ++c)
        {
            auto* data = block.getChannelPointer (c);
            auto y = state[c];

            for (int i = 0; i < numSamples; ++i)
            {
                const auto x = data[i];
                y += (x - y) * (x > y ? slideUpCoef : slideDownCoef);
                data[i] = y;
            }

            state[c] = y;
        }

        // A decayed lag must not linger in the denormal range.
        for (auto& s : state)
            if (s >= T (-1e-8) && s <= T (1e-8))
                s = 0;
    }

private:
    T coefficientFor (T seconds) const noexcept
    {
        const auto samples = seconds * sampleRate;
        return T (1) / (samples > T (10) ? samples : T (10));
    }

    T sampleRate = 1000;
    T state[2] = { 0, 0 };
    T slideUpCoef = T (0.001);
    T slideDownCoef = T (0.001);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvSlide)
};

} // namespace ov::ovdsp
