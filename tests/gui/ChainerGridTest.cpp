// The chain of a chainer snapshot on a real processor's main tree: the block
// grid (layout, press and drag, randomise and initialise, drawing), the
// per-step snapshot buttons and their menu, the step LEDs, and what reaches
// the tree and the chainer model.
#include "gui/gridmode/OvKEVA_GridMode_ChainTree.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerGridPanel.h"
#include "support/GuiTestSupport.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;
using Kind = OvChainTree::Kind;

namespace
{
    // The grid panel of chainer 1 at the size its unit gives it in a
    // 400 x 200 unit, bound to snapshot A.
    struct ChainGrid : public ::testing::Test
    {
        ChainGrid()
        {
            editor.place (panel, { 0, 0, 1552, 162 });
            panel.setChainerIndex (0);
            panel.setAttachment (processor().getParamState(), processor().getMainTree(), 0);
        }

        OvkevaAudioProcessor& processor()           { return editor.processor; }
        OvKEVA_GridMode_ChainerGrid& grid()         { return panel.getGrid(); }
        juce::ValueTree node (int snapshot = 0)     { return OvChainTree::snapshotNode (processor().getMainTree(), 0, snapshot); }
        int storedRow (int step)                    { return (int) node().getProperty (OvChainTree::key (Kind::blockRow, 0, step)); }
        int modelRow (int step)                     { return processor().getChainerData().chner[0].snap[0].sbk[step]; }

        juce::Point<float> cellCentre (int step, int row)
        {
            return grid().getCells().getRectangle (step * 9 + row).getCentre();
        }

        void press (juce::Point<float> at)  { grid().mouseDown (mouseEvent (grid(), at, leftButton)); }
        void drag (juce::Point<float> at)   { grid().mouseDrag (mouseEvent (grid(), at, leftButton, 1, true)); }

        FakeEditor editor;
        OvKEVA_GridMode_ChainerGridPanel panel;
    };
}

TEST_F (ChainGrid, LaysOutNineRowsOf128StepsWithLedsCaptionsAndButtonsAlongTheColumns)
{
    // Inner 1550 x 160: bottom strip 19, top strip 14, caption column 7.
    EXPECT_EQ (grid().getBounds(), juce::Rectangle<int> (9, 16, 1541, 125));
    EXPECT_EQ (panel.getLedRow().getBounds(), juce::Rectangle<int> (9, 1, 1541, 14));
    EXPECT_EQ (panel.getCaption().getBounds(), juce::Rectangle<int> (1, 15, 7, 127));

    ASSERT_EQ (grid().getColumns().getNumRectangles(), 128);
    ASSERT_EQ (grid().getCells().getNumRectangles(), 1152);

    // Columns 0.0078 of the inner width, centred; rows 0.1111 of the inner
    // height, centred, row 0 ("1") at the bottom.
    const auto column0 = grid().getColumns().getRectangle (0);
    EXPECT_NEAR (column0.getWidth(), 12.0042, 1e-3);
    EXPECT_NEAR (column0.getX(), 2.2312, 1e-3);
    EXPECT_NEAR (grid().getColumns().getRectangle (127).getRight(), 1541.0 - 2.2312, 1e-2);
    EXPECT_EQ (column0.getHeight(), 125.0f);
    EXPECT_NEAR (grid().getCells().getRectangle (0).getY(), 110.3286, 1e-3);
    EXPECT_NEAR (grid().getCells().getRectangle (8).getY(), 1.0062, 1e-3);
    EXPECT_NEAR (grid().getCells().getRectangle (8).getHeight(), 13.6653, 1e-3);

    // Each LED and each snapshot button sits over or under its column.
    EXPECT_EQ (panel.getLedRow().getLed (0).getBounds(), juce::Rectangle<int> (3, 1, 10, 12));
    EXPECT_EQ (panel.getLedRow().getLed (127).getX(), juce::roundToInt (2.2312f + 127.0f * 12.0042f) + 1);
    EXPECT_EQ (panel.getSnapButton (0).getBounds(), juce::Rectangle<int> (11, 143, 12, 16));
    EXPECT_EQ (panel.getSnapButton (127).getX(), 9 + (int) (2.2312f + 127.0f * 12.0042f));
    EXPECT_EQ (panel.getLedRow().getLed (4).getText(), "5");

    // So low that the grid gets no height: no columns, no buttons placed,
    // LEDs without width, and presses do nothing.
    OvKEVA_GridMode_ChainerGridPanel low;
    editor.place (low, { 0, 170, 1552, 4 });
    low.setAttachment (processor().getParamState(), processor().getMainTree(), 0);
    EXPECT_EQ (low.getGrid().getHeight(), 0);
    EXPECT_EQ (low.getGrid().getColumns().getNumRectangles(), 0);
    EXPECT_TRUE (low.getSnapButton (0).getBounds().isEmpty());
    EXPECT_EQ (low.getLedRow().getLed (64).getWidth(), 0);
    low.getGrid().mouseDown (mouseEvent (low.getGrid(), { 10.0f, 0.0f }, leftButton));
    EXPECT_EQ (low.getGrid().getBlockRow (0), 0);
}

TEST_F (ChainGrid, PressesAndDragsSetTheRowUnderThePointerClampedIntoTheGrid)
{
    const auto w = (float) grid().getWidth(), h = (float) grid().getHeight();
    const auto x5 = cellCentre (5, 0).x;

    struct Case { const char* what; juce::Point<float> at; int step, row; };
    const Case cases[] = {
        { "a cell",                  cellCentre (5, 3),    5,   3 },
        { "below the bottom row",    { x5, h - 0.5f },     5,   0 },
        { "above the top row",       { x5, 0.0f },         5,   8 },
        { "left of the first column",{ 0.0f, h * 0.5f },   0,   4 },
        { "right of the last column",{ w - 1.0f, 0.5f },   127, 8 },
        { "far outside",             { -300.0f, 900.0f },  0,   0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        press (c.at);
        EXPECT_EQ (grid().getBlockRow (c.step), c.row);
        EXPECT_EQ (storedRow (c.step), c.row);
        EXPECT_EQ (modelRow (c.step), c.row);      // what the chainer engine plays
    }

    // A sweep paints the row into every step it passes.
    press (cellCentre (10, 6));
    for (int step = 11; step <= 14; ++step)
        drag ({ cellCentre (step, 0).x, cellCentre (step, 6).y });

    for (int step = 10; step <= 14; ++step)
        EXPECT_EQ (storedRow (step), 6) << step;

    EXPECT_EQ (storedRow (15), 15 % 4);
}

TEST_F (ChainGrid, InactiveStepsIgnorePressesAndShowNoHover)
{
    grid().setStepSize (2);
    const auto before = storedRow (2);

    press (cellCentre (2, 7));
    EXPECT_EQ (grid().getBlockRow (2), before);
    EXPECT_EQ (storedRow (2), before);

    // Beyond the active steps the clamp stops at the last column, which is
    // inactive too.
    press ({ (float) grid().getWidth() - 1.0f, 5.0f });
    EXPECT_EQ (storedRow (127), 127 % 4);

    grid().mouseMove (mouseEvent (grid(), cellCentre (2, 7), {}));
    EXPECT_EQ (grid().getHoverStep(), -1);

    grid().mouseMove (mouseEvent (grid(), cellCentre (1, 7), {}));
    EXPECT_EQ (grid().getHoverStep(), 1);
    EXPECT_EQ (grid().getHoverRow(), 7);

    grid().mouseExit (mouseEvent (grid(), { -5.0f, -5.0f }, {}));
    EXPECT_EQ (grid().getHoverStep(), -1);
    EXPECT_EQ (grid().getHoverRow(), -1);
}

TEST_F (ChainGrid, RandomiseDrawsBlocksForTheActiveStepsAndInitialiseResetsAll)
{
    for (int step = 0; step < 128; ++step)
        node().setProperty (OvChainTree::key (Kind::blockRow, 0, step), 8, nullptr);

    panel.snapShotChanged (0);
    grid().setStepSize (2);
    grid().trigRndRst (0);

    for (int step = 0; step < 2; ++step)
    {
        EXPECT_TRUE (juce::isPositiveAndNotGreaterThan (grid().getBlockRow (step), 7)) << step;
        EXPECT_EQ (storedRow (step), grid().getBlockRow (step));
    }

    for (int step = 2; step < 128; ++step)
        ASSERT_EQ (storedRow (step), 8) << step;

    // Initialise: rows 1, 2, 3, 4, 1, ... over all 128 steps whatever the count.
    grid().trigRndRst (1);

    for (int step = 0; step < 128; ++step)
    {
        ASSERT_EQ (storedRow (step), step % 4) << step;
        ASSERT_EQ (modelRow (step), step % 4) << step;
    }
}

TEST_F (ChainGrid, StoredValuesOutsideTheRangeShowAsTheChainPlaysThem)
{
    // Values a damaged state may hold: the chainer plays any block row
    // outside 1..8 as "X" and clamps a snapshot choice into 0..8.
    auto n = node();
    n.setProperty (OvChainTree::key (Kind::blockRow, 0, 0), 42, nullptr);
    n.setProperty (OvChainTree::key (Kind::blockRow, 0, 1), -3, nullptr);
    n.setProperty (OvChainTree::key (Kind::snapChoice, 0, 0), 12, nullptr);
    n.setProperty (OvChainTree::key (Kind::snapChoice, 0, 1), -1, nullptr);
    panel.snapShotChanged (0);

    EXPECT_EQ (grid().getBlockRow (0), 8);
    EXPECT_EQ (grid().getBlockRow (1), 8);
    EXPECT_EQ (processor().getChainerData().chner[0].snap[0].sbk[1], 8);
    EXPECT_EQ (panel.getSnapChoice (0), 8);
    EXPECT_EQ (panel.getSnapChoice (1), 0);

    // Shown and painted without reading outside the look's texts or the cells.
    ScopedBaseLook look;
    EXPECT_NO_FATAL_FAILURE (paintComponent (panel));
}

TEST_F (ChainGrid, PaintsOnlyTheActiveStepsAndNothingButItsBackgroundWhenTooSmall)
{
    ScopedBaseLook look;
    grid().setStepSize (2);
    const auto image = paintComponent (grid());
    const auto fill = grid().getAccentColour().darker (0.2f);

    auto pixelAt = [&] (int step, int row)
    {
        const auto c = cellCentre (step, row);
        return image.getPixelAt ((int) c.x, (int) c.y);
    };

    EXPECT_TRUE (near (pixelAt (0, 0), fill));
    EXPECT_TRUE (near (pixelAt (1, 1), fill));
    EXPECT_TRUE (near (pixelAt (2, 2), juce::Colour (0xff181818)));   // inactive: an empty cell
    EXPECT_TRUE (near (pixelAt (1, 0), juce::Colour (0xff181818)));   // not the chosen row

    OvKEVA_GridMode_ChainerGrid tiny;
    tiny.setSize (2, 60);
    const auto tinyImage = paintComponent (tiny);
    EXPECT_EQ (countPixels (tinyImage, [] (juce::Colour c) { return c != juce::Colour (0xff181818); }), 0);
    tiny.mouseDown (mouseEvent (tiny, { 1.0f, 30.0f }, leftButton));
    EXPECT_EQ (tiny.getBlockRow (0), 0);
}

//==============================================================================
TEST_F (ChainGrid, TheStepMenuSetsTheSnapshotAStepTriggers)
{
    MenuCatcher menus;
    auto& button = panel.getSnapButton (5);
    auto storedChoice = [&] { return node().getProperty (OvChainTree::key (Kind::snapChoice, 0, 5)).toString(); };

    leftClick (button);
    ASSERT_TRUE (menus.last.has_value());
    EXPECT_EQ (menuLines (menus.last->menu),
               juce::StringArray ({ "1 ----------------", "2 Track Snapshot A", "3 Track Snapshot B", "4 Track Snapshot C",
                                    "5 Track Snapshot D", "6 Track Snapshot E", "7 Track Snapshot F", "8 Track Snapshot G",
                                    "9 Track Snapshot H" }));

    // Sized from the editor's width (1260), beside its button, in the editor.
    const auto& options = menus.last->options;
    EXPECT_EQ (options.getMinimumWidth(), 100);
    EXPECT_EQ (options.getStandardItemHeight(), 34);
    EXPECT_EQ (options.getMaximumNumColumns(), 16);
    EXPECT_EQ (options.getTargetComponent(), &button);
    EXPECT_EQ (options.getParentComponent(), &editor);

    menus.choose (4);
    EXPECT_EQ (panel.getSnapChoice (5), 3);
    EXPECT_EQ (storedChoice(), "3");
    EXPECT_EQ (processor().getChainerData().chner[0].snap[0].ssp[5], 3);
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);

    leftClick (button);
    menus.choose (1);
    EXPECT_EQ (panel.getSnapChoice (5), 0);
    EXPECT_EQ (storedChoice(), "0");

    // A dismissal keeps the choice and still writes it.
    leftClick (button);
    menus.choose (9);
    node().setProperty (OvChainTree::key (Kind::snapChoice, 0, 5), 2, nullptr);
    leftClick (button);
    menus.choose (0);
    EXPECT_EQ (panel.getSnapChoice (5), 8);
    EXPECT_EQ (storedChoice(), "8");

    // Outside an editor there is no menu.
    OvKEVA_GridMode_ChainerGridPanel loose;
    loose.setSize (1552, 162);
    leftClick (loose.getSnapButton (0));
    EXPECT_EQ (menus.count, 4);
}

TEST_F (ChainGrid, ASnapshotChangeReloadsEveryStep)
{
    auto d = node (3);

    for (int step = 0; step < 128; ++step)
    {
        d.setProperty (OvChainTree::key (Kind::blockRow, 0, step), (step * 5) % 9, nullptr);
        d.setProperty (OvChainTree::key (Kind::snapChoice, 0, step), (step * 7) % 9, nullptr);
    }

    panel.snapShotChanged (3);
    EXPECT_EQ (panel.getSnapshotIndex(), 3);
    EXPECT_EQ (grid().getSnapshotIndex(), 3);

    for (int step = 0; step < 128; ++step)
    {
        ASSERT_EQ (grid().getBlockRow (step), (step * 5) % 9) << step;
        ASSERT_EQ (panel.getSnapChoice (step), (step * 7) % 9) << step;
    }

    // Edits now land in snapshot D.
    press (cellCentre (0, 2));
    EXPECT_EQ ((int) d.getProperty (OvChainTree::key (Kind::blockRow, 0, 0)), 2);
    EXPECT_EQ (storedRow (0), 0);
}

TEST_F (ChainGrid, TheSizeOfTheChainShowsAndHidesTheSnapshotButtons)
{
    panel.setStepCount (16);
    EXPECT_EQ (grid().getStepSize(), 16);
    EXPECT_TRUE (panel.getSnapButton (15).isVisible() && panel.getSnapButton (15).isEnabled());
    EXPECT_FALSE (panel.getSnapButton (16).isVisible() || panel.getSnapButton (16).isEnabled());
    EXPECT_FALSE (panel.getSnapButton (127).isVisible());
    EXPECT_GT (panel.getLedRow().getLed (127).getWidth(), 0);     // all 128 LEDs stay laid out
}

//==============================================================================
TEST (ChainStepLed, LightsThePlayingStepInTheChainersColourOnlyOnChange)
{
    juce::Component parent;
    OvKEVA_GridMode_ChainerStepLed leds;
    parent.addAndMakeVisible (leds);
    leds.setColourIndex (2);

    const juce::SharedResourcePointer<OvKeva_ColorTheme> theme;
    auto litLeds = [&]
    {
        juce::Array<int> lit;
        for (int i = 0; i < 128; ++i)
            if (leds.getLed (i).findColour (juce::Label::backgroundColourId) != theme->upperAreaColor)
                lit.add (i);
        return lit;
    };

    auto play = [&] (juce::var step)
    {
        leds.playingStep = step;
        leds.valueChanged (leds.playingStep);
    };

    struct Case { juce::var step; juce::Array<int> lit; };
    const Case sequence[] = {
        { 0, { 0 } }, { 1, { 1 } }, { 1, { 1 } }, { 127, { 127 } },
        { -1, { 0 } },          // no step: the first LED
        { 500, { 127 } },       // beyond the chain: the last
    };

    for (const auto& c : sequence)
    {
        SCOPED_TRACE (c.step.toString());
        play (c.step);
        EXPECT_EQ (litLeds(), c.lit);
    }

    EXPECT_EQ (leds.getLed (127).findColour (juce::Label::backgroundColourId), theme->trkColor[2]);
    EXPECT_EQ (leds.getLitStep(), 127);

    // Disabled with its unit: the next change clears every LED once.
    parent.setEnabled (false);
    play (5);
    EXPECT_TRUE (litLeds().isEmpty());
    EXPECT_EQ (leds.getLitStep(), -1);

    parent.setEnabled (true);
    play (6);
    EXPECT_EQ (litLeds(), juce::Array<int> ({ 6 }));
}
