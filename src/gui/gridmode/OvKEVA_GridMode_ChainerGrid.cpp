/*
 * Lays out, paints and edits a grid of 128 steps by nine rows for one chainer snapshot, keeping
 * one row per step in blockRows. resized builds the cell list, the column list, the first-column
 * row cells and the stroked grid-line path. paint, the hit test and the repaint helpers all read
 * these, so resized must run before they give useful results. Presses and drags go through
 * setRowFromPointer, which changes blockRows and hands the step to the StepWriter. Loading,
 * randomising and the write timer move whole chains between blockRows and the writer.
 */
#include "gui/gridmode/OvKEVA_GridMode_ChainerGrid.h"

namespace
{
    const juce::Colour gridLineColour (0xff454545);

    // Gives low whenever high is below low, since jmax is applied last.
    float clampInto (float value, float low, float high) noexcept
    {
        return juce::jmax (low, juce::jmin (high, value));
    }

    // Gives 0 for an index outside the list, e.g. -1 when resized produced no columns.
    float centreXOf (const juce::RectangleList<float>& list, int index)
    {
        return juce::isPositiveAndBelow (index, list.getNumRectangles()) ? list.getRectangle (index).getCentreX() : 0.0f;
    }
}

OvKEVA_GridMode_ChainerGrid::OvKEVA_GridMode_ChainerGrid()
{
    accentColour = theme->getTrackColour (chainerIndex);
}

OvKEVA_GridMode_ChainerGrid::~OvKEVA_GridMode_ChainerGrid()
{
    // A pending timed write is cancelled, and the call below writes whatever is left.
    stopTimer (writeTimer);

    // Every edit reached the tree when it was made; only a row the tree has
    // not taken is written here, so closing the editor leaves the tree (and
    // the preset's changed mark) as it is.
    writer.writeUnstored ([this] (int step) { return rowOf (step); });
}

//==============================================================================
void OvKEVA_GridMode_ChainerGrid::setAttachment (juce::ValueTree tree, int snapshot)
{
    // The snapshot is set before the tree, and rows load only after both are set.
    writer.setSnapshot (snapshot);
    writer.setTree (tree);
    loadRows();
}

void OvKEVA_GridMode_ChainerGrid::snapShotChanged (int snapshot)
{
    writer.setSnapshot (snapshot);
    loadRows();
}

void OvKEVA_GridMode_ChainerGrid::loadRows()
{
    // Rows outside 0..8 come in as the chainer plays them.
    writer.load ([this] (int step, int row) { blockRows[(size_t) step] = row; });
    repaint();
}

void OvKEVA_GridMode_ChainerGrid::updateTreeState()
{
    // rowOf reads blockRows without a bounds check, so only steps 0..127 may be passed to it.
    writer.writeAll ([this] (int step) { return rowOf (step); });
}

void OvKEVA_GridMode_ChainerGrid::updateStepTreeState (int step)
{
    // This goes through getBlockRow, which gives -1 for a step outside 0..127.
    writer.write (step, getBlockRow (step));
}

void OvKEVA_GridMode_ChainerGrid::timerCallback (int timerID)
{
    if (timerID != writeTimer)
        return;

    // The timer is stopped first so it fires once per start, then every row is written.
    stopTimer (writeTimer);
    updateTreeState();
}

void OvKEVA_GridMode_ChainerGrid::trigRndRst (int mode)
{
    // Mode 0 reseeds and fills only the active steps with rows 0..7, leaving out the empty row.
    // Any other mode resets all 128 steps, e.g. steps 0..5 get rows 0, 1, 2, 3, 0, 1.
    if (mode == 0)
    {
        random.setSeedRandomly();

        for (int step = 0; step < stepSize; ++step)
            blockRows[(size_t) step] = random.nextInt (8);
    }
    else
    {
        for (int step = 0; step < numSteps; ++step)
            blockRows[(size_t) step] = step % 4;
    }

    updateTreeState();
    repaint();
}

void OvKEVA_GridMode_ChainerGrid::setStepSize (int count)
{
    // Clamped to 0..128; rows of steps beyond the count are kept, only not drawn or edited.
    stepSize = juce::jlimit (0, numSteps, count);
    repaint();
}

void OvKEVA_GridMode_ChainerGrid::setChainerIndex (int chainer, juce::Colour accent)
{
    chainerIndex = chainer;
    // The writer follows the new chainer, but no rows are reloaded here.
    writer.setChainer (chainer);
    accentColour = accent;
    repaint();
}

int OvKEVA_GridMode_ChainerGrid::getBlockRow (int step) const noexcept
{
    return juce::isPositiveAndBelow (step, numSteps) ? blockRows[(size_t) step] : -1;
}

//==============================================================================
void OvKEVA_GridMode_ChainerGrid::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    // For a 1002-pixel width: innerW is 1000 and columnW 7.8, so 128 columns span 998.4. x0 = 1 +
    // 0.5 * 1.6 = 1.8, which centres the columns with 0.8 pixels spare on each side.
    const auto innerW = juce::jmax (0.0f, w - 2.0f);
    const auto columnW = 0.0078f * innerW;
    const auto x0 = 1.0f + 0.5f * (innerW - (float) numSteps * columnW);

    const auto innerH = juce::jmax (0.0f, h - 2.0f);
    // Nine rows of 0.1111 * innerH leave a sliver of height. bottomRowY puts row 0 at the bottom
    // with half that sliver below it, and higher rows stack upwards by rowH.
    const auto rowH = 0.1111f * innerH;
    const auto bottomRowY = 1.0f + (innerH - rowH) - 0.5f * (innerH - (float) numRows * rowH);

    cells.clear();
    columns.clear();
    rowCells.clear();

    // Empty rectangles are not added: a grid without width or height has no
    // columns and no cells.
    auto x = x0;

    // Cells are added step by step with rows bottom up, so a cell's index is step * 9 + row, which
    // cellAt relies on.
    for (int step = 0; step < numSteps; ++step)
    {
        // Columns span the full component height, so the hit test finds a step at any y.
        columns.addWithoutMerging ({ x, 0.0f, columnW, h });

        if (columnW > 0.0f && rowH > 0.0f)
            for (int row = 0; row < numRows; ++row)
                cells.addWithoutMerging ({ x, bottomRowY - (float) row * rowH, columnW, rowH });

        x += columnW;
    }

    // rowCells holds the nine cells of column 0; the hit test reads rows from these only.
    for (int i = 0; i < juce::jmin (numRows, cells.getNumRectangles()); ++i)
        rowCells.addWithoutMerging (cells.getRectangle (i));

    gridCentreX = 0.5f * w;
    firstColumnCentreX = x0 + 0.5f * columnW;

    // With no cells these centres stay 0, so clamped pointer positions fall on the origin and hit
    // nothing.
    const bool hasRows = rowCells.getNumRectangles() >= numRows;
    topRowCentreY = hasRows ? rowCells.getRectangle (numRows - 1).getCentreY() : 0.0f;
    bottomRowCentreY = hasRows ? rowCells.getRectangle (0).getCentreY() : 0.0f;
    lastColumnCentreX = centreXOf (columns, columns.getNumRectangles() - 1);

    // The lines are stroked once here; painting only fills the outline.
    juce::Path cellOutlines;

    for (auto& cell : cells)
        cellOutlines.addRectangle (cell);

    gridLines.clear();

    if (! cellOutlines.isEmpty())
        juce::PathStrokeType (0.5f).createStrokedPath (gridLines, cellOutlines);
}

juce::Rectangle<float> OvKEVA_GridMode_ChainerGrid::cellAt (int step, int row) const
{
    // An index past the end is clamped to the last cell, and an empty grid gives an empty
    // rectangle.
    const int index = juce::jmin (step * numRows + row, cells.getNumRectangles() - 1);
    return index >= 0 ? cells.getRectangle (index) : juce::Rectangle<float>();
}

void OvKEVA_GridMode_ChainerGrid::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);

    if (! gridLines.isEmpty())
    {
        g.setColour (gridLineColour);
        g.fillPath (gridLines);
    }

    // Blocks are drawn only once every cell exists. Steps outside the clip region are skipped, so
    // a repaintColumn call redraws a single block.
    if (cells.getNumRectangles() == numCells)
    {
        const auto clip = g.getClipBounds().toFloat();

        for (int step = 0; step < stepSize; ++step)
        {
            const auto cell = cellAt (step, blockRows[(size_t) step]);

            if (! cell.expanded (1.0f).intersects (clip))
                continue;

            // The block is inset 1.5 pixels inside its cell so the 0.5-pixel grid lines stay
            // visible around it.
            const juce::Rectangle<float> inner (cell.getX() + 1.5f, cell.getY() + 1.5f,
                                                juce::jmax (0.0f, cell.getWidth() - 3.0f),
                                                juce::jmax (0.0f, cell.getHeight() - 3.0f));
            g.setColour (accentColour.darker (0.2f));
            g.fillRect (inner);
            g.setColour (accentColour);
            g.drawRect (inner, 1.0f);
        }
    }

    if (hoverStep >= 0 && hoverRow >= 0)
    {
        g.setColour (accentColour.brighter (0.3f));
        g.drawRect (cellAt (hoverStep, hoverRow), 1.0f);
    }
}

//==============================================================================
void OvKEVA_GridMode_ChainerGrid::findStepAndVerIndex (juce::Point<float> position, int& step, int& row) const
{
    // Only the half of the columns on the pointer's side of the centre.
    const bool rightHalf = position.x >= gridCentreX;
    // With 128 steps, column 64 starts exactly at gridCentreX. A point left of the centre searches
    // columns 0..63, and any other point searches 64..127.
    const int first = rightHalf ? numSteps / 2 : 0;
    const int last = juce::jmin (rightHalf ? numSteps : numSteps / 2, columns.getNumRectangles());

    for (int j = first; j < last; ++j)
        if (columns.getRectangle (j).contains (position))
            step = j;

    // An inactive step leaves row at -1, so presses there change nothing and no hover shows.
    if (! juce::isPositiveAndBelow (step, stepSize))
        return;

    // The y is tested at column 0's centre, so one set of nine row cells serves every column.
    const juce::Point<float> inFirstColumn (firstColumnCentreX, position.y);

    for (int k = 0; k < rowCells.getNumRectangles(); ++k)
        if (rowCells.getRectangle (k).contains (inFirstColumn))
            row = k;
}

void OvKEVA_GridMode_ChainerGrid::setRowFromPointer (juce::Point<float> position)
{
    // Clamping to the outer cell centres makes the point land in a cell. A press below the grid
    // picks row 0, and one past the right end picks the last column.
    const juce::Point<float> clamped (clampInto (position.x, centreXOf (columns, 0), lastColumnCentreX),
                                      clampInto (position.y, topRowCentreY, bottomRowCentreY));
    int step = -1, row = -1;
    findStepAndVerIndex (clamped, step, row);

    if (step < 0 || row < 0)
        return;

    auto& stored = blockRows[(size_t) step];
    const int newRow = juce::jmin (row, emptyRow);

    // Only a real change repaints, but the step is handed to the writer either way.
    if (stored != newRow)
    {
        stored = newRow;
        repaintColumn (step);
    }

    updateStepTreeState (step);
}

void OvKEVA_GridMode_ChainerGrid::setHover (int step, int row)
{
    // Any miss becomes -1, -1, so both hover fields are set or neither is.
    if (step < 0 || row < 0)
        step = row = -1;

    if (step == hoverStep && row == hoverRow)
        return;

    // The old cell repaints as well as the new one, so the previous outline disappears.
    repaintCell (hoverStep, hoverRow);
    hoverStep = step;
    hoverRow = row;
    repaintCell (hoverStep, hoverRow);
}

void OvKEVA_GridMode_ChainerGrid::repaintCell (int step, int row)
{
    // Expanded by a pixel so the whole 1-pixel outline is covered.
    if (step >= 0 && row >= 0)
        repaint (cellAt (step, row).expanded (1.0f).getSmallestIntegerContainer());
}

void OvKEVA_GridMode_ChainerGrid::repaintColumn (int step)
{
    if (juce::isPositiveAndBelow (step, columns.getNumRectangles()))
        repaint (columns.getRectangle (step).expanded (1.0f, 0.0f).getSmallestIntegerContainer());
}

void OvKEVA_GridMode_ChainerGrid::mouseMove (const juce::MouseEvent& e)
{
    int step = -1, row = -1;
    findStepAndVerIndex (e.getPosition().toFloat(), step, row);
    setHover (step, row);
}

void OvKEVA_GridMode_ChainerGrid::mouseExit (const juce::MouseEvent&)
{
    setHover (-1, -1);
}

void OvKEVA_GridMode_ChainerGrid::mouseDown (const juce::MouseEvent& e)
{
    setRowFromPointer (e.getPosition().toFloat());
}

void OvKEVA_GridMode_ChainerGrid::mouseDrag (const juce::MouseEvent& e)
{
    // Hover is cleared during a drag, so only the block being set is highlighted.
    setHover (-1, -1);
    setRowFromPointer (e.getPosition().toFloat());
}
