#include "engine/OvKEVA_GridMode_ChainerUnitEngine.h"

#include <climits>
#include <cmath>

#include "engine/OvKEVA_ShuffleOrder.h"

namespace
{
    constexpr long long noPosition = LLONG_MIN;
}

OvKEVA_GridMode_ChainerUnitEngine::OvKEVA_GridMode_ChainerUnitEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                                                      KevaGridModeChainerData& chainers, int index)
    : chainerIndex (juce::jlimit (0, KevaGridModeChainerData::numChainers - 1, index)),
      globalData (global),
      chainerData (chainers)
{
    juce::ignoreUnused (grid);
    orderList.reserve ((size_t) numPositions);
    reset();
}

void OvKEVA_GridMode_ChainerUnitEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    reset();
}

void OvKEVA_GridMode_ChainerUnitEngine::reset()
{
    lastIndex = noPosition;
    posCounter = -1;
    wrapCount = 0;
    lastOrderLength = -1;
    orderList.clear();
    numPending = 0;
}

void OvKEVA_GridMode_ChainerUnitEngine::processBlock (const OvKEVA_BlockTime& time, int& chainStep, int& chainOffset,
                                                      int& chainSpeed, double& chainStepPhase, OvKEVA_ChainChanges& changes)
{
    changes.clear (chainStep);

    auto& chainer = chainerData.chner[chainerIndex];
    const auto& snap = chainer.snap[juce::jlimit (0, KevaGridModeChainerData::maxSnapshot, (int) chainer.curSnap)];
    const auto speed = juce::jlimit (0, KevaGridModeChainerData::maxSpeed, (int) snap.spd);
    length = juce::jlimit (0, KevaGridModeChainerData::maxSize, (int) snap.size) + 2;
    direction = (int) snap.dir;
    chainSpeed = speed;
    clock.tempoChanged = false;

    const int n = time.numSamples;

    if (n < 1 || time.numSpans < 1)
        return;

    // Changes found near the end of earlier blocks come first, unless the
    // transport starts anew before they are due.
    int kept = 0;

    for (int i = 0; i < numPending; ++i)
    {
        auto change = pending[i];

        if (time.startsAnew() && change.offset >= time.cutSample)
            continue;

        if (change.offset < n)
        {
            publish (change, chainStep, chainOffset, chainStepPhase, changes);
        }
        else
        {
            change.offset -= n;
            pending[kept++] = change;
        }
    }

    numPending = kept;

    const auto positionLength = clock.positionBeats (speed);
    samplesPerPosition = positionLength * time.samplesPerBeat;

    // A new speed alone reports no step: the position it lands on at the
    // block's first sample counts as reached, and the chain goes on from the
    // next one, within this block too, so where it goes does not depend on
    // the host's block size.
    const bool speedChanged = (chainer.spdChanged && chainer.spdChanged.exchange (false))
                                || (lastSpeed >= 0 && speed != lastSpeed);
    lastSpeed = speed;

    if (speedChanged && lastIndex != noPosition && ! time.startsAnew())
        lastIndex = time.intervalAt (time.spans[0].position, positionLength);

    if (globalData.midiTrigOnOff && globalData.midiTrigMode >= 0 && ! globalData.midiTrigGate)
        return;

    // Most blocks hold no boundary: the next one lies more than a sample
    // beyond the block's end (the search below would find none).
    if (time.numSpans == 1 && ! time.spans[0].startsAnew && lastIndex != noPosition)
    {
        const auto& span = time.spans[0];
        const auto toNext = ((double) (lastIndex + 1) * positionLength - span.position) * time.samplesPerBeat;

        if (toNext > (double) (span.end - span.begin) + 1.0)
            return;
    }

    for (int s = 0; s < time.numSpans; ++s)
    {
        const auto& span = time.spans[s];

        if (span.end <= span.begin)
            continue;

        // A change of this span that would take effect after the loop has
        // wrapped back is overtaken by the position there.
        const auto dueLimit = s + 1 < time.numSpans ? time.spans[s + 1].begin : INT_MAX;
        const auto index = time.intervalAt (span.position, positionLength);

        if (span.startsAnew)
        {
            lastOrderLength = -1;
            orderList.clear();

            lastIndex = index;
            enter (index, span.begin, time.samplesAfter (span, span.begin, (double) index * positionLength),
                   dueLimit, n, chainStep, chainOffset, chainStepPhase, changes);
        }
        else if (index > lastIndex)
        {
            // Its boundary lay at this first sample, or the host moved just past it.
            lastIndex = index;
            enter (index, span.begin, time.samplesAfter (span, span.begin, (double) index * positionLength),
                   dueLimit, n, chainStep, chainOffset, chainStepPhase, changes);
        }

        for (;;)
        {
            const auto next = lastIndex + 1;
            const auto boundary = (double) next * positionLength;
            const auto at = time.sampleReaching (span, boundary);

            if (at >= span.end)
                break;

            lastIndex = next;
            enter (next, at, time.samplesAfter (span, at, boundary), dueLimit, n, chainStep, chainOffset,
                   chainStepPhase, changes);
        }
    }
}

void OvKEVA_GridMode_ChainerUnitEngine::enter (long long index, int sample, double elapsed, int dueLimit, int n,
                                               int& chainStep, int& chainOffset, double& chainStepPhase,
                                               OvKEVA_ChainChanges& changes)
{
    const auto due = sample + reportDelay;

    if (index < 0 || due >= dueLimit)
        return;

    posCounter = (int) (index % numPositions);
    wrapCount = (int) juce::jmin ((long long) INT_MAX, index / numPositions);
    OvKEVA_ChainChanges::Change change { due, processSeqDirPos (posCounter, direction, length, wrapCount),
                                         juce::jlimit (0.0, samplesPerPosition, elapsed) };

    if (due < n)
    {
        publish (change, chainStep, chainOffset, chainStepPhase, changes);
    }
    else if (numPending < maxPending)
    {
        change.offset -= n;
        pending[numPending++] = change;
    }
}

void OvKEVA_GridMode_ChainerUnitEngine::publish (const OvKEVA_ChainChanges::Change& change, int& chainStep,
                                                 int& chainOffset, double& chainStepPhase, OvKEVA_ChainChanges& changes)
{
    changes.add (change);
    chainStep = change.step;

    // The start phase: 0.25 x the part of the position already gone, where
    // the transport started part-way through it.
    if (chainOffset < 0)
    {
        chainOffset = change.offset;
        chainStepPhase = change.elapsed >= 1.0 ? 0.25 * change.elapsed / samplesPerPosition : -1.0;
    }
}

int OvKEVA_GridMode_ChainerUnitEngine::processSeqDirPos (int pos, int dir, int len, int wraps)
{
    len = juce::jlimit (1, KevaGridModeChainerData::numChainSteps, len);
    const auto count = (juce::int64) juce::jmax (0, pos) + (juce::int64) numPositions * juce::jmax (0, wraps);

    switch (dir)
    {
        case dirBackward:
            return len - 1 - (int) (count % len);

        case dirPingPong:
        {
            // 0, 1, ..., L-1, L-2, ..., 1
            const auto k = (int) (count % juce::jmax (2 * len - 2, 1));
            return k < len ? k : 2 * len - 2 - k;
        }

        case dirPendulum:
        {
            // 0, 1, ..., L-1, L-1, L-2, ..., 0
            const auto k = (int) (count % (2 * len));
            return k < len ? k : 2 * len - 1 - k;
        }

        case dirRandom:
            return random.nextInt (len);

        case dirShuffle:
            return ovkeva::engine::nextShuffled (orderList, lastOrderLength, len, random);

        case dirForward:
        default:
            return (int) (count % len);
    }
}

void OvKEVA_GridMode_ChainerUnitEngine::createRndOrderList (std::vector<int>& list, int len)
{
    ovkeva::engine::fillShuffledOrder (list, len, random);
}
