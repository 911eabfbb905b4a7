#pragma once

#include "dsp/OvLinearGlide.h"
#include <juce_dsp/juce_dsp.h>
#include <cmath>

/** A rising phase ramp 0..1 written with 128-bit SIMD arithmetic (four float
    or two double lanes) when the destination is aligned, one value at a
    time otherwise.

    Each call first advances a running glide by one step (the glide counts
    calls, not samples), then writes the ramp: every value is the phase
    after one more increment, so a call of n samples ends on the phase it
    stores for the next call. In one-shot mode the ramp rises once and holds
    at 0.9999.
*/
template <typename T>
class OvSsePhasor
{
public:
    OvSsePhasor() = default;

    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        sampleRate = juce::jmax ((T) spec.sampleRate, T (1000));
        invSampleRate = T (1) / sampleRate;
        samplesPerBeat = sampleRate * T (60) / bpm;
        glide.setLength ((int) ((double) sampleRate * 0.0003));
        glide.finish();
        curPhasePos = 0;
        initialized = true;
    }

    void reset() noexcept
    {
        curPhasePos = 0;
        glide.finish();
    }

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
    T getWidth() const noexcept                 { return width; }
    int getRampLength() const noexcept          { return glide.getLength(); }

    bool isInitialized() const noexcept         { return initialized; }
    bool getSyncedState() const noexcept        { return syncedState; }
    void setSyncedState (T value) noexcept      { syncedState = value > T (0.5); }
    void setOneshotState (bool state) noexcept  { oneshotState = state; }

    /** Glides to |value| Hz over the glide length in calls (at once when there is none). */
    void setFrequency (T value) noexcept
    {
        if (! std::isnan (value))
            glide.glideTo (std::abs (value));
    }

    T getPhaseIncFactor() const noexcept        { return invSampleRate * glide.getTarget(); }

    void setPhaseOffset (T value) noexcept
    {
        if (value != phaseOffset && ! std::isnan (value))
            phaseOffset = juce::jlimit (T (0), T (0.9999), value);
    }

    void setWidth (T value) noexcept            { width = value * T (0.5); }
    void setWidth2 (T value) noexcept           { width = value; }
    void setPos (T value) noexcept              { curPhasePos = value; }

    void syncToHost (T ppq) noexcept
    {
        if (! syncedState)
            return;

        const auto p = getPhaseIncFactor() * (ppq * samplesPerBeat);
        curPhasePos = p - std::floor (p);
    }

    /** Writes numSamples ramp values into channel 0 from the block's start sample on. */
    bool process (juce::dsp::AudioBlock<T>& block, int numSamples) noexcept
    {
        glide.next();       // one glide step per call, before anything is written

        if (numSamples > 0 && block.getNumChannels() > 0)
            writeRamp (block.getChannelPointer (0), numSamples, oneshotState);

        return true;
    }

    /** As process, always cyclic, with channel 1 of a two-channel block
        trailing channel 0 by the width (a width of 0 copies the whole block
        of channel 0; a negative width leaves channel 1 alone).
    */
    bool processStereo (juce::dsp::AudioBlock<T>& block, int numSamples) noexcept
    {
        glide.next();       // one glide step per call, before anything is written

        if (numSamples <= 0 || block.getNumChannels() == 0)
            return true;

        auto* ch0 = block.getChannelPointer (0);
        writeRamp (ch0, numSamples, false);

        if (block.getNumChannels() == 2)
        {
            auto* ch1 = block.getChannelPointer (1);

            if (width == T (0))
                std::copy (ch0, ch0 + block.getNumSamples(), ch1);
            else if (width > T (0))
                for (int i = 0; i < numSamples; ++i)
                    ch1[i] = std::fmod (ch0[i] + width, T (1));
        }

        return true;
    }

private:
    static constexpr T oneshotCeiling = T (0.9999);

    // One value of the ramp; phase is the running (advanced) phase.
    T scalarStep (T& phase, T inc, bool oneshot) const noexcept
    {
        if (oneshot)
        {
            if (phaseOffset == T (0))
                return phase = juce::jmin (phase + inc, oneshotCeiling);

            phase += inc;
            return std::fmod (juce::jmin (phase + phaseOffset, phaseOffset + oneshotCeiling), T (1));
        }

        phase += inc;

        if (phaseOffset == T (0))
            return phase = std::fmod (phase, T (1));

        return std::fmod (phase + phaseOffset, T (1));
    }

    void writeRamp (T* out, int numSamples, bool oneshot) noexcept
    {
        const auto inc = glide.getValue() * invSampleRate;
        auto phase = curPhasePos;
        int i = 0;

       #if JUCE_USE_SIMD
        using Vec = juce::dsp::SIMDRegister<T>;
        constexpr int lanes = (int) Vec::SIMDNumElements;

        if (Vec::isSIMDAligned (out))
        {
            for (int k = 0; k < lanes; ++k)
                incVec.set ((size_t) k, T (k + 1) * inc);

            const auto offsetVec = Vec::expand (phaseOffset);
            const auto ceilingVec = Vec::expand (phaseOffset + oneshotCeiling);
            const auto wrap = [] (Vec x) { return x - Vec::truncate (x); };

            for (; i + lanes <= numSamples; i += lanes)
            {
                phaseVec = Vec::expand (phase);
                const auto next = phaseVec + incVec;
                Vec values;

                if (oneshot && phaseOffset == T (0))
                {
                    values = Vec::min (next, clampVec);
                    phase = values.get ((size_t) lanes - 1);
                }
                else if (oneshot)
                {
                    values = wrap (Vec::min (next + offsetVec, ceilingVec));
                    phase = next.get ((size_t) lanes - 1);
                }
                else if (phaseOffset == T (0))
                {
                    values = wrap (next);
                    phase = values.get ((size_t) lanes - 1);
                }
                else
                {
                    values = wrap (next + offsetVec);
                    phase = next.get ((size_t) lanes - 1);
                }

                values.copyToRawArray (out + i);
            }
        }
       #endif

        for (; i < numSamples; ++i)
            out[i] = scalarStep (phase, inc, oneshot);

        curPhasePos = oneshot ? juce::jmin (phase, oneshotCeiling)
                              : phase - std::floor (phase);
    }

    bool syncedState = false;
    bool initialized = false;
    bool oneshotState = false;
    ov::ovdsp::OvLinearGlide<T> glide { T (0.1) };    // frequency in Hz, one step per call
    T sampleRate = 48000;
    T invSampleRate = T (1) / T (48000);
    T samplesPerBeat = 24000;
    T bpm = 120;
    T curPhasePos = 0;
    T phaseOffset = 0;
    T width = 0;

   #if JUCE_USE_SIMD
    juce::dsp::SIMDRegister<T> phaseVec = juce::dsp::SIMDRegister<T>::expand (T (0));
    juce::dsp::SIMDRegister<T> incVec = juce::dsp::SIMDRegister<T>::expand (T (0));
    juce::dsp::SIMDRegister<T> clampVec = juce::dsp::SIMDRegister<T>::expand (oneshotCeiling);
   #endif

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvSsePhasor)
};
