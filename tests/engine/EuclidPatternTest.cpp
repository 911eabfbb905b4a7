/*
 * Checks the Euclid pattern builders of OvKEVA_EuclidMode_TrackEngine: updateTrkTrigPattern fills
 * the trigger pattern for a step and pulse count, computeBitmap writes a pattern into a caller's
 * vector, and generateRnd2TrigList builds a shuffled list of step positions. One engine on track 0
 * is reused across cases, each call replacing the previous result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "support/EuclidRig.h"

using namespace ovkeva::test;

namespace
{
    // Joins the values with single spaces so whole patterns compare as one string.
    juce::String text (const std::vector<int>& pattern)
    {
        juce::StringArray parts;

        for (auto x : pattern)
            parts.add (juce::String (x));

        return parts.joinIntoString (" ");
    }

    struct PatternRig
    {
        EuclidModels models;
        OvKEVA_EuclidMode_TrackEngine engine { models.global, models.euclid, models.scale, 0 };
    };
}

TEST (EuclidPattern, BjorklundTable)
{
    const std::tuple<int, int, const char*> cases[] {
        { 8, 3, "1 0 0 1 0 0 1 0" },
        { 8, 5, "1 0 1 1 0 1 1 0" },
        { 5, 2, "1 0 1 0 0" },
        { 7, 3, "1 0 1 0 1 0 0" },
        { 9, 4, "1 0 1 0 1 0 1 0 0" },
        { 13, 5, "1 0 0 1 0 1 0 0 1 0 1 0 0" },
        { 16, 5, "1 0 0 1 0 0 1 0 0 1 0 0 1 0 0 0" },
        { 12, 4, "1 0 0 1 0 0 1 0 0 1 0 0" },
        { 12, 5, "1 0 1 0 0 1 0 1 0 0 1 0" },
        { 16, 9, "1 0 1 0 1 0 1 1 0 1 0 1 0 1 1 0" },
        { 3, 2, "1 1 0" },
        { 2, 1, "1 0" },
        { 1, 1, "1" },
        { 32, 32, "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1" },
        { 32, 31, "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0" },
        { 32, 1, "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0" },
    };

    PatternRig rig;

    // Each call replaces the pattern, so the shared engine carries nothing over between cases.
    for (const auto& [steps, pulses, expected] : cases)
    {
        rig.engine.updateTrkTrigPattern (steps, pulses);
        EXPECT_EQ (text (rig.engine.getTrigPattern()), juce::String (expected)) << steps << ", " << pulses;
    }
}

TEST (EuclidPattern, EveryPatternStartsWithATriggerAndHoldsItsPulses)
{
    PatternRig rig;

    // All 528 step and pulse pairs from 1 to 32 must give the right length, a trigger first and
    // exactly as many ones as pulses.
    for (int steps = 1; steps <= 32; ++steps)
    {
        for (int pulses = 1; pulses <= steps; ++pulses)
        {
            rig.engine.updateTrkTrigPattern (steps, pulses);
            const auto& p = rig.engine.getTrigPattern();
            ASSERT_EQ ((int) p.size(), steps) << steps << ", " << pulses;
            EXPECT_EQ (p.front(), 1) << steps << ", " << pulses;
            EXPECT_EQ (std::accumulate (p.begin(), p.end(), 0), pulses) << steps << ", " << pulses;
        }
    }
}

TEST (EuclidPattern, OutOfRangeRequestsAreLimitedInsteadOfFaulting)
{
    PatternRig rig;
    rig.engine.updateTrkTrigPattern (40, 0);      // 32 steps, 1 pulse
    EXPECT_EQ (rig.engine.getTrigPattern().size(), 32u);
    EXPECT_EQ (std::accumulate (rig.engine.getTrigPattern().begin(), rig.engine.getTrigPattern().end(), 0), 1);

    std::vector<int> bitmap;
    rig.engine.computeBitmap (bitmap, 0, 0);      // one step, one pulse
    EXPECT_EQ (text (bitmap), "1");
}

TEST (EuclidPattern, PositionListIsAShuffledOrder)
{
    PatternRig rig;

    // A list of n entries is a permutation of 0 to n-1; sorting checks that without depending on
    // the random order, and 0 gives an empty list.
    rig.engine.generateRnd2TrigList (1);
    EXPECT_EQ (text (rig.engine.getRnd2TrigList()), "0");

    rig.engine.generateRnd2TrigList (0);
    EXPECT_TRUE (rig.engine.getRnd2TrigList().empty());

    rig.engine.generateRnd2TrigList (7);
    auto sorted = rig.engine.getRnd2TrigList();
    std::sort (sorted.begin(), sorted.end());
    EXPECT_EQ (text (sorted), "0 1 2 3 4 5 6");
}
