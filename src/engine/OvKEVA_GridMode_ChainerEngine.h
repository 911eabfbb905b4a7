#pragma once

#include <array>

#include "engine/OvKEVA_GridMode_ChainerUnitEngine.h"

// The eight chainers of grid mode. In every host block, before the tracks run,
// each chainer advances in chainer order and publishes where its chain is.
class OvKEVA_GridMode_ChainerMainEngine
{
public:
    static constexpr int numChainers = KevaGridModeChainerData::numChainers;
    using ChainArray = std::array<int, numChainers>;

    OvKEVA_GridMode_ChainerMainEngine (KevaGlobalData& global, KevaGridModeData& grid, KevaGridModeChainerData& chainers);

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset();

    // Advances every chainer over the block. Per chainer: chainStep is the
    // step in force at the block's end, chainOffset the sample of the first
    // change in this block (-1 for none; the caller clears it), chainSpeed the
    // speed index, changes every change of the block; the global data's
    // chainStepPhase gets the start phase of the first change.
    void processBlock (const OvKEVA_BlockTime& time, ChainArray& chainStep, ChainArray& chainOffset, ChainArray& chainSpeed,
                       std::array<OvKEVA_ChainChanges, numChainers>& changes);

    void setRandomSeed (juce::int64 seed);

    OvKEVA_GridMode_ChainerUnitEngine& getUnit (int chainer) noexcept   { return *units.getUnchecked (juce::jlimit (0, numChainers - 1, chainer)); }

private:
    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };
    KevaGlobalData& globalData;
    juce::OwnedArray<OvKEVA_GridMode_ChainerUnitEngine> units;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerMainEngine)
};
