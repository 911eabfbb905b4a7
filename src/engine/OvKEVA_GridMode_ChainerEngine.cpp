/*
 * Owns one unit engine per chainer and hands prepare, reset, processBlock and seeding on to every
 * unit in chainer index order. Its only state is the spec and the global data, whose per-chainer
 * chainStepPhase slot goes to that chainer's unit.
 */
#include "engine/OvKEVA_GridMode_ChainerEngine.h"

OvKEVA_GridMode_ChainerMainEngine::OvKEVA_GridMode_ChainerMainEngine (KevaGlobalData& global, KevaGridModeData& grid,
                                                                      KevaGridModeChainerData& chainers)
    : globalData (global)
{
    for (int c = 0; c < numChainers; ++c)
        units.add (new OvKEVA_GridMode_ChainerUnitEngine (global, grid, chainers, c));
}

void OvKEVA_GridMode_ChainerMainEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;

    for (auto* unit : units)
        unit->prepare (newSpec);
}

void OvKEVA_GridMode_ChainerMainEngine::reset()
{
    for (auto* unit : units)
        unit->reset();
}

void OvKEVA_GridMode_ChainerMainEngine::processBlock (const OvKEVA_BlockTime& time, ChainArray& chainStep,
                                                      ChainArray& chainOffset, ChainArray& chainSpeed,
                                                      std::array<OvKEVA_ChainChanges, numChainers>& changes)
{
    for (int c = 0; c < numChainers; ++c)
        units.getUnchecked (c)->processBlock (time, chainStep[(size_t) c], chainOffset[(size_t) c], chainSpeed[(size_t) c],
                                              globalData.chainStepPhase[c], changes[(size_t) c]);
}

void OvKEVA_GridMode_ChainerMainEngine::setRandomSeed (juce::int64 seed)
{
    // Each unit gets the seed plus its index, so with seed 100 chainer 0 draws from 100 and
    // chainer 7 from 107.
    for (int c = 0; c < numChainers; ++c)
        units.getUnchecked (c)->setRandomSeed (seed + c);
}
