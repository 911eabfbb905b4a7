#pragma once

#include <juce_dsp/juce_dsp.h>

class KevaGlobalData;

/** The tempo clock of the Euclid mode.

    Writes a phase ramp 0..1 into channel 0 of a control block, one cycle per
    chosen number of bars of four beats, locks the phase to the host position
    when it safely can, and reports the per-sample increment and the length of
    one of the sixteen steps of a cycle in samples.

    Clock index 0..9 selects 128, 64, 32, 16, 8, 4, 2, 1, 1/2 or 1/4 bars per
    cycle; clock type 0 is straight, 1 triplet, 2 dotted, any other straight.
*/
template <typename T>
class MasterClockForEuclidMaster
{
public:
    static constexpr int numClockIndices = 10;

    explicit MasterClockForEuclidMaster (KevaGlobalData& global) noexcept;

    void prepare (const juce::dsp::ProcessSpec& newSpec) noexcept;

    /** Phase 0 and the host lock on. */
    void reset() noexcept;

    void updateSamplesPerBeat() noexcept;
    void bpmChanged() noexcept                       { tempoChanged = true; }
    void setSyncToHostFlag (bool shouldSync) noexcept { syncToHostFlag = shouldSync; }
    bool getSyncToHostFlag() const noexcept          { return syncToHostFlag; }

    T getCurPhasePos() const noexcept                { return curPhasePos; }
    void setPosVal (T value) noexcept                { curPhasePos = value; }

    T getSamplesPerBeat() const noexcept             { return samplesPerBeat; }
    T getBaseGateLength() const noexcept             { return baseGateLength; }
    T getPhaseInc() const noexcept                   { return phaseInc[0]; }
    bool isTempoChangePending() const noexcept       { return tempoChanged; }

    /** Takes the phase that the magnitude of the host position implies. */
    void syncToHost (T ppq) noexcept;

    /** The increment per sample for a clock index and type (full precision),
        keeping a float-precision copy for the ramp; then the step length.
    */
    void calcPhseIncFactor (T& inc, int clockIndex, int clockType) noexcept;

    /** One sixteenth of a cycle in samples, for r = 1 / bpm; 0 for an index outside 0..9. */
    void calcBaseGateLeng (int clockIndex, int clockType, T bpmRecip) noexcept;

    /** What calcBaseGateLeng would make the step length at the current tempo. */
    T stepLengthFor (int clockIndex, int clockType) const noexcept;

    /** One block of ramp into channel 0 of the block, over its own length.
        A restartPos other than -1 turns the host lock off until a position
        well inside a beat locks it on again. A clock index outside 0..9 is
        taken as the nearest valid one.
    */
    void processBlock (juce::dsp::AudioBlock<T>& block, T& inc, T ppq, int restartPos,
                       int clockIndex, int clockType, T& stepLength) noexcept;

    static int limitClockIndex (int clockIndex) noexcept   { return juce::jlimit (0, numClockIndices - 1, clockIndex); }

private:
    static T frac (T x) noexcept   { return x - std::floor (x); }

    juce::dsp::ProcessSpec spec { 44100.0, 512, 2 };
    T invSampleRate = T (1) / T (44100);
    T curPhasePos = 0;
    T samplesPerBeat = 0;
    T baseGateLength = 0;
    bool syncToHostFlag = true;
    T phaseInc[2] {};
    T phasePair[2] {};
    bool tempoChanged = false;
    const T divTable[numClockIndices] { T (128), T (64), T (32), T (16), T (8), T (4), T (2), T (1), T (0.5), T (0.25) };
    KevaGlobalData& globalData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MasterClockForEuclidMaster)
};
