#pragma once

#include "dsp/OvLinearGlide.h"
#include <juce_dsp/juce_dsp.h>
#include <atomic>
#include <cmath>
#include <limits>

namespace ov::ovdsp
{

/** A rising phase ramp 0..1 written one value per sample into a control block.

    The rate is a frequency in Hz that glides linearly to a new value over
    10 ms; the phase can be locked to the host position, is offset on output
    only, and a second channel can trail the first by a width.
*/
template <typename T>
class OvPhasor
{
public:
    OvPhasor() = default;

    /** Sets the rates from the ProcessSpec's sample rate and ends a running glide. */
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        glide.finish();
        sampleRate = juce::jmax ((T) spec.sampleRate, T (1000));
        glide.setLength ((int) ((double) sampleRate * 0.01));
        invSampleRate = T (1) / sampleRate;
        curPhasePos = 0;
        initialized = true;
        samplesPerBeat = sampleRate * T (60) / bpm;
    }

    void reset() noexcept                       { curPhasePos = 0; }

    void setBpm (T value) noexcept
    {
        bpm = juce::jmax (value, T (10));
        updateSamplesPerBeat();
    }

    void updateSamplesPerBeat() noexcept        { samplesPerBeat = T (60) * sampleRate / bpm; }

    T getBpm() const noexcept                   { return bpm; }
    T getSamplesPerBeat() const noexcept        { return samplesPerBeat; }
    T getFrequency() const noexcept             { return glide.getTarget(); }
    T getCurrentFrequency() const noexcept      { return glide.getValue(); }
    T getPhaseOffset() const noexcept           { return phaseOffset; }
    T getCurPhasePos() const noexcept           { return curPhasePos; }
    T getWidth() const noexcept                 { return width.load(); }
    int getRampLength() const noexcept          { return glide.getLength(); }

    bool isInitialized() const noexcept         { return initialized; }
    bool getSyncedState() const noexcept        { return syncedState; }
    void setSyncedState (T value) noexcept      { syncedState = value > T (0.5); }

    /** Glides to |value| Hz over the glide length (at once before prepare). */
    void setFrequency (T value) noexcept
    {
        if (! std::isnan (value))
            glide.glideTo (std::abs (value));
    }

    void setFrequencyWithoutSmooth (T value) noexcept
    {
        if (! std::isnan (value))
            glide.jumpTo (std::abs (value));
    }

    T getPhaseIncFactor() const noexcept        { return invSampleRate * glide.getTarget(); }

    void setPhaseOffset (T value) noexcept
    {
        if (value != phaseOffset && ! std::isnan (value))
            phaseOffset = juce::jlimit (T (0), T (0.9999), value);
    }

    T getNonOffsetCurPhasePos() const noexcept
    {
        const auto p = curPhasePos - phaseOffset;
        return p < 0 ? p + T (1) : p;
    }

    /** Sets the phase distance of channel 1 to half the value; any thread. */
    void setWidth (T value) noexcept            { width.exchange (value * T (0.5)); }
    void setWidth2 (T value) noexcept           { width.exchange (value); }

    void setPos (T value) noexcept              { curPhasePos = value; }

    /** Jumps to the phase that the host position in quarter notes implies. */
    void syncToHost (T ppq) noexcept
    {
        if (syncedState)
            curPhasePos = hostPhase (ppq);
    }

    /** Takes the host phase when close, else pulls softly towards it. */
    void syncToHost2 (T ppq) noexcept
    {
        if (! syncedState)
            return;

        const auto t = hostPhase (ppq);

        if (std::abs (curPhasePos - t) < T (0.01))
            curPhasePos = t;
        else
            curPhasePos = T (0.97) * curPhasePos + T (0.03) * t;
    }

    /** Takes the host phase only when it is very close. */
    void syncToHost3 (T ppq) noexcept
    {
        if (! syncedState)
            return;

        const auto t = hostPhase (ppq);

        if (std::abs (curPhasePos - t) < T (0.001))
            curPhasePos = t;
    }

    /** Writes numSamples ramp values from the block's start sample on; the
        first value is the phase at the start of the call. Returns true when
        the ramp wrapped during the call. Nothing is allocated, whatever the
        block length.
    */
    bool process (juce::dsp::AudioBlock<T>& block, int numSamples) noexcept
    {
        if (numSamples <= 0 || block.getNumChannels() == 0)
            return false;

        const auto start = curPhasePos;
        const auto w = width.load();

        if (! glide.isGliding())
            processSteady (block, numSamples, w);
        else
            processGliding (block, numSamples, w);

        return start > curPhasePos;
    }

    /** One ramp value; the argument is not used. */
    T processSample (T) noexcept
    {
        const auto f = glide.next();
        const auto out = frac (curPhasePos + phaseOffset);
        curPhasePos = frac (f * invSampleRate + curPhasePos);
        return out;
    }

private:
    static T frac (T x) noexcept                { return std::fmod (x, T (1)); }
    static T wrap (T x) noexcept
    {
        const auto y = x - std::floor (x);
        return y < T (1) ? y : T (0);      // a tiny negative x rounds up to 1
    }

    T offsetPhase (T p) const noexcept          { return phaseOffset != 0 ? frac (phaseOffset + p) : p; }

    T hostPhase (T ppq) const noexcept
    {
        const auto x = getPhaseIncFactor() * (ppq * samplesPerBeat);
        const auto limit = T (1) / std::numeric_limits<T>::epsilon();

        if (! (std::abs (x) < limit))
            return 0;

        return x - std::floor (x);
    }

    // Steady ramp: channel 0, and channel 1 of a two-channel block as a copy
    // or trailing by the width; other channels are left alone, and with a
    // width and more than two channels nothing is written.
    void processSteady (juce::dsp::AudioBlock<T>& block, int numSamples, T w) noexcept
    {
        const auto numChannels = (int) block.getNumChannels();
        const auto start = curPhasePos;
        const auto inc = glide.getTarget() * invSampleRate;

        if (w == 0 || numChannels <= 2)
        {
            auto* out = block.getChannelPointer (0);
            auto p = start;

            for (int i = 0; i < numSamples; ++i)
            {
                out[i] = offsetPhase (p);
                p = frac (p + inc);
            }

            if (numChannels == 2)
                writeSecondChannel (block, numSamples, w);
        }

        curPhasePos = frac (start + inc * (T) numSamples);
    }

    // While a glide runs the frequency changes every sample, so the ramp is
    // written straight into channel 0 one value at a time (any block length
    // works). A two-channel block with a positive width gets channel 1
    // trailing; in any other case every channel gets the ramp.
    void processGliding (juce::dsp::AudioBlock<T>& block, int numSamples, T w) noexcept
    {
        auto* out = block.getChannelPointer (0);
        auto p = curPhasePos;

        for (int i = 0; i < numSamples; ++i)
        {
            out[i] = offsetPhase (p);
            p = frac (p + glide.next() * invSampleRate);
        }

        curPhasePos = p;

        if (block.getNumChannels() == 2 && w > 0)
        {
            writeSecondChannel (block, numSamples, w);
            return;
        }

        for (size_t c = 1; c < block.getNumChannels(); ++c)
            std::copy (out, out + numSamples, block.getChannelPointer (c));
    }

    // Channel 1 of a two-channel block: channel 0 trailing by the width
    // (wrapped into 0..1), or a copy of it without one.
    void writeSecondChannel (juce::dsp::AudioBlock<T>& block, int numSamples, T w) noexcept
    {
        const auto* ch0 = block.getChannelPointer (0);
        auto* ch1 = block.getChannelPointer (1);

        if (w == 0)
        {
            std::copy (ch0, ch0 + numSamples, ch1);
            return;
        }

        for (int i = 0; i < numSamples; ++i)
            ch1[i] = wrap (ch0[i] + w);
    }

    bool syncedState = false;
    bool initialized = false;
    OvLinearGlide<T> glide { T (0.1) };    // frequency in Hz, one step per sample
    T sampleRate = 48000;
    T invSampleRate = T (1) / T (48000);
    T samplesPerBeat = 24000;
    T bpm = 120;
    T curPhasePos = 0;
    T phaseOffset = 0;
    std::atomic<T> width { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvPhasor)
};

} // namespace ov::ovdsp
