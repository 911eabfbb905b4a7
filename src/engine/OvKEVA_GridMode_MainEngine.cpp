/*
 * Runs grid mode for each host block in a fixed order. The key map acts on the incoming notes
 * first. The per-block chain offsets and the published step phases are then cleared and the
 * chainers advance on the block's time line. Each chainer that changed publishes its step, and
 * every track engine then plays in index order with the chainers' changes and speeds. prepare sets
 * up the chainers and tracks and then resets the chain positions.
 */
#include "engine/OvKEVA_GridMode_MainEngine.h"

OvKEVA_GridMode_MainEngine::OvKEVA_GridMode_MainEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                                        KevaGridModeChainerData& chainers, MidiRecData& recData,
                                                        OvKEVA_PlayStatePublisher& publisher)
    : chnerMain (global, grid, chainers),
      gridData (grid),
      globalData (global),
      playState (publisher)
{
    // -1 marks a chain with no known offset or step yet; every speed starts at 2.
    chainOffset.fill (-1);
    chainStep.fill (-1);
    chainSpeed.fill (2);

    for (int t = 0; t < numTracks; ++t)
        trkEngines.add (new OvKEVA_GridMode_GridTrkEngine (global, grid, chainers, recData, publisher, t));
}

OvKEVA_GridMode_MainEngine::~OvKEVA_GridMode_MainEngine()
{
    // Removes from the last engine to the first; each OwnedArray removal deletes that engine.
    for (int t = trkEngines.size(); --t >= 0;)
        trkEngines.remove (t);
}

void OvKEVA_GridMode_MainEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    chnerMain.prepare (newSpec);

    for (auto* track : trkEngines)
        track->prepare (newSpec);

    reset();
}

void OvKEVA_GridMode_MainEngine::reset()
{
    chainStep.fill (-1);
    chainOffset.fill (-1);
    chnerMain.reset();
}

void OvKEVA_GridMode_MainEngine::setRandomSeed (juce::int64 seed)
{
    // Each consumer gets its own seed from the same input: seed 1 gives the chainers 8020, track 0
    // gets 8928 and track 1 gets 9937.
    chnerMain.setRandomSeed (seed * 7919 + 101);

    for (int t = 0; t < numTracks; ++t)
        trkEngines.getUnchecked (t)->setRandomSeed (seed * 7919 + 1009 * (t + 1));
}

void OvKEVA_GridMode_MainEngine::processBlock (juce::MidiBuffer& noteOns, NoteHandler& notes, OvKEVA_KeyMapProc& keyMap,
                                               OvKEVA_KeyMapProc::Reports& reports, const OvKEVA_BlockTime& time,
                                               bool globalMute)
{
    const auto n = time.numSamples;
    keyMap.processBlock (noteOns, reports, n);

    // Offsets hold only this block's values, so they start at -1 before the chainers write them.
    chainOffset.fill (-1);

    for (auto& phase : globalData.chainStepPhase)
        phase = -1.0;

    chnerMain.processBlock (time, chainStep, chainOffset, chainSpeed, chainChanges);

    // The step is published only for chainers that changed at least once in this block.
    for (int c = 0; c < numChainers; ++c)
        if (chainChanges[(size_t) c].numChanges > 0)
            playState.setPlayingChainStep (c, chainStep[(size_t) c]);

    for (auto* track : trkEngines)
        track->processBlock (notes, chainChanges, chainSpeed, time.cutSample, globalMute, n);
}
