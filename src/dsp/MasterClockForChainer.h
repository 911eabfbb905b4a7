#pragma once

#include <array>
#include <cmath>
#include <juce_dsp/juce_dsp.h>

/** The clock of a chainer: a phase 0..1 that spans 128 chain positions and is
    locked to the host's position.

    One chain position lasts 16, 8, 4, 2 or 1 sixteenth notes for speed 0..4,
    so a phase cycle spans 512, 256, 128, 64 or 32 beats. Whenever a start
    sample of -1 (none) comes with a position that is not negative, the phase
    is re-derived from the position; otherwise it runs on from its last value.
*/
template <typename FloatType>
class MasterClockForChainer
{
public:
    static constexpr int numSpeeds = 5;

    MasterClockForChainer() = default;

    void prepare (double newSampleRate, double bpm) noexcept
    {
        sampleRate = newSampleRate;
        samplePeriod = 1.0 / juce::jmax (newSampleRate, 1000.0);
        samplesPerBeat = 60.0 * sampleRate / juce::jmax (bpm, 5.0);
    }

    /** Writes the phase for the first numSamples samples of channel 0. */
    void processBlock (juce::dsp::AudioBlock<FloatType>& block, int numSamples, double position,
                       int startSample, double bpm, int speedIndex) noexcept
    {
        if (tempoChanged)
        {
            tempoChanged = false;
            samplesPerBeat = 60.0 * sampleRate / juce::jmax (bpm, 5.0);
        }

        const auto spd = juce::jlimit (0, numSpeeds - 1, speedIndex);
        const auto tempo = juce::jmax (bpm, 0.0);
        const auto inc = tempo > 0.0 ? juce::jmin (0.125 * samplePeriod / ((240.0 / tempo) * positionSixteenths[(size_t) spd]), 0.5)
                                     : 0.0;

        if (startSample == -1 && resyncPending)
        {
            if (position >= 0.0)
                resync (position, inc);
        }
        else
        {
            resyncPending = false;
            const auto f = position - std::floor (position);

            if (f > 0.1 && f < 0.9)
            {
                resyncPending = true;

                if (position >= 0.0)
                    resync (position, inc);
            }
        }

        if (numSamples < 1 || block.getNumChannels() == 0)
            return;

        auto* out = block.getChannelPointer (0);
        auto p = (double) phase;

        // 0 <= p < 1 and 0 <= inc < 1: one subtraction wraps it.
        for (int i = 0; i < numSamples; ++i)
        {
            p += inc;

            if (p >= 1.0)
                p -= 1.0;

            out[i] = (FloatType) p;
        }

        phase = (FloatType) p;
    }

    double sampleRate = 0.0;
    double samplePeriod = 1.0 / 44100.0;
    FloatType phase = 0;
    double samplesPerBeat = 0.0;
    bool resyncPending = true;
    bool tempoChanged = false;

    // Length of one chain position in sixteenth notes, by speed 0..4.
    static constexpr std::array<double, numSpeeds> positionSixteenths { 16.0, 8.0, 4.0, 2.0, 1.0 };

private:
    void resync (double position, double inc) noexcept
    {
        const auto x = std::abs (position) * inc * samplesPerBeat;
        phase = (FloatType) (x - std::floor (x));
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MasterClockForChainer)
};
