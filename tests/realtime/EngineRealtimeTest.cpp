/*
 * The engine alone and the whole processor each run block after block while ScopedAllocationCount
 * counts heap allocations, and the result must be zero. The first block runs outside the count.
 * Each test also demands a minimum of output events, so an engine that produces nothing cannot
 * pass.
 */
#include <gtest/gtest.h>

#include "plugin/PluginProcessor.h"
#include "support/AllocationCounter.h"
#include "support/GridPatterns.h"

// Once prepared, the engines run block after block without a single heap
// allocation: a busy 8-track pattern with rolls, swing, humanize, shuffle,
// the random chain direction and key-map notes, across a transport stop and
// restart.
namespace
{
using namespace ovkeva::test;

TEST (EngineRealtime, SteadyPlayDoesNotAllocate)
{
    EngineRig rig (48000.0, 512, 11);
    setUpBusyPattern (rig, true);

    for (int note = 36; note < 48; ++note)
        rig.keymap.keyTable[note] = note - 35;  // snapshots, mute and solo of track 1 and 2

    rig.keymap.keyDirty = true;

    juce::MidiBuffer input, output;
    input.ensureSize (4096);
    output.ensureSize (65536);

    auto block = [&] (int index, bool playing)
    {
        input.clear();
        output.clear();
        rig.reports.clear();

        // Every seventh block carries a note-on whose pitch cycles through 36..47, so it hits the
        // key table set above.
        if (index % 7 == 0)
            input.addEvent (juce::MidiMessage::noteOn (1, 36 + index % 12, (juce::uint8) 100), index % 512);

        if (playing)
            rig.playHead.play ((double) index * 512.0 * 120.0 / (60.0 * 48000.0), 120.0);
        else
            rig.playHead.stop();

        rig.engine.processBlock (input, output, rig.reports, 512);
    };

    // Kept outside the count, so allocations made once on the first block do not fail the test.
    block (0, true);

    long allocations = 0;
    int notesOut = 0;

    {
        ovtest::ScopedAllocationCount count;

        for (int i = 1; i < 3000; ++i)
        {
            // Blocks 1400 to 1410 stop the transport, and block 1411 restarts it.
            block (i, i < 1400 || i > 1410);
            notesOut += output.getNumEvents();
        }

        allocations = count.get();
    }

    EXPECT_EQ (allocations, 0);
    EXPECT_GT (notesOut, 1000);
}

TEST (EngineRealtime, ProcessorBlockDoesNotAllocate)
{
    OvkevaAudioProcessor processor;
    ScriptedPlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (48000.0, 512);

    auto& grid = processor.getGridData();
    processor.getGlobalData().trkNote[0].value = 60.0f;

    for (int b = 0; b < 8; ++b)
    {
        for (int k = 0; k < 8; ++k)
            grid.trk[0].snap[0].blk[b].stepOnOff[k] = true;

        grid.trk[0].snap[0].blk[b].roll[3] = 4;
    }

    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    midi.ensureSize (65536);

    auto block = [&] (int index)
    {
        midi.clear();
        playHead.play ((double) index * 512.0 * 120.0 / (60.0 * 48000.0), 120.0);
        processor.processBlock (audio, midi);
        return midi.getNumEvents();
    };

    block (0);

    long allocations = 0;
    int notesOut = 0;

    {
        ovtest::ScopedAllocationCount count;

        for (int i = 1; i < 1000; ++i)
            notesOut += block (i);

        allocations = count.get();
    }

    EXPECT_EQ (allocations, 0);
    EXPECT_GT (notesOut, 100);
    // playHead is declared after processor, so it is destroyed first; the pointer is cleared
    // before that happens.
    processor.setPlayHead (nullptr);
}
}
