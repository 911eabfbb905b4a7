#include <gtest/gtest.h>

#include "support/EngineRig.h"

// The LED values (playing step per block, playing chain step per chainer)
// reach the models' juce::Value objects only on the message thread.
namespace
{
using namespace ovkeva::test;

TEST (PlayState, ValuesFollowTheEngineOnlyWhenPublished)
{
    EngineRig rig;
    rig.setSteps (0, 0, { 0, 1 });
    rig.play (300, 64);

    auto& step = rig.grid.trk[0].playingStep[0];
    auto& chainStep = rig.chainers.chner[0].playingChainStep;

    EXPECT_TRUE (step.getValue().isVoid()) << "the audio thread never sets a Value";
    EXPECT_TRUE (chainStep.getValue().isVoid());

    rig.engine.getPlayState().publish();
    EXPECT_EQ ((int) step.getValue(), 2);
    EXPECT_EQ ((int) chainStep.getValue(), 0);
    EXPECT_TRUE (rig.grid.trk[0].playingStep[1].getValue().isVoid()) << "blocks not played yet stay void";

    // The next chain step: block 1 plays, block 0's LED goes dark.
    rig.play (300, 64);
    rig.engine.getPlayState().publish();
    EXPECT_EQ ((int) step.getValue(), -1);
    EXPECT_EQ ((int) rig.grid.trk[0].playingStep[1].getValue(), 0);
    EXPECT_EQ ((int) chainStep.getValue(), 1);
}

TEST (PlayState, TheTimerPublishesOnTheMessageThread)
{
    EngineRig rig;
    rig.play (100, 64);

    const auto deadline = juce::Time::getMillisecondCounter() + 2000;

    while (rig.chainers.chner[0].playingChainStep.getValue().isVoid() && juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

    EXPECT_EQ ((int) rig.chainers.chner[0].playingChainStep.getValue(), 0);
}
}
