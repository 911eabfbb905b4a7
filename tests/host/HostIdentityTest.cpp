// What a DAW sees when it loads the built bundle.
#include <gtest/gtest.h>

#include "VstHost.h"

using namespace ovkeva::host;

namespace
{
    // EXPECT_NE records a failure together with the loader's error text but still returns, so
    // every caller follows with ASSERT_NE before it touches the plug-in.
    std::unique_ptr<HostedPlugin> loadPlugin (double rate = 48000.0, int block = 512)
    {
        juce::String error;
        auto plugin = HostedPlugin::load (bundleUnderTest(), rate, block, error);
        EXPECT_NE (plugin, nullptr) << error;
        return plugin;
    }
}

TEST (HostIdentity, DescriptionIsWhatAHostShows)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    // description() is the metadata the VST3 format scanned from the bundle before loading; the
    // checks on instance() further down read the live processor instead.
    const auto& d = plugin->description();

    EXPECT_EQ (d.name, "OV-KEVA free");
    EXPECT_EQ (d.manufacturerName, "Orvelin");
    EXPECT_EQ (d.version, "1.2.1");
    EXPECT_EQ (d.pluginFormatName, "VST3");
    // A VST3 category can hold several subcategories, so only containment is checked, and the full
    // string is printed when the check fails.
    EXPECT_TRUE (d.category.contains ("Instrument")) << d.category;
    EXPECT_TRUE (d.isInstrument);

    auto& p = plugin->instance();
    EXPECT_EQ (p.getName(), "OV-KEVA free");
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_TRUE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
}

TEST (HostIdentity, OneStereoOutputAndNoInput)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    auto& p = plugin->instance();
    // Every declared bus is enabled first, so the total channel counts below cover all buses and
    // not just those enabled by default.
    p.enableAllBuses();

    // true asks for input buses and false for output buses.
    EXPECT_EQ (p.getBusCount (true), 0);
    ASSERT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (p.getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (p.getTotalNumInputChannels(), 0);
    EXPECT_EQ (p.getTotalNumOutputChannels(), 2);
}

TEST (HostIdentity, ParametersInOrderWithNamesAndDefaults)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);

    // Besides its own parameters a host sees the wrapper's bypass switch and
    // its 16 x 130 hidden MIDI-controller proxies; count them explicitly.
    int bypass = 0, proxies = 0;

    for (auto* p : plugin->instance().getParameters())
    {
        const auto name = p->getName (1024);
        if (name == "Bypass")
            ++bypass;
        else if (name.startsWith ("MIDI CC "))
            ++proxies;
    }

    EXPECT_EQ (bypass, 1);
    EXPECT_EQ (proxies, 16 * 130);

    const auto own = plugin->ownParameters();
    ASSERT_EQ (own.size(), 107);
    // Own parameters plus the two wrapper groups must make up the whole list, so no unrecognised
    // parameter can hide among them.
    EXPECT_EQ (plugin->instance().getParameters().size(), 107 + bypass + proxies);

    // Rows hold plain values, while the host sees normalised values between 0 and 1.
    struct Row { int index; const char* name; float plainDefault; float minimum; float maximum; };
    const Row rows[] = {
        { 0, "Track Select", 0, 0, 2 },
        { 1, "Swing", 0, -1, 1 },
        { 2, "Humanize", 0, 0, 1 },
        { 3, "Track1 Page", 0, 0, 1 },
        { 4, "Track1 MasterChaner", 0, 0, 2 },
        { 6, "Track1 Note", 36, 0, 127 },
        { 13, "Dummy", 0, 0, 1 },
        { 15, "Track1 Blk1 Size", 3, 0, 7 },
        { 31, "Track2 MasterChaner", 1, 0, 2 },
        { 33, "Track2 Note", 38, 0, 127 },
        { 40, "Track2 Snap Link", 0, 0, 1 },
        { 60, "Track3 Note", 40, 0, 127 },
        { 83, "Track3 Blk8 Size", 3, 0, 7 },
        { 84, "Chainer Select", 0, 0, 2 },
        { 86, "Chainer1 Spd", 2, 0, 4 },
        { 87, "Chainer1 Size", 2, 0, 126 },
        { 96, "Chainer3 Snapshot", 0, 0, 7 },
        { 97, "Mute", 0, 0, 1 },
        { 98, "Midi Thru", 0, 0, 1 },
        { 99, "Grid Trk1OnOff", 1, 0, 1 },
        { 106, "Grid Trk8OnOff", 1, 0, 1 },
    };

    for (const auto& row : rows)
    {
        // Indexing ownParameters keeps positions in the plug-in's own order, wherever the
        // wrapper's parameters sit in the full list.
        auto* p = own[row.index];
        SCOPED_TRACE (row.name);
        EXPECT_EQ (p->getName (1024), row.name);
        // For example, Track1 Note at 36 over 0..127 gives 36 / 127 ≈ 0.2835, and Swing at 0 over
        // -1..1 gives 0.5.
        const float normDefault = (row.plainDefault - row.minimum) / (row.maximum - row.minimum);
        EXPECT_NEAR (p->getDefaultValue(), normDefault, 1.0e-6f);
        // The current value must equal the default, so a freshly loaded instance starts from its
        // defaults.
        EXPECT_NEAR (p->getValue(), normDefault, 1.0e-6f);
        EXPECT_TRUE (p->isAutomatable());
    }

    // The hosted view reports each parameter's VST3 step count: continuous
    // only for swing and humanize.
    for (int i = 0; i < own.size(); ++i)
        EXPECT_EQ (own[i]->isDiscrete(), i != 1 && i != 2) << i;
}

TEST (HostIdentity, ProcessesSilentAudio)
{
    auto plugin = loadPlugin (48000.0, 256);
    ASSERT_NE (plugin, nullptr);
    plugin->prepare();

    // processBlock fills this buffer with noise before every block, so only samples that the
    // plug-in writes as zero can pass.
    juce::AudioBuffer<float> audio (2, 256);

    // Eight blocks show that the silence holds after the first block, not just at the start.
    for (int block = 0; block < 8; ++block)
    {
        juce::MidiBuffer midi;
        plugin->processBlock (audio, midi);

        // A min/max range of exactly (0, 0) means every sample in the channel is zero.
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            EXPECT_EQ (audio.findMinMax (ch, 0, audio.getNumSamples()), juce::Range<float> (0.0f, 0.0f));
    }
}

TEST (HostIdentity, BypassedTheOutputIsSilentAndMidiPassesAsItCame)
{
    // The host's output buffers hold noise before every block: whatever the
    // plug-in leaves there reaches the speakers.
    auto plugin = loadPlugin (48000.0, 256);
    ASSERT_NE (plugin, nullptr);
    plugin->prepare();
    auto* bypass = plugin->instance().getBypassParameter();
    ASSERT_NE (bypass, nullptr);
    // A normalised value of 1.0 switches the wrapper's bypass on before any block runs.
    bypass->setValueNotifyingHost (1.0f);

    juce::AudioBuffer<float> audio (2, 256);

    for (int block = 0; block < 4; ++block)
    {
        juce::MidiBuffer midi;
        // Every block gets the same note-on (channel 3, note 64, velocity 90) at offset 17 in a
        // fresh buffer.
        midi.addEvent (juce::MidiMessage::noteOn (3, 64, (juce::uint8) 90), 17);
        plugin->processBlock (audio, midi);

        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            EXPECT_EQ (audio.getMagnitude (ch, 0, audio.getNumSamples()), 0.0f) << "block " << block;

        // Exactly one event with the same offset and note shows that bypass neither drops nor adds
        // MIDI, nor moves it in time.
        ASSERT_EQ (midi.getNumEvents(), 1);
        const auto event = *midi.begin();
        EXPECT_EQ (event.samplePosition, 17);
        EXPECT_TRUE (event.getMessage().isNoteOn());
        EXPECT_EQ (event.getMessage().getNoteNumber(), 64);
    }
}

TEST (HostIdentity, TheOneProgramHasAName)
{
    // A validator reads the program list through the unit information and
    // refuses a program without a name.
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    EXPECT_EQ (plugin->programListNames(), juce::StringArray ("Default"));
}
