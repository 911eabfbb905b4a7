/*
 * Checks the processor's answers to host queries: which bus layouts it accepts, its name and MIDI
 * and editor flags, its single program, and the modulation-source polarity. It also checks how
 * prepareToPlay and processBlock size the process spec, which host types get start sync, and that
 * it can be built and destroyed without playing. Each test builds its own processor.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"

using Layout = juce::AudioProcessor::BusesLayout;

namespace
{
    // Builds a layout from channel-set lists in order; an empty list gives no buses on that side.
    Layout makeLayout (std::vector<juce::AudioChannelSet> inputs, std::vector<juce::AudioChannelSet> outputs)
    {
        Layout l;
        for (auto& s : inputs)  l.inputBuses.add (s);
        for (auto& s : outputs) l.outputBuses.add (s);
        return l;
    }
}

TEST (ProcessorHostAnswers, BusLayouts)
{
    OvkevaAudioProcessor p;
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto mono = juce::AudioChannelSet::mono();
    const auto none = juce::AudioChannelSet::disabled();

    struct Case { const char* what; Layout layout; bool supported; };
    // Only a stereo output is accepted, and only with no input bus or a disabled one; any active
    // input, other output width or missing output is refused.
    const Case cases[] = {
        { "stereo out, no input",       makeLayout ({}, { stereo }), true },
        { "stereo out, empty input",    makeLayout ({ none }, { stereo }), true },
        { "mono out",                   makeLayout ({}, { mono }), false },
        { "no output bus",              makeLayout ({}, {}), false },
        { "stereo in and out",          makeLayout ({ stereo }, { stereo }), false },
        { "mono in, stereo out",        makeLayout ({ mono }, { stereo }), false },
        { "5.1 out",                    makeLayout ({}, { juce::AudioChannelSet::create5point1() }), false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (p.isBusesLayoutSupported (c.layout), c.supported) << c.what;

    // The processor offers no input bus and exactly one output bus.
    EXPECT_EQ (p.getBusCount (true), 0);
    ASSERT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getBus (false, 0)->getName(), "Output");
    EXPECT_TRUE (p.getBus (false, 0)->isEnabledByDefault());
    EXPECT_EQ (p.getMainBusNumOutputChannels(), 2);
}

TEST (ProcessorHostAnswers, NameProgramsAndTail)
{
    OvkevaAudioProcessor p;
    EXPECT_EQ (p.getName(), "OV-KEVA free");
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_TRUE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_TRUE (p.hasEditor());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (p.supportsDoublePrecisionProcessing());
    EXPECT_EQ (p.getNumPrograms(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    // Selecting program 3 and renaming program 0 change nothing: there is one program, named
    // "Default", and an index past it has an empty name.
    p.setCurrentProgram (3);
    p.changeProgramName (0, "x");
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "Default");
    EXPECT_EQ (p.getProgramName (1), "");
    // Polarity is expected true for sources 4 and 7 and false for their neighbours 3 and 8.
    EXPECT_TRUE (p.getModSrcPolarity (4));
    EXPECT_TRUE (p.getModSrcPolarity (7));
    EXPECT_FALSE (p.getModSrcPolarity (3));
    EXPECT_FALSE (p.getModSrcPolarity (8));
}

TEST (ProcessorHostAnswers, PrepareToPlayOnlyGrowsOrFollowsTheRate)
{
    OvkevaAudioProcessor p;
    // Before any prepare, the spec holds a rate of 1000 and a block size of 0.
    EXPECT_EQ (p.getProcessSpec().sampleRate, 1000.0);
    EXPECT_EQ (p.getProcessSpec().maximumBlockSize, 0u);

    struct Step { double rate; int block; double expectRate; juce::uint32 expectMax; };
    // Steps run in order on one processor: 512, then 256 keeps 512, then 1024 raises it, and then
    // the new rate of 44100 drops the maximum to 64.
    const Step steps[] = {
        { 48000.0, 512, 48000.0, 512 },
        { 48000.0, 256, 48000.0, 512 },    // a smaller block keeps the larger maximum
        { 48000.0, 1024, 48000.0, 1024 },
        { 44100.0, 64, 44100.0, 64 },      // a new rate always re-prepares
        { 44100.0, 64, 44100.0, 64 },
    };

    for (const auto& s : steps)
    {
        p.prepareToPlay (s.rate, s.block);
        EXPECT_EQ (p.getProcessSpec().sampleRate, s.expectRate);
        EXPECT_EQ (p.getProcessSpec().maximumBlockSize, s.expectMax);
        EXPECT_EQ (p.getPreparedBlockSize(), (int) s.expectMax);
    }
}

TEST (ProcessorHostAnswers, LongerBlockReprepares_EmptyBlockChangesNothing)
{
    OvkevaAudioProcessor p;
    p.prepareToPlay (48000.0, 128);

    // A buffer of zero samples must leave the MIDI buffer with its one event.
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    p.processBlock (empty, midi);
    EXPECT_EQ (midi.getNumEvents(), 1);

    // 300 samples is more than the 128 prepared, so processing re-prepares to 300 at the same
    // rate.
    juce::AudioBuffer<float> longer (2, 300);
    // The buffer is zeroed apart from one sample, and the output is expected to be silent.
    longer.applyGain (0.0f);
    longer.setSample (0, 10, 0.5f);
    p.processBlock (longer, midi);
    EXPECT_EQ (p.getPreparedBlockSize(), 300);
    EXPECT_EQ (p.getProcessSpec().maximumBlockSize, 300u);
    EXPECT_EQ (p.getProcessSpec().sampleRate, 48000.0);
    EXPECT_EQ (longer.getMagnitude (0, 300), 0.0f);
}

TEST (ProcessorHostAnswers, StartSyncOnlyForLogicAndSteinbergHosts)
{
    using H = juce::PluginHostType;
    struct Case { H::HostType type; bool sync; };
    // Only the Logic and Steinberg types ask for start sync; every other listed host does not.
    const Case cases[] = {
        { H::AppleLogic, true }, { H::SteinbergCubase4, true }, { H::SteinbergNuendoGeneric, true },
        { H::SteinbergTestHost, true }, { H::Ardour, false }, { H::BitwigStudio, false },
        { H::TracktionGeneric, false }, { H::TracktionWaveform, false }, { H::JUCEPluginHost, false },
        { H::pluginval, false }, { H::UnknownHost, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (OvkevaAudioProcessor::hostWantsStartSync (c.type), c.sync) << (int) c.type;

    // Whatever loads the plug-in on Linux, none of those hosts can be detected.
    EXPECT_FALSE (OvkevaAudioProcessor::hostWantsStartSync (H().type));
}

TEST (ProcessorHostAnswers, ConstructAndDestroyWithoutEverPlaying)
{
    // Three rounds of build and destroy with no prepare and no processing in between.
    for (int i = 0; i < 3; ++i)
    {
        auto p = std::make_unique<OvkevaAudioProcessor>();
        p.reset();
    }
}
