#pragma once

#include <vector>
#include <juce_dsp/juce_dsp.h>

#include "dsp/MasterClockForChainer.h"
#include "engine/OvKEVA_BlockTime.h"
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
        int offset = -1;       // sample in the host block at which the step takes effect
        int step = -1;         // chain step 0..length-1
        double elapsed = 0.0;  // samples of the chain position gone, report delay aside (under 1 at its boundary)
    };

    void clear (int stepInForce) noexcept
    {
        stepAtStart = stepInForce;
        numChanges = 0;
    }

    void add (const Change& change) noexcept
    {
        if (numChanges < maxChanges)
            changes[numChanges++] = change;
    }

    int stepAtStart = -1;
    int numChanges = 0;
    Change changes[maxChanges];
};

// One chainer. Its chain positions are locked to the host's position: chain
// position k of the song begins exactly at k position lengths (1/4 to 4
// beats by speed), and the chain step there is the one that the count k
// gives in the chain's direction. Starting, looping or jumping anywhere
// therefore plays what playing through from the song start plays there.
//
// A chain position entered at sample i takes effect five samples later, in
// this block or, when that lies beyond its end, in the next one, so every
// change lands at the same sample whatever the host's block size. A change
// carries how much of its position had gone at sample i (a fraction of a
// sample at a boundary, more where the transport starts anew part-way
// through), and the track starts its block that far into the pass.
class OvKEVA_GridMode_ChainerUnitEngine
{
public:
    static constexpr int numPositions = 128;
    // A change takes effect this many samples after its chain position began.
    static constexpr int reportDelay = 5;

    enum Direction { dirForward = 0, dirBackward, dirPingPong, dirPendulum, dirRandom, dirShuffle };

    OvKEVA_GridMode_ChainerUnitEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                       KevaGridModeChainerData& chainers, int chainerIndex);

    void prepare (const juce::dsp::ProcessSpec& newSpec);

    // Forgets where the chain is: the next block reports the position it starts in.
    void reset();

    // Reports the chain-step changes of one host block.
    void processBlock (const OvKEVA_BlockTime& time, int& chainStep, int& chainOffset, int& chainSpeed,
                       double& chainStepPhase, OvKEVA_ChainChanges& changes);

    // The chain step for position count `pos` after `wraps` cycles of 128.
    int processSeqDirPos (int pos, int direction, int length, int wraps);

    // Refills the list with 0..length-1 in a new random order.
    void createRndOrderList (std::vector<int>& list, int length);

    void setRandomSeed (juce::int64 seed) noexcept   { random.setSeed (seed); }

    MasterClockForChainer<double>& getClock() noexcept   { return clock; }
    int getChainerIndex() const noexcept                 { return chainerIndex; }
    int getPosCounter() const noexcept                   { return posCounter; }

private:
    static constexpr int maxPending = 4;

    // Reports chain position `index` entered at `sample` with `elapsed`
    // samples of it gone. Changes due at or after `dueLimit` are dropped:
    // the transport starts anew there.
    void enter (long long index, int sample, double elapsed, int dueLimit, int n, int& chainStep, int& chainOffset,
                double& chainStepPhase, OvKEVA_ChainChanges& changes);
    void publish (const OvKEVA_ChainChanges::Change& change, int& chainStep, int& chainOffset,
                  double& chainStepPhase, OvKEVA_ChainChanges& changes);

    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };
    const int chainerIndex;
    KevaGlobalData& globalData;
    KevaGridModeChainerData& chainerData;
    long long lastIndex = 0;            // the song's chain position last reached; none after a reset
    int posCounter = -1;                // that position within the cycle of 128
    int wrapCount = 0;                  // cycles of 128 before it
    int lastOrderLength = -1;
    int lastSpeed = -1;
    int direction = dirForward;
    int length = 2;
    double samplesPerPosition = 1.0;
    juce::Random random;
    std::vector<int> orderList;
    MasterClockForChainer<double> clock;

    // Changes due beyond the end of the block they were found in.
    OvKEVA_ChainChanges::Change pending[maxPending];
    int numPending = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerUnitEngine)
};
