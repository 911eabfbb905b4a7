#pragma once

#include <vector>
#include <juce_dsp/juce_dsp.h>

#include "dsp/MasterClockForBlkUnit.h"
#include "dsp/Scurve.h"
#include "dsp/include_ov_dsp.h"
#include "model/KevaGlobalData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"

// Turns elapsed time into the steps of one block of a grid track. Its clock
// runs a ramp over one pass of the block per chain position; the ramp is
// warped by swing and moved by the next step's timing shift and humanize, and
// every sample at which it enters a new step is reported, with the step that
// the block's direction plays there. It writes no MIDI itself.
//
// Step k of a pass begins where the ramp reaches k/16: unshifted and
// unswung, at the first sample at or after its exact place in time.
class OvKEVA_GridMode_BlkEngine
{
public:
    static constexpr int numBlocks = KevaGridModeData::numBlocks;
    static constexpr int maxSteps = KevaGridModeData::numSteps;

    enum Direction { dirForward = 0, dirBackward = 1, dirRandom = 2, dirShuffle = 3 };

    struct StepEvent
    {
        int offset = -1;    // sample, counted from the first sample processed
        int playStep = -1;  // step 0..size that plays
    };

    // What one call found: every step that begins in the samples processed,
    // in time order (a pass reports each of its steps at most once).
    struct Result
    {
        int numSteps = 0;
        StepEvent steps[maxSteps];
        double samplesPerStep = 0.0;  // step length in whole samples
    };

    OvKEVA_GridMode_BlkEngine (KevaGlobalData& global, KevaGridModeData& grid,
                               KevaGridModeChainerData& chainers, int blockIndex);

    void prepare (const juce::dsp::ProcessSpec& newSpec);

    // Starts a new pass at the next sample: no step reported yet, a new
    // shuffle round.
    void reset()   { startPass (0.0); }

    // Starts a new pass with `elapsedSamples` of it already gone at the next
    // sample (a chain position entered part-way, or between two samples).
    void startPass (double elapsedSamples);

    // Runs the clock over the next numSamples samples, for track `track`
    // playing snapshot `snapshot` at the master chainer's speed index, and
    // reports every step that begins there (offsets counted from the first).
    void processBlock (int track, int snapshot, int speed, int numSamples, Result& result);

    // The step that plays at linear step number `step` of a block of `length`
    // steps in direction `direction`.
    int processSeqDirPos (int step, int direction, int length);

    // Refills the list with 0..length-1 in a new random order.
    void createRndOrderList (std::vector<int>& list, int length);


    void setRandomSeed (juce::int64 seed) noexcept   { random.setSeed (seed); }

    MasterClockForBlkUnit<double>& getClock() noexcept   { return clock; }
    int getLastStep() const noexcept                     { return lastStep; }
    int getBlockIndex() const noexcept                   { return blockIndex; }

private:
    // Timing offset of step `next` in ramp units: the step's shift, plus the
    // humanize drawn for it, limited to +-0.03 (0.48 of a step slot).
    double stepShift (const KevaGridModeData::GridBlkData& blk, int next, int track, double humanizeDepth) const noexcept;
    void drawHumanize() noexcept;

    // Where the ramp, warped by swing when on and moved by `shift`, reaches
    // step `step`: the sample (counted from the block's first, whose ramp is
    // start + inc) found from the ramp's rate, to within rounding.
    int firstSampleReaching (int step, double shift, double start, double inc, bool swingOn) const noexcept;

    juce::dsp::ProcessSpec spec { 44100.0, 0, 1 };
    const int blockIndex;
    KevaGlobalData& globalData;
    KevaGridModeData& gridData;
    juce::SharedResourcePointer<Scurve> curves;
    MasterClockForBlkUnit<double> clock;
    int lastStep = -1;
    int lastOrderLength = -1;
    double passElapsed = -1.0;  // samples of a new pass gone at its first sample, -1 once it runs
    juce::Random random;
    std::vector<int> orderList;
    ov::ovdsp::OvSwinger<double> swinger;
    juce::dsp::LookupTableTransform<double> swingDepthTable;
    const juce::Range<double> swingRange { 0.51, 1.49 };
    juce::dsp::LookupTableTransform<float> shiftTable;

    // The humanize of the step that begins next, drawn once per step so that
    // where a step lands does not depend on how the host cuts its blocks.
    double humanizeAmount = 0.0;
    double humanizeSign = 1.0;

    // What decides where the next step begins, as the last search saw it,
    // what that search worked out from it, and how far off that step then was.
    struct Wait
    {
        bool valid = false;
        const KevaGridModeData::GridBlkData* record = nullptr;
        double bpm = 0.0, swing = 0.0, humanize = 0.0;
        int size = 0, speed = 0, lastStep = -1;
        float shift = 0.0f;
        bool swingOn = false, humanizeOn = false;
        double inc = 0.0, samplesPerStep = 0.0, humanizeDepth = 0.0, nextShift = 0.0;
        double samplesToStep = 0.0;  // from the next block's first sample
    };

    // Whether nothing that places the next step has changed since the last search.
    bool searchedAlike (const KevaGridModeData::GridBlkData& blk, int track, int speed) const noexcept;

    Wait wait;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_BlkEngine)
};
