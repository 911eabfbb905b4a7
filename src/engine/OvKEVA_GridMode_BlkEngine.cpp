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
    wait.valid = false;
}

void OvKEVA_GridMode_BlkEngine::startPass (double elapsedSamples)
{
    clock.reset();
    passElapsed = juce::jmax (0.0, elapsedSamples);
    wait.valid = false;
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

    // While nothing that places the next step has changed since the last
    // search, a block that ends before that step only moves the ramp on, and
    // one that holds it starts from what that search found.
    const auto known = searchedAlike (blk, t, speed);

    if (known && wait.samplesToStep >= numSamples + 2.0)
    {
        clock.ramp = MasterClockForBlkUnit<double>::rampAfter (clock.ramp, wait.inc, numSamples);
        wait.samplesToStep -= numSamples;
        result.samplesPerStep = wait.samplesPerStep;
        return;
    }

    const auto knownNext = known ? (int) wait.samplesToStep : 0;
    const auto z = juce::jlimit (0, maxSteps - 1, (int) blk.size);
    const auto direction = (int) blk.dir;
    const auto length = z + 1;

    // Sample i of these holds the ramp one increment on from sample i - 1; a
    // new pass holds at its first sample the ramp of the time already gone.
    const auto inc = known ? wait.inc : clock.setRate (globalData.bpm, z, speed);

    if (passElapsed >= 0.0)
    {
        clock.ramp = (passElapsed - 1.0) * inc;
        passElapsed = -1.0;
    }

    const auto start = clock.ramp;
    clock.ramp = MasterClockForBlkUnit<double>::rampAfter (start, inc, numSamples);
    result.samplesPerStep = std::floor (clock.samplesPerStep);

    wait.valid = true;
    wait.record = &blk;
    wait.bpm = globalData.bpm;
    wait.size = blk.size;
    wait.speed = speed;
    wait.inc = inc;
    wait.samplesPerStep = result.samplesPerStep;
    wait.lastStep = lastStep;
    wait.samplesToStep = std::numeric_limits<double>::max();

    if (lastStep >= z)
        return;

    // Swing warps the ramp for the step detection only; the clock runs on
    // unwarped. A sample is warped only when it is looked at.
    const double swing = globalData.swing.value;
    const bool swingOn = swing != 0.0 && std::isfinite (swing) && globalData.trkSwgOnOff[t];

    if (swingOn && ! known)
    {
        const auto depth = swingDepthTable.processSample (juce::jlimit (-1.0, 1.0, swing));
        swinger.setSwingDepth (depth, swingRange);
        swinger.updateSwingTable();
    }

    auto rampAt = [&] (int i)
    {
        const auto x = MasterClockForBlkUnit<double>::rampAfter (start, inc, i + 1);
        return swingOn ? swinger.processSample (x) : x;
    };

    auto stepAt = [z] (double position)
    {
        return position < 0.0 ? -1 : juce::jmin ((int) std::floor (position * stepSlots + slotTolerance), z);
    };

    const auto humanizeDepth = known ? wait.humanizeDepth : (double) curves->calcPow ((float) (double) globalData.humanize.value);
    auto shift = known ? wait.nextShift : stepShift (blk, lastStep + 1, t, humanizeDepth);

    // Whether the step after lastStep has begun by sample i: false, then
    // true, as the warped ramp only rises and the shift holds until then.
    auto begun = [&] (int i) { return stepAt (rampAt (i) + shift) > lastStep; };

    // The ramp, warp and shift give the sample where the next step begins
    // (counted from this block's first), to within rounding.
    auto next = known ? knownNext : firstSampleReaching (lastStep + 1, shift, start, inc, swingOn);

    for (int from = 0; from < numSamples;)
    {
        // Two samples to spare: the step begins after this block.
        if (next >= numSamples + 2)
            break;

        // The samples either side settle the estimate's rounding; bisection
        // takes over should they disagree. Where the step has begun at the
        // estimate it has by the block's last sample too; where not, it may
        // still begin after this block.
        auto i = juce::jlimit (from, numSamples - 1, next);
        const auto begunAtEstimate = begun (i);

        if (! begunAtEstimate && (i == numSamples - 1 || ! begun (numSamples - 1)))
            break;

        if (! begunAtEstimate || (i > from && begun (i - 1)))
        {
            auto lo = from, hi = numSamples - 1;

            while (lo < hi)
            {
                const auto mid = (lo + hi) / 2;

                if (begun (mid))
                    hi = mid;
                else
                    lo = mid + 1;
            }

            i = lo;
        }

        lastStep = stepAt (rampAt (i) + shift);
        result.steps[result.numSteps++] = { i, processSeqDirPos (lastStep, direction, length) };

        if (lastStep >= z || result.numSteps == maxSteps)
            break;

        drawHumanize();
        shift = stepShift (blk, lastStep + 1, t, humanizeDepth);
        next = firstSampleReaching (lastStep + 1, shift, start, inc, swingOn);
        from = i + 1;
    }

    // Where the next step begins, counted from the next block's first sample.
    wait.lastStep = lastStep;

    if (lastStep < z)
    {
        wait.swing = swing;
        wait.swingOn = globalData.trkSwgOnOff[t];
        wait.humanize = globalData.humanize.value;
        wait.humanizeOn = globalData.trkHumOnOff[t];
        wait.shift = blk.shift[lastStep + 1];
        wait.humanizeDepth = humanizeDepth;
        wait.nextShift = shift;
        wait.samplesToStep = (double) next - numSamples;
    }
}

bool OvKEVA_GridMode_BlkEngine::searchedAlike (const KevaGridModeData::GridBlkData& blk, int track, int speed) const noexcept
{
    if (! wait.valid || passElapsed >= 0.0 || clock.tempoChanged)
        return false;

    if (&blk != wait.record || speed != wait.speed || (int) blk.size != wait.size
          || (double) globalData.bpm != wait.bpm || lastStep != wait.lastStep)
        return false;

    // A pass that has played its last step only runs its ramp on.
    if (lastStep >= juce::jlimit (0, maxSteps - 1, wait.size))
        return true;

    return (double) globalData.swing.value == wait.swing && globalData.trkSwgOnOff[track] == wait.swingOn
             && (double) globalData.humanize.value == wait.humanize && globalData.trkHumOnOff[track] == wait.humanizeOn
             && blk.shift[lastStep + 1] == wait.shift;
}

int OvKEVA_GridMode_BlkEngine::firstSampleReaching (int step, double shift, double start, double inc, bool swingOn) const noexcept
{
    // The (warped) ramp that begins the step, then the ramp before the warp.
    auto target = (step == 0 ? 0.0 : (step - slotTolerance) / stepSlots) - shift;

    if (swingOn)
        target = swinger.inverse (target);

    if (! (inc > 0.0))
        return 0;

    const auto samples = std::ceil ((target - start) / inc - 1.0);
    return (int) juce::jlimit (-1.0, 1.0e9, samples);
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
