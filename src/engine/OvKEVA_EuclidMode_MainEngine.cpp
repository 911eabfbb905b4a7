/*
 * Drives the Euclid mode once per host block. The key map acts first; then the LFO /
 * sample-and-hold sources render into channels 0 to 3, and the macro knobs and buttons fill the
 * channels from 4 and from 8, which together modulate swing, humanize, velocity, gate, transpose
 * and the reset count. The master clock renders a ramp for the playing part of the block, which is
 * then cut into stretches shorter than any step, so each stretch can count the master step, apply
 * the global reset and run every track engine. Pattern changes reported by the tracks reach the
 * model under a try-lock at the end. prepare must run before processBlock, because it sizes the
 * clock and modulation buffers.
 */
#include "engine/OvKEVA_EuclidMode_MainEngine.h"
#include "engine/OvKEVA_EuclidModulation.h"
#include "model/KevaGlobalData.h"
#include "model/LfoData.h"
#include "model/OvKeva_TreeKeys.h"
#include "model/ScaleData.h"

#include <climits>

namespace em = ovkeva::euclidmod;
namespace tk = ovkeva::treekeys;

namespace
{
    // Maps a ramp value 0..1 to a step 0..15: 1.0 gives 15.999999, which truncates to 15, so a
    // ramp touching 1 never yields a 16th step; 0.5 gives 7.9999995, which is step 7.
    constexpr double stepScale = 15.999999;
    constexpr int counterWrap = INT_MAX; // 2^31 - 1
    constexpr int maxOffset = 1 << 20;   // keeps octave and transpose sums far from int overflow

    int masterStepOf (double rampValue) noexcept   { return (int) (rampValue * stepScale); }

    // NaN becomes 0 and anything else is limited before the cast, so the cast to int is always
    // defined; 1e12 becomes 1048576.
    int toLimitedInt (double x) noexcept
    {
        return std::isnan (x) ? 0 : (int) juce::jlimit ((double) -maxOffset, (double) maxOffset, x);
    }
}

OvKEVA_EuclidMode_MainEngine::OvKEVA_EuclidMode_MainEngine (KevaGlobalData& global, KevaEuclidModeData& euclid,
                                                            LfoData& lfo, MacroData& macro, ScaleData& scale)
    : globalData (global),
      euclidData (euclid),
      macroData (macro),
      scaleData (scale),
      masterClock (global)
{
    for (int t = 0; t < numTracks; ++t)
        trkEngines[(size_t) t] = std::make_unique<OvKEVA_EuclidMode_TrackEngine> (global, euclid, scale, t);

    for (int k = 0; k < numLfoSources; ++k)
        lfoEngines[(size_t) k] = std::make_unique<OvKEVA_LfoSahEngine> (lfo, global, k);

    // Gives each display pattern room for maxSteps entries, so the copies the tracks make into
    // them during processBlock fit the capacity already there.
    for (auto& pattern : displayPatterns)
        pattern.reserve ((size_t) OvKEVA_EuclidMode_TrackEngine::maxSteps);
}

OvKEVA_EuclidMode_MainEngine::~OvKEVA_EuclidMode_MainEngine() = default;

void OvKEVA_EuclidMode_MainEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    // A zero or negative rate becomes 1, so the samples-per-beat computed in processBlock stays
    // positive.
    sampleRate = juce::jmax (spec.sampleRate, 1.0);
    masterClock.prepare (spec);

    for (auto& track : trkEngines)
        track->prepare (spec);

    for (auto& source : lfoEngines)
        source->prepare (spec);

    // At least one sample even if the host reports a maximum of 0; processBlock never renders more
    // samples than this.
    const auto maxSamples = juce::jmax ((size_t) 1, (size_t) spec.maximumBlockSize);
    clockBlock = juce::dsp::AudioBlock<double> (clockData, 1, maxSamples);
    // modBlock holds every modulation channel, clockBlock the single master ramp; both point into
    // the HeapBlocks they allocate here.
    modBlock = juce::dsp::AudioBlock<float> (modData, (size_t) numModChannels, maxSamples);
    clockBlock.clear();
    modBlock.clear();

    // Track 1's notes are copied into storage that already has room.
    euclidData.playedNotes.reserve ((size_t) OvKEVA_EuclidMode_TrackEngine::maxStepNotes);

    reset();
}

void OvKEVA_EuclidMode_MainEngine::reset()
{
    euclidData.playedNotes.clear();
    // Starting both at -1 makes the first master step differ from lastStep, so it counts as new
    // and lifts stepCounter to 0.
    lastStep = -1;
    stepCounter = -1;
    masterClock.reset();

    for (auto& track : trkEngines)
        track->reset();
}

void OvKEVA_EuclidMode_MainEngine::bpmChanged() noexcept
{
    for (auto& track : trkEngines)
        track->bpmChanged();

    masterClock.bpmChanged();
}

void OvKEVA_EuclidMode_MainEngine::counterReset() noexcept
{
    // The counter restarts at 0 rather than -1, so the next new step counts as 1; restartFlag
    // carries the restart into this block's first stretch.
    stepCounter = 0;
    restartFlag = true;
}

void OvKEVA_EuclidMode_MainEngine::setRandomSeed (juce::int64 seed)
{
    // Tracks take seed + t and LFO sources the seeds after all tracks: with seed 100, track 2 gets
    // 102 and LFO source 0 gets 100 + numTracks, so no two generators share a seed.
    for (int t = 0; t < numTracks; ++t)
        trkEngines[(size_t) t]->setRandomSeed (seed + t);

    for (int k = 0; k < numLfoSources; ++k)
        lfoEngines[(size_t) k]->setRandomSeed (seed + numTracks + k);
}

void OvKEVA_EuclidMode_MainEngine::processSwgHumMod (juce::dsp::AudioBlock<float>& mod, float& swing, float& humanize,
                                                     int sampleIndex, int numSamples) const noexcept
{
    const auto& sw = globalData.swing;
    const auto& hum = globalData.humanize;

    // Swing keeps its sign: it spans -1..1 like the parameter.
    if (sw.modActive)
        swing = juce::jlimit (-1.0f, 1.0f, swing + em::sum (*curves, sw, mod, sampleIndex, numSamples));

    // Humanize is limited to 0..1, the range calcPow already gives its unmodulated value.
    if (hum.modActive)
        humanize = juce::jlimit (0.0f, 1.0f, humanize + em::sum (*curves, hum, mod, sampleIndex, numSamples));
}

void OvKEVA_EuclidMode_MainEngine::processVelGateTpMod (juce::dsp::AudioBlock<float>& mod, float& velo, float& gate,
                                                        float& transpose, int sampleIndex, int numSamples) const noexcept
{
    const auto& v = euclidData.globalVelo;
    const auto& g = euclidData.globalGate;
    const auto& tp = euclidData.gtp;

    if (v.modActive)
        velo = juce::jlimit (0.0f, 1.0f, velo + em::sum (*curves, v, mod, sampleIndex, numSamples));

    if (g.modActive)
        gate = juce::jlimit (0.0f, 1.0f, gate + em::sum (*curves, g, mod, sampleIndex, numSamples));

    // The modulation sum is scaled by 12 before the limit: a sum of 0.5 adds 6 semitones, and the
    // result stays within ±12.
    if (tp.modActive)
        transpose = juce::jlimit (-12.0f, 12.0f, transpose + 12.0f * em::sum (*curves, tp, mod, sampleIndex, numSamples));
}

void OvKEVA_EuclidMode_MainEngine::processResetMod (juce::dsp::AudioBlock<float>& mod, int& reset,
                                                    int sampleIndex, int numSamples) const noexcept
{
    const auto& r = euclidData.globalReset;

    if (r.modActive)
    {
        const auto m = em::sum (*curves, r, mod, sampleIndex, numSamples);
        // The sum scales by 1024 and the result stays within 1..1024; adding in 64 bits keeps a
        // large reset plus offset from overflowing. Reset 16 with a sum of 0.25 gives 16 + 256 =
        // 272.
        reset = (int) juce::jlimit ((juce::int64) 1, (juce::int64) 1024, (juce::int64) reset + (juce::int64) (1024.0f * m));
    }
}

void OvKEVA_EuclidMode_MainEngine::copyScaleTables() noexcept
{
    // The copies the tracks read change only when the scale data reports a change; until the first
    // change they hold the identity 0..11.
    juce::int32 keyList[ScaleData::numSemitones];

    if (scaleData.copyType1ListIfChanged (keyList))
        std::copy (std::begin (keyList), std::end (keyList), keyListCopy.begin());

    if (scaleData.takeCustomMapChanged())
        for (size_t j = 0; j < customMapCopy.size(); ++j)
            customMapCopy[j] = scaleData.customMap[j];
}

void OvKEVA_EuclidMode_MainEngine::fillMacroChannels (int n) noexcept
{
    for (int k = 0; k < MacroData::numMacros; ++k)
    {
        // Each macro value is held constant over the block's n samples; a pressed button fills 1,
        // a released one 0.
        juce::FloatVectorOperations::fill (modBlock.getChannelPointer ((size_t) (firstKnobChannel + k)),
                                           macroData.knob[k], n);
        juce::FloatVectorOperations::fill (modBlock.getChannelPointer ((size_t) (firstButtonChannel + k)),
                                           macroData.button[k] ? 1.0f : 0.0f, n);
    }
}

void OvKEVA_EuclidMode_MainEngine::publishPatterns()
{
    // The model takes the patterns under its lock; a reader may hold it, and
    // the audio thread must not wait: try, and keep them pending otherwise.
    const juce::ScopedTryLock lock (euclidData.getModelLock());

    if (! lock.isLocked())
        return;

    static constexpr std::array<int, numTracks> unusedLengths {};
    euclidData.setTrkPatterns (displayPatterns, unusedLengths);
    // Cleared only after a hand-over that worked, so a failed try leaves the flag set and the next
    // block tries again.
    patternsPending = false;
}

void OvKEVA_EuclidMode_MainEngine::processBlock (juce::MidiBuffer& in, juce::MidiBuffer& out, juce::MidiBuffer& perTrackOut,
                                                 NoteHandler& noteHandler, OvKEVA_KeyMapProc& keyMap, Reports& paramChanges,
                                                 double ppq, bool startFlag, int restartPos, bool loopWrap,
                                                 bool globalMute, int numSamples, int firstSample)
{
    // n is limited to the prepared size; host samples beyond it are not processed.
    const int n = juce::jmin (numSamples, (int) clockBlock.getNumSamples());

    if (n < 1)
        return;

    keyMap.processBlock2 (in, paramChanges, n);
    // restartFlag describes this block only: it is cleared here and set again by counterReset.
    restartFlag = false;

    // exchange (false) reads and clears the request in one step, so each request acts exactly
    // once.
    if (euclidData.restartReq.exchange (false))
        counterReset();

    if (euclidData.resyncReq.exchange (false))
    {
        for (auto& track : trkEngines)
            track->setResyncPending();

        resyncPending = true;
    }

    copyScaleTables();

    auto modView = modBlock.getSubBlock (0, (size_t) n);

    // Each LFO source renders the whole block into its own channel k, count-in samples included.
    for (int k = 0; k < numLfoSources; ++k)
    {
        auto channel = modView.getSingleChannelBlock ((size_t) k);
        lfoEngines[(size_t) k]->processBlock (channel, (float) ppq, true, restartPos, loopWrap, n);
    }

    fillMacroChannels (n);

    float swing = (float) globalData.swing.value.get();
    // The base humanize amount is squared before modulation: 0.5 becomes 0.25.
    float humanize = curves->calcPow ((float) globalData.humanize.value.get());

    if (globalData.swing.modActive || globalData.humanize.modActive)
        processSwgHumMod (modView, swing, humanize, 0, n);

    // The song plays from firstSample on (after a count-in, the sample where
    // its start falls).
    const int first = juce::jlimit (0, n - 1, firstSample);
    // first is limited to 0..n-1, so at least one sample plays: with n = 512 and firstSample 100,
    // 412 samples play.
    const int playing = n - first;
    // The tempo is floored at 5 BPM so the division stays finite; at 120 BPM and 48 kHz this gives
    // 60 * 48000 / 120 = 24000 samples per beat.
    const auto samplesPerBeat = 60.0 * sampleRate / juce::jmax ((double) globalData.bpm, 5.0);
    // ppq refers to the block's first sample; the song position is moved forward to the first
    // playing sample.
    const auto songPosition = ppq + first / samplesPerBeat;

    auto clockView = clockBlock.getSubBlock (0, (size_t) playing);
    double clockInc = 0, stepLength = 0;
    masterClock.processBlock (clockView, clockInc, songPosition, restartPos, euclidData.clock.value,
                              euclidData.clockType, stepLength);

    // A restart position from the transport restarts the counter as well as the clock.
    if (restartPos != -1)
        counterReset();

    // The block is played in stretches shorter than any step of the master
    // and the tracks, so that every step that falls in it is counted and
    // played at its sample.
    auto shortest = stepLength;

    for (auto& track : trkEngines)
        shortest = juce::jmin (shortest, track->shortestStep (stepLength));

    // A quarter of the shortest step, at least 1 sample and at most the playing length: a shortest
    // step of 6000 samples gives 1500-sample stretches, so a 512-sample block plays as a single
    // stretch.
    const int stretch = juce::jlimit (1, playing, (int) (0.25 * shortest));
    bool patternsChanged = false;
    bool restartNow = restartFlag;

    for (int from = 0; from < playing; from += stretch)
    {
        const int len = juce::jmin (stretch, playing - from);
        auto clockPart = clockView.getSubBlock ((size_t) from, (size_t) len);
        // Modulation covers the whole block, the clock only the playing part, so the modulation
        // view is offset by first.
        auto modPart = modView.getSubBlock ((size_t) (first + from), (size_t) len);
        const auto* ramp = clockPart.getChannelPointer (0);
        // The step is read at the stretch's last sample; a change from lastStep marks a new master
        // step.
        const int step = masterStepOf (ramp[len - 1]);
        bool newStep = false;

        if (! loopWrap && step != lastStep)
        {
            ++stepCounter;
            lastStep = step;
            newStep = true;
        }

        if (int r = euclidData.globalReset.value; r > 0)
        {
            if (euclidData.globalReset.modActive)
                processResetMod (modPart, r, 0, len);

            // With r = 3 the counter runs 0, 1, 2 and is reset to 0 when it reaches 3, so the
            // tracks restart every 4 master steps; r is the possibly modulated copy.
            if ((juce::int64) stepCounter % ((juce::int64) r + 1) == r)
            {
                counterReset();
                restartNow = true;
            }
        }

        int onset = 0;

        if (newStep)
        {
            // onset is the first sample of the stretch whose ramp already shows the new step, at
            // most len - 1; the global modulation is read from there.
            while (onset < len - 1 && masterStepOf (ramp[onset]) != step)
                ++onset;

            if (resyncPending)
            {
                resyncPending = false;
                // Snaps the counter to the start of its group of 16 plus the current master step:
                // counter 37 at step 9 becomes 32 + 9 = 41.
                stepCounter = (stepCounter / 16) * 16 + lastStep;
            }
        }

        float velo = euclidData.globalVelo.value;
        float gate = euclidData.globalGate.value;
        float transpose = euclidData.gtp.value;
        // An octave value of 2 means no shift: 3 gives +12 semitones, 0 gives -24.
        const int octaveOffset = toLimitedInt ((double) euclidData.gOct * 12.0 - 24.0);

        if (euclidData.globalVelo.modActive || euclidData.globalGate.modActive || euclidData.gtp.modActive)
            processVelGateTpMod (modPart, velo, gate, transpose, onset, len);

        const auto partPosition = songPosition + from / samplesPerBeat;

        for (int t = 0; t < numTracks; ++t)
        {
            // Every track gets the same counter, swing, humanize and modulated globals, and each
            // may set the shared patternsChanged.
            trkEngines[(size_t) t]->processBlock ({ in, out, perTrackOut, noteHandler, displayPatterns[(size_t) t],
                                                    clockPart, modPart, keyListCopy, customMapCopy,
                                                    clockInc, partPosition, stepCounter, startFlag, false,
                                                    velo, gate, octaveOffset, toLimitedInt (transpose),
                                                    swing, humanize, patternsChanged, stepLength,
                                                    loopWrap, restartPos, restartNow, globalMute, len, first + from });
        }

        // Cleared once every track has seen it, so a restart reaches each track once, in the
        // stretch where it happened.
        restartNow = false;

        if (newStep)
            stepCounter %= counterWrap;
    }

    if (patternsChanged)
        patternsPending = true;

    // patternsPending outlasts the block until a publication succeeds.
    if (patternsPending)
        publishPatterns();
}

void OvKEVA_EuclidMode_MainEngine::setStepModeTree (juce::ValueTree tree)
{
    // Track nodes are numbered from 1, so node t binds to engine t - 1, its rows 0 to 3 going to
    // pitch, velocity, gate and probability in that order.
    for (int t = 1; t <= numTracks; ++t)
    {
        const auto node = tree.getChildWithName (tk::stepModeTrackNode (t));

        if (! node.isValid())
            continue;

        trkEngines[(size_t) t - 1]->setStepTrees (node.getChildWithName (tk::stepModeRowNode (0)),
                                                  node.getChildWithName (tk::stepModeRowNode (1)),
                                                  node.getChildWithName (tk::stepModeRowNode (2)),
                                                  node.getChildWithName (tk::stepModeRowNode (3)));
    }
}
