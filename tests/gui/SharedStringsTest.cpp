// FxUnitShared: captions and the value-to-text formatters.

#include "gui/OvMorla_SharedData.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// NaN goes through each formatter below alongside huge and infinite values.
const double notANumber = std::numeric_limits<double>::quiet_NaN();
}

TEST (SharedStrings, CaptionsAndOneInstance)
{
    // Two shared pointers give the same object, so every user shares one set of captions.
    juce::SharedResourcePointer<FxUnitShared> a, b;
    EXPECT_EQ (&a.get(), &b.get());
    EXPECT_EQ (a->getCaptions(), juce::StringArray ({ "Oct", "TP", "Shift", "Shuffle", "P-Shift", "Clk Mul" }));
}

TEST (SharedStrings, Formatters)
{
    FxUnitShared s;

    struct Case { const char* what; juce::String got, expected; };

    // The synced formatters return an empty string outside 0 to 1, while tap mode and vowel clamp
    // to their first or last entry. With the synced flag set, the delay and LFO formatters give
    // the synced text, e.g. delay 1.0 gives "1/1" as the synced delay does.
    const std::vector<Case> cases {
        { "synced delay 1.0", s.getSyncedDelayTImeDisp (1.0), "1/1" },
        { "synced delay 0.0", s.getSyncedDelayTImeDisp (0.0), "1/128" },
        { "synced delay 0.5", s.getSyncedDelayTImeDisp (0.5), "1/8T" },
        { "synced delay 1.2", s.getSyncedDelayTImeDisp (1.2), "" },
        { "synced delay -0.1", s.getSyncedDelayTImeDisp (-0.1), "" },
        { "delay 1.0", s.getDelayTimeDisp (1.0, false), "1000 ms" },
        { "delay 0.0", s.getDelayTimeDisp (0.0, false), "30.1 ms" },
        { "delay 0.5", s.getDelayTimeDisp (0.5, false), "173.2 ms" },
        { "delay synced", s.getDelayTimeDisp (1.0, true), "1/1" },
        { "lfo 1.0", s.getLfoRateDisp (1.0, false), "20 Hz" },
        { "lfo 0.0", s.getLfoRateDisp (0.0, false), "0.01 Hz" },
        { "lfo 0.5", s.getLfoRateDisp (0.5, false), "0.447 Hz" },
        { "lfo synced", s.getLfoRateDisp (0.0, true), "16/1" },
        { "synced lfo 0.0", s.getLfoSyncedRateDisp (0.0), "16/1" },
        { "synced lfo 1.0", s.getLfoSyncedRateDisp (1.0), "1/64" },
        { "synced lfo 0.5", s.getLfoSyncedRateDisp (0.5), "1/2T" },
        { "synced lfo 1.1", s.getLfoSyncedRateDisp (1.1), "" },
        { "tap 0.0", s.getTapModeDisp (0.0), "o x x x" },
        { "tap -1.0", s.getTapModeDisp (-1.0), "o x x x" },
        { "tap 1.0", s.getTapModeDisp (1.0), "o o o o" },
        { "tap 5.0", s.getTapModeDisp (5.0), "o o o o" },
        { "tap 0.5", s.getTapModeDisp (0.5), "x o o x" },
        { "vowel 0.0", s.getVowelDisp (0.0), "A" },
        { "vowel -0.5", s.getVowelDisp (-0.5), "A" },
        { "vowel 1.0", s.getVowelDisp (1.0), "u" },
        { "vowel 2.0", s.getVowelDisp (2.0), "u" },
        { "vowel 0.5", s.getVowelDisp (0.5), "e" },
    };

    // Each case's label follows a failure, since the values alone do not say which formatter
    // failed.
    for (auto& c : cases)
        EXPECT_EQ (c.got, c.expected) << c.what;
}

// Values far outside 0 to 1, and NaN, give a table's edge or nothing, never an
// overflowing index.
TEST (SharedStrings, WildValuesStaySafe)
{
    FxUnitShared s;

    // Only positive infinity is tried; -1.0e300 stands for the far negative end.
    for (double v : { notANumber, 1.0e300, -1.0e300, std::numeric_limits<double>::infinity() })
    {
        EXPECT_EQ (s.getSyncedDelayTImeDisp (v), "") << v;
        EXPECT_EQ (s.getLfoSyncedRateDisp (v), "") << v;
        EXPECT_TRUE (juce::StringArray ({ "o x x x", "o o o o" }).contains (s.getTapModeDisp (v))) << v;
        EXPECT_TRUE (juce::StringArray ({ "A", "u" }).contains (s.getVowelDisp (v))) << v;
        // The free-running formatters keep their unit suffix whatever the input.
        EXPECT_TRUE (s.getDelayTimeDisp (v, false).endsWith (" ms"));
        EXPECT_TRUE (s.getLfoRateDisp (v, false).endsWith (" Hz"));
    }

    // The clamping direction is pinned: huge positive picks the last tap mode, huge negative the
    // first vowel.
    EXPECT_EQ (s.getTapModeDisp (1.0e300), "o o o o");
    EXPECT_EQ (s.getVowelDisp (-1.0e300), "A");
}
