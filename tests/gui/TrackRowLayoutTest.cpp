// The layouts of the grid-mode page and its track rows, from their bounds,
// with single-precision truncation: the worked examples of the layout rules
// and the default page as the editor shows it.
#include "support/GridPageRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    using R = juce::Rectangle<int>;
}

TEST (TrackRowLayout, StepGridBlockPanelAndControlStrip)
{
    // Each rig builds its own page, so the bounds set here do not carry over into the other tests.
    GridPageRig rig;
    auto& block = rig.block (0, 0);
    auto& grid = block.stepGrid;

    // At four steps, a 148 px grid gives cells 35 px wide with a 37 px stride, starting at x 1: 1
    // + 4 × 35 + 3 × 2 = 147, which leaves 1 px at the right.
    grid.setBounds (0, 0, 148, 44);
    grid.setStepSize (4);
    const R four[] { { 1, 1, 35, 42 }, { 38, 1, 35, 42 }, { 75, 1, 35, 42 }, { 112, 1, 35, 42 } };

    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (grid.getCell (k).getBounds(), four[k]) << "cell " << k;

    // At five steps the width drops to 27 and the stride to 29, and the first cell moves to x 2: 2
    // + 5 × 27 + 4 × 2 = 145.
    grid.setStepSize (5);
    const int fiveX[] { 2, 31, 60, 89, 118 };

    for (int k = 0; k < 5; ++k)
        EXPECT_EQ (grid.getCell (k).getBounds(), R (fiveX[k], 1, 27, 42)) << "cell " << k;

    // Cells past the step size are both hidden and disabled, so neither clicks nor painting reach
    // them.
    for (int k = 5; k < 8; ++k)
        EXPECT_FALSE (grid.getCell (k).isVisible() || grid.getCell (k).isEnabled());

    // The float rectangle list holds only the used cells, and the rows in TrackRowTest count shown
    // steps with it.
    EXPECT_EQ (grid.getCellRectsF().getNumRectangles(), 5);

    // The step size goes back to four before the block is laid out, so the LED bar check further
    // down measures four cells.
    grid.setStepSize (4);
    // The block keeps a 1 px border and stacks its parts top down: LED strip 1 to 10, a 1 px gap,
    // grid 11 to 55, a 4 px gap, then control strip 59 to 99.
    block.setBounds (0, 0, 150, 100);
    EXPECT_EQ (block.ledStrip.getBounds(), R (1, 1, 148, 9));
    EXPECT_EQ (grid.getBounds(), R (1, 11, 148, 44));
    EXPECT_EQ (block.ctrlStrip.getBounds(), R (1, 59, 148, 40));

    auto& strip = block.ctrlStrip;
    EXPECT_EQ (strip.blockLabel.getBounds(), R (1, 1, 14, 38));
    EXPECT_EQ (strip.dirButton.getBounds(), R (16, 1, 58, 38));
    // Child bounds are relative to their parent, so the direction buttons start at x 1 inside
    // dirButton, with a 14 px stride: 1, 15, 29, 43.
    EXPECT_EQ (strip.dirButton.getButton (0).getBounds(), R (1, 1, 14, 36));
    EXPECT_EQ (strip.dirButton.getButton (3).getBounds(), R (43, 1, 14, 36));
    EXPECT_EQ (strip.clockSlider.getBounds(), R (75, 1, 36, 38));
    EXPECT_EQ (strip.rndRstButton.getBounds(), R (113, 1, 14, 38));
    EXPECT_EQ (strip.shiftArrows.getBounds(), R (128, 1, 19, 38));
    EXPECT_EQ (strip.shiftArrows.arrows[0].getBounds(), R (2, 1, 6, 36));
    EXPECT_EQ (strip.shiftArrows.arrows[1].getBounds(), R (11, 1, 6, 36));

    // The LED bar spans the used cells.
    EXPECT_EQ (block.ledStrip.getBarPath().getBounds(), juce::Rectangle<float> (1.0f, 0.0f, 145.0f, 9.0f));
}

TEST (TrackRowLayout, TrackStripSelectorAndControlColumn)
{
    GridPageRig rig;
    auto& section = rig.track (0).gridSection;

    section.setBounds (0, 0, 1000, 120);
    EXPECT_EQ (section.trkSelPanel.getBounds(), R (1, 1, 41, 118));
    EXPECT_EQ (section.pageButton.getBounds(), R (985, 1, 14, 118));

    // The block columns step by 234, which is 225 px of width plus 9 px of gap.
    const int columns[] { 50, 284, 518, 752 };

    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ (section.blockPanels[(size_t) k].getBounds(), R (columns[k], 1, 225, 118));
        // Blocks 5 to 8 take the same bounds as blocks 1 to 4, one page over the other.
        EXPECT_EQ (section.blockPanels[(size_t) k + 4].getBounds(), R (columns[k], 1, 225, 118));
    }

    auto& selector = section.trkSelPanel;
    EXPECT_EQ (selector.selButton.getBounds(), R (1, 1, 39, 50));
    EXPECT_EQ (selector.powerButton.getBounds(), R (1, 53, 39, 31));
    // Mute and solo split the 39 px width into 19 and 20.
    EXPECT_EQ (selector.muteButton.getBounds(), R (1, 86, 19, 31));
    EXPECT_EQ (selector.soloButton.getBounds(), R (20, 86, 20, 31));

    auto& column = rig.track (0).ctrlPanel;
    column.setBounds (0, 0, 300, 60);
    EXPECT_EQ (column.rndRstButton.getBounds(), R (2, 2, 16, 56));
    EXPECT_EQ (column.chainerSrcButton.getBounds(), R (21, 2, 51, 56));
    EXPECT_EQ (column.snapshotPanel.getBounds(), R (75, 2, 103, 56));
    EXPECT_EQ (column.trkSettingPanel.getBounds(), R (180, 1, 119, 58));
}

TEST (TrackRowLayout, PageWithTrackThreeOnTop)
{
    GridPageRig rig;
    auto& page = *rig.page;

    // Tracks stack from the bottom up: track 3 at the top, then each track 56 px lower, 55 px
    // tall.
    page.setSize (1000, 400);
    EXPECT_EQ (page.getUpperPanel().getBounds(), R (1, 2, 998, 219));
    EXPECT_EQ (rig.track (2).getY(), 227);
    EXPECT_EQ (rig.track (1).getY(), 283);
    EXPECT_EQ (rig.track (0).getY(), 339);
    EXPECT_EQ (rig.track (0).getHeight(), 55);

    // The page as the editor shows it at its logical size.
    page.setSize (1258, 435);
    EXPECT_EQ (page.getUpperPanel().getBounds(), R (1, 2, 1256, 239));

    // At the logical size the stride becomes 61 for 60 px rows, with track 1 again lowest.
    const int rowY[] { 369, 308, 247 };

    for (int t = 0; t < 3; ++t)
        EXPECT_EQ (rig.track (t).getBounds(), R (2, rowY[t], 1254, 60)) << "track " << t + 1;

    auto& row = rig.track (0);
    EXPECT_EQ (row.gridSection.getBounds(), R (1, 1, 876, 58));
    EXPECT_EQ (row.ctrlPanel.getBounds(), R (884, 1, 363, 58));
    EXPECT_EQ (row.gridSection.trkSelPanel.getBounds(), R (1, 1, 36, 56));
    EXPECT_EQ (row.gridSection.pageButton.getBounds(), R (863, 1, 12, 56));

    // Block stride here is 205, which is 197 px of width plus 8 px of gap.
    const int blockX[] { 44, 249, 454, 659 };

    for (int k = 0; k < 4; ++k)
        EXPECT_EQ (row.gridSection.blockPanels[(size_t) k].getBounds(), R (blockX[k], 1, 197, 56));

    auto& block = row.gridSection.blockPanels[0];
    EXPECT_EQ (block.ledStrip.getHeight(), 4);
    EXPECT_EQ (block.stepGrid.getCell (0).getBounds().getWidth(), 46);
    EXPECT_EQ (block.stepGrid.getCell (0).getBounds().getHeight(), 22);
    EXPECT_EQ (block.ctrlStrip.getHeight(), 23);

    auto& column = row.ctrlPanel;
    EXPECT_EQ (column.rndRstButton.getBounds().getWidth(), 20);
    EXPECT_EQ (column.chainerSrcButton.getBounds().getWidth(), 62);
    // Button 4 is back at the left edge and 27 px down.
    EXPECT_EQ (column.chainerSrcButton.getButton (4).getBounds(), R (1, 27, 15, 26));
    EXPECT_EQ (column.snapshotPanel.getBounds().getWidth(), 126);
    EXPECT_EQ (column.snapshotPanel.snapButton.getButton (0).getBounds().getWidth(), 15);
    EXPECT_EQ (column.snapshotPanel.snapButton.getButton (0).getBounds().getHeight(), 25);
    EXPECT_EQ (column.trkSettingPanel.getBounds().getWidth(), 144);
}
