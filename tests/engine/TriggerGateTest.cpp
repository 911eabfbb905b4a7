#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "support/EngineRig.h"

// The MIDI-trigger gate of the main engine: trigger events (kind 48) open,
// close or toggle the gate; while it is closed no step sounds and the
// chainers hold.
namespace
{
using namespace ovkeva::test;

struct TriggerGate : ::testing::Test
{
    EngineRig rig;

    // Trigger events for the block that starts at a given sample.
    std::map<juce::int64, std::vector<std::tuple<int, int, int>>> triggers;

    void SetUp() override
    {
        // Track 1: every step of every block on, four steps per beat
        // (125 samples at 1 kHz and 120 bpm).
        rig.global.trkNote[0].value = 60.0f;
        rig.global.trkCh[0] = 1;

        for (int b = 0; b < 8; ++b)
            rig.setSteps (0, b, { 0, 1, 2, 3 });

        rig.beforeBlock = [this] (juce::int64 start, int)
        {
            rig.global.midiTrigList.clear();
            const auto it = triggers.find (start);

            if (it != triggers.end())
                rig.global.midiTrigList = it->second;
        };
    }

    std::vector<juce::int64> onsets (juce::int64 numSamples)
    {
        std::vector<juce::int64> result;

        for (const auto& e : noteOns (rig.play (numSamples, 100)))
            result.push_back (e.sample);

        return result;
    }

    static int countIn (const std::vector<juce::int64>& ons, juce::int64 from, juce::int64 to)
    {
        return (int) std::count_if (ons.begin(), ons.end(), [&] (auto s) { return s >= from && s < to; });
    }
};
}

TEST_F (TriggerGate, OffPlaysEverythingAndIgnoresTriggers)
{
    triggers[500] = { { 48, 0, 0 } };
    const auto ons = onsets (2000);

    EXPECT_EQ (countIn (ons, 0, 2000), 16);
    EXPECT_FALSE (rig.global.midiTrigGate);
}

TEST_F (TriggerGate, ModeOneOpensAndClosesWithTheEventState)
{
    rig.global.midiTrigOnOff = true;
    rig.global.midiTrigMode = 1;
    triggers[1000] = { { 48, 1, 0 } };   // open at the start of beat 3
    triggers[2000] = { { 48, 0, 0 } };   // close at the start of beat 5
    const auto ons = onsets (3000);

    EXPECT_EQ (countIn (ons, 0, 1000), 0) << "closed from the start";
    EXPECT_GE (countIn (ons, 1000, 2000), 4) << "open for two beats";
    EXPECT_EQ (countIn (ons, 2000, 3000), 0) << "closed again";
    EXPECT_FALSE (rig.global.midiTrigGate);
}

TEST_F (TriggerGate, ModeZeroTogglesOnStateOne)
{
    rig.global.midiTrigOnOff = true;
    rig.global.midiTrigMode = 0;
    triggers[1000] = { { 48, 1, 0 } };              // toggles open
    triggers[1500] = { { 48, 0, 0 }, { 47, 1, 0 } }; // state 0 and another kind: no change
    triggers[2000] = { { 48, 1, 0 } };              // toggles closed
    const auto ons = onsets (3000);

    EXPECT_EQ (countIn (ons, 0, 1000), 0);
    EXPECT_GE (countIn (ons, 1500, 2000), 4);
    EXPECT_EQ (countIn (ons, 2000, 3000), 0);
}

TEST_F (TriggerGate, StepsBeforeAClosingTriggerInItsBlockStillSound)
{
    rig.global.midiTrigOnOff = true;
    rig.global.midiTrigMode = 1;
    triggers[1000] = { { 48, 1, 0 } };
    const auto open = onsets (2200);
    ASSERT_EQ (countIn (open, 2100, 2200), 1);   // one step per 125 samples

    // The next step is due early in the host block from 2200; a trigger that
    // closes the gate at offset 90 of that block lets it sound, and nothing
    // after it.
    const auto due = open.back() + 125 - 2200;
    ASSERT_TRUE (due >= 0 && due < 90) << due;
    triggers[2200] = { { 48, 0, 90 } };
    const auto closing = onsets (1000);

    ASSERT_EQ (closing.size(), 1u);
    EXPECT_EQ (closing[0], 2200 + due);
}
