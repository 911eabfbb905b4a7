// From a click in the step grid of the open editor to the notes the plug-in
// sends, through the real processor and engines under a scripted host
// transport, and back with the editor's Undo; the block's LED follows what the
// engine plays.
#include "support/EditorRig.h"
#include "support/ScriptedPlayHead.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr juce::int64 samplesPerBar = 4 * 24000;   // 120 bpm

    /** Plays the host transport from `from` for `length` samples and
        renders every MIDI event as "<sample>: <description>". */
    juce::StringArray play (OvkevaAudioProcessor& p, ovkeva::test::ScriptedPlayHead& head, juce::int64 from,
                            juce::int64 length)
    {
        juce::StringArray lines;

        for (auto start = from; start < from + length; start += blockSize)
        {
            auto midi = roomyMidiBuffer();
            head.play ((double) start / 24000.0, 120.0);
            processBlock (p, midi, blockSize);

            for (const auto event : midi)
                lines.add (juce::String (start + event.samplePosition) + ": " + event.getMessage().getDescription());
        }

        return lines;
    }
}

TEST (GridEditEndToEnd, AClickedCellPlaysInTheNextBarAndUndoSilencesIt)
{
    // What the engines play for step 2 of track 1, block 1 in bar 2, with the
    // step switched on in the model halfway through bar 1.
    juce::StringArray reference;
    {
        OvkevaAudioProcessor p;
        ovkeva::test::ScriptedPlayHead head;
        p.setPlayHead (&head);
        p.prepareToPlay (sampleRate, blockSize);
        play (p, head, 0, samplesPerBar / 2);
        p.getGridData().trk[0].snap[0].blk[0].stepOnOff[1] = true;
        play (p, head, samplesPerBar / 2, samplesPerBar / 2);
        reference = play (p, head, samplesPerBar, samplesPerBar);
        p.setPlayHead (nullptr);
    }

    // One note a sixteenth into bar 2 (block 1 plays first, a sixteenth per
    // step): track 1's note C1 on channel 1 at velocity 100, for half a sixteenth.
    ASSERT_EQ (reference.size(), 2) << reference.joinIntoString ("\n");
    const auto onAt = reference[0].upToFirstOccurrenceOf (":", false, false).getLargeIntValue();
    EXPECT_NEAR ((double) onAt, (double) (samplesPerBar + 6000), 200.0);
    EXPECT_TRUE (reference[0].endsWith ("Note on C1 Velocity 100 Channel 1"));
    EXPECT_EQ (reference[1], juce::String (onAt + 3000) + ": Note off C1 Velocity 0 Channel 1");

    EditorRig rig;
    auto& editor = rig.openEditor();
    auto& page = rig.mainPanel().getGridModePanel();
    ASSERT_TRUE (waitFor ([&] { return page.getFocusedTrack() >= 0; }));
    auto& p = rig.processor;
    auto& block = page.getTrackPanel (0).gridSection.blockPanels[0];
    auto& grid = block.stepGrid;
    auto& led = block.ledStrip;
    const auto cell = grid.getCell (1).getBounds().getCentre().toFloat();

    ovkeva::test::ScriptedPlayHead head;
    p.setPlayHead (&head);
    p.prepareToPlay (sampleRate, blockSize);

    // Bar 1 is silent; halfway through it the cell is clicked on.
    EXPECT_TRUE (play (p, head, 0, samplesPerBar / 2).isEmpty());
    grid.mouseDown (mouseEvent (grid, cell, leftButton));
    grid.mouseUp (mouseEvent (grid, cell, leftButton));
    EXPECT_TRUE (play (p, head, samplesPerBar / 2, samplesPerBar / 2).isEmpty());

    // Bar 2 plays the step as the reference has it. While step 2 plays, the
    // block's LED stands over its cell.
    auto bar2 = play (p, head, samplesPerBar, 10000);
    ASSERT_TRUE (waitFor ([&] { return ! led.getLitRect().isEmpty(); }));
    EXPECT_EQ (led.getLitRect().getX(), (float) grid.getCell (1).getX() + 1.0f);
    bar2.addArray (play (p, head, samplesPerBar + 10240, samplesPerBar - 10240));
    EXPECT_EQ (bar2, reference) << bar2.joinIntoString ("\n");

    // Undo (once the stroke has ended) takes the step back: bar 3 is silent.
    ASSERT_TRUE (waitFor ([&] { return ! grid.isTimerRunning (OvKEVA_GridMode_Block_GridPanel::transactionTimer); }));
    editor.triggerUndoRedo (0);
    EXPECT_FALSE (grid.getCell (1).getToggleState());
    EXPECT_TRUE (play (p, head, 2 * samplesPerBar, samplesPerBar).isEmpty());

    p.setPlayHead (nullptr);
}
