// The step multi-slider on the processor's main tree: kinds and texts,
// loading, when it writes, the mouse model and the whole-row operations.
#include "gui/widgets/Mslider.h"
#include "support/FakeGridHub.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // Row coordinates at the default size 192 x 85 with four active steps:
    // bars of 46 x 83 at x = 1, 49, 97, 145.
    constexpr int rowWidth = 192, rowHeight = 85;
    // Rows 1 and 84 are the top and bottom pixel rows of every bar. A press at top gives a bar its
    // maximum and a press at bottom its minimum: velocity goes to 127 and 0 below.
    constexpr float top = 1.0f, bottom = 84.0f;
    // Bars are 46 wide with a 2-pixel gap, so the pitch is 48. For example, the centre of bar 2 is
    // 1 + 96 + 23 = 120. The gap between bars 0 and 1 covers x 47 to 49, which is why 47.5 is used
    // as a point on no bar.
    float barCentre (int k) { return 1.0f + 48.0f * (float) k + 23.0f; }

    // Each test gets a fresh editor, hub and row bound to track 2, block 2, so no timer or tree
    // write carries over from one test to the next.
    struct MsliderRow : public ::testing::Test
    {
        MsliderRow()
        {
            // The hub is placed in the editor before the row is placed in the hub.
            editor.place (hub, { 0, 0, 1000, 400 });
            row = std::make_unique<Mslider>();
            // The indices are zero-based, while the tree keys and the grid node are one-based.
            row->trkIndex = 1;      // track 2
            row->blkIndex = 1;      // block 2
            hub.place (*row, { 10, 10, rowWidth, rowHeight });
            // Undo history is cleared here, so a later canUndo check sees only what the row itself
            // did.
            processor().getUndoManager().clearUndoHistory();
        }

        OvkevaAudioProcessor& processor() { return editor.processor; }

        // The snapshot is zero-based here and one-based in the tree: node (2) is the tree's
        // snapshot 3.
        juce::ValueTree node (int snapshot = 0) { return gridNode (processor(), 2, snapshot + 1); }

        // For example, key ("v", 2) gives "tk2_bk2_v3", the same id the bar at index 2 carries as
        // "treeid".
        static juce::String key (const char* kind, int step) { return "tk2_bk2_" + juce::String (kind) + juce::String (step + 1); }

        // This rebinds the existing row to another kind and snapshot. Several tests call it more
        // than once on the same row.
        void attach (const char* kind, double defaultValue, int snapshot = 0)
        {
            row->setAttachment (processor().getParamState(), processor().getMainTree(), kind, snapshot, defaultValue);
        }

        // Reads what is stored in the tree, not the bar, so it shows whether and when the row has
        // written.
        double treeValue (const char* kind, int step, int snapshot = 0) { return (double) node (snapshot)[key (kind, step)]; }
        double bar (int k) { return row->getStepSlider (k).getValue(); }

        // Sends mouseDown straight to the row in its own coordinates, with a single left click
        // unless told otherwise.
        void press (juce::Point<float> p, juce::ModifierKeys mods = leftButton, int clicks = 1)
        {
            row->mouseDown (mouseEvent (*row, p, mods, clicks));
        }

        // Each drag event carries the press position as its origin. A sweep therefore passes the
        // first press point again and again, not the previous drag point.
        void drag (juce::Point<float> p, juce::Point<float> from)
        {
            row->mouseDrag (mouseEvent (*row, p, leftButton, 1, true, from));
        }

        // Sets only as many bars as there are values, starting at bar 0, without notification so
        // no write is triggered. The remaining bars keep their values.
        void setBars (std::initializer_list<double> values)
        {
            int k = 0;
            for (auto v : values)
                row->getStepSlider (k++).setValue (v, juce::dontSendNotification);
        }

        FakeEditor editor;
        FakeGridHub hub;
        ScopedRightButton rightButtonState;
        // Declared last, so it is destroyed first, while the hub and editor it writes through on
        // destruction still exist.
        std::unique_ptr<Mslider> row;
    };
}

// Bar 5 is inactive at the default step size, yet it still receives the kind's range and text
// format.
TEST_F (MsliderRow, KindsSetRangeAndValueText)
{
    struct Case { const char* kind; double start, end; double value; const char* text; };
    const Case cases[] = {
        { "v",  0, 127,    100, "100" },
        { "g",  0, 100,    50,  "50 %" },
        { "p",  0, 100,    50,  "50 %" },
        { "pc", -24, 24,   5,   "+5 st" },
        { "pc", -24, 24,   -3,  "-3 st" },
        { "pc", -24, 24,   0,   "0 st" },
        { "st", -100, 100, 20,  "+20" },
        { "st", -100, 100, 0,   "0" },
        { "st", -100, 100, -7,  "-7" },
        { "r",  1, 8,      1,   "-" },
        { "r",  1, 8,      4,   "4" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.kind) + " " + juce::String (c.value));
        attach (c.kind, 0.0);
        auto& slider = row->getStepSlider (5);
        EXPECT_DOUBLE_EQ (slider.getMinimum(), c.start);
        EXPECT_DOUBLE_EQ (slider.getMaximum(), c.end);
        EXPECT_EQ (slider.getTextFromValue (c.value), c.text);
    }

    // Rolls are whole numbers; every bar is held inside its range.
    attach ("r", 0.0);
    // A roll bar rounds 3.6 to 4 and clamps 20 to its maximum 8.
    row->getStepSlider (0).setValue (3.6);
    EXPECT_DOUBLE_EQ (bar (0), 4.0);
    row->getStepSlider (0).setValue (20.0);
    EXPECT_DOUBLE_EQ (bar (0), 8.0);

    // Drawn values are truncated to whole numbers in every drag mode.
    EXPECT_DOUBLE_EQ (row->getStepSlider (0).snapValue (99.9, juce::Slider::absoluteDrag), 99.0);
    // Drawn values are truncated toward zero: -3.7 becomes -3, not -4.
    EXPECT_DOUBLE_EQ (row->getStepSlider (0).snapValue (-3.7, juce::Slider::velocityDrag), -3.0);
}

TEST_F (MsliderRow, LoadsTheShownSnapshotWithDefaultsForMissingValues)
{
    node (2).setProperty (key ("v", 0), 64.0, nullptr);
    // The text "31.5" is read as 31, and step 3's missing property falls back to the default 100.
    node (2).setProperty (key ("v", 7), "31.5", nullptr);   // values pass through their text form; a velocity plays whole
    node (2).removeProperty (key ("v", 3), nullptr);
    attach ("v", 100.0, 2);

    EXPECT_DOUBLE_EQ (bar (0), 64.0);
    EXPECT_DOUBLE_EQ (bar (3), 100.0);
    EXPECT_DOUBLE_EQ (bar (7), 31.0);
    EXPECT_EQ (row->getStepSlider (2).getProperties()["treeid"].toString(), "tk2_bk2_v3");
    EXPECT_EQ ((int) row->getStepSlider (2).getProperties()["index"], 2);

    // Another snapshot of the same block.
    node (5).setProperty (key ("v", 0), 12.0, nullptr);
    // Switching snapshot reloads every bar from another node of the same block.
    row->snapShotChanged (5);
    EXPECT_DOUBLE_EQ (bar (0), 12.0);
    EXPECT_EQ (row->getSnapIndex(), 5);

    // A roll row without properties shows 1 everywhere and writes 1 with
    // the next whole-row write.
    for (int k = 0; k < 8; ++k)
        node().removeProperty (key ("r", k), nullptr);

    attach ("r", 0.0);
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ (bar (k), 1.0);

    // Rotating eight equal values changes nothing, so this call only serves as a whole-row write.
    row->shiftArrowClicked (0);
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ (treeValue ("r", k), 1.0) << k;
}

// Two timers are involved: the step timer at 3 ms writes only the last step touched, and the row
// timer at 10 ms, started on exit, writes all eight steps.
TEST_F (MsliderRow, AGestureWritesTheLastTouchedStepThenLeavingWritesTheRow)
{
    attach ("v", 100.0);
    node().removeProperty (key ("v", 6), nullptr);

    // A sweep faster than the write interval: one write, of the last step.
    press ({ barCentre (0), top });
    drag ({ barCentre (1), top }, { barCentre (0), top });
    drag ({ barCentre (2), bottom }, { barCentre (0), top });
    EXPECT_DOUBLE_EQ (bar (0), 127.0);
    EXPECT_DOUBLE_EQ (bar (1), 127.0);
    EXPECT_DOUBLE_EQ (bar (2), 0.0);
    // The mouse callbacks themselves leave the tree untouched.
    EXPECT_DOUBLE_EQ (treeValue ("v", 2), 100.0);    // nothing in the mouse callback
    EXPECT_EQ (row->getTimerInterval (Mslider::stepWriteTimer), 3);

    runMessageLoop (30);
    // After the step timer fires, only step 2 (the last bar touched) is written. Steps 0 and 1
    // keep 100 until the row write.
    EXPECT_DOUBLE_EQ (treeValue ("v", 2), 0.0);
    EXPECT_DOUBLE_EQ (treeValue ("v", 0), 100.0);
    EXPECT_DOUBLE_EQ (treeValue ("v", 1), 100.0);
    EXPECT_FALSE (node().hasProperty (key ("v", 6)));

    row->mouseUp (mouseEvent (*row, { barCentre (2), bottom }, leftButton));
    row->mouseExit (mouseEvent (*row, { 300.0f, 40.0f }, {}));
    EXPECT_DOUBLE_EQ (treeValue ("v", 0), 100.0);
    EXPECT_EQ (row->getTimerInterval (Mslider::rowWriteTimer), 10);
    ASSERT_TRUE (waitFor ([&] { return treeValue ("v", 0) == 127.0; }, 500));
    EXPECT_DOUBLE_EQ (treeValue ("v", 1), 127.0);
    // The row write also creates step 6's missing property, from its bar's default.
    EXPECT_DOUBLE_EQ (treeValue ("v", 6), 100.0);   // every step, inactive ones too

    // The model the engine plays follows; no undo step was made.
    EXPECT_FLOAT_EQ (processor().getGridData().trk[1].snap[0].blk[1].velo[0], 127.0f);
    EXPECT_FALSE (processor().getUndoManager().canUndo());

    // Leaving without an edit writes nothing.
    node().removeProperty (key ("v", 6), nullptr);
    // No edit happened since the last write, so this exit must start no write; step 6 stays
    // absent.
    row->mouseExit (mouseEvent (*row, { 300.0f, 40.0f }, {}));
    runMessageLoop (40);
    EXPECT_FALSE (node().hasProperty (key ("v", 6)));
    EXPECT_FALSE (row->isTreeUpdatePending());
}

TEST_F (MsliderRow, SetAllWritesTheRowLaterAndDestructionWritesIt)
{
    attach ("g", 50.0);
    // 300 is clamped to the gain maximum 100 on every bar.
    row->setAllVal (300.0);
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ (bar (k), 100.0);

    EXPECT_DOUBLE_EQ (treeValue ("g", 7), 50.0);
    // setAllVal defers its write by 30 ms, unlike the 10 ms used on exit.
    EXPECT_EQ (row->getTimerInterval (Mslider::rowWriteTimer), 30);
    ASSERT_TRUE (waitFor ([&] { return treeValue ("g", 7) == 100.0; }, 500));

    // Closing the editor loses nothing.
    row->getStepSlider (3).setValue (12.0, juce::dontSendNotification);
    row->getStepSlider (7).setValue (13.0, juce::dontSendNotification);
    // Destroying the row writes the pending bar values at once, without waiting for a timer.
    row.reset();
    EXPECT_DOUBLE_EQ (treeValue ("g", 3), 12.0);
    EXPECT_DOUBLE_EQ (treeValue ("g", 7), 13.0);

    // Without a tree nothing is written, and nothing breaks.
    Mslider unbound;
    hub.place (unbound, { 10, 200, rowWidth, rowHeight });
    unbound.mouseDown (mouseEvent (unbound, { barCentre (0), top }, leftButton));
    unbound.mouseExit (mouseEvent (unbound, { 300.0f, 40.0f }, {}));
    runMessageLoop (30);
    unbound.updateTreeState();
}

TEST_F (MsliderRow, WritesOnlyValuesThatChanged)
{
    // Rolls stored as 0 show as 1; closing writes nothing back.
    for (int k = 0; k < 8; ++k)
        node().setProperty (key ("r", k), 0.0, nullptr);

    // Bars show 1 for the stored 0, but since nothing was edited, destruction must not write 1
    // back.
    attach ("r", 0.0);
    {
        TreeChangeCounter changes (processor().getMainTree());
        row.reset();
        EXPECT_EQ (changes.count, 0) << changes.last;
        EXPECT_DOUBLE_EQ (treeValue ("r", 3), 0.0);
    }

    // Numbers held as text, as after a state load: a whole-row write
    // rewrites only the steps whose value differs.
    row = std::make_unique<Mslider>();
    row->trkIndex = 1;
    row->blkIndex = 1;
    hub.place (*row, { 10, 10, rowWidth, rowHeight });

    for (int k = 0; k < 8; ++k)
        node().setProperty (key ("v", k), "100", nullptr);

    attach ("v", 100.0);
    TreeChangeCounter changes (processor().getMainTree());
    row->getStepSlider (5).setValue (64.0, juce::dontSendNotification);
    row->updateTreeState();
    EXPECT_EQ (changes.count, 1);
    EXPECT_EQ (changes.last, key ("v", 5));
    row.reset();
    // With nothing changed since the write, destruction adds no further tree change.
    EXPECT_EQ (changes.count, 1);
}

TEST_F (MsliderRow, OnlyActiveBarsAreLaidOutAndHit)
{
    attach ("v", 100.0);

    for (int k = 0; k < 8; ++k)
    {
        auto& slider = row->getStepSlider (k);
        // At the default step size of 4, only bars 0 to 3 are shown and enabled; bars 4 to 7 can
        // take no mouse input.
        EXPECT_EQ (slider.isVisible(), k < 4) << k;
        EXPECT_EQ (slider.isEnabled(), k < 4) << k;

        if (k < 4)
        {
            EXPECT_EQ (slider.getBounds(), juce::Rectangle<int> (1 + 48 * k, 1, 46, 83));
        }
    }

    // A sweep past the right end and below the row keeps drawing on bar 4.
    press ({ barCentre (0), top });
    // A point far right and below the row is clamped to the last active bar at its bottom, giving
    // 0.
    drag ({ 600.0f, 300.0f }, { barCentre (0), top });
    EXPECT_EQ (row->getCurrentSlider(), &row->getStepSlider (3));
    EXPECT_DOUBLE_EQ (bar (3), 0.0);
    row->mouseUp (mouseEvent (*row, { 600.0f, 300.0f }, leftButton));
    EXPECT_EQ (row->getCurrentSlider(), nullptr);

    // The 2-pixel gap between bars 1 and 2 edits nothing; dragging from it
    // into bar 2 presses that bar.
    setBars ({ 100, 100, 100, 100 });
    // 47.5 lies in the gap between bar 0 and bar 1: no bar is pressed and no value changes.
    press ({ 47.5f, 20.0f });
    EXPECT_EQ (row->getCurrentSlider(), nullptr);
    EXPECT_DOUBLE_EQ (bar (0), 100.0);
    EXPECT_DOUBLE_EQ (bar (1), 100.0);
    // Moving from the gap into bar 1 at the top makes it the current bar and sets it to 127.
    drag ({ 60.0f, top }, { 47.5f, 20.0f });
    EXPECT_EQ (row->getCurrentSlider(), &row->getStepSlider (1));
    EXPECT_DOUBLE_EQ (bar (1), 127.0);

    // One step spans the row; eight share it.
    row->setStepSize (1);
    // One step fills the row minus a 1-pixel margin on each side: 192 - 2 = 190.
    EXPECT_EQ (row->getStepSlider (0).getBounds(), juce::Rectangle<int> (1, 1, 190, 83));
    EXPECT_FALSE (row->getStepSlider (1).isVisible());
    row->setStepSize (8);
    // With eight steps the pitch is 24, giving bars 22 wide; bar 7 starts at 1 + 24 × 7 = 169.
    EXPECT_EQ (row->getStepSlider (7).getBounds(), juce::Rectangle<int> (169, 1, 22, 83));
    EXPECT_EQ (row->getBaseBoundsList().getNumRectangles(), 8);
}

TEST_F (MsliderRow, RightPressTogglesTheStepThroughTheHub)
{
    attach ("v", 100.0);
    juce::Value stepOn (juce::var (1)), stepOff (juce::var (0));
    // Bar 1's step reads as on and bar 2's as off, so the hub should get the opposite command for
    // each.
    row->getStepSlider (1).stepOnValue.referTo (stepOn);
    row->getStepSlider (2).stepOnValue.referTo (stepOff);

    rightButtonState.held = true;
    press ({ barCentre (1), top }, rightButton);
    press ({ barCentre (2), top }, rightButton);
    // A right press on the gap and a right drag over bar 3 must send nothing to the hub.
    press ({ 47.5f, top }, rightButton);        // on no bar
    drag ({ barCentre (3), top }, { barCentre (2), top });
    rightButtonState.held = false;

    // The hub is addressed with zero-based track, block and step numbers, and right presses leave
    // every bar value untouched.
    EXPECT_EQ (hub.calls, juce::StringArray ("grid off step 1 block 1 track 1", "grid on step 2 block 1 track 1"));
    for (int k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ (bar (k), 100.0);

    // The bar mirrors its step's state for the look.
    row->getStepSlider (1).valueChanged (row->getStepSlider (1).stepOnValue);
    EXPECT_EQ ((int) row->getStepSlider (1).getProperties()["isactive"], 1);
}

TEST_F (MsliderRow, DoubleClickAndAltClickSetTheOwnersValueWithinRange)
{
    attach ("g", 50.0);
    // The second argument is the value that a double-click or an alt-click puts into a bar, as the
    // next lines check.
    row->setPolarity (0, 50.0f);
    setBars ({ 10, 20, 30, 40 });

    row->mouseDoubleClick (mouseEvent (*row, { barCentre (1), 40.0f }, leftButton, 2));
    EXPECT_DOUBLE_EQ (bar (1), 50.0);
    press ({ barCentre (2), 40.0f }, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::altModifier));
    EXPECT_DOUBLE_EQ (bar (2), 50.0);
    ASSERT_TRUE (waitFor ([&] { return treeValue ("g", 2) == 50.0; }, 500));

    // A roll bar's double-click value 0 lies outside 1..8: nothing changes,
    // though the bar's value is written all the same.
    attach ("r", 0.0);
    row->setPolarity (0, 0.0f);
    setBars ({ 3, 3, 3, 3 });
    // For a roll, a double-click value of 0 is below the range 1 to 8, so the bar keeps 3.
    row->mouseDoubleClick (mouseEvent (*row, { barCentre (0), 40.0f }, leftButton, 2));
    EXPECT_DOUBLE_EQ (bar (0), 3.0);
    ASSERT_TRUE (waitFor ([&] { return treeValue ("r", 0) == 3.0; }, 500));

    // Polarity reaches the look.
    row->setPolarity (1, 0.0f);
    // Polarity reaches every bar, including inactive bar 6.
    EXPECT_EQ ((int) row->getStepSlider (6).getProperties()["pol"], 1);
}

TEST_F (MsliderRow, WheelMovesTheBarUnderThePointer)
{
    attach ("p", 100.0);
    setBars ({ 50, 50, 50, 50 });
    // Only a vertical wheel delta of 0.5 is given.
    juce::MouseWheelDetails wheel { 0.0f, 0.5f, false, false, false };

    row->mouseWheelMove (mouseEvent (*row, { barCentre (3), 40.0f }, {}), wheel);
    EXPECT_GT (bar (3), 50.0);
    // The wheel moves the bar under the pointer by a whole amount and leaves its neighbours alone.
    EXPECT_DOUBLE_EQ (bar (3), std::trunc (bar (3)));
    EXPECT_DOUBLE_EQ (bar (2), 50.0);
    ASSERT_TRUE (waitFor ([&] { return treeValue ("p", 3) == bar (3); }, 500));

    // A wheel turn over the gap changes no bar.
    row->mouseWheelMove (mouseEvent (*row, { 47.5f, 40.0f }, {}), wheel);
    EXPECT_DOUBLE_EQ (bar (0), 50.0);
    EXPECT_DOUBLE_EQ (bar (1), 50.0);
}

TEST_F (MsliderRow, RotateAndStepTheActiveValues)
{
    struct Case { const char* kind; int stepSize; std::vector<double> before; int action; std::vector<double> after; };
    // Actions as these cases show: 0 rotates the active steps left, 1 and -1 rotate them right, 2
    // adds 1 to each active step, 3 and 7 subtract 1, each within range. Steps beyond the step
    // size never change.
    const Case cases[] = {
        { "v",  4, { 10, 20, 30, 40, 5, 6, 7, 8 }, 0, { 20, 30, 40, 10, 5, 6, 7, 8 } },
        { "v",  4, { 10, 20, 30, 40, 5, 6, 7, 8 }, 1, { 40, 10, 20, 30, 5, 6, 7, 8 } },
        { "v",  4, { 10, 20, 30, 40, 5, 6, 7, 8 }, -1, { 40, 10, 20, 30, 5, 6, 7, 8 } },
        { "v",  4, { 127, 20, 30, 40, 5, 6, 7, 8 }, 2, { 127, 21, 31, 41, 5, 6, 7, 8 } },
        { "pc", 4, { -24, 0, 24, 3, 1, 1, 1, 1 }, 3, { -24, -1, 23, 2, 1, 1, 1, 1 } },
        { "r",  4, { 1, 2, 8, 4, 1, 1, 1, 1 }, 7, { 1, 1, 7, 3, 1, 1, 1, 1 } },
        { "g",  1, { 10, 20, 30, 40, 50, 60, 70, 80 }, 0, { 10, 20, 30, 40, 50, 60, 70, 80 } },
        { "g",  1, { 10, 20, 30, 40, 50, 60, 70, 80 }, 2, { 11, 20, 30, 40, 50, 60, 70, 80 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.kind) + " action " + juce::String (c.action));
        attach (c.kind, 0.0);
        row->setStepSize (c.stepSize);

        for (int k = 0; k < 8; ++k)
            row->getStepSlider (k).setValue (c.before[(size_t) k], juce::dontSendNotification);

        row->shiftArrowClicked (c.action);

        for (int k = 0; k < 8; ++k)
        {
            EXPECT_DOUBLE_EQ (bar (k), c.after[(size_t) k]) << k;
            EXPECT_DOUBLE_EQ (treeValue (c.kind, k), c.after[(size_t) k]) << k;   // written at once, all eight
        }
    }
}

TEST_F (MsliderRow, RandomiseKeepsWholeNumbersInRangeAndResetSetsEveryStep)
{
    attach ("v", 100.0);
    // A fixed seed makes the 200 random runs repeat from one test run to the next.
    row->getRandom().setSeed (1234);
    setBars ({ 10, 20, 30, 40, 5, 6, 7, 8 });

    for (int run = 0; run < 200; ++run)
    {
        // Mode 0 randomises the active bars at depth 1. Whole values from 0 to 126 are expected.
        row->trigRndRst (0, 1.0, 0.0);

        for (int k = 0; k < 4; ++k)
        {
            EXPECT_GE (bar (k), 0.0);
            EXPECT_LE (bar (k), 126.0);
            EXPECT_DOUBLE_EQ (bar (k), std::trunc (bar (k)));
        }
    }

    // The inactive bars keep 5, 6, 7 and 8, which is 1 + k.
    for (int k = 4; k < 8; ++k)
        EXPECT_DOUBLE_EQ (bar (k), 1.0 + k);
    EXPECT_DOUBLE_EQ (treeValue ("v", 2), bar (2));

    // Depth 0 leaves whole numbers where they are, on every kind (shift
    // values such as -45 and 16 included, which a careless mapping back
    // from 0..200 turns into -44 and 15).
    struct Unchanged { const char* kind; std::vector<double> values; };
    const Unchanged unchanged[] = {
        { "v", { 0, 1, 64, 127 } }, { "g", { 0, 33, 99, 100 } }, { "pc", { -24, -1, 7, 24 } },
        { "st", { -45, -44, 16, -100 } }, { "st", { 100, -43, 0, 57 } }, { "r", { 1, 2, 3, 8 } },
    };

    for (const auto& c : unchanged)
    {
        SCOPED_TRACE (c.kind);
        attach (c.kind, 0.0);
        for (int k = 0; k < 4; ++k)
            row->getStepSlider (k).setValue (c.values[(size_t) k], juce::dontSendNotification);
        // At depth 0 every whole value must come back unchanged, including the shift values -45
        // and 16.
        row->trigRndRst (0, 0.0, 0.0);
        for (int k = 0; k < 4; ++k)
            EXPECT_DOUBLE_EQ (bar (k), c.values[(size_t) k]);
    }

    // A partial depth moves values by whole steps and stays in range.
    attach ("pc", 0.0);
    for (int run = 0; run < 200; ++run)
    {
        setBars ({ -24, 24, 0, 3 });
        row->trigRndRst (0, 0.3, 0.0);
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_GE (bar (k), -24.0);
            EXPECT_LE (bar (k), 24.0);
            EXPECT_DOUBLE_EQ (bar (k), std::trunc (bar (k)));
        }
    }

    // Reset sets all eight steps, clamped by the bars: a roll reset to 0 gives 1.
    attach ("r", 0.0);
    setBars ({ 4, 5, 6, 7, 8, 8, 8, 8 });
    // Mode 1 resets all eight bars, active or not. A reset value of 0 on a roll is clamped to 1,
    // and the row is written to the tree as well.
    row->trigRndRst (1, 0.5, 0.0);
    for (int k = 0; k < 8; ++k)
    {
        EXPECT_DOUBLE_EQ (bar (k), 1.0);
        EXPECT_DOUBLE_EQ (treeValue ("r", k), 1.0);
    }
}
