#include <gtest/gtest.h>

#include "support/AllocationCounter.h"
#include "support/ProcessorRig.h"
#include "support/ScriptedPlayHead.h"

// The processor's whole block, as a host runs it: notes, note-offs, learned
// controllers, channel-mode messages, system-exclusive data and pitch bends
// coming in, MIDI thru on, key-map notes that make the engine report parameter
// changes, and a learn capture on the way. Once prepared, nothing allocates
// and nothing waits on the message thread.
TEST (ProcessorRealtime, FullBlockWithMidiInputThruAndLearnDoesNotAllocate)
{
    ovtest::TestProcessor p;
    ovkeva::test::ScriptedPlayHead playHead;
    p.setPlayHead (&playHead);
    p.prepareToPlay (48000.0, 512);

    auto& grid = p.getGridData();

    for (int t = 0; t < 3; ++t)
        for (int b = 0; b < 8; ++b)
            for (int k = 0; k < 8; ++k)
                grid.trk[t].snap[0].blk[b].stepOnOff[k] = (k + b + t) % 2 == 0;

    ovtest::setPlainValue (p, "midithru", 1.0f);
    p.getKeymapTree().setProperty ("key60", 9, nullptr);   // toggles track 1's mute: reported back

    for (auto [controller, id] : { std::pair<int, const char*> { 7, "humanize" }, { 8, "swing" }, { 9, "grid_rnd1" } })
    {
        p.startMidiLearn (id);
        ovtest::sendController (p, controller, 0);
        p.timerCallback (OvkevaAudioProcessor::timerRequestPollId);
    }

    const juce::uint8 sysexBytes[] = { 0x7e, 0x7f, 0x09, 0x01, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    const auto sysex = juce::MidiMessage::createSysExMessage (sysexBytes, (int) sizeof (sysexBytes));
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    midi.ensureSize (65536);
    int eventsOut = 0;

    auto block = [&] (int index)
    {
        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90), 0);
        midi.addEvent (juce::MidiMessage::noteOff (1, 64), 200);
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, index % 128), 10);
        midi.addEvent (juce::MidiMessage::controllerEvent (2, 8, (index * 3) % 128), 11);
        midi.addEvent (juce::MidiMessage::controllerEvent (2, 7, 127), 12);
        midi.addEvent (juce::MidiMessage::controllerEvent (16, 123, 0), 13);
        midi.addEvent (sysex, 40);
        midi.addEvent (juce::MidiMessage::pitchWheel (1, 8192 + index), 50);

        if (index % 16 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 5);

        playHead.play ((double) index * 512.0 * 120.0 / (60.0 * 48000.0), 120.0);
        p.processBlock (audio, midi);
        eventsOut += midi.getNumEvents();
    };

    block (0);

    long allocations = 0;

    for (auto [first, last] : { std::pair<int, int> { 1, 500 }, { 500, 1000 } })
    {
        // Between the halves the message thread arms learning: the next
        // controller is captured on the audio side.
        if (first == 500)
            p.startMidiLearn ("trk1_note");

        ovtest::ScopedAllocationCount count;

        for (int i = first; i < last; ++i)
            block (i);

        allocations += count.get();
    }

    EXPECT_EQ (allocations, 0);
    EXPECT_GT (eventsOut, 1000 * 8);   // the thru events alone

    // What the blocks handed over arrives on the message thread (the
    // controller queue ran full long ago: the drain frees it for one more block).
    p.timerCallback (OvkevaAudioProcessor::timerRequestPollId);
    p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
    p.timerCallback (OvkevaAudioProcessor::paramIndexQueueTimerId);
    EXPECT_EQ (ovtest::plainValue (p, "trk1_mute"), p.getGlobalData().trkMute[0] ? 1.0f : 0.0f);
    block (1000);
    p.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
    EXPECT_EQ (p.midiMapGrid[7], "trk1_note");
    EXPECT_FLOAT_EQ (ovtest::plainValue (p, "trk1_note"), 127.0f);
    p.setPlayHead (nullptr);
}
