/*
 * Builds the host test executable, which either runs the Google Test suite or, given --report,
 * prints what a host sees of the installed bundle. printReport loads the bundle once, enables its
 * buses and passes it to loudestOutput and describeBuses. loudestOutput depends on
 * HostedPlugin::processBlock refilling the buffer with noise before every block, so a peak of zero
 * means the plug-in itself wrote silence. For the test run, main sets up a throw-away HOME and
 * keeps JUCE initialised only while the tests run.
 */
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "VstHost.h"
#include "../support/TestHome.h"

#include <iostream>

namespace
{
    // The buses of one direction as a host lists them: "Output (stereo)".
    juce::String describeBuses (juce::AudioProcessor& p, bool isInput)
    {
        juce::StringArray buses;

        // getBus can return null for an index, and such a bus is skipped rather than listed.
        for (int i = 0; i < p.getBusCount (isInput); ++i)
            if (auto* bus = p.getBus (isInput, i))
                buses.add (bus->getName() + " (" + bus->getCurrentLayout().getDescription() + ")");

        // A direction with no buses reads "none" instead of an empty string.
        return buses.isEmpty() ? juce::String ("none") : buses.joinIntoString (", ");
    }

    // The loudest sample of eight blocks played into buffers full of noise.
    float loudestOutput (ovkeva::host::HostedPlugin& plugin)
    {
        plugin.prepare();
        // jmax keeps at least one channel, so a plug-in that reports no outputs still gets a
        // usable buffer and reads as silent only if it clears that channel.
        juce::AudioBuffer<float> audio (juce::jmax (1, plugin.instance().getTotalNumOutputChannels()),
                                        plugin.blockSize());
        float loudest = 0.0f;

        for (int block = 0; block < 8; ++block)
        {
            juce::MidiBuffer midi;
            plugin.processBlock (audio, midi);

            for (int ch = 0; ch < audio.getNumChannels(); ++ch)
                loudest = juce::jmax (loudest, audio.getMagnitude (ch, 0, audio.getNumSamples()));
        }

        return loudest;
    }

    // Prints what a host sees of the bundle under test (used after installing;
    // the HostIdentity tests check it).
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
        // Buses are enabled before describeBuses and the channel count in loudestOutput are read,
        // so every declared bus is listed and given a channel.
        p.enableAllBuses();
        const auto loudest = loudestOutput (*plugin);
        std::cout << "  bundle:       " << bundle.getFullPathName() << "\n"
                  << "  plug-in:      " << d.name << " " << d.version << " by " << d.manufacturerName << "\n"
                  << "  category:     " << d.category << (d.isInstrument ? " (instrument)" : "") << "\n"
                  << "  MIDI:         " << (p.acceptsMidi() ? "in" : "no in") << ", " << (p.producesMidi() ? "out" : "no out") << "\n"
                  << "  input buses:  " << describeBuses (p, true) << "\n"
                  << "  output buses: " << describeBuses (p, false) << "\n"
                  << "  parameters:   " << plugin->ownParameters().size() << " of its own (+ "
                  << p.getParameters().size() - plugin->ownParameters().size() << " added by the VST3 wrapper)\n"
                  << "  audio:        " << (loudest == 0.0f ? juce::String ("silent")
                                                             : "not silent (peak " + juce::String (loudest) + ")")
                  << " over 8 blocks of " << plugin->blockSize() << " samples" << std::endl;
        return 0;
    }
}

// InitGoogleTest runs first and strips its own flags from argv, so the scan below sees only the
// remaining arguments.
int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    // The plug-in keeps per-user settings below HOME: the tests use a
    // throw-away one (the report, run after installing, keeps the real one).
    for (int i = 1; i < argc; ++i)
        if (juce::String (argv[i]) == "--report")
        {
            // The report path returns before ScopedTestHome is created, so JUCE here lives only
            // for the report.
            juce::ScopedJuceInitialiser_GUI juceInit;
            return printReport();
        }

    // Declared outside the inner block, so the test HOME exists before JUCE starts and is restored
    // only after JUCE has shut down.
    const ovtest::ScopedTestHome home;
    int result = 0;

    {
        // The inner scope shuts JUCE down before main returns, while result outlives it.
        juce::ScopedJuceInitialiser_GUI juceInit;
        result = RUN_ALL_TESTS();
    }

    return result;
}
