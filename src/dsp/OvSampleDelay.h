#pragma once

#include "dsp/OvLinearGlide.h"
#include <juce_dsp/juce_dsp.h>
#include <cmath>

/** Delays up to two channels by a time in seconds, through one ring buffer
    per channel, with linear interpolation between neighbouring samples.
    A change of delay time glides over 70 ms; a delay time of 0 passes the
    signal through while the rings keep recording.

    A delay time of s samples reads the sample written floor(s) steps ago
    and leans towards the one before it by the fraction of s, so the output
    is delayed by exactly s samples, up to the ring length minus one.
*/
template <typename T>
class OvSampleDelay
{
public:
    OvSampleDelay() = default;

    /** Allocates and clears the rings (at least two samples each, 16-byte
        aligned channels) and puts the write positions at their starts.
    */
    void initialise (int newLength, int numChannels, int newDelaySamples)
    {
        newLength = juce::jmax (2, newLength);
        numChannels = juce::jmax (1, numChannels);

        bufferMemory.free();
        buffer = juce::dsp::AudioBlock<T> (bufferMemory, (size_t) numChannels, (size_t) newLength, 16);
        buffer.clear();

        numRings = juce::jmin (2, numChannels);
        writeIndex[0] = writeIndex[1] = 0;
        forgetReadDistance();
        length = newLength;
        delaySamples = newDelaySamples;
    }

    /** Takes the sample rate, sets the glide length and ends a running glide. */
    void prepare (juce::dsp::ProcessSpec spec) noexcept
    {
        sampleRate = (T) spec.sampleRate;
        glide.finish();
        glide.setLength ((int) std::floor (sampleRate * 0.07f));
        forgetReadDistance();
    }

    /** Clears the rings; positions, glide and settings stay. */
    void reset() noexcept                { buffer.clear(); }

    void setDelaySamples (int n) noexcept
    {
        delaySamples = juce::jlimit (0, length - 1, n);
    }

    /** Sets the delay time in seconds (negative counts as 0, which passes
        the signal through). The first call jumps, later ones glide.
    */
    void setDelaySec (T seconds) noexcept
    {
        const auto s = seconds > T (0) ? seconds : T (0);
        delaySec = s;
        const auto target = (float) s;

        if (firstDelay)
        {
            firstDelay = false;
            glide.jumpTo (target);
        }
        else
        {
            glide.glideTo (target);
        }
    }

    /** Nothing to do: processSample derives the read distance whenever the
        applied delay time changes.
    */
    void calcDelayOffsetAndFrac() noexcept {}

    /** Writes x into the channel's ring and returns the delayed value. */
    T processSample (T x, int channel) noexcept
    {
        jassert (juce::isPositiveAndBelow (channel, numRings));

        if (numRings == 0)
            return x;

        const auto ch = numRings == 1 ? 0 : (channel & 1);
        auto* ring = buffer.getChannelPointer ((size_t) ch);

        auto w = writeIndex[ch];
        ring[w] = x;
        writeIndex[ch] = w = (w + 1 == length ? 0 : w + 1);

        if (curDelay != lastDelay[ch])
        {
            lastDelay[ch] = curDelay;
            deriveReadDistance (ch);
        }

        // The newest sample sits one behind the write position.
        auto r = w - offset[ch];
        if (r < 0) r += length;
        auto p = r - 1;
        if (p < 0) p += length;

        return ring[r] + frac[ch] * (ring[p] - ring[r]);
    }

    void process (const juce::dsp::ProcessContextReplacing<T>& context) noexcept
    {
        auto& block = context.getOutputBlock();
        jassert ((int) block.getNumChannels() <= numRings);
        const auto numChannels = juce::jmin ((int) block.getNumChannels(), numRings);
        const auto numSamples = block.getNumSamples();

        if (delaySec == T (0))
        {
            for (int ch = 0; ch < numChannels; ++ch)
                record (block.getChannelPointer ((size_t) ch), numSamples, ch);

            return;
        }

        for (size_t i = 0; i < numSamples; ++i)
        {
            curDelay = (T) glide.next();

            for (int ch = 0; ch < numChannels; ++ch)
            {
                auto& sample = block.getChannelPointer ((size_t) ch)[i];
                sample = processSample (sample, ch);
            }
        }
    }

    int getLength() const noexcept          { return length; }
    int getDelaySamples() const noexcept    { return delaySamples; }
    int getRampLength() const noexcept      { return glide.getLength(); }
    T getDelaySec() const noexcept          { return delaySec; }
    float getCurrentDelaySec() const noexcept   { return glide.getValue(); }

private:
    void record (const T* data, size_t numSamples, int ch) noexcept
    {
        auto* ring = buffer.getChannelPointer ((size_t) ch);
        auto w = writeIndex[ch];

        for (size_t i = 0; i < numSamples; ++i)
        {
            ring[w] = data[i];
            w = (w + 1 == length ? 0 : w + 1);
        }

        writeIndex[ch] = w;
    }

    // A new ring length or sample rate changes the read distance of the same time.
    void forgetReadDistance() noexcept
    {
        lastDelay[0] = lastDelay[1] = T (-1);
    }

    // offset counts back from the write position: 1 is the newest sample.
    void deriveReadDistance (int ch) noexcept
    {
        auto s = curDelay * sampleRate;

        if (! (s > T (0)))
            s = 0;

        s = juce::jmin (s, T (length - 1));
        const auto n = std::floor (s);
        frac[ch] = s - n;
        offset[ch] = (int) n + 1;
    }

    juce::dsp::AudioBlock<T> buffer;
    juce::HeapBlock<char> bufferMemory;
    ov::ovdsp::OvLinearGlide<float> glide { 0.0f };    // delay time in seconds, one step per sample
    bool firstDelay = true;
    T curDelay = 0;
    T lastDelay[2] = { 0, 0 };
    T sampleRate = 44100;
    int delaySamples = 128;
    int length = 1024;
    T delaySec = 0;
    T frac[2] = { 0, 0 };
    int offset[2] = { 1, 1 };
    int writeIndex[2] = { 0, 0 };
    int numRings = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvSampleDelay)
};
