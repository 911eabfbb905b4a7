#pragma once

#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

// Checks that every index the engines use to address arrays lies in its range,
// and every parameter within its own; used after loading doubtful states.
namespace ovtest
{
    // The state a host would store for the processor.
    inline juce::MemoryBlock stateOf (juce::AudioProcessor& p)
    {
        juce::MemoryBlock block;
        p.getStateInformation (block);
        return block;
    }

    // XML text in JUCE's binary wrapper, as hosts store a state.
    inline juce::MemoryBlock wrapAsHostState (const juce::String& xmlText)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        out.writeInt (0x21324356);
        out.writeInt ((int) xmlText.getNumBytesAsUTF8() + 1);
        out.write (xmlText.toRawUTF8(), xmlText.getNumBytesAsUTF8());
        out.writeByte (0);
        out.flush();
        return block;
    }

    inline void expectModelIndicesInRange (OvkevaAudioProcessor& p)
    {
        auto& grid = p.getGridData();

        for (int t = 0; t < KevaGridModeData::numTracks; ++t)
        {
            const auto& track = grid.trk[t];
            EXPECT_TRUE (juce::isPositiveAndBelow ((int) track.curSnap, 8)) << "track " << t;

            for (const auto& snap : track.snap)
            {
                EXPECT_TRUE (juce::isPositiveAndBelow (snap.masterChainer, 8)) << "track " << t;

                for (const auto& blk : snap.blk)
                {
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (blk.dir, KevaGridModeData::maxDir));
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (blk.size, KevaGridModeData::maxSize));

                    for (auto roll : blk.roll)
                        EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (roll, KevaGridModeData::maxRoll));
                }
            }
        }

        auto& chainers = p.getChainerData();

        for (int c = 0; c < KevaGridModeChainerData::numChainers; ++c)
        {
            EXPECT_TRUE (juce::isPositiveAndBelow ((int) chainers.chner[c].curSnap, 8)) << "chainer " << c;

            for (const auto& snap : chainers.chner[c].snap)
            {
                EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.dir, KevaGridModeChainerData::maxDir));
                EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.size, KevaGridModeChainerData::maxSize));
                EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.spd, KevaGridModeChainerData::maxSpeed));

                for (int k = 0; k < KevaGridModeChainerData::numChainSteps; ++k)
                {
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.sbk[k], KevaGridModeChainerData::emptyBlockRow));
                    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (snap.ssp[k], KevaGridModeChainerData::maxSnapChoice));
                }
            }
        }

        auto& global = p.getGlobalData();

        for (int t = 0; t < KevaGlobalData::numTracks; ++t)
            EXPECT_TRUE (global.trkCh[t] >= 1 && global.trkCh[t] <= 16) << "channel " << t;

        EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (p.getSelectedTrack(), 2));

        for (int i = 0; i < OvKeva_ParamProfile::numParams; ++i)
        {
            float value = 0.0f;
            p.getValueFromValueTree (value, i);
            EXPECT_TRUE (std::isfinite (value)) << p.getProfile().getParamID (i);
            EXPECT_GE (value, p.getProfile().getMinVal (i)) << p.getProfile().getParamID (i);
            EXPECT_LE (value, p.getProfile().getMaxVal (i)) << p.getProfile().getParamID (i);
        }

        // The trees keep the layout the editor and the models read.
        for (int t = 1; t <= 8; ++t)
            for (int s = 1; s <= 8; ++s)
                EXPECT_TRUE (p.getMainTree().getChildWithName ("tk" + juce::String (t) + "te")
                                            .getChildWithName ("sp" + juce::String (s) + "te").isValid());

        EXPECT_TRUE (p.getMainTree().getChildWithName ("cte").isValid());
    }
}
