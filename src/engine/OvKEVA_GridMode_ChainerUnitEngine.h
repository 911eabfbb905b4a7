#pragma once

#include <vector>
#include <juce_dsp/juce_dsp.h>

#include "dsp/MasterClockForChainer.h"
#include "model/KevaGlobalData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"

// What a chainer tells the grid tracks about one host block: the chain step
// in force at the first sample and every chain-step change, in time order.
struct OvKEVA_ChainChanges
{
    static constexpr int maxChanges = 64;

    struct Change
    {
        int offset = -1;      // sample in the host block at which the step takes effect
        int step = -1;        // chain step 0..length-1
        double phase = -1.0;  // 0.25 x the part of the chain position already elapsed, or -1
    };

    void clear (int stepInForce) noexcept
    {
        stepAtStart = stepInForce;
        numChanges = 0;
    }

    void add (int offset, int step, double phase) noexcept
    {
        if (numChanges < maxChanges)
            changes[numChanges++] = { offset, step, phase };
    }

    int stepAtStart = -1;
    int numChanges = 0;
    Change changes[maxChanges];
};

// One chainer: its clock spans 128 chain positions locked to the host's
// position; every position the phase enters advances a count, which the
// chain's direction turns into a chain step.
//
// A position entered at sample i takes effect five samples later, in this
// block or, when that lies beyond its end, in the next one, so every change
// lands at the same sample whatever the host's block size.
class OvKEVA_GridMode_ChainerUnitEngine
{
public:
    static constexpr int numPositions = 128;

    enum Direction { dirForward = 0, dirBackward, dirPingPong, dirPendulum, dirRandom, dirShuffle };

    OvKEVA_GridMode_ChainerUnitEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                       KevaGridModeChainerData& chainers, int chainerIndex);

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset();

    // The chainer's channel of the chain-phase buffer.
    void setPhaseBlock (juce::dsp::AudioBlock<double> block) noexcept   { phaseBlock = block; }

    // Runs the clock over n samples and reports the chain-step changes of this
    // block. A start sample other than -1 places the chain at the position
    // instead; `hold` suppresses changes (a host loop is about to wrap).
    void processBlock (double position, int startSample, bool hold, int n,
                       int& chainStep, int& chainOffset, int& chainSpeed,
                       double& chainStepPhase, OvKEVA_ChainChanges& changes);

    // The chain step for position count `pos` after `wraps` phase cycles.
    int processSeqDirPos (int pos, int direction, int length, int wraps);

    // Refills the list with 0..length-1 in a new random order.
    void createRndOrderList (std::vector<int>& list, int length);

    void setRandomSeed (juce::int64 seed) noexcept   { random.setSeed (seed); }

    MasterClockForChainer<double>& getClock() noexcept   { return clock; }
    int getChainerIndex() const noexcept                 { return chainerIndex; }
    int getPosCounter() const noexcept                   { return posCounter; }

private:
    static int positionOf (double phase) noexcept;
    int advanceCount (int position, int direction, int length);

    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };
    const int chainerIndex;
    int lastPos = -1;
    KevaGlobalData& globalData;
    KevaGridModeChainerData& chainerData;
    int firstPos = -1;
    int posCounter = -1;
    int wrapCount = 0;
    int lastOrderLength = -1;
    double prevEndPhase = 0.0;
    int lastSpeed = -1;
    juce::Random random;
    std::vector<int> orderList;
    MasterClockForChainer<double> clock;
    juce::dsp::AudioBlock<double> phaseBlock;

    // A change due beyond the end of the block it was found in.
    OvKEVA_ChainChanges::Change pending;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerUnitEngine)
};
