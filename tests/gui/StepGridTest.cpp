// A block's step grid and LEDs on the real grid-mode page and processor:
// presses and sweeps, writes through the undo manager in strokes, a grid that
// follows its tree, randomise, clear and rotation, and the play-position LEDs.
#include "support/GridPageRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    juce::Point<float> cellCentre (OvKEVA_GridMode_Block_GridPanel& grid, int cell)
    {
        return grid.getCell (cell).getBounds().getCentre().toFloat();
    }

    void press (OvKEVA_GridMode_Block_GridPanel& grid, juce::Point<float> at)
    {
        grid.mouseDown (mouseEvent (grid, at, leftButton));
    }

    void dragTo (OvKEVA_GridMode_Block_GridPanel& grid, juce::Point<float> at, juce::Point<float> from)
    {
        grid.mouseDrag (mouseEvent (grid, at, leftButton, 1, true, from));
    }

    void release (OvKEVA_GridMode_Block_GridPanel& grid, juce::Point<float> at)
    {
        grid.mouseUp (mouseEvent (grid, at, leftButton));
    }

    /** Runs the message loop until the grid's undo transaction has ended. */
    bool endStroke (OvKEVA_GridMode_Block_GridPanel& grid)
    {
        return waitFor ([&] { return ! grid.isTimerRunning (OvKEVA_GridMode_Block_GridPanel::transactionTimer); });
    }

    juce::String cellStates (OvKEVA_GridMode_Block_GridPanel& grid)
    {
        juce::String s;

        for (int j = 0; j < 8; ++j)
            s << (grid.getCell (j).getToggleState() ? "1" : "0");

        return s;
    }

    juce::String storedStates (GridPageRig& rig, int t, int s, int b)
    {
        juce::String out;

        for (int j = 0; j < 8; ++j)
            out << rig.stepValue (t, s, b, j);

        return out;
    }

    void setCells (OvKEVA_GridMode_Block_GridPanel& grid, const juce::String& states)
    {
        for (int j = 0; j < 8; ++j)
            grid.getCell (j).setToggleState (states[j] == '1', juce::dontSendNotification);
    }

    /** Records the areas a component asks to repaint. */
    struct RepaintRecorder : public juce::CachedComponentImage
    {
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override                           { areas.add ({ 0, 0, 100000, 100000 }); return true; }
        bool invalidate (const juce::Rectangle<int>& area) override { areas.add (area); return true; }
        void releaseResources() override {}

        juce::Array<juce::Rectangle<int>> areas;
    };
}

TEST (StepGrid, PressInvertsAndSweepsPaintThatStateAcrossTheUsedCells)
{
    GridPageRig rig;
    rig.settle();
    auto& grid = rig.grid (1, 1);   // track 2, block 2, four used steps

    // A press on an off cell switches it on, writes it and focuses track 2.
    press (grid, cellCentre (grid, 0));
    EXPECT_EQ (rig.stepValue (1, 0, 1, 0), 1);
    EXPECT_EQ (rig.page->getFocusedTrack(), 1);

    // The sweep paints on, also above the row and over a gap (which paints
    // nothing itself), but never past the used cells.
    const auto gap = juce::Point<float> ((float) grid.getCell (1).getRight() + 1.0f, cellCentre (grid, 1).y);
    dragTo (grid, gap, cellCentre (grid, 0));
    EXPECT_EQ (cellStates (grid), "10000000");
    dragTo (grid, cellCentre (grid, 2).withY (-30.0f), cellCentre (grid, 0));
    dragTo (grid, cellCentre (grid, 3), cellCentre (grid, 0));
    dragTo (grid, { (float) grid.getWidth() + 40.0f, cellCentre (grid, 0).y }, cellCentre (grid, 0));
    release (grid, cellCentre (grid, 3));
    EXPECT_EQ (cellStates (grid), "10110000");
    EXPECT_EQ (storedStates (rig, 1, 0, 1), "10110000");

    // A press on an on cell paints off.
    press (grid, cellCentre (grid, 2));
    dragTo (grid, cellCentre (grid, 0), cellCentre (grid, 2));
    release (grid, cellCentre (grid, 0));
    EXPECT_EQ (storedStates (rig, 1, 0, 1), "00010000");

    // The shown snapshot is the one written: snapshot A of track 2 only.
    EXPECT_EQ (storedStates (rig, 1, 1, 1), "00000000");
    EXPECT_EQ (storedStates (rig, 0, 0, 1), "00000000");
    EXPECT_TRUE (rig.processor().getGridData().trk[1].snap[0].blk[1].stepOnOff[3]);
}

TEST (StepGrid, AStrokeUndoesAsOneAndTheTransactionTimerStopsAfterItFires)
{
    GridPageRig rig;
    rig.settle();
    auto& p = rig.processor();
    auto& grid = rig.grid (0, 0);

    // Two writes 10 ms apart are one undo step (the timer that ends the
    // stroke runs on the message thread, which does nothing meanwhile) ...
    clickCell (grid, 0);
    juce::Thread::sleep (10);
    clickCell (grid, 1);
    EXPECT_EQ (grid.getTimerInterval (OvKEVA_GridMode_Block_GridPanel::transactionTimer), 30);
    ASSERT_TRUE (endStroke (grid));

    // ... and once it has fired the timer stays off: an idle grid wakes nothing.
    runMessageLoop (100);
    EXPECT_FALSE (grid.isTimerRunning (OvKEVA_GridMode_Block_GridPanel::transactionTimer));

    // Two writes further apart than the timer are two.
    clickCell (grid, 2);
    juce::Thread::sleep (50);
    ASSERT_TRUE (endStroke (grid));
    clickCell (grid, 3);
    ASSERT_TRUE (endStroke (grid));
    EXPECT_EQ (storedStates (rig, 0, 0, 0), "11110000");

    // Undo goes back stroke by stroke, and the cells and the model follow.
    ASSERT_TRUE (p.undo());
    EXPECT_EQ (storedStates (rig, 0, 0, 0), "11100000");
    EXPECT_EQ (cellStates (grid), "11100000");
    ASSERT_TRUE (p.undo());
    EXPECT_EQ (cellStates (grid), "11000000");
    ASSERT_TRUE (p.undo());
    EXPECT_EQ (cellStates (grid), "00000000");
    EXPECT_FALSE (p.getGridData().trk[0].snap[0].blk[0].stepOnOff[0]);

    ASSERT_TRUE (p.redo());
    EXPECT_EQ (cellStates (grid), "11000000");
}

TEST (StepGrid, FollowsItsTreeSoWholeRowOperationsNeverWriteStaleCells)
{
    GridPageRig rig;
    rig.settle();
    auto& p = rig.processor();
    auto& grid = rig.grid (0, 0);

    clickCell (grid, 0);
    ASSERT_TRUE (endStroke (grid));
    ASSERT_TRUE (p.undo());
    EXPECT_EQ (cellStates (grid), "00000000");

    // A rotation after the undo rotates what the tree holds: nothing comes back.
    grid.shiftArrowClicked (1);
    EXPECT_EQ (storedStates (rig, 0, 0, 0), "00000000");

    // A change from elsewhere (another writer, the processor's copies and
    // randomisers) shows at once, in the shown snapshot only.
    gridNode (p, 1, 1).setProperty ("tk1_bk1_oo3", 1, nullptr);
    gridNode (p, 1, 2).setProperty ("tk1_bk1_oo4", 1, nullptr);
    EXPECT_EQ (cellStates (grid), "00100000");

    grid.shiftArrowClicked (0);
    EXPECT_EQ (storedStates (rig, 0, 0, 0), "01000000");

    // A state load replaces the track nodes: the cells show the loaded ones.
    juce::MemoryBlock state;
    p.getStateInformation (state);
    gridNode (p, 1, 1).setProperty ("tk1_bk1_oo2", 0, nullptr);
    gridNode (p, 1, 1).setProperty ("tk1_bk1_oo1", 1, nullptr);
    EXPECT_EQ (cellStates (grid), "10000000");
    p.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (cellStates (grid), "01000000");
}

TEST (StepGrid, RandomiseClearAndRotateWriteAllEightSteps)
{
    GridPageRig rig;
    rig.settle();
    auto& grid = rig.grid (2, 5);
    const int focused = rig.page->getFocusedTrack();

    // Size 4: four draws decide steps 1-4 (on only above 0.55); steps 5-8 keep
    // their state, and all eight are written.
    setCells (grid, "00001101");
    std::vector<float> draws { 0.55f, 0.5501f, 0.9f, 0.1f };
    size_t next = 0;
    grid.randomDraw = [&] { return draws[next++]; };
    grid.trigRndRst (0);
    EXPECT_EQ (next, 4u);
    EXPECT_EQ (storedStates (rig, 2, 0, 5), "01101101");

    grid.trigRndRst (1);
    EXPECT_EQ (storedStates (rig, 2, 0, 5), "00000000");
    EXPECT_EQ (rig.page->getFocusedTrack(), focused) << "randomise and clear do not move the focus";

    struct Case { const char* before; int direction; int size; const char* after; };
    const Case cases[] {
        { "10010000", 0, 4, "00110000" },
        { "10010000", 1, 4, "11000000" },
        { "10011011", 1, 5, "11001011" },
        { "10000000", 1, 1, "10000000" },
    };

    for (const auto& c : cases)
    {
        grid.setStepSize (c.size);
        setCells (grid, c.before);
        grid.shiftArrowClicked (c.direction);
        EXPECT_EQ (storedStates (rig, 2, 0, 5), c.after) << c.before << " direction " << c.direction << " size " << c.size;
    }
}

TEST (StepGrid, ASnapshotLoadShowsAMissingKeyAsTheModelReadsIt)
{
    GridPageRig rig;
    auto& p = rig.processor();
    auto& grid = rig.grid (0, 2);

    // A missing key is off, as the grid model reads it: the cell does not
    // keep what it showed before.
    gridNode (p, 1, 4).setProperty ("tk1_bk3_oo1", 1, nullptr);
    gridNode (p, 1, 4).removeProperty ("tk1_bk3_oo2", nullptr);
    setCells (grid, "01000000");

    grid.snapShotChanged (3);
    EXPECT_EQ (cellStates (grid), "10000000");
    EXPECT_EQ (grid.getSnapIndex(), 3);

    grid.snapShotChanged (42);
    EXPECT_EQ (grid.getSnapIndex(), 7) << "a snapshot index is kept within A..H";
}

TEST (BlockLed, LightsThePlayingCellAndRepaintsOnlyWhatChanged)
{
    GridPageRig rig;
    rig.settle();
    auto& block = rig.block (0, 0);
    auto& led = block.ledStrip;
    auto& playing = rig.processor().getGridData().trk[0].playingStep[0];

    auto* recorder = new RepaintRecorder();
    led.setCachedComponentImage (recorder);

    // The Value tells its listeners through the message loop.
    auto litAt = [&] (float x) { return waitFor ([&] { return ! led.getLitRect().isEmpty() && led.getLitRect().getX() == x; }); };
    auto unlit = [&] { return waitFor ([&] { return led.getLitRect().isEmpty(); }); };
    auto cellX = [&] (int j) { return (float) block.stepGrid.getCell (j).getX(); };

    playing = -1;
    runMessageLoop (5);
    EXPECT_TRUE (unlit());

    recorder->areas.clear();
    playing = 0;
    ASSERT_TRUE (litAt (cellX (0) + 1.0f));
    ASSERT_EQ (recorder->areas.size(), 1);
    EXPECT_EQ (recorder->areas[0], led.getLitRect().getSmallestIntegerContainer().getIntersection (led.getLocalBounds()));
    EXPECT_LT (recorder->areas[0].getWidth(), led.getWidth() / 2);

    // Beyond the used steps: the last used cell. Only the old and new LEDs repaint.
    recorder->areas.clear();
    playing = 7;
    ASSERT_TRUE (litAt (cellX (3) + 1.0f));
    ASSERT_EQ (recorder->areas.size(), 2);
    EXPECT_LT (recorder->areas[0].getRight(), recorder->areas[1].getX());

    recorder->areas.clear();
    playing = 7;
    runMessageLoop (5);
    EXPECT_TRUE (recorder->areas.isEmpty()) << "no change, no repaint";

    // A switched-off track lights nothing from its next change on.
    rig.track (0).gridSection.trkSelPanel.powerButton.setToggleState (false, juce::sendNotificationSync);
    playing = 2;
    EXPECT_TRUE (unlit());

    led.setCachedComponentImage (nullptr);
}
