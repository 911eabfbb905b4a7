/*
 * Turns each host block into one run of the active mode engine. readTransport gets tempo, position
 * and loop points from the play head, or from its own 60 bpm clock in a standalone application. A
 * count-in and the optional start sync then decide whether the block plays. A stopped block ends
 * all notes and, after a countdown, closes recorder 0's take. The first playing block after a stop
 * resets the engines, placeBlock maps the block onto beats (spotting jumps and loop wraps inside
 * the block) and followHostLoop arms and fires the Euclid loop reset. After the mode engine runs,
 * the note handler writes the output and the recorders capture it.
 */
#include "engine/OvKEVA_MainEngine.h"

#include <cmath>

namespace
{
    // Values of globalData.mainMode that processBlock's switch runs; any other value runs no mode
    // engine.
    constexpr int gridMode = 0;
    constexpr int euclidMode = 1;
    // Samples a stopped transport must last before recorder 0 is disarmed; every playing block
    // refills it.
    constexpr int stopCountdownSamples = 1024;
    // Used when the host gives no tempo, or a non-finite or non-positive one.
    constexpr double defaultTempo = 120.0;
}

OvKEVA_MainEngine::OvKEVA_MainEngine (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers,
                                      KevaEuclidModeData& euclid, LfoData& lfo, MacroData& macro, ScaleData& scale,
                                      MidiRecData& recData, KeymapData& keymap)
    : playState (grid, chainers),
      gridEngine (global, grid, chainers, recData, playState),
      euclidEngine (global, euclid, lfo, macro, scale),
      noteHandler (global, grid),
      keyMap (global, grid, chainers, euclid, keymap),
      globalData (global),
      gridData (grid),
      chainerData (chainers),
      euclidData (euclid),
      midiRecData (recData)
{
    for (int k = 0; k < numRecorders; ++k)
        recorders.add (new OvKEVA_MidiRecEngine (recData, k));

    // Without a message manager, or when built off the message thread, the play state is not
    // published.
    if (auto* mm = juce::MessageManager::getInstanceWithoutCreating(); mm != nullptr && mm->isThisTheMessageThread())
        playState.startPublishing();
}

OvKEVA_MainEngine::~OvKEVA_MainEngine() = default;

void OvKEVA_MainEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    // At least 1, so a zero maximum block size still reserves room in the buffers below.
    const auto maxSamples = juce::jmax (1, (int) newSpec.maximumBlockSize);

    gridEngine.prepare (newSpec);
    euclidEngine.prepare (newSpec);

    for (auto* recorder : recorders)
        recorder->prepare (newSpec);

    // Reserves midiBytesPerSample bytes per sample, e.g. 512 samples give 8192 bytes of event
    // room.
    perTrkOut.ensureSize ((size_t) maxSamples * midiBytesPerSample);
    noteHandler.prepare (maxSamples);
}

void OvKEVA_MainEngine::reset()
{
    // Cleared so the next playing block does not reset a second time.
    resetPending = false;
    gridEngine.reset();
    euclidEngine.reset();

    for (auto* recorder : recorders)
        recorder->reset();
}

void OvKEVA_MainEngine::setRandomSeed (juce::int64 seed)
{
    gridEngine.setRandomSeed (seed);
    euclidEngine.setRandomSeed (seed);
}

void OvKEVA_MainEngine::setStepModeTree (juce::ValueTree tree)
{
    euclidEngine.setStepModeTree (tree);
}

void OvKEVA_MainEngine::processBlock (juce::MidiBuffer& noteOns, juce::MidiBuffer& output, Reports& reports, int n)
{
    // Buffers hold the prepared maximum; a longer block is the caller's error.
    jassert (n <= (int) spec.maximumBlockSize);
    // Release builds clamp instead of overrunning the prepared buffers.
    n = juce::jmin (n, (int) spec.maximumBlockSize);

    if (n < 1)
        return;

    auto transport = readTransport (n);

    // After a count-in (the host playing before the song start) the block in
    // which the position reaches 0 plays from that sample on.
    int firstSample = 0;

    // Example at 120 bpm and 44100 Hz (22050 samples per beat): position -0.01 gives untilStart
    // 221, so a 512-sample block plays from sample 221. Position -0.5 gives 11025, not below n, so
    // the block stays silent.
    if (transport.playing && transport.position < 0.0)
    {
        const auto untilStart = std::ceil (-transport.position * transport.samplesPerBeat - OvKEVA_BlockTime::sampleTolerance);
        firstSample = untilStart < (double) n ? juce::jmax (0, (int) untilStart) : n;
        transport.playing = firstSample < n;
    }

    // Checked at the beat position of the first sample that plays, not at the block start.
    if (transport.playing && startSyncOn)
        transport.playing = passesStartSync (transport.position + firstSample / transport.samplesPerBeat);

    globalData.isPlaying = transport.playing;
    euclidData.isPlaying = transport.playing;

    if (! transport.playing)
    {
        handleStoppedBlock (output, n);
        return;
    }

    auto restart = false;

    // Set by a stopped block, so the first playing block after a stop resets the engines and is
    // placed as a fresh start.
    if (resetPending)
    {
        reset();
        restart = true;
    }

    // A playing block keeps the stop countdown full, so it only runs down over consecutive stopped
    // blocks.
    stopCountdownOn = true;
    stopCountdown = stopCountdownSamples;

    const auto time = placeBlock (transport, firstSample, restart, n);
    // The first span starts anew only on a restart or a jump, so leaving out restart passes just
    // the jump.
    followHostLoop (transport, time.spans[0].startsAnew && ! restart, n);

    updateTriggerGate();
    // Cleared every block; the mode engines and the note handler add to it.
    perTrkOut.clear();

    switch ((int) globalData.mainMode)
    {
        case gridMode:
            gridEngine.processBlock (noteOns, noteHandler, keyMap, reports, time, globalData.globalMute);
            break;

        case euclidMode:
            euclidEngine.processBlock (noteOns, output, perTrkOut, noteHandler, keyMap, reports, transport.position,
                                       restart, -1, loopWrapArmed, globalData.globalMute, n, firstSample);
            break;

        default:
            break;
    }

    noteHandler.finishBlock (n);
    // Recorder 0's arm state gates all recorders and the per-track buffer.
    const bool recording = recorders.getUnchecked (0)->isArmedInEngine();
    noteHandler.writeBlock (output, recording || perTrackOutputKept ? &perTrkOut : nullptr);

    if (recording)
    {
        // Recorder 0 takes the combined output; recorder k takes the per-track buffer, where its
        // channel filter keeps only track k - 1 on channel k.
        for (int k = 0; k < numRecorders; ++k)
            recorders.getUnchecked (k)->processBlock (k == 0 ? output : perTrkOut, firstSample, false, -1,
                                                      recOffset, transport.position, n);
    }
}

OvKEVA_MainEngine::Transport OvKEVA_MainEngine::readTransport (int n)
{
    Transport transport;
    auto tempo = defaultTempo;

    // The standalone clock counts one beat per second, so samplesPerBeat equals the sample rate.
    if (juce::JUCEApplicationBase::isStandaloneApp())
    {
        // No host transport: the engine keeps time itself, at 60 bpm.
        globalData.bpm = 60.0;
        globalData.bpmRecip = 1.0 / 60.0;
        transport.playing = true;
        transport.samplesPerBeat = spec.sampleRate;
        transport.position = standalonePosition;
        // Example: 512 samples at 48000 Hz advance the position by about 0.0107 beats.
        standalonePosition += n / transport.samplesPerBeat;
        return transport;
    }

    // No play head, no position, or a stopped host leaves playing false and the default tempo.
    if (auto* head = getPlayHead())
    {
        if (const auto info = head->getPosition(); info.hasValue())
        {
            tempo = info->getBpm().orFallback (defaultTempo);

            if (! std::isfinite (tempo) || tempo <= 0.0)
                tempo = defaultTempo;

            auto position = info->getPpqPosition().orFallback (0.0);

            if (! std::isfinite (position))
                position = 0.0;

            // The clocks and recorders are told only when the tempo actually differs.
            if (tempo != globalData.bpm)
                tempoChanged (tempo);

            if (info->getIsPlaying())
            {
                globalData.ppq = position;
                transport.playing = true;
                transport.position = position;

                // The loop counts as active only while the position lies inside it.
                if (const auto loop = info->getLoopPoints(); loop.hasValue() && info->getIsLooping())
                {
                    transport.loopStart = loop->ppqStart;
                    transport.loopEnd = loop->ppqEnd;
                    transport.loopActive = loop->ppqStart <= position && position <= loop->ppqEnd;
                }
            }
        }
    }

    // Example: 44100 Hz at 120 bpm gives 22050 samples per beat.
    transport.samplesPerBeat = 60.0 * juce::jmax (spec.sampleRate, 1.0) / tempo;
    return transport;
}

OvKEVA_BlockTime OvKEVA_MainEngine::placeBlock (const Transport& transport, int firstSample, bool restart, int n)
{
    const auto position = transport.position;

    // A position away from where the last block ended is a jump. Right after
    // the loop wrapped inside a block, a host may also go on from the loop
    // start itself.
    auto jumped = false;

    // Jumps are checked only when the last block played and this one is not a restart.
    if (! restart && continuing)
    {
        // Example: the last block ended at 4.0 and the host reports 4.01, within 1/64 beat, so it
        // plays on. After a wrap of loop 0..4 that ended at 0.2, a host report of 0.0 also plays
        // on.
        const auto playsOn = std::abs (position - nextPosition) <= jumpTolerance
                               || (wrappedInBlock && position >= wrappedLoopStart - jumpTolerance
                                                  && position <= nextPosition + jumpTolerance);
        jumped = ! playsOn;
    }

    auto time = OvKEVA_BlockTime::straight (n, position, transport.samplesPerBeat, firstSample, restart || jumped);

    // A host that does not cut its block at the loop end: the loop wraps
    // back inside it, at the sample where the position reaches the end.
    const auto loopLength = transport.loopEnd - transport.loopStart;
    wrappedInBlock = false;

    if (transport.loopActive && loopLength > 0.0)
    {
        const auto& span = time.spans[0];
        const auto wrap = time.sampleReaching (span, transport.loopEnd);

        // A wrap only counts strictly inside the block and after the span's first sample; a wrap
        // at sample 0 is the host's own cut.
        if (wrap > span.begin && wrap < n)
        {
            time.wrapAt (wrap, loopLength);
            wrappedInBlock = true;
            wrappedLoopStart = transport.loopStart;
        }
    }

    continuing = true;
    // Taken from the last span, so after a wrap the expected position lies inside the loop.
    nextPosition = time.positionAt (time.spans[time.numSpans - 1], n);
    return time;
}

void OvKEVA_MainEngine::tempoChanged (double tempo)
{
    globalData.bpm = tempo;
    // The reciprocal uses at least 10 bpm, so it never exceeds 0.1.
    globalData.bpmRecip = 1.0 / juce::jmax (tempo, 10.0);

    auto& chainers = gridEngine.getChainerMain();

    // Flags every chainer clock and every block clock of every track to pick up the new tempo.
    for (int c = 0; c < numChainers; ++c)
        chainers.getUnit (c).getClock().tempoChanged = true;

    for (int t = 0; t < KevaGridModeData::numTracks; ++t)
        for (int b = 0; b < KevaGridModeData::numBlocks; ++b)
            gridEngine.getTrackEngine (t).getBlkEngine (b).getClock().tempoChanged = true;

    euclidEngine.bpmChanged();

    for (auto* recorder : recorders)
        recorder->setBpm (tempo);
}

bool OvKEVA_MainEngine::passesStartSync (double position)
{
    const auto fraction = position - std::floor (position);

    // syncPending is true from construction and nothing here sets it again, so the first call
    // makes a one-time check. It passes within 0.09 beat after a bar of four beats when barSync is
    // set, or otherwise after any beat. Example: 8.05 passes the bar check and clears barSync.
    if (syncPending)
    {
        syncPending = false;
        synced = false;

        if (barSync)
        {
            if (std::fmod (position, 4.0) < 0.09)
            {
                barSync = false;
                synced = true;
            }
        }
        else if (fraction < 0.09)
        {
            synced = true;
        }

        return synced;
    }

    // Once the first check fails, later blocks wait only for a beat start, whatever barSync was.
    // Example: 10.02 passes, and synced then stays true.
    if (! synced && fraction < (double) 0.1f)
        synced = true;

    return synced;
}

void OvKEVA_MainEngine::handleStoppedBlock (juce::MidiBuffer& output, int n)
{
    // Makes the next playing block reset and restart, and makes placeBlock skip its jump check.
    resetPending = true;
    continuing = false;
    loopWrapArmed = false;
    globalData.midiTrigGate = false;

    // The sounding notes end as the transport stops, at the block's first sample.
    noteHandler.endAll (0);
    noteHandler.writeBlock (output, nullptr);

    if (stopCountdownOn)
    {
        // Example: with 512-sample blocks the countdown goes 1024, 512, 0, -512, so the third
        // stopped block disarms recorder 0.
        stopCountdown -= n;

        if (stopCountdown < 0)
        {
            recorders.getUnchecked (0)->setRecArmOffIfNecessary();
            stopCountdownOn = false;
            recOffset = 0;
        }
    }

    for (int k = 0; k < numRecorders; ++k)
    {
        // All recording flags drop; only recorder 0 raises recChanged.
        if (midiRecData.recording[k])
        {
            midiRecData.recording[k] = false;

            if (k == 0)
                midiRecData.recChanged = true;
        }
    }
}

void OvKEVA_MainEngine::followHostLoop (const Transport& transport, bool jumped, int n)
{
    // The Euclid mode holds its steps while a loop wrap is due and starts
    // again when the loop has wrapped. A wrap is due only while the loop is
    // on and the transport plays on towards its end.
    if (! transport.loopActive)
    {
        loopWrapArmed = false;
        return;
    }

    const auto position = transport.position;
    // Block length in beats at the tempo, taken as at least 10 bpm. Example: 512 samples at 120
    // bpm and 44100 Hz give about 0.0232 beats.
    const auto blockBeats = n * juce::jmax ((double) globalData.bpm, 10.0) / (60.0 * juce::jmax (spec.sampleRate, 1.0));
    const auto sinceStart = position - transport.loopStart;

    // An armed wrap fires when the position is at the loop start, less than half a beat past it,
    // or not past the last block's position.
    if (loopWrapArmed && (sinceStart == 0.0 || (sinceStart > 0.0 && sinceStart < 0.5) || position <= prevLoopPpq))
    {
        euclidEngine.reset();
        loopWrapArmed = false;
    }
    else if (jumped)
    {
        loopWrapArmed = false;
    }

    // Arming comes after the reset check, so one block can fire a wrap and arm the next. Example:
    // loop end 8 and position 7.97 leave 0.007 beats after this block, below 0.05, so it arms.
    if (transport.loopEnd - position - blockBeats < 0.05)
        loopWrapArmed = true;

    prevLoopPpq = position;
}

void OvKEVA_MainEngine::updateTriggerGate()
{
    // Stays -1 unless the list holds an entry of kind 48; the last such entry sets the position.
    globalData.midiTrigPos = -1;

    const int mode = globalData.midiTrigMode;

    if (! globalData.midiTrigOnOff || mode < 0)
    {
        globalData.midiTrigGate = false;
        return;
    }

    for (const auto& [kind, state, position] : globalData.midiTrigList)
    {
        if (kind != 48)
            continue;

        globalData.midiTrigPos = position;

        // Mode 0 toggles the gate on each entry with state 1; mode 1 follows the state directly.
        if (mode == 0 && state == 1)
            globalData.midiTrigGate = ! globalData.midiTrigGate;
        else if (mode == 1)
            globalData.midiTrigGate = state != 0;
    }
}
