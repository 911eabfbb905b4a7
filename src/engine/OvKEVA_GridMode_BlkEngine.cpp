#include "engine/OvKEVA_GridMode_BlkEngine.h"

#include <cmath>

#include "engine/OvKEVA_ShuffleOrder.h"

namespace
{
    // The ramp holds 16 step slots. A ramp a hair below k/16 counts as step k:
    // its rounding must not move a step to the next sample.
    constexpr double stepSlots = 16.0;
    constexpr double slotTolerance = 1.0e-9;
    constexpr double maxShift = 0.03;
    constexpr double humanizeRange = 1.0 / 128.0;
}

OvKEVA_GridMode_BlkEngine::OvKEVA_GridMode_BlkEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                                      KevaGridModeChainerData& chainers, int index)
    : blockIndex (juce::jlimit (0, numBlocks - 1, index)),
      globalData (global),
      gridData (grid)
{
    juce::ignoreUnused (chainers);

    orderList.reserve ((size_t) maxSteps);
    swingDepthTable.initialise ([] (double a) { return (a * std::abs (a) + 1.0) * 0.5; }, -1.0, 1.0, 128);
    shiftTable.initialise ([] (float a) { return -(a * std::abs (a)); }, -1.0f, 1.0f, 128);
}

void OvKEVA_GridMode_BlkEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    clock.prepare (newSpec.sampleRate);
    orderList.clear();
}

void OvKEVA_GridMode_BlkEngine::startPass (double elapsedSamples)
{
    clock.reset();
    passElapsed = juce::jmax (0.0, elapsedSamples);
    lastStep = -1;
    orderList.clear();
    lastOrderLength = -1;
}

void OvKEVA_GridMode_BlkEngine::processBlock (int track, int snapshot, int speed, int numSamples, Result& result)
{
    result.numSteps = 0;

    if (numSamples < 1)
        return;

    const auto t = juce::jlimit (0, KevaGridModeData::numTracks - 1, track);
    const auto sn = juce::jlimit (0, KevaGridModeData::numSnapshots - 1, snapshot);
    const auto& blk = gridData.trk[t].snap[sn].blk[blockIndex];
    const auto z = juce::jlimit (0, maxSteps - 1, (int) blk.size);
    const auto direction = (int) blk.dir;
    const auto length = z + 1;

    // Sample i of these holds the ramp one increment on from sample i - 1; a
    // new pass holds at its first sample the ramp of the time already gone.
    const auto inc = clock.setRate (globalData.bpm, z, speed);

    if (passElapsed >= 0.0)
    {
        clock.ramp = (passElapsed - 1.0) * inc;
        passElapsed = -1.0;
    }

    const auto start = clock.ramp;
    clock.ramp = MasterClockForBlkUnit<double>::rampAfter (start, inc, numSamples);
    result.samplesPerStep = std::floor (clock.samplesPerStep);

    // Swing warps the ramp for the step detection only; the clock runs on
    // unwarped. A sample is warped only when it is looked at.
    const double swing = globalData.swing.value;
    const bool swingOn = swing != 0.0 && std::isfinite (swing) && globalData.trkSwgOnOff[t];

    if (swingOn)
    {
        const auto depth = swingDepthTable.processSample (juce::jlimit (-1.0, 1.0, swing));
        swinger.setSwingDepth (depth, swingRange);
        swinger.updateSwingTable();
    }

    if (lastStep >= z)
        return;

    auto rampAt = [&] (int i)
    {
        const auto x = MasterClockForBlkUnit<double>::rampAfter (start, inc, i + 1);
        return swingOn ? swinger.processSample (x) : x;
    };

    auto stepAt = [z] (double position)
    {
        return position < 0.0 ? -1 : juce::jmin ((int) std::floor (position * stepSlots + slotTolerance), z);
    };

    const auto humanizeDepth = (double) curves->calcPow ((float) (double) globalData.humanize.value);
    auto shift = stepShift (blk, lastStep + 1, t, humanizeDepth);

    // The warped ramp only rises and the shift holds until the next step, so
    // the first sample of a new step is found by bisection.
    for (int from = 0; from < numSamples;)
    {
        if (stepAt (rampAt (numSamples - 1) + shift) <= lastStep)
            break;

        int i = from, last = numSamples - 1;

        while (i < last)
        {
            const auto mid = (i + last) / 2;

            if (stepAt (rampAt (mid) + shift) > lastStep)
                last = mid;
            else
                i = mid + 1;
        }

        lastStep = stepAt (rampAt (i) + shift);
        result.steps[result.numSteps++] = { i, processSeqDirPos (lastStep, direction, length) };

        if (lastStep >= z || result.numSteps == maxSteps)
            break;

        drawHumanize();
        shift = stepShift (blk, lastStep + 1, t, humanizeDepth);
        from = i + 1;
    }
}

double OvKEVA_GridMode_BlkEngine::stepShift (const KevaGridModeData::GridBlkData& blk, int next,
                                             int track, double humanizeDepth) const noexcept
{
    const auto value = blk.shift[juce::jlimit (0, maxSteps - 1, next)];
    const auto v = std::isfinite (value) ? juce::jlimit (-1.0f, 1.0f, 0.01f * value) : 0.0f;
    auto shift = (double) shiftTable.processSample (v) * maxShift;

    if (next != 0 && globalData.trkHumOnOff[track])
        shift -= humanizeRange * humanizeAmount * (humanizeSign * humanizeDepth);

    return juce::jlimit (-maxShift, maxShift, shift);
}

void OvKEVA_GridMode_BlkEngine::drawHumanize() noexcept
{
    humanizeSign = random.nextBool() ? 1.0 : -1.0;
    humanizeAmount = random.nextDouble();
}

int OvKEVA_GridMode_BlkEngine::processSeqDirPos (int step, int direction, int length)
{
    length = juce::jlimit (1, maxSteps, length);
    step = juce::jlimit (0, length - 1, step);

    switch (direction)
    {
        case dirRandom:
            return random.nextInt (length);

        case dirShuffle:
            return ovkeva::engine::nextShuffled (orderList, lastOrderLength, length, random);

        case dirBackward:
            return length - 1 - step;

        case dirForward:
        default:
            return step;
    }
}

void OvKEVA_GridMode_BlkEngine::createRndOrderList (std::vector<int>& list, int length)
{
    ovkeva::engine::fillShuffledOrder (list, length, random);
}
