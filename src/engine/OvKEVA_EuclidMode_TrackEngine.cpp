/*
 * Plays one Euclidean track from a step ramp: a copy of the master ramp, a ramp of its own at a
 * speed factor of the master's, or the ramp of its own tempo-synced clock. Each call swings the
 * ramp and reads the step 0..15 at its end; only when that step is new does it advance the track
 * counter, rebuild the trigger pattern if steps or pulses changed or are modulated, rotate it,
 * pick the position by direction and play notes on a trigger. The main engine calls processBlock
 * once per stretch, and lastStep, wrapped and stepCounter carry over between calls. prepare must
 * run first, because it sizes the ramp and resets the state.
 */
#include "engine/OvKEVA_EuclidMode_TrackEngine.h"
#include "engine/OvKEVA_EuclidModulation.h"
#include "engine/OvKEVA_ShuffleOrder.h"
#include "model/KevaGlobalData.h"
#include "model/ScaleData.h"

#include <climits>

namespace
{
    constexpr double stepScale = 15.999999;
    constexpr int counterWrap = INT_MAX; // 2^31 - 1

    // Keeps the fractional part in [0, 1) for negative values too: frac (-0.25) is 0.75.
    double frac (double x) noexcept   { return x - std::floor (x); }

    // floor (100 x) / 100
    double twoDecimals (double x) noexcept   { return std::floor (100.0 * x) / 100.0; }
}

OvKEVA_EuclidMode_TrackEngine::OvKEVA_EuclidMode_TrackEngine (KevaGlobalData& global, KevaEuclidModeData& euclid,
                                                              ScaleData& scale, int track)
    : trkIdx (juce::jlimit (0, KevaEuclidModeData::numTracks - 1, track)),
      globalData (global),
      euclidData (euclid),
      scaleData (scale),
      syncClock (global)
{
    jassert (juce::isPositiveAndBelow (track, KevaEuclidModeData::numTracks));

    for (auto* v : { &trigPattern, &patternScratch, &playedPattern, &rnd2TrigList })
        v->reserve ((size_t) maxSteps);

    noteNames.reserve ((size_t) maxStepNotes);
    // Maps swing -1..1 to a depth 0..1 along a signed square: 0 gives 0.5, 0.5 gives 0.625, -1
    // gives 0.
    swingDepthTable.initialise ([] (double x) { return (x * std::abs (x) + 1.0) / 2.0; }, -1.0, 1.0, 128);
    fillSpeedTables();
}

// Value 64 is factor 1, the master's speed. Below it, range 0 starts at 0.5, range 1 at 0.25 and
// range 2 at 0.125; above it, range 0 rises toward 2 and ranges 1 and 2 are capped at 4 and 8.
// Every factor is floored to two decimals: value 32 in range 0 gives 0.75.
void OvKEVA_EuclidMode_TrackEngine::fillSpeedTables() noexcept
{
    for (int v = 0; v < numSpeedValues; ++v)
    {
        if (v == 64)
        {
            speedTables[0][v] = speedTables[1][v] = speedTables[2][v] = 1.0;
        }
        else if (v < 64)
        {
            speedTables[0][v] = twoDecimals (0.5 + v / 128.0);
            // Flooring, not rounding: value 1 gives 0.2617, which is stored as 0.26.
            speedTables[1][v] = twoDecimals (0.25 + v * 3.0 / 256.0);
            speedTables[2][v] = v == 0 ? 0.125 : twoDecimals (0.125 + v * 7.0 / 512.0);
        }
        else
        {
            speedTables[0][v] = twoDecimals (1.0 + (v - 64) / 64.0);
            speedTables[1][v] = twoDecimals (juce::jmin (1.0 + (v - 64) * 0.05, 4.0));
            speedTables[2][v] = twoDecimals (juce::jmin (1.0 + (v - 64) * 0.125, 8.0));
        }
    }
}

double OvKEVA_EuclidMode_TrackEngine::getSpeedFactor (int range, int speed) const noexcept
{
    return speedTables[juce::jlimit (0, numSpeedRanges - 1, range)][juce::jlimit (0, numSpeedValues - 1, speed)];
}

void OvKEVA_EuclidMode_TrackEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    // Sized to the maximum block, at least one sample; processBlock handles no more samples than
    // this.
    ownRamp = juce::dsp::AudioBlock<double> (ownRampData, 2, juce::jmax ((size_t) 1, (size_t) spec.maximumBlockSize));
    ownRamp.clear();
    syncClock.prepare (spec);

    // The names this track publishes are copied into storage that already has room.
    euclidData.trkNoteNames[(size_t) trkIdx].reserve ((size_t) maxStepNotes);

    reset();
}

void OvKEVA_EuclidMode_TrackEngine::reset()
{
    stepCounter = 0;
    // Each reset reseeds from seedSource. humanizeDraw -1 marks that no draw has been taken, and
    // clockResync makes the next master-following step take the master's counter.
    rng.setSeed (seedSource.nextInt64());
    noteNames.clear();
    ownPhase = 0;
    lastStep = -1;
    lastRnd2Pos = -1;
    lastRampEnd = 0;
    clockResync = true;
    humanizeDraw = -1.0;
}

double OvKEVA_EuclidMode_TrackEngine::shortestStep (double masterStepLength) const noexcept
{
    const auto& trk = record();

    if (trk.syncSpdOnOff)
        return syncClock.stepLengthFor (trk.syncSpdVal, trk.syncSpdClkType);

    // Under modulation the speed may reach any value; since the factor grows with the value, the
    // top value gives the shortest step.
    if (trk.spd.modActive)
        return masterStepLength / getSpeedFactor (trk.spdRng, numSpeedValues - 1);

    return masterStepLength / getSpeedFactor (trk.spdRng, trk.spd.value);
}

void OvKEVA_EuclidMode_TrackEngine::setStepTrees (juce::ValueTree pitch, juce::ValueTree velocity,
                                                  juce::ValueTree gate, juce::ValueTree probability)
{
    pitchTree = pitch;
    veloTree = velocity;
    gateTree = gate;
    probTree = probability;
}

int OvKEVA_EuclidMode_TrackEngine::stepOf (double x, double o) noexcept
{
    // Adds the humanize offset, floors at 0 and caps at 15: x = 0.999 with o = 0.003 gives 16.03,
    // which becomes 15.
    return juce::jmin ((int) (juce::jmax (x + o, 0.0) * stepScale), 15);
}

void OvKEVA_EuclidMode_TrackEngine::processBlock (const BlockArgs& a)
{
    const int n = juce::jmin (a.numSamples, (int) ownRamp.getNumSamples());

    if (n < 1)
        return;

    auto& trk = record();

    // The restart is held until the next new step, where playNewStep takes it.
    if (a.restart)
        restartPending = true;

    // The track follows the master ramp only when sync is off and its speed is unmodulated at 64,
    // which is factor 1.
    const bool ownClock = trk.syncSpdOnOff || trk.spd.modActive || trk.spd.value != 64;

    // Humanize moves each step by its own random amount, drawn once per step
    // so that where a step lands does not depend on how the block is cut.
    const bool humanizeActive = a.humanize > 0.0f && globalData.trkHumOnOff[trkIdx];

    if (humanizeActive && humanizeDraw < 0.0)
        humanizeDraw = rng.nextDouble();

    // The offset is never positive and is at most 0.003 in size, so step changes come later:
    // humanize 1 with a draw of 0.5 gives -0.0039, limited to -0.003.
    const double humanizeOffset = humanizeActive
                                    ? juce::jlimit (-0.003, 0.003, -(double) a.humanize * humanizeDraw / 128.0)
                                    : 0.0;

    auto rampView = ownRamp.getSingleChannelBlock (0).getSubBlock (0, (size_t) n);
    auto* ramp = rampView.getChannelPointer (0);
    double samplesPerStep = a.stepLength;

    if (ownClock)
    {
        // Marks that the next step taken from the master must adopt the master's counter.
        clockResync = true;

        if (trk.syncSpdOnOff)
        {
            double scratchInc = 0, syncedStepLength = 0;
            syncClock.updateSamplesPerBeat();
            syncClock.processBlock (rampView, scratchInc, a.ppq, a.restartPos,
                                    trk.syncSpdVal, trk.syncSpdClkType, syncedStepLength);
            samplesPerStep = syncedStepLength;
        }
        else
        {
            int speed = trk.spd.value;
            processSpdParamMod (a.modBlock, speed, trkIdx, 0, n);
            const double factor = getSpeedFactor (trk.spdRng, speed);
            tempoChanged = false;
            samplesPerStep = a.stepLength / factor;

            // The master's per-sample increment times the factor; ownPhase carries the phase over
            // so the track's ramp runs on across calls.
            const double inc = a.clockInc * factor;
            auto p = ownPhase;

            for (int i = 0; i < n; ++i)
            {
                p = frac (p + inc);
                ramp[i] = p;
            }

            ownPhase = frac (ramp[n - 1]);
        }
    }
    else
    {
        const auto masterLength = (int) a.masterRamp.getNumSamples();
        int copied = 0;

        if (a.masterRamp.getNumChannels() > 0 && masterLength > 0)
        {
            const auto* master = a.masterRamp.getChannelPointer (0);
            syncClock.setPosVal (master[masterLength - 1]);
            copied = juce::jmin (n, masterLength);
            std::copy (master, master + copied, ramp);
        }

        // A master block shorter than this block holds its last value.
        std::fill (ramp + copied, ramp + n, copied > 0 ? ramp[copied - 1] : 0.0);
    }

    const auto rampEnd = ramp[n - 1];

    // Written as "not >=" so a NaN end also counts as a wrap; a falling end means the ramp passed
    // 1 and began again.
    if (! (rampEnd >= lastRampEnd))
        wrapped = true;

    lastRampEnd = rampEnd;

    // Swing is skipped when it is 0 or NaN, or when the track's swing switch is off.
    if (a.swing != 0.0f && ! std::isnan (a.swing) && globalData.trkSwgOnOff[trkIdx])
    {
        const auto depth = swingDepthTable.processSample (juce::jlimit (-1.0, 1.0, (double) a.swing));
        swinger.setSwingDepth (depth, swingRange);
        swinger.updateSwingTable();
        swinger.processBlock (rampView, n);
    }

    // The offset is left out while lastStep is -1 or 0, so the first step is never delayed.
    const bool offsetApplies = humanizeActive && lastStep > 0;
    const double o = offsetApplies ? humanizeOffset : 0.0;
    int step = stepOf (ramp[n - 1], o);

    if (offsetApplies && ! wrapped)
        step = juce::jmax (step, lastStep);

    bool isNew = false;

    // A rising step is new; a falling one is new only after a wrap, as when step 15 goes to 0.
    // While the host loop wraps, nothing counts as new.
    if (! a.loopWrap)
    {
        if (step > lastStep)
        {
            isNew = true;
        }
        else if (step < lastStep && wrapped)
        {
            isNew = true;
            wrapped = false;
        }
    }

    // A change in the track's on/off state is reported as a pattern change even on calls without a
    // new step, so the display follows at once.
    auto reportOnOff = [&]
    {
        const bool on = trk.trkOnOff;

        if (on != onOffCache)
        {
            onOffCache = on;
            a.patternsChanged = true;
        }
    };

    if (! isNew)
    {
        reportOnOff();
        wrapped = false;
        return;
    }

    lastStep = step;
    // The next step takes a fresh humanize draw.
    humanizeDraw = -1.0;

    if (! ownClock)
    {
        // After running on its own clock, or after a wrap, the track adopts the master's counter
        // instead of counting, which brings it back in line with the master.
        if (clockResync || wrapped)
        {
            stepCounter = a.masterStep;
            wrapped = false;
            clockResync = false;
        }
        else
        {
            ++stepCounter;
        }
    }

    reportOnOff();

    if (a.masterStep >= 0 && ! noteNames.empty())
    {
        noteNames.clear();
        publishNoteNames();
    }

    // The step runs even for a track that is off while a pattern change is reported, so its
    // display pattern still rebuilds; generateNotes additionally needs the track on.
    if (trk.trkOnOff || a.patternsChanged)
        playNewStep (a, trk, n, step, o, ownClock, samplesPerStep, humanizeActive);

    // A track on its own clock counts after playing, so each step plays at the count it had before
    // the increment.
    if (ownClock)
        ++stepCounter;

    if (stepCounter >= 1)
        stepCounter %= counterWrap;

    wrapped = false;
}

void OvKEVA_EuclidMode_TrackEngine::playNewStep (const BlockArgs& a, TrackData& trk, int n, int step, double o,
                                                 bool ownClock, double samplesPerStep, bool humanizeActive)
{
    if (restartPending)
    {
        restartPending = false;
        stepCounter = 0;
    }

    int onset = 0;
    const auto* ramp = ownRamp.getChannelPointer (0);

    // If no sample of the ramp shows the step, onset stays 0.
    for (int i = 0; i < n; ++i)
    {
        if (stepOf (ramp[i], o) == step)
        {
            onset = i;
            break;
        }
    }

    if (a.resetNow)
        reset();

    if (resyncPending)
    {
        resyncPending = false;

        if (! ownClock)
            stepCounter = a.masterStep;
        else if (trk.syncSpdOnOff)
            stepCounter = step;
    }

    float steps = (float) trk.steps.value, pulses = (float) trk.pulse.value, rotation = (float) trk.rot.value;
    bool rebuild = trk.patternDirty.exchange (false);

    if (trk.steps.modActive || trk.pulse.modActive || trk.rot.modActive)
    {
        processStepsPulseMod (a.modBlock, steps, pulses, rotation, trkIdx, onset, n);
        rebuild = true;
    }

    if (rebuild)
    {
        // Steps and pulses count from 0: a steps value of 7 with pulses 2 gives 8 steps holding 3
        // pulses, and pulses never exceed the step count.
        const auto s = (int) juce::jlimit (1.0f, (float) maxSteps, std::floor (steps) + 1.0f);
        const auto p = (int) juce::jlimit (1.0f, (float) s, std::floor (pulses) + 1.0f);
        updateTrkTrigPattern (s, p);
        a.displayPattern = trigPattern;
        a.patternsChanged = true;
    }

    const int count = (int) trigPattern.size();

    if (count == 0)
        return;

    playedPattern = trigPattern;
    const auto k = (int) juce::jlimit (0.0f, (float) INT_MAX / 2, std::floor (rotation));

    if (k > 0)
    {
        // Rotates right by k mod count: with count 8 and k 3, the last three entries move to the
        // front; when k is a multiple of count, nothing moves.
        std::rotate (playedPattern.begin(), playedPattern.begin() + (count - k % count), playedPattern.end());
        a.displayPattern = playedPattern;
    }

    // A counter of 0 or below plays position 0; counter 10 with 8 positions plays position 2.
    int pos = stepCounter > 0 ? stepCounter % count : 0;

    if (count > 1)
        pos = pickPosition (pos, count, trk.dir);

    trk.playingPos = pos;
    trk.playingPosChanged = true;
    euclidData.trkPlayingPos[trkIdx] = pos;
    euclidData.trkPlayingPosChanged = true;

    if (playedPattern[(size_t) pos] != 0 && trk.trkOnOff)
        generateNotes (a, trk, n, pos, onset, samplesPerStep, humanizeActive);
}

int OvKEVA_EuclidMode_TrackEngine::pickPosition (int pos, int count, int direction)
{
    switch (direction)
    {
        // Direction 1 plays backwards, 2 picks any position at random, and 3 draws from a shuffled
        // order; any other value plays forwards.
        case 1:  return count - pos - 1;
        case 2:  return rng.nextInt (count);
        case 3:  return takeRnd2Position (count);
        default: return pos;
    }
}

int OvKEVA_EuclidMode_TrackEngine::takeRnd2Position (int count)
{
    // Refills the shuffled list when it is empty, or when its next value no longer fits count, as
    // after the step count shrank.
    auto take = [this, count]
    {
        if (rnd2TrigList.empty())
            generateRnd2TrigList (count);

        if (rnd2TrigList.back() >= count)
            generateRnd2TrigList (count);

        const auto x = rnd2TrigList.back();
        rnd2TrigList.pop_back();
        return x;
    };

    auto x = take();

    // Up to 50 more draws avoid repeating the last position; after that the repeat stands.
    for (int tries = 0; x == lastRnd2Pos && tries < 50; ++tries)
        x = take();

    x = juce::jlimit (0, count - 1, x);
    lastRnd2Pos = x;
    return x;
}

void OvKEVA_EuclidMode_TrackEngine::generateRnd2TrigList (int count)
{
    // The shuffled order covers 0..count-1, with count limited to 0..maxSteps.
    ovkeva::engine::fillShuffledOrder (rnd2TrigList, juce::jlimit (0, maxSteps, count), rng);
}
