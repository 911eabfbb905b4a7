#pragma once

#include <array>
#include <juce_dsp/juce_dsp.h>

/** The clock of a grid block: a ramp from 0 to 1 whose rate follows the tempo,
    the master chainer's speed and the block's size. Within a host block the
    ramp rises by the same increment every sample, so its value at any sample
    is found without running through the samples before it.

    The ramp is scaled in 16 step slots; one pass over a block of size z (z + 1
    steps) covers (z + 1)/16 of it and lasts one chain position of the master
    chainer (4, 2, 1, 1/2 or 1/4 beat for speed 0..4). The ramp never wraps: it
    rests at 1 until the owner resets it.
*/
template <typename FloatType>
class MasterClockForBlkUnit
{
public:
    static constexpr int numSizes = 8;
    static constexpr int numSpeeds = 5;

    MasterClockForBlkUnit() = default;

    void prepare (double newSampleRate) noexcept
    {
        sampleRate = newSampleRate;
        samplePeriod = 1.0 / juce::jmax (newSampleRate, 1000.0);
    }

    void reset() noexcept   { ramp = 0; }

    /** Takes the rates for the next samples: the ramp's increment per sample
        (returned) and samplesPerStep. Size and speed indices outside their
        tables are limited to them.
    */
    FloatType setRate (double bpm, int sizeIndex, int speedIndex) noexcept
    {
        tempoChanged = false;

        const auto z = juce::jlimit (0, numSizes - 1, sizeIndex);
        const auto spd = juce::jlimit (0, numSpeeds - 1, speedIndex);
        const auto tempo = juce::jmax (bpm, 0.0);

        samplesPerStep = (60.0 * sampleRate / juce::jmax (bpm, 5.0))
                           * (sizeStepFactor[(size_t) z] * speedBeatFactor[(size_t) spd]);

        return (FloatType) (samplePeriod * speedRateFactor[(size_t) spd] * (sizeRateFactor[(size_t) z] * (1.0 / 240.0)) * tempo);
    }

    /** The ramp `samples` samples on from `start` at `inc` per sample; it rests at 1. */
    static FloatType rampAfter (FloatType start, FloatType inc, int samples) noexcept
    {
        return juce::jmin (start + (FloatType) samples * inc, FloatType (1));
    }

    double sampleRate = 44100.0;
    double samplePeriod = 1.0 / 44100.0;
    FloatType ramp = 0;
    double samplesPerStep = 0.0;
    bool tempoChanged = false;

    // By block size 0..7 and chainer speed 0..4. sizeStepFactor keeps its
    // decimal values (size 6 uses 0.142, not 1/7).
    static constexpr std::array<double, numSizes> sizeRateFactor { 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0 };
    static constexpr std::array<double, numSpeeds> speedRateFactor { 0.25, 0.5, 1.0, 2.0, 4.0 };
    static constexpr std::array<double, numSpeeds> speedBeatFactor { 4.0, 2.0, 1.0, 0.5, 0.25 };
    static constexpr std::array<double, numSizes> sizeStepFactor { 1.0, 0.5, 0.33333333, 0.25, 0.2, 0.16666666, 0.142, 0.125 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MasterClockForBlkUnit)
};
