// From a click in the step grid of the open editor to the notes the plug-in
// sends, through the real processor and engines under a scripted host
// transport, and back with the editor's Undo; the block's LED follows what the
// engine plays.
#include "support/EditorRig.h"
#include "support/HostTransport.h"

#include <gtest/gtest.h>

using namespace ovtest;

TEST (GridEditEndToEnd, AClickedCellPlaysInTheNextBarAndUndoSilencesIt)
{
    EditorRig rig;
    auto& editor = rig.openEditor();
    auto& page = rig.mainPanel().getGridModePanel();
    ASSERT_TRUE (waitFor ([&] { return page.getFocusedTrack() >= 0; }));
    auto& block = page.getTrackPanel (0).gridSection.blockPanels[0];
    auto& grid = block.stepGrid;
    auto& led = block.ledStrip;
    const auto cell = grid.getCell (1).getBounds().getCentre().toFloat();

    HostTransport host (rig.processor);
    constexpr auto samplesPerBar = HostTransport::samplesPerBar;

    // Bar 1 is silent; halfway through it the cell of step 2 of track 1,
    // block 1 is clicked on.
    EXPECT_TRUE (host.playUntil (samplesPerBar / 2).isEmpty());
    grid.mouseDown (mouseEvent (grid, cell, leftButton));
    grid.mouseUp (mouseEvent (grid, cell, leftButton));
    EXPECT_TRUE (host.playUntil (samplesPerBar).isEmpty());

    // Bar 2 starts with block 1, a sixteenth (6000 samples) per step: step 2
    // sounds one sixteenth into the bar (plus the engines' 5-sample report
    // delay), track 1's note C1 on channel 1 at velocity 100, for half a
    // sixteenth. While it plays, the block's LED stands over its cell.
    auto bar2 = host.playUntil (samplesPerBar + 10000);
    ASSERT_TRUE (waitFor ([&] { return ! led.getLitRect().isEmpty(); }));
    EXPECT_EQ (led.getLitRect().getX(), (float) grid.getCell (1).getX() + 1.0f);
    bar2.addArray (host.playUntil (2 * samplesPerBar));

    const juce::StringArray expected { "102005: Note on C1 Velocity 100 Channel 1",
                                       "105005: Note off C1 Velocity 0 Channel 1" };
    EXPECT_EQ (bar2, expected) << bar2.joinIntoString ("\n");

    // Undo (once the stroke has ended) takes the step back: bar 3 is silent.
    ASSERT_TRUE (waitFor ([&] { return ! grid.isTimerRunning (OvKEVA_GridMode_Block_GridPanel::transactionTimer); }));
    editor.triggerUndoRedo (0);
    EXPECT_FALSE (grid.getCell (1).getToggleState());
    EXPECT_TRUE (host.playUntil (3 * samplesPerBar).isEmpty());
}
