// The built bundle in a host: a restored state played with a moving play
// head, MIDI thru, a learned controller driven through the VST3 MIDI-controller
// parameters, and the state saved and restored through the host.
#include <gtest/gtest.h>

#include "VstHost.h"

using namespace ovkeva::host;

namespace
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    constexpr juce::int64 samplesPerBeat = 24000;       // 120 bpm
    constexpr juce::int64 samplesPerSixteenth = samplesPerBeat / 4;
    // Where the engines put a step: chain position p begins at beat p (one
    // position per beat at the default speed), one step per sixteenth, and
    // every note sounds five samples after its place.
    juce::int64 gridPlace (juce::int64 beat, int step)
    {
        return beat * samplesPerBeat + step * samplesPerSixteenth + 5;
    }

    // Every note lands on its sample.
    constexpr juce::int64 clockTolerance = 0;

    std::unique_ptr<HostedPlugin> loadPlugin()
    {
        juce::String error;
        auto plugin = HostedPlugin::load (bundleUnderTest(), rate, blockSize, error);
        EXPECT_NE (plugin, nullptr) << error;

        if (plugin != nullptr)
            plugin->prepare();

        return plugin;
    }

    struct Note
    {
        juce::int64 sample;
        int channel, note, velocity;

        juce::String toString() const
        {
            return juce::String (sample) + ": ch " + juce::String (channel) + " note " + juce::String (note)
                   + " vel " + juce::String (velocity);
        }
    };

    std::vector<Note> noteOns (const std::vector<HostedPlugin::TimedMessage>& out)
    {
        std::vector<Note> notes;

        for (const auto& m : out)
            if (m.message.isNoteOn())
                notes.push_back ({ m.sample, m.message.getChannel(), m.message.getNoteNumber(), m.message.getVelocity() });

        return notes;
    }

    // The pattern of the restored state, as the engines play it: each track's
    // chainer runs its chain of four steps forward, one chain step per beat,
    // playing blocks 1 to 4 in turn; a block of four steps takes one beat.
    // Track 1 plays channel 1 from note 36, track 2 channel 3 from note 38.
    struct PatternStep { int block, step; int channel, note, velocity; };

    const PatternStep pattern[] = {
        { 0, 0, 1, 36, 90 },
        { 0, 2, 1, 36, 100 },
        { 0, 3, 3, 38, 100 },
        { 1, 1, 1, 41, 100 },   // pitch offset +5
        { 3, 3, 1, 36, 100 },
    };

    juce::MemoryBlock stateWithSteps (HostedPlugin& plugin)
    {
        const auto hostState = plugin.getState();
        auto xml = pluginStateXml (hostState);

        if (xml == nullptr)
            return {};

        auto* main = xml->getChildByName ("maintree");
        auto* track1 = main->getChildByName ("tk1te")->getChildByName ("sp1te");
        track1->setAttribute ("tk1_bk1_oo1", 1);
        track1->setAttribute ("tk1_bk1_v1", 90.0);
        track1->setAttribute ("tk1_bk1_oo3", 1);
        track1->setAttribute ("tk1_bk2_oo2", 1);
        track1->setAttribute ("tk1_bk2_pc2", 5.0);
        track1->setAttribute ("tk1_bk4_oo4", 1);
        main->getChildByName ("tk2te")->getChildByName ("sp1te")->setAttribute ("tk2_bk1_oo4", 1);
        xml->setAttribute ("trk2_ch", 2.0);   // MIDI channel 3
        xml->setAttribute ("presetName", "Restored");

        return withPluginStateXml (hostState, *xml);
    }
}

TEST (HostEndToEnd, PlaysFourBarsOfARestoredState)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    const auto state = stateWithSteps (*plugin);
    ASSERT_GT (state.getSize(), 0u);
    plugin->setState (state);

    plugin->playHead().playing = true;
    const auto out = plugin->run (16 * samplesPerBeat);
    const auto ons = noteOns (out);

    std::vector<bool> matched (ons.size(), false);
    juce::StringArray missing;

    for (juce::int64 beat = 0; beat < 16; ++beat)
    {
        for (const auto& p : pattern)
        {
            if (p.block != beat % 4)
                continue;

            const auto place = gridPlace (beat, p.step);
            bool found = false;

            for (size_t i = 0; i < ons.size() && ! found; ++i)
            {
                const auto& n = ons[i];

                if (! matched[i] && n.channel == p.channel && n.note == p.note && n.velocity == p.velocity
                    && std::abs (n.sample - place) <= clockTolerance)
                    matched[i] = found = true;
            }

            // Every step sounds, from the song start on: the speed change
            // that the state load made does not swallow the first chain step.
            if (! found)
                missing.add (juce::String (place) + ": ch " + juce::String (p.channel) + " note " + juce::String (p.note));
        }
    }

    EXPECT_TRUE (missing.isEmpty()) << "missing notes:\n" << missing.joinIntoString ("\n");

    for (size_t i = 0; i < ons.size(); ++i)
        EXPECT_TRUE (matched[i]) << "unexpected note " << ons[i].toString();

    EXPECT_GE (ons.size(), (size_t) 18);   // beats 0 to 15

    // Each note ends after half a step (gate 50) on its own channel and note.
    for (const auto& on : ons)
    {
        const auto off = std::find_if (out.begin(), out.end(), [&] (const HostedPlugin::TimedMessage& m)
        {
            return m.message.isNoteOff() && m.sample > on.sample && m.message.getChannel() == on.channel
                   && m.message.getNoteNumber() == on.note;
        });

        ASSERT_NE (off, out.end()) << on.toString();
        EXPECT_EQ (off->sample - on.sample, samplesPerSixteenth / 2) << on.toString();
    }

    // Stopping ends nothing twice and starts nothing new.
    plugin->playHead().playing = false;
    const auto afterStop = plugin->run (4 * blockSize);
    EXPECT_TRUE (noteOns (afterStop).empty());
}

TEST (HostEndToEnd, MidiThruPassesInputOnlyWhenOn)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    plugin->playHead().playing = false;

    auto input = [] (juce::int64 offset)
    {
        return std::vector<HostedPlugin::TimedMessage> {
            { offset + 1000, juce::MidiMessage::noteOn (5, 70, (juce::uint8) 77) },
            { offset + 3000, juce::MidiMessage::noteOff (5, 70) },
            { offset + 4000, juce::MidiMessage::noteOn (16, 20, (juce::uint8) 1) },
        };
    };

    auto onChannels = [] (const std::vector<HostedPlugin::TimedMessage>& out)
    {
        juce::StringArray lines;

        for (const auto& m : out)
            if (m.message.isNoteOnOrOff())
                lines.add (juce::String (m.sample) + (m.message.isNoteOn() ? " on " : " off ")
                           + juce::String (m.message.getChannel()) + " " + juce::String (m.message.getNoteNumber()));

        return lines.joinIntoString (", ");
    };

    EXPECT_EQ (onChannels (plugin->run (8 * blockSize, input (0))), "");

    auto* thru = plugin->parameterNamed ("Midi Thru");
    ASSERT_NE (thru, nullptr);
    thru->setValueNotifyingHost (1.0f);

    const auto start = plugin->samplesRun();
    EXPECT_EQ (onChannels (plugin->run (8 * blockSize, input (start))),
               juce::String (start + 1000) + " on 5 70, " + juce::String (start + 3000) + " off 5 70, "
                   + juce::String (start + 4000) + " on 16 20");

    thru->setValueNotifyingHost (0.0f);
    EXPECT_EQ (onChannels (plugin->run (8 * blockSize, input (start))), "");
}

TEST (HostEndToEnd, LearnedControllerDrivesItsParameterThroughTheControllerParameters)
{
    // A binding kept in the user's settings file acts in every new instance.
    const auto settings = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                              .getChildFile ("Orvelin/OV-KEVA free.ini");
    ASSERT_TRUE (settings.getParentDirectory().createDirectory());
    ASSERT_TRUE (settings.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>"
                                           "<VALUE name=\"midimapgrid75\" val=\"swing\"/></PROPERTIES>\n"));

    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    auto* controller = plugin->parameterNamed ("MIDI CC 0|74");   // channel 1, controller 74
    auto* swing = plugin->parameterNamed ("Swing");
    ASSERT_NE (controller, nullptr);
    ASSERT_NE (swing, nullptr);
    ASSERT_FLOAT_EQ (swing->getValue(), 0.5f);

    struct Step { float controllerValue; float swingNormalised; };
    const Step steps[] = { { 1.0f, 1.0f }, { 0.0f, 0.0f }, { 64.0f / 127.0f, 0.5039366f } };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.controllerValue);
        controller->setValueNotifyingHost (s.controllerValue);
        plugin->run (2 * blockSize);
        EXPECT_TRUE (waitFor ([&] { return std::abs (swing->getValue() - s.swingNormalised) < 1.0e-4f; }))
            << "swing is at " << swing->getValue();
    }

    settings.deleteFile();
}

TEST (HostEndToEnd, StateSavedThroughTheHostComesBackIdentically)
{
    auto first = loadPlugin();
    ASSERT_NE (first, nullptr);
    first->setState (stateWithSteps (*first));
    first->parameterNamed ("Humanize")->setValueNotifyingHost (0.25f);
    first->parameterNamed ("Track2 Note")->setValueNotifyingHost (0.5f);
    first->run (4 * blockSize);
    const auto saved = first->getState();

    const auto xml = pluginStateXml (saved);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "OVKEVAFREE");
    EXPECT_EQ (xml->getStringAttribute ("presetName"), "Restored");
    EXPECT_EQ (xml->getStringAttribute ("pluginVersion"), "1.2");
    EXPECT_NEAR (xml->getDoubleAttribute ("humanize"), 0.25, 1.0e-6);

    auto second = loadPlugin();
    ASSERT_NE (second, nullptr);
    second->setState (saved);
    EXPECT_EQ (second->getState(), saved);
    EXPECT_NEAR (second->parameterNamed ("Humanize")->getValue(), 0.25f, 1.0e-6f);

    // And it plays what the first one held.
    second->playHead().playing = true;
    EXPECT_FALSE (noteOns (second->run (8 * samplesPerBeat)).empty());
}
