#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "VstHost.h"
#include "../support/TestHome.h"

#include <iostream>

namespace
{
    // Prints what a host sees of the bundle under test (used after installing).
    int printReport()
    {
        using namespace ovkeva::host;
        const auto bundle = bundleUnderTest();
        juce::String error;
        auto plugin = HostedPlugin::load (bundle, 48000.0, 512, error);

        if (plugin == nullptr)
        {
            std::cout << "Could not load " << bundle.getFullPathName() << ": " << error << std::endl;
            return 1;
        }

        const auto& d = plugin->description();
        auto& p = plugin->instance();
        p.enableAllBuses();
        std::cout << "  bundle:       " << bundle.getFullPathName() << "\n"
                  << "  plug-in:      " << d.name << " " << d.version << " by " << d.manufacturerName << "\n"
                  << "  category:     " << d.category << (d.isInstrument ? " (instrument)" : "") << "\n"
                  << "  MIDI:         " << (p.acceptsMidi() ? "in" : "no in") << ", " << (p.producesMidi() ? "out" : "no out") << "\n"
                  << "  audio:        " << p.getTotalNumInputChannels() << " in, " << p.getTotalNumOutputChannels() << " out\n"
                  << "  parameters:   " << plugin->ownParameters().size() << " of its own (+ "
                  << p.getParameters().size() - plugin->ownParameters().size() << " added by the VST3 wrapper)" << std::endl;
        return 0;
    }
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // The plug-in keeps per-user settings below HOME: the tests use a
    // throw-away one (the report, run after installing, keeps the real one).
    for (int i = 1; i < argc; ++i)
        if (juce::String (argv[i]) == "--report")
        {
            juce::ScopedJuceInitialiser_GUI juceInit;
            return printReport();
        }

    const ovtest::ScopedTestHome home;
    int result = 0;

    {
        juce::ScopedJuceInitialiser_GUI juceInit;
        result = RUN_ALL_TESTS();
    }

    return result;
}
