/*
 * Produces the Euclid mode's phase ramp for each host block. processBlock first refreshes samples
 * per beat if a tempo change is pending. It then has calcPhseIncFactor derive the per-sample
 * increment and, through calcBaseGateLeng, the step length. Only after that may syncToHost run,
 * because it reads the increment just stored. The phase then advances through the block and the
 * end phase carries into the next one.
 */
#include "dsp/MasterClockForEuclidMaster.h"
#include "model/KevaGlobalData.h"

#include <iterator>
#include <limits>

template <typename T>
MasterClockForEuclidMaster<T>::MasterClockForEuclidMaster (KevaGlobalData& global) noexcept
    : globalData (global)
{
}

template <typename T>
void MasterClockForEuclidMaster<T>::prepare (const juce::dsp::ProcessSpec& newSpec) noexcept
{
    spec = newSpec;
    invSampleRate = T (1) / juce::jmax ((T) spec.sampleRate, T (1000));
    updateSamplesPerBeat();
}

template <typename T>
void MasterClockForEuclidMaster<T>::reset() noexcept
{
    curPhasePos = 0;
    syncToHostFlag = true;
    phasePair[0] = phasePair[1] = 0;
}

template <typename T>
void MasterClockForEuclidMaster<T>::updateSamplesPerBeat() noexcept
{
    // The tempo is held at 5 bpm or more; at 48000 Hz and 120 bpm this gives 60 * 48000 / 120 =
    // 24000 samples per beat.
    samplesPerBeat = T (60) * (T) spec.sampleRate / juce::jmax ((T) globalData.bpm.get(), T (5));
}

template <typename T>
void MasterClockForEuclidMaster<T>::syncToHost (T ppq) noexcept
{
    // Samples since the song start times phase per sample gives the cycles elapsed. At 120 bpm,
    // 48000 Hz and one bar per cycle the increment is 1/96000, so ppq 6 gives 6 * 24000 / 96000 =
    // 1.5 and phase 0.5.
    const auto x = std::abs (ppq) * samplesPerBeat * phaseInc[0];

    // The negated test also catches a value that is not a number, and one so large that its
    // fraction keeps no precision; both restart at phase 0.
    if (! (x < T (1) / std::numeric_limits<T>::epsilon()))
        curPhasePos = 0;
    else
        curPhasePos = frac (x);
}

template <typename T>
void MasterClockForEuclidMaster<T>::calcPhseIncFactor (T& inc, int clockIndex, int clockType) noexcept
{
    const auto b = juce::jmax ((T) globalData.bpm.get(), T (10));
    const auto f = clockType == 1 ? T (1.5) : (clockType == 2 ? T (0.666667) : T (1));
    const auto bars = divTable[limitClockIndex (clockIndex)];

    // A cycle lasts 240 / bpm seconds times the bars; triplet multiplies the increment by 1.5,
    // dotted by about 2/3.
    inc = invSampleRate * T (1) / ((T (240) / b) * bars) * f;
    phaseInc[0] = (T) (float) inc;
    phaseInc[1] = (T) (float) (T (2) * inc);

    calcBaseGateLeng (clockIndex, clockType, (T) globalData.bpmRecip.get());
}

namespace
{
    template <typename T>
    T stepLength (int clockIndex, int clockType, T bpmRecip, double sampleRate) noexcept
    {
        // Divided by the tempo these give seconds per step. Index 7 at 120 bpm gives 15 / 120 =
        // 0.125 s, which is 6000 samples at 48000 Hz, one sixteenth of a 96000-sample bar.
        static constexpr T stepBeats[] { T (1920), T (960), T (480), T (240), T (120),
                                         T (60), T (30), T (15), T (7.5), T (3.75) };

        const auto g = clockType == 1 ? T (0.666665) : (clockType == 2 ? T (1.5) : T (1));

        if (juce::isPositiveAndBelow (clockIndex, (int) std::size (stepBeats)))
            return stepBeats[clockIndex] * bpmRecip * g * (T) sampleRate;

        return 0;
    }
}

template <typename T>
void MasterClockForEuclidMaster<T>::calcBaseGateLeng (int clockIndex, int clockType, T bpmRecip) noexcept
{
    baseGateLength = stepLength (clockIndex, clockType, bpmRecip, spec.sampleRate);
}

template <typename T>
T MasterClockForEuclidMaster<T>::stepLengthFor (int clockIndex, int clockType) const noexcept
{
    return stepLength (clockIndex, clockType, (T) globalData.bpmRecip.get(), spec.sampleRate);
}

template <typename T>
void MasterClockForEuclidMaster<T>::processBlock (juce::dsp::AudioBlock<T>& block, T& inc, T ppq, int restartPos,
                                                  int clockIndex, int clockType, T& stepLength) noexcept
{
    if (tempoChanged)
    {
        tempoChanged = false;
        updateSamplesPerBeat();
    }

    clockIndex = limitClockIndex (clockIndex);
    calcPhseIncFactor (inc, clockIndex, clockType);

    if (restartPos == -1 && syncToHostFlag)
    {
        if (ppq >= 0)
            syncToHost (ppq);
    }
    else
    {
        if (restartPos != -1)
            syncToHostFlag = false;

        // Near a beat boundary the clock runs freely and locks on later.
        const auto f = ppq - std::floor (ppq);

        // A fraction between 0.1 and 0.9 turns the lock back on at once, even in the block that
        // asked for the restart. A negative position sets the flag without syncing.
        if (f > T (0.1) && f < T (0.9))
        {
            syncToHostFlag = true;

            if (ppq >= 0)
                syncToHost (ppq);
        }
    }

    stepLength = baseGateLength;

    // With no channels the increment and step length are still reported, but the phase does not
    // move.
    if (block.getNumChannels() == 0)
        return;

    auto* out = block.getChannelPointer (0);
    const auto numSamples = block.getNumSamples();
    auto p = curPhasePos;
    size_t i = 0;

    if ((reinterpret_cast<std::uintptr_t> (out) & 15) == 0)
    {
        for (; i + 1 < numSamples; i += 2)
        {
            phasePair[0] = p + phaseInc[0];
            phasePair[1] = p + phaseInc[1];
            phasePair[0] -= std::floor (phasePair[0]);
            phasePair[1] -= std::floor (phasePair[1]);
            out[i] = phasePair[0];
            out[i + 1] = phasePair[1];
            p = phasePair[1];
        }
    }

    // Handles the odd last sample, or the whole block when the output is not 16-byte aligned.
    for (; i < numSamples; ++i)
    {
        p = frac (p + phaseInc[0]);
        out[i] = p;
    }

    curPhasePos = frac (p);
}

// Explicit instantiation makes the member definitions in this file available to float and double
// users elsewhere.
template class MasterClockForEuclidMaster<float>;
template class MasterClockForEuclidMaster<double>;
