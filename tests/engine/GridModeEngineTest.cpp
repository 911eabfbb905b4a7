#include <gtest/gtest.h>

#include "support/EngineRig.h"

// The grid-mode engine's per-block bookkeeping of where the chains are.
namespace
{
using namespace ovkeva::test;

TEST (GridModeEngine, ChainOutputsAreClearedEveryBlockAndKeptAcrossBlocks)
{
    EngineRig rig;
    auto& grid = rig.engine.getGridEngine();

    rig.play (64, 64);  // every chainer reports its first chain step
    EXPECT_EQ (grid.getChainOffset()[0], 5);
    EXPECT_EQ (grid.getChainChanges()[0].numChanges, 1);

    rig.play (64, 64);  // no change in this block

    for (int c = 0; c < 8; ++c)
    {
        EXPECT_EQ (grid.getChainOffset()[(size_t) c], -1);
        EXPECT_EQ (grid.getChainStep()[(size_t) c], 0) << "kept from block to block";
        EXPECT_EQ (rig.global.chainStepPhase[c], -1.0);
    }

    rig.chain (2).spd = 3;
    rig.play (64, 64);
    grid.reset();

    for (int c = 0; c < 8; ++c)
        EXPECT_EQ (grid.getChainStep()[(size_t) c], -1);

    EXPECT_EQ (grid.getChainSpeed()[2], 3) << "the speeds survive a reset";
}

TEST (GridModeEngine, ChainRowEditedWhilePlaying)
{
    // The chain step's block becomes the empty row while block 1 plays: the
    // pass goes on with the block that was started, the next chain step plays.
    EngineRig rig;
    rig.global.trkNote[0].value = 60.0f;
    rig.setSteps (0, 0, { 0, 1, 2, 3 });
    rig.setSteps (0, 1, { 0 });
    rig.beforeBlock = [&rig] (juce::int64 start, int) { if (start == 128) rig.chain (0).sbk[0] = 8; };

    const auto ons = noteOns (rig.play (1000, 64));
    ASSERT_EQ (ons.size(), 5u);
    EXPECT_EQ (ons[3].sample, 380);
    EXPECT_EQ (ons[4].sample, 505);
}
}
