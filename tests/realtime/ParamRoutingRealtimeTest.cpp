#include <thread>
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "support/AllocationCounter.h"

// A host may automate parameters on its audio thread: routing a change into
// the models must not allocate there (nor start a timer, see the plugin tests).
TEST (ParamRoutingRealtime, ChangeOffTheMessageThreadDoesNotAllocate)
{
    OvkevaAudioProcessor p;

    const juce::StringArray ids { "swing", "trk3_solo", "trk2_mute", "trk1_note", "tk8_bk8_r8", "chner2_spd",
                                  "c8_ssp128", "euclid_solo8", "lfo4_mode", "macro_button4", "scale_trk8",
                                  "recleng", "trksel", "no_such_id" };
    long allocations = -1;

    std::thread host ([&]
    {
        ovtest::ScopedAllocationCount count;

        for (int round = 0; round < 3; ++round)
            for (const auto& id : ids)
                p.parameterChanged (id, 1.0f);

        allocations = count.get();
    });
    host.join();

    EXPECT_EQ (allocations, 0);
    EXPECT_EQ (p.getGlobalData().soloTrk, 2);
    EXPECT_EQ (p.getGridData().trk[7].snap[0].blk[7].roll[7], 1);
    EXPECT_EQ (p.getMidiRecData().recLeng, 1);
}
