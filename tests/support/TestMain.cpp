#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "support/TestHome.h"

// Every test binary runs with JUCE initialised and a message manager owned by
// this (the message) thread, as inside a host, and with HOME pointing at a
// throw-away folder: the plug-in reads and writes its per-user settings below
// the home folder, and tests must never touch the real ones.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    const ovtest::ScopedTestHome home;
    int result = 0;

    {
        juce::ScopedJuceInitialiser_GUI juceInit;
        result = RUN_ALL_TESTS();
    }

    return result;
}
