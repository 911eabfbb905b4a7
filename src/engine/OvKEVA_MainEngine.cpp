#include "engine/OvKEVA_MainEngine.h"

#include <cmath>

namespace
{
    constexpr int gridMode = 0;
    constexpr int euclidMode = 1;
    constexpr int stopCountdownSamples = 1024;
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

    if (auto* mm = juce::MessageManager::getInstanceWithoutCreating(); mm != nullptr && mm->isThisTheMessageThread())
        playState.startPublishing();
}

OvKEVA_MainEngine::~OvKEVA_MainEngine() = default;

void OvKEVA_MainEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    const auto maxSamples = juce::jmax (1, (int) newSpec.maximumBlockSize);

    chainPhaseBuf.setSize (numChainers, maxSamples);
    chainPhaseBuf.clear();
    chainPhaseBlock = juce::dsp::AudioBlock<double> (chainPhaseBuf);

    gridEngine.prepare (newSpec);

    for (int c = 0; c < numChainers; ++c)
        gridEngine.getChainerMain().setPhaseBlock (c, chainPhaseBlock.getSingleChannelBlock ((size_t) c));

    euclidEngine.prepare (newSpec);

    for (auto* recorder : recorders)
        recorder->prepare (newSpec);

    perTrkOut.ensureSize ((size_t) maxSamples * midiBytesPerSample);
    noteHandler.noteList.reserve (NoteHandler::reservedNotes);
}

void OvKEVA_MainEngine::reset()
{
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
    n = juce::jmin (n, (int) spec.maximumBlockSize);

    if (n < 1)
        return;

    const auto transport = readTransport();
    auto restart = false;

    if (transport.playing && resetPending)
    {
        reset();
        restart = true;
    }

    globalData.isPlaying = transport.playing;
    euclidData.isPlaying = transport.playing;

    if (! transport.playing)
    {
        handleStoppedBlock (output, n);
        return;
    }

    stopCountdownOn = true;
    stopCountdown = stopCountdownSamples;

    if (transport.loopActive)
        followHostLoop (transport, n);

    updateTriggerGate();
    perTrkOut.clear();

    switch ((int) globalData.mainMode)
    {
        case gridMode:
            gridEngine.processBlock (noteOns, output, perTrkOut, noteHandler, keyMap, reports, transport.position,
                                     restart, -1, loopWrapArmed, globalData.globalMute, n);
            break;

        case euclidMode:
            euclidEngine.processBlock (noteOns, output, perTrkOut, noteHandler, keyMap, reports, transport.position,
                                       restart, -1, loopWrapArmed, globalData.globalMute, n);
            break;

        default:
            break;
    }

    ageNotes (output, n);

    if (recorders.getUnchecked (0)->isArmedInEngine())
    {
        auto phases = chainPhaseBlock.getSubBlock (0, (size_t) n);

        for (int k = 0; k < numRecorders; ++k)
            recorders.getUnchecked (k)->processBlock (k == 0 ? output : perTrkOut, phases, false, -1,
                                                      recOffset, transport.position, n);
    }
}

OvKEVA_MainEngine::Transport OvKEVA_MainEngine::readTransport()
{
    Transport transport;

    if (juce::JUCEApplicationBase::isStandaloneApp())
    {
        globalData.bpm = 60.0;
        globalData.bpmRecip = 1.0 / 60.0;
        transport.playing = true;
        return transport;
    }

    auto* head = getPlayHead();

    if (head == nullptr)
        return transport;

    const auto info = head->getPosition();

    if (! info.hasValue())
        return transport;

    auto tempo = info->getBpm().orFallback (defaultTempo);

    if (! std::isfinite (tempo) || tempo <= 0.0)
        tempo = defaultTempo;

    auto position = info->getPpqPosition().orFallback (0.0);

    if (! std::isfinite (position))
        position = 0.0;

    if (tempo != globalData.bpm)
        tempoChanged (tempo);

    if (! info->getIsPlaying())
        return transport;

    globalData.ppq = position;

    if (const auto loop = info->getLoopPoints(); loop.hasValue() && info->getIsLooping())
    {
        transport.loopStart = loop->ppqStart;
        transport.loopEnd = loop->ppqEnd;
        transport.loopActive = loop->ppqStart <= position && position <= loop->ppqEnd;
    }

    // Pre-roll, or waiting for the start sync: handled as stopped.
    if (position < 0.0 || (startSyncOn && ! passesStartSync (position)))
        return transport;

    transport.playing = true;
    transport.position = position;
    return transport;
}

void OvKEVA_MainEngine::tempoChanged (double tempo)
{
    globalData.bpm = tempo;
    globalData.bpmRecip = 1.0 / juce::jmax (tempo, 10.0);

    auto& chainers = gridEngine.getChainerMain();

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

    if (! synced && fraction < (double) 0.1f)
        synced = true;

    return synced;
}

void OvKEVA_MainEngine::handleStoppedBlock (juce::MidiBuffer& output, int n)
{
    resetPending = true;
    globalData.midiTrigGate = false;

    for (const auto& note : noteHandler.noteList)
        output.addEvent (juce::MidiMessage::noteOff (note.midiCh, note.noteNumber), n - 1);

    noteHandler.noteList.clear();

    if (stopCountdownOn)
    {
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
        if (midiRecData.recording[k])
        {
            midiRecData.recording[k] = false;

            if (k == 0)
                midiRecData.recChanged = true;
        }
    }
}

void OvKEVA_MainEngine::followHostLoop (const Transport& transport, int n)
{
    const auto position = transport.position;
    const auto blockBeats = n * juce::jmax ((double) globalData.bpm, 10.0) / (60.0 * juce::jmax (spec.sampleRate, 1.0));

    if (transport.loopEnd - position - blockBeats < 0.05)
        loopWrapArmed = true;

    const auto sinceStart = position - transport.loopStart;

    if (loopWrapArmed && (sinceStart == 0.0 || (sinceStart > 0.0 && sinceStart < 0.5) || position <= prevLoopPpq))
    {
        gridEngine.reset();
        euclidEngine.reset();
        loopWrapArmed = false;
    }

    prevLoopPpq = position;
}

void OvKEVA_MainEngine::updateTriggerGate()
{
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

        if (mode == 0 && state == 1)
            globalData.midiTrigGate = ! globalData.midiTrigGate;
        else if (mode == 1)
            globalData.midiTrigGate = state != 0;
    }
}

void OvKEVA_MainEngine::ageNotes (juce::MidiBuffer& output, int n)
{
    auto& list = noteHandler.noteList;

    for (size_t i = 0; i < list.size();)
    {
        auto& note = list[i];
        const auto before = note.samplesLeft;
        note.samplesLeft = before - n;

        if (note.samplesLeft < 0)
            noteHandler.endNote (i, juce::jlimit (0, n - 1, before), output, &perTrkOut);
        else
            ++i;
    }
}
