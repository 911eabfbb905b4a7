// Block processing and the MIDI input stage of the processor.
#include <gtest/gtest.h>

#include "support/GridPatterns.h"
#include "support/ProcessorRig.h"
#include "support/ScriptedPlayHead.h"

using namespace ovtest;

namespace
{
    // Each test gets a fresh TestProcessor; TestProcessor, sendController, processBlock and the
    // other free helpers come from the ovtest support headers.
    struct BlockProcessing : public ::testing::Test
    {
        TestProcessor p;

        // Binds a controller to an ID as a learned binding does.
        void bind (int controller, const juce::String& id)
        {
            // Arms learning for id, then sends the controller at value 0 so the audio side
            // captures it. The poll that follows stores the binding. If the binding is not active
            // afterwards, the test fails and bind returns.
            p.startMidiLearn (id);
            sendController (p, controller, 0);
            // Running the poll callback directly moves the captured binding across without waiting
            // for the timer to fire.
            p.timerCallback (OvkevaAudioProcessor::timerRequestPollId);
            ASSERT_EQ (p.getActiveControllerBinding (controller), id);
        }

        // Counts the changes that reach one parameter's listeners.
        struct ChangeCounter : public juce::AudioProcessorValueTreeState::Listener
        {
            // Counts every change that reaches the listener and keeps the value of the most recent
            // one.
            void parameterChanged (const juce::String&, float newValue) override { ++count; last = newValue; }
            int count = 0;
            float last = -1.0f;
        };
    };

    // Turns each event into a "position: description" line, so a mismatch prints as a readable
    // diff.
    std::vector<juce::String> describe (const juce::MidiBuffer& midi)
    {
        std::vector<juce::String> lines;

        for (const auto event : midi)
            lines.push_back (juce::String (event.samplePosition) + ": " + event.getMessage().getDescription());

        return lines;
    }
}

TEST_F (BlockProcessing, ZeroSampleBlockChangesNothing)
{
    // With a bound controller and thru both on, a zero-length block that did any work would show
    // it, either in the buffer or in the parameter.
    bind (7, "humanize");
    p.getGlobalData().midiThru = true;

    auto midi = roomyMidiBuffer();
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 127), 0);
    const auto before = describe (midi);
    const bool firstBlockBefore = p.firstBlockDone;

    // A zero-sample block must leave the buffer exactly as it was and keep firstBlockDone
    // unchanged. It also must not queue the controller 7 value of 127, so humanize is still 0
    // after the message loop runs.
    processBlock (p, midi, 0);

    EXPECT_EQ (describe (midi), before);
    EXPECT_EQ (p.firstBlockDone, firstBlockBefore);
    runMessageLoop (60);
    EXPECT_FLOAT_EQ (plainValue (p, "humanize"), 0.0f);
}

TEST_F (BlockProcessing, FirstNonEmptyBlockMarksThePlayHeadHandedOver)
{
    // Only a block with at least one sample counts as the first block; the zero-sample call leaves
    // the flag false.
    auto midi = roomyMidiBuffer();
    processBlock (p, midi, 0);
    EXPECT_FALSE (p.firstBlockDone);
    processBlock (p, midi, 1);
    EXPECT_TRUE (p.firstBlockDone);
}

TEST_F (BlockProcessing, LongerBlockRepreparesAtTheCurrentRate)
{
    // Each step may prepare first, then processes one block of the given length and checks the
    // resulting spec and prepared size.
    struct Step { double prepareRate; int prepareBlock; int block; double expectRate; juce::uint32 expectMax; };
    // Traced: after a prepare at 256, a 257-sample block re-prepares at 48000 Hz with maximum 257.
    // A later 100-sample block keeps 257, and only the host prepare at 44100 Hz with 128 brings it
    // down again.
    const Step steps[] = {
        { 0.0, 0, 64, 1000.0, 64 },          // a block before any prepare: prepared at 1000 Hz
        { 48000.0, 256, 256, 48000.0, 256 },
        { 0.0, 0, 257, 48000.0, 257 },       // one sample longer than any before
        { 0.0, 0, 100, 48000.0, 257 },       // shorter blocks keep it
        { 44100.0, 128, 128, 44100.0, 128 }, // a host prepare with a new rate lowers it again
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.block);

        // A prepareRate of 0 marks the steps that have no host prepare.
        if (s.prepareRate > 0.0)
            p.prepareToPlay (s.prepareRate, s.prepareBlock);

        auto midi = roomyMidiBuffer();
        processBlock (p, midi, s.block);
        EXPECT_EQ (p.getProcessSpec().sampleRate, s.expectRate);
        EXPECT_EQ (p.getProcessSpec().maximumBlockSize, s.expectMax);
        EXPECT_EQ (p.getPreparedBlockSize(), (int) s.expectMax);
    }
}

TEST_F (BlockProcessing, AudioIsSilentOnEveryChannel)
{
    // One, two and three channels, filled with noise from the fixed seed 7 so every run sees the
    // same samples.
    for (int channels : { 1, 2, 3 })
    {
        juce::AudioBuffer<float> audio (channels, 300);
        juce::Random noise (7);

        for (int ch = 0; ch < channels; ++ch)
            for (int i = 0; i < 300; ++i)
                audio.setSample (ch, i, noise.nextFloat() - 0.5f);

        auto midi = roomyMidiBuffer();
        // Called directly so that the test's own audio buffer, with its channel count, is the one
        // processed.
        p.processBlock (audio, midi);

        // A magnitude of 0 over all 300 samples means each sample was cleared, not merely scaled
        // down.
        for (int ch = 0; ch < channels; ++ch)
            EXPECT_EQ (audio.getMagnitude (ch, 0, 300), 0.0f) << channels << " channels, channel " << ch;
    }
}

TEST_F (BlockProcessing, OnlyNoteOnsWithVelocityReachTheEngine)
{
    // One event of each kind at its own position; only note-ons with a velocity above zero may
    // pass.
    juce::MidiBuffer host;
    host.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 3);
    host.addEvent (juce::MidiMessage::noteOff (1, 60, (juce::uint8) 64), 4);
    host.addEvent (juce::MidiMessage::noteOn (2, 61, (juce::uint8) 0), 5);      // a note-off in disguise
    host.addEvent (juce::MidiMessage::controllerEvent (1, 7, 20), 6);
    host.addEvent (juce::MidiMessage::programChange (1, 4), 7);
    host.addEvent (juce::MidiMessage::pitchWheel (1, 9000), 8);
    const juce::uint8 sysex[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    host.addEvent (juce::MidiMessage::createSysExMessage (sysex, (int) sizeof (sysex)), 9);
    // Channel 16, note 127 and velocity 1 sit at the limits of each range and still have to pass.
    host.addEvent (juce::MidiMessage::noteOn (16, 127, (juce::uint8) 1), 10);

    juce::MidiBuffer engineInput;
    p.processMidiInput (host, engineInput, 64);

    // JUCE names note 60 as C3 with its default middle-C octave, which makes note 127 G8.
    EXPECT_EQ (describe (engineInput), (std::vector<juce::String> {
        "3: Note on C3 Velocity 100 Channel 1",
        "10: Note on G8 Velocity 1 Channel 16" }));
}

TEST_F (BlockProcessing, ThruPassesEveryIncomingEventOnlyWhenOn)
{
    // The buffer is rewritten in place by processBlock, so each use needs a fresh copy.
    auto input = [] {
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::noteOff (1, 60), 10);
        midi.addEvent (juce::MidiMessage::controllerEvent (3, 64, 0), 10);
        midi.addEvent (juce::MidiMessage::controllerEvent (3, 123, 0), 11);
        midi.addEvent (juce::MidiMessage::programChange (2, 5), 20);
        return midi;
    };

    // With thru off, incoming events never reach the output, and here nothing else is produced, so
    // the buffer comes back empty.
    auto midi = input();
    processBlock (p, midi, 64);
    EXPECT_TRUE (midi.isEmpty());

    // Setting the midithru parameter is what sets the global flag the block code reads.
    setPlainValue (p, "midithru", 1.0f);
    ASSERT_TRUE (p.getGlobalData().midiThru);
    midi = input();
    processBlock (p, midi, 64);
    // With thru on, every event comes out at its own position, including controllers 64 and 123
    // and the program change.
    EXPECT_EQ (describe (midi), describe (input()));
}

TEST_F (BlockProcessing, ControllerValuesMapOntoZeroToOne)
{
    bind (20, "humanize");   // range 0..1: the parameter takes the value itself

    struct Case { int controllerValue; float expected; };
    // Controller 0 gives exactly 0 and 127 exactly 1; the values in between rise with the
    // controller, and 64 lands just above one half.
    const Case cases[] = { { 0, 0.0f }, { 64, 0.5039366f }, { 126, 0.9921253f }, { 127, 1.0f }, { 1, 0.00787401f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.controllerValue);
        sendController (p, 20, c.controllerValue);
        // Running the queue timer's callback directly applies what the audio side queued.
        p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
        EXPECT_NEAR (plainValue (p, "humanize"), c.expected, 1.0e-7f);
    }

    // 127 is checked once more with exact equality, so the top end must reach 1.0 without rounding
    // below it.
    sendController (p, 20, 127);
    p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
    EXPECT_EQ (plainValue (p, "humanize"), 1.0f);   // exactly
}

TEST_F (BlockProcessing, OneQueueItemPerIdAndBlockWithTheLastValue)
{
    // Two controllers drive humanize and a third drives swing.
    bind (7, "humanize");
    bind (8, "humanize");
    bind (9, "swing");

    ChangeCounter humanize, swing;
    p.getParamState().addParameterListener ("humanize", &humanize);
    p.getParamState().addParameterListener ("swing", &swing);

    struct Case { const char* what; std::vector<std::pair<int, int>> controllers; float humanizeValue; float swingValue; };
    // All events of a case go into one block. Humanize must change once, to the last value sent
    // for it in that block. In the third case swing's last value, 0, maps to its lower end, −1.
    const Case cases[] = {
        { "one controller, three values", { { 7, 10 }, { 7, 20 }, { 7, 127 } }, 1.0f, -1.0f },
        { "two controllers on one ID", { { 7, 127 }, { 8, 0 } }, 0.0f, -1.0f },
        { "two IDs", { { 9, 127 }, { 8, 127 }, { 9, 0 } }, 1.0f, -1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Counts are cleared after resetting both parameters to 0.5, so the notifications caused
        // by the reset itself are not counted.
        humanize.count = swing.count = 0;
        setPlainValue (p, "humanize", 0.5f);
        setPlainValue (p, "swing", 0.5f);
        humanize.count = swing.count = 0;

        juce::MidiBuffer midi;
        int position = 0;

        // Events go in at sample positions 0, 1, 2 and onward, in the order listed.
        for (auto [controller, value] : c.controllers)
            midi.addEvent (juce::MidiMessage::controllerEvent (1, controller, value), position++);

        processBlock (p, midi, 64);
        // Waits until the queue timer has stopped and a change has arrived, then runs the loop a
        // little longer so any extra change would still be counted.
        ASSERT_TRUE (waitFor ([&] { return ! p.isTimerRunning (OvkevaAudioProcessor::controllerQueueTimerId)
                                           && humanize.count + swing.count > 0; }));
        runMessageLoop (30);

        EXPECT_EQ (humanize.count, 1);
        EXPECT_FLOAT_EQ (humanize.last, c.humanizeValue);
        // Only the third case starts with controller 9, the one bound to swing.
        const bool swingDriven = c.controllers.front().first == 9;
        EXPECT_EQ (swing.count, swingDriven ? 1 : 0);

        if (swingDriven)
            EXPECT_FLOAT_EQ (swing.last, c.swingValue);
    }

    // The listeners are locals, so they are removed before they go out of scope.
    p.getParamState().removeParameterListener ("humanize", &humanize);
    p.getParamState().removeParameterListener ("swing", &swing);
}

TEST_F (BlockProcessing, ChannelModeMessagesNeverDriveABinding)
{
    // A binding for a channel-mode number can only come from a settings file.
    p.startMidiLearn ("humanize");

    // Controllers 120 to 127 are the channel-mode numbers; sent at 127 while armed, none may be
    // captured.
    for (int controller = 120; controller < 128; ++controller)
        sendController (p, controller, 127);

    p.timerCallback (OvkevaAudioProcessor::timerRequestPollId);
    EXPECT_TRUE (p.midiLearnArmed);   // not captured

    // None of the eight numbers gains a binding.
    for (int controller = 120; controller < 128; ++controller)
        EXPECT_EQ (p.getActiveControllerBinding (controller), "") << controller;

    sendController (p, 64, 0);        // the sustain pedal is a controller like any other
    p.timerCallback (OvkevaAudioProcessor::timerRequestPollId);
    EXPECT_FALSE (p.midiLearnArmed);
    // Controller 64 is captured like any other and stored in the grid table.
    EXPECT_EQ (p.midiMapGrid[64], "humanize");
}

TEST_F (BlockProcessing, EngineReportsAreCheckedAndAppliedInOrder)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The reports include out-of-range indices −1 and 107 and a NaN value. Swing has to end at
    // −0.5, the later of the two reports with index 1, so reports are applied in the order given.
    p.reportFromEngine ({ { -1, 1.0f }, { 107, 1.0f }, { 1, 0.25f }, { 6, 70.0f }, { 2, nan }, { 1, -0.5f } });

    ASSERT_TRUE (waitFor ([&] { return plainValue (p, "swing") == -0.5f; }));
    EXPECT_EQ (plainValue (p, "trk1_note"), 70.0f);
    // The NaN report leaves humanize at its start value, 0.
    EXPECT_EQ (plainValue (p, "humanize"), 0.0f);
}

TEST (BlockProcessingWithEngine, ThruLandsAfterTheGeneratedEventsAtTheSamePosition)
{
    // Find where the engine puts its first note, then send an input note-on
    // to that very sample of a second, identical instance.
    auto firstGenerated = [] (OvkevaAudioProcessor& p, ovkeva::test::ScriptedPlayHead& head, juce::MidiBuffer input)
    {
        // Plays up to one second of 512-sample blocks at 48 kHz. Returns the lines of the first
        // block that has any output, with absolute sample positions.
        p.setPlayHead (&head);
        p.prepareToPlay (48000.0, 512);
        // Turns one grid step on so the engine has a note to generate.
        p.getGridData().trk[0].snap[0].blk[1].stepOnOff[1] = true;

        for (juce::int64 start = 0; start < 48000; start += 512)
        {
            auto midi = roomyMidiBuffer();

            // The input events are copied only into the block whose range holds the first input
            // event, shifted to positions relative to that block.
            if (input.getNumEvents() > 0 && input.getFirstEventTime() >= start && input.getFirstEventTime() < start + 512)
                for (const auto event : input)
                    midi.addEvent (event.data, event.numBytes, (int) (event.samplePosition - start));

            // start / 24000 is the count of beats at 120 BPM and 48 kHz, where one beat is 24000
            // samples; start 48000 gives 2.0.
            head.play ((double) start / 24000.0, 120.0);
            processBlock (p, midi, 512);

            if (! midi.isEmpty())
            {
                // Detached before returning because the play head belongs to the caller.
                p.setPlayHead (nullptr);
                std::vector<juce::String> lines;

                for (const auto event : midi)
                    lines.push_back (juce::String (start + event.samplePosition) + " " + event.getMessage().getDescription());

                return lines;
            }
        }

        p.setPlayHead (nullptr);
        return std::vector<juce::String> {};
    };

    OvkevaAudioProcessor reference;
    ovkeva::test::ScriptedPlayHead head1;
    // Without input, the reference run has to produce exactly one event.
    const auto generated = firstGenerated (reference, head1, {});
    ASSERT_EQ (generated.size(), 1u);
    // Reads the absolute sample position back from the front of the "position description" line.
    const auto position = generated.front().upToFirstOccurrenceOf (" ", false, false).getIntValue();

    OvkevaAudioProcessor p;
    setPlainValue (p, "midithru", 1.0f);
    juce::MidiBuffer input;
    // A note the engine does not produce, placed at the very sample of the generated one, on an
    // instance with thru on.
    input.addEvent (juce::MidiMessage::noteOn (9, 99, (juce::uint8) 99), position);
    ovkeva::test::ScriptedPlayHead head2;

    // The expected output is the same generated line, followed by the thru note at the same
    // sample.
    EXPECT_EQ (firstGenerated (p, head2, input),
               (std::vector<juce::String> { generated.front(),
                                            juce::String (position) + " Note on D#6 Velocity 99 Channel 9" }));
}

TEST (BlockProcessingWithEngine, TheHostsPlayHeadIsHandedOverOnce)
{
    ovkeva::test::ScriptedPlayHead first, later;
    OvkevaAudioProcessor p;
    p.setPlayHead (&first);
    p.prepareToPlay (48000.0, 512);

    auto midi = roomyMidiBuffer();
    // A zero-sample block does not hand the play head over yet.
    processBlock (p, midi, 0);
    EXPECT_EQ (p.getMainEngine().getPlayHead(), nullptr);

    processBlock (p, midi, 64);
    EXPECT_EQ (p.getMainEngine().getPlayHead(), &first);

    // A later play head does not replace the one already handed over.
    p.setPlayHead (&later);
    processBlock (p, midi, 64);
    EXPECT_EQ (p.getMainEngine().getPlayHead(), &first);
    // Cleared so the processor keeps no pointer to a local once the test ends.
    p.setPlayHead (nullptr);
}

// Thru merges the incoming events into the generated ones as inserting each
// of them one by one would: in time order, after the generated events at the
// same sample, long messages and all.
TEST (BlockProcessingWithEngine, ThruMergesLikeInsertingEachIncomingEvent)
{
    constexpr int n = 512;
    OvkevaAudioProcessor generatedOnly, withThru;
    ovkeva::test::ScriptedPlayHead head1, head2;

    for (auto* p : { &generatedOnly, &withThru })
    {
        // Both instances get the same pattern and the same prepare, so their generated output
        // matches block by block.
        ovkeva::test::setUpBusyPattern (p->getGlobalData(), p->getGridData(), p->getChainerData(), false, true);
        p->prepareToPlay (48000.0, n);
    }

    generatedOnly.setPlayHead (&head1);
    withThru.setPlayHead (&head2);
    setPlainValue (withThru, "midithru", 1.0f);

    // A short sysex, so that long messages go through the merge too.
    const juce::uint8 sysex[] { 0xf0, 0x7d, 1, 2, 0xf7 };
    int tiesChecked = 0;

    for (int block = 0; block < 40; ++block)
    {
        // block × 512 / 24000 beats at 120 BPM and 48 kHz; block 3 starts at 0.064.
        const auto position = block * n / 24000.0;
        head1.play (position, 120.0);
        head2.play (position, 120.0);

        auto generated = roomyMidiBuffer();
        processBlock (generatedOnly, generated, n);

        // Incoming events that the engine ignores: one at every generated
        // event's sample, and more around them.
        auto incoming = roomyMidiBuffer();
        // A pitch-wheel event at sample 0, with a value that changes from block to block.
        incoming.addEvent (juce::MidiMessage::pitchWheel (2, 1000 + block), 0);

        for (const auto event : generated)
        {
            // One controller at each generated event's sample, to test ties; block & 127 keeps the
            // value within 0 to 127.
            incoming.addEvent (juce::MidiMessage::controllerEvent (16, 3, block & 127), event.samplePosition);
            ++tiesChecked;
        }

        // (block × 97) % 512 moves the sysex around the block: block 6 puts it at 582 − 512 = 70.
        incoming.addEvent (sysex, (int) sizeof (sysex), (block * 97) % n);
        // A program change at the last sample of the block, 511.
        incoming.addEvent (juce::MidiMessage::programChange (5, block & 127), n - 1);

        // Generated events first, then each incoming event added one at a time.
        // MidiBuffer::addEvent places an event after those already at its sample, which gives the
        // reference order.
        auto expected = roomyMidiBuffer();
        expected.addEvents (generated, 0, -1, 0);

        for (const auto event : incoming)
            expected.addEvent (event.data, event.numBytes, event.samplePosition);

        auto midi = roomyMidiBuffer();
        midi.addEvents (incoming, 0, -1, 0);
        processBlock (withThru, midi, n);

        SCOPED_TRACE (block);
        ASSERT_EQ (describe (midi), describe (expected));
        // Comparing the raw bytes also catches differences in stored sizes or data that the text
        // descriptions could hide.
        ASSERT_EQ (std::vector<juce::uint8> (midi.data.begin(), midi.data.end()),
                   std::vector<juce::uint8> (expected.data.begin(), expected.data.end()));
    }

    // More than 100 ties over the 40 blocks, so the same-sample case was really exercised.
    EXPECT_GT (tiesChecked, 100);
    generatedOnly.setPlayHead (nullptr);
    withThru.setPlayHead (nullptr);
}
