#include "engine/OvKEVA_GridMode_ChainerUnitEngine.h"

#include <cmath>

#include "engine/OvKEVA_ShuffleOrder.h"

namespace
{
    // Chain positions are read from the phase just below 128.
    constexpr double positionFactor = 127.99;
    // A change takes effect this many samples after the phase entered its position.
    constexpr int reportDelay = 5;
    // A phase that falls back by more than one position since the last block
    // was moved by the host (or wrapped): the current position is taken up anew.
    constexpr double backwardJump = 1.0 / 128.0;
}

OvKEVA_GridMode_ChainerUnitEngine::OvKEVA_GridMode_ChainerUnitEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                                                      KevaGridModeChainerData& chainers, int index)
    : chainerIndex (juce::jlimit (0, KevaGridModeChainerData::numChainers - 1, index)),
      globalData (global),
      chainerData (chainers)
{
    juce::ignoreUnused (grid);
    orderList.reserve ((size_t) numPositions);
}

void OvKEVA_GridMode_ChainerUnitEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    clock.prepare (newSpec.sampleRate, globalData.bpm);
    reset();
}

void OvKEVA_GridMode_ChainerUnitEngine::reset()
{
    lastPos = -1;
    firstPos = -1;
    posCounter = -1;
    wrapCount = 0;
    lastOrderLength = -1;
    orderList.clear();
    pending = {};
}

int OvKEVA_GridMode_ChainerUnitEngine::positionOf (double phase) noexcept
{
    return juce::jmin (numPositions - 1, (int) std::floor (positionFactor * juce::jmax (phase, 0.0)));
}

void OvKEVA_GridMode_ChainerUnitEngine::processBlock (double position, int startSample, bool hold, int n,
                                                      int& chainStep, int& chainOffset, int& chainSpeed,
                                                      double& chainStepPhase, OvKEVA_ChainChanges& changes)
{
    changes.clear (chainStep);

    auto& chainer = chainerData.chner[chainerIndex];
    const auto& snap = chainer.snap[juce::jlimit (0, KevaGridModeChainerData::maxSnapshot, (int) chainer.curSnap)];
    const auto speed = juce::jlimit (0, KevaGridModeChainerData::maxSpeed, (int) snap.spd);
    const auto length = juce::jlimit (0, KevaGridModeChainerData::maxSize, (int) snap.size) + 2;
    const auto direction = (int) snap.dir;

    n = juce::jmin (n, (int) phaseBlock.getNumSamples());
    chainSpeed = speed;

    if (n < 1 || phaseBlock.getNumChannels() == 0)
        return;

    clock.processBlock (phaseBlock, n, position, startSample, globalData.bpm, speed);

    const auto* phase = phaseBlock.getChannelPointer (0);
    const auto endPhase = phase[n - 1];

    auto publish = [&] (const OvKEVA_ChainChanges::Change& change)
    {
        changes.add (change.offset, change.step, change.phase);
        chainStep = change.step;

        if (chainOffset < 0)
        {
            chainOffset = change.offset;
            chainStepPhase = change.phase;
        }
    };

    // A change found near the end of the previous block comes first.
    if (pending.offset >= 0)
    {
        if (pending.offset < n)
        {
            publish (pending);
            pending = {};
        }
        else
        {
            pending.offset -= n;
        }
    }

    // A new speed moves the phase: take the position it lands on as reached.
    const bool speedChanged = chainer.spdChanged.exchange (false) || (lastSpeed >= 0 && speed != lastSpeed);
    lastSpeed = speed;

    // Before the chain has a position (a fresh start or a restart), a pending
    // speed change must not swallow the first position: it is reported below.
    if (speedChanged && lastPos >= 0)
    {
        lastPos = positionOf (endPhase);
        prevEndPhase = endPhase;
        return;
    }

    if (startSample != -1)
    {
        // Places the chain at the clock's position without counting.
        const auto w = std::fmod ((double) clock.phase + 0.001, 1.0);
        const auto x = numPositions * w;
        const auto v = x - std::floor (x);
        const auto distance = v > 0.9 ? 1.0 - v : v;
        const auto e = juce::jlimit (0, numPositions - 1, (int) std::floor (x + 0.5));

        wrapCount = 0;
        firstPos = posCounter = e;
        chainStep = processSeqDirPos (e, direction, length, 0);

        if (distance < 0.15)
            publish ({ juce::jmin (n - 1, startSample + 3), chainStep, -1.0 });
        else
            changes.stepAtStart = chainStep;

        prevEndPhase = endPhase;
        return;
    }

    const bool gateClosed = globalData.midiTrigOnOff && globalData.midiTrigMode >= 0 && ! globalData.midiTrigGate;
    const bool reporting = ! (hold || gateClosed);

    // The phase only rises within a block unless it wraps: with no wrap, no
    // jump and no new position at the end, nothing happens in between.
    const bool wrapsInside = endPhase < phase[0];
    const bool jumpedBack = phase[0] < prevEndPhase - backwardJump;

    if (! wrapsInside && ! jumpedBack && (! reporting || positionOf (endPhase) <= lastPos))
    {
        prevEndPhase = endPhase;
        return;
    }

    const int lastPosAtStart = lastPos;
    const int prevPos = positionOf (prevEndPhase);

    for (int i = 0; i < n; ++i)
    {
        const auto previous = i == 0 ? prevEndPhase : phase[i - 1];

        if (phase[i] < previous - (i == 0 ? backwardJump : 0.5))
            lastPos = -1;

        const auto p = positionOf (phase[i]);

        if (p <= lastPos || ! reporting)
            continue;

        if (changes.numChanges >= OvKEVA_ChainChanges::maxChanges)
            break;

        // Entered at sample 0 without passing its boundary (after a reset, a
        // hold or a jump of the host): part of the position has elapsed.
        const bool steppedIn = i > 0 || (lastPosAtStart == prevPos && (p == prevPos + 1 || (prevPos == numPositions - 1 && p == 0)));
        auto elapsed = -1.0;

        if (! steppedIn)
        {
            const auto x0 = juce::jlimit (0.0, (double) (numPositions - 1), 127.99999 * phase[0]);
            const auto f = x0 - std::floor (x0);

            if (f < 0.9)
                elapsed = 0.25 * f;
        }

        lastPos = p;
        const auto step = advanceCount (p, direction, length);
        const auto due = i + reportDelay;

        if (due < n)
            publish ({ due, step, elapsed });
        else
            pending = { due - n, step, elapsed };
    }

    prevEndPhase = endPhase;
}

int OvKEVA_GridMode_ChainerUnitEngine::advanceCount (int position, int direction, int length)
{
    if (firstPos == -1)
    {
        firstPos = position;
        posCounter = position;
    }
    else if (++posCounter > numPositions - 1)
    {
        posCounter = 0;
        ++wrapCount;
    }

    return processSeqDirPos (posCounter, direction, length, wrapCount);
}

int OvKEVA_GridMode_ChainerUnitEngine::processSeqDirPos (int pos, int direction, int length, int wraps)
{
    length = juce::jlimit (1, KevaGridModeChainerData::numChainSteps, length);
    const auto count = (juce::int64) juce::jmax (0, pos) + (juce::int64) numPositions * juce::jmax (0, wraps);

    switch (direction)
    {
        case dirBackward:
            return length - 1 - (int) (count % length);

        case dirPingPong:
        {
            // 0, 1, ..., L-1, L-2, ..., 1
            const auto k = (int) (count % juce::jmax (2 * length - 2, 1));
            return k < length ? k : 2 * length - 2 - k;
        }

        case dirPendulum:
        {
            // 0, 1, ..., L-1, L-1, L-2, ..., 0
            const auto k = (int) (count % (2 * length));
            return k < length ? k : 2 * length - 1 - k;
        }

        case dirRandom:
            return random.nextInt (length);

        case dirShuffle:
            return ovkeva::engine::nextShuffled (orderList, lastOrderLength, length, random);

        case dirForward:
        default:
            return (int) (count % length);
    }
}

void OvKEVA_GridMode_ChainerUnitEngine::createRndOrderList (std::vector<int>& list, int length)
{
    ovkeva::engine::fillShuffledOrder (list, length, random);
}
