#pragma once

#include <juce_dsp/juce_dsp.h>
#include <cmath>

/** The two-integrator state-variable core shared by the filters below,
    discretised with the trapezoidal rule, with state for two channels.
*/
template <typename T>
struct OvSvfCore
{
    /** g is the prewarped corner tan(pi fc / fs); q is limited to at least
        0.01 so the damping 1/q stays finite and positive.
    */
    void setCoefficients (T g, T q) noexcept
    {
        const auto k = T (1) / (q >= T (0.01) ? q : T (0.01));
        a1 = T (1) / (T (1) + g * (g + k));
        a2 = a1 * g;
        a3 = a2 * g;
        damping = k;
    }

    void reset() noexcept
    {
        ic1eq[0] = ic1eq[1] = 0;
        ic2eq[0] = ic2eq[1] = 0;
    }

    /** One tick on channel 0 or 1; gives the band-pass and low-pass outputs. */
    void tick (T x, int channel, T& band, T& low) noexcept
    {
        jassert (juce::isPositiveAndBelow (channel, 2));
        const auto ch = channel & 1;
        const auto d = x - ic2eq[ch];
        band = a1 * ic1eq[ch] + a2 * d;
        low = ic2eq[ch] + a2 * ic1eq[ch] + a3 * d;
        ic1eq[ch] = T (2) * band - ic1eq[ch];
        ic2eq[ch] = T (2) * low - ic2eq[ch];
    }

    T ic1eq[2] = { 0, 0 };
    T ic2eq[2] = { 0, 0 };
    T a1 = 0, a2 = 0, a3 = 0;
    T damping = 0;
};

//==============================================================================
/** A resonant low-pass for up to two channels. */
template <typename T>
class LpLin : public juce::dsp::ProcessorBase
{
public:
    LpLin() = default;

    /** Takes the sample rate, recomputes the coefficients for it and clears the state. */
    void prepare (const juce::dsp::ProcessSpec& spec) override
    {
        if ((T) spec.sampleRate != sampleRate && spec.sampleRate > 0)
        {
            sampleRate = (T) spec.sampleRate;
            invSampleRate = T (1) / sampleRate;
        }

        calcCoef();
        reset();
    }

    void reset() override                { core.reset(); }

    void setCutoff (float hz) noexcept   { cutoff = (T) hz; calcCoef(); }
    void setQ (float value) noexcept     { q = (T) value; calcCoef(); }

    /** The corner is limited to 0..0.49 of the sample rate. */
    void calcCoef() noexcept
    {
        const auto ratio = juce::jlimit (T (0), T (0.49), cutoff * invSampleRate);
        const auto g = std::tan (juce::MathConstants<T>::pi * (std::isnan (ratio) ? T (0.49) : ratio));
        core.setCoefficients (g, q);
        m0 = 0;
        m1 = 0;
        m2 = 1;
    }

    T processSample (T x, int channel) noexcept
    {
        T band, low;
        core.tick (x, channel, band, low);
        return m2 * low;
    }

    void process (const juce::dsp::ProcessContextReplacing<float>& context) override
    {
        auto& block = context.getOutputBlock();
        jassert (block.getNumChannels() <= 2);
        const auto numChannels = juce::jmin ((size_t) 2, block.getNumChannels());

        for (size_t c = 0; c < numChannels; ++c)
        {
            auto* data = block.getChannelPointer (c);

            for (size_t i = 0; i < block.getNumSamples(); ++i)
                data[i] = (float) processSample ((T) data[i], (int) c);
        }
    }

    T getSampleRate() const noexcept     { return sampleRate; }
    T getCutoff() const noexcept         { return cutoff; }
    T getQ() const noexcept              { return q; }
    T getA1() const noexcept             { return core.a1; }
    T getA2() const noexcept             { return core.a2; }
    T getA3() const noexcept             { return core.a3; }

private:
    T sampleRate = 44100;
    T invSampleRate = T (1) / T (44100);
    T cutoff = 12000;
    T q = T (0.707);
    OvSvfCore<T> core;
    T m0 = 0, m1 = 0, m2 = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LpLin)
};

//==============================================================================
enum class OvShelfKind { low, high };

/** A shelving filter on the state-variable core; the tangent and square
    root of the coefficients come from 128-point tables on 0..1, so a corner
    above sampleRate / pi acts as sampleRate / pi, and a boost leaves the
    corner unscaled. At 0 dB both shelves pass the input unchanged.

    Output weights, with A = 10^(gain / 40) and k = 1 / q:
    high shelf  A^2 x + k A (1 - A) band + (1 - A^2) low     (HF gain A^2, DC 1)
    low shelf   x + k (A - 1) band + (A^2 - 1) low           (DC gain A^2, HF 1)
*/
template <typename T, OvShelfKind kind>
class OvShelfFilter
{
public:
    OvShelfFilter()
    {
        sqrtTable.initialise ([] (T x) { return (T) std::sqrt ((float) x); }, T (0), T (1), 128);
        tanTable.initialise ([] (T x) { return (T) std::tan ((float) x); }, T (0), T (1), 128);
    }

    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        sampleRate = juce::jmax ((T) spec.sampleRate, T (1000));
        invSampleRate = T (1) / sampleRate;
        updateCoef();
    }

    void setSampleRate (float rate) noexcept
    {
        sampleRate = (T) rate;
        invSampleRate = T (1) / sampleRate;
        updateCoef();
    }

    void reset() noexcept                  { core.reset(); }

    void setInitialState (T newFreqHz, T newQ, T newGainDB) noexcept
    {
        freqHz = newFreqHz;
        q = newQ;
        gainDB = newGainDB;
        updateCoef();
    }

    void setFreqHz (T value) noexcept      { freqHz = value; updateCoef(); }
    void setQ (T value) noexcept           { q = value; updateCoef(); }
    void setGainDB (T value) noexcept      { gainDB = value; updateCoef(); }

    void updateCoef() noexcept
    {
        // Gains are limited to +-120 dB, and a gain that is not a number counts as 0 dB.
        const auto gain = std::isnan (gainDB) ? T (0) : juce::jlimit (T (-120), T (120), gainDB);
        const auto A = std::exp (T (0.025) * gain * std::log (T (10)));
        const auto t = tanTable.processSample (juce::MathConstants<T>::pi * freqHz * invSampleRate);
        const auto s = juce::jmax (sqrtTable.processSample (A), T (1.0e-4));

        core.setCoefficients (kind == OvShelfKind::high ? t * s : t / s, q);
        const auto k = core.damping;

        if constexpr (kind == OvShelfKind::high)
        {
            m0 = A * A;
            m1 = k * A * (T (1) - A);
            m2 = T (1) - A * A;
        }
        else
        {
            m0 = 1;
            m1 = k * (A - T (1));
            m2 = A * A - T (1);
        }
    }

    T processSample (T x, int channel) noexcept
    {
        T band, low;
        core.tick (x, channel, band, low);
        return m0 * x + m1 * band + m2 * low;
    }

    T getFreqHz() const noexcept           { return freqHz; }
    T getQ() const noexcept                { return q; }
    T getGainDB() const noexcept           { return gainDB; }
    T getA1() const noexcept               { return core.a1; }
    T getA2() const noexcept               { return core.a2; }
    T getA3() const noexcept               { return core.a3; }

private:
    T sampleRate = 44100;
    T invSampleRate = 0;
    OvSvfCore<T> core;
    T m0 = 1, m1 = 0, m2 = 0;      // flat until the first coefficient update
    T gainDB = 0;
    T freqHz = 12000;
    T q = 1;
    juce::dsp::LookupTableTransform<T> sqrtTable, tanTable;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvShelfFilter)
};

template <typename T> using OvHighShelf = OvShelfFilter<T, OvShelfKind::high>;
template <typename T> using OvLowShelf  = OvShelfFilter<T, OvShelfKind::low>;
