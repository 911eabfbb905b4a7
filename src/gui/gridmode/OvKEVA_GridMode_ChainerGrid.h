#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainTree.h"

#include <array>

/** The editable chain of one chainer in one of its snapshots: 128 chain steps
    (columns) by nine rows, block "1".."8" from the bottom up and the empty row
    "X" on top, during which the driven track plays no block.

    Each step has one row. A press or drag sets the row of the step under the
    pointer (clamped into the grid: below the bottom row is "1", above the top
    row "X", beyond the ends the first or last column) and writes it into the
    main tree at once, without the undo manager. Only the first steps, as many
    as the step count, are drawn, editable and randomised.

    The row captions, step LEDs and per-step snapshot buttons of the chainer
    grid panel line up with the columns this grid lays out. Message thread only.
*/
class OvKEVA_GridMode_ChainerGrid : public OvKeva_GuiBase
{
public:
    static constexpr int numSteps = 128;
    static constexpr int numRows = 9;
    static constexpr int numCells = numSteps * numRows;
    static constexpr int emptyRow = 8;

    OvKEVA_GridMode_ChainerGrid();
    ~OvKEVA_GridMode_ChainerGrid() override;

    /** Binds the grid to the main tree and loads snapshot `snapshot` (0..7). */
    void setAttachment (juce::ValueTree mainTree, int snapshot);

    /** Loads snapshot `snapshot` (0..7) of this chainer. */
    void snapShotChanged (int snapshot);

    /** Writes every step whose row the tree does not hold yet. */
    void updateTreeState();

    /** Writes the row of one step (0..127). */
    void updateStepTreeState (int step);

    /** 0 randomises the active steps (blocks 1..8, never "X"); any other
        mode gives all 128 steps the rows 1, 2, 3, 4, 1, 2, ... */
    void trigRndRst (int mode);

    /** Hit test: the step whose column holds the point and, for an active
        step only, the row. Outputs the caller preset to -1 stay so when
        nothing is hit. */
    void findStepAndVerIndex (juce::Point<float> position, int& step, int& row) const;

    /** The number of active steps (2..128). */
    void setStepSize (int count);
    int getStepSize() const noexcept                        { return stepSize; }

    /** The chainer edited (0-based) and its accent colour. */
    void setChainerIndex (int chainer, juce::Colour accent);
    int getChainerIndex() const noexcept                    { return chainerIndex; }
    juce::Colour getAccentColour() const noexcept           { return accentColour; }

    int getSnapshotIndex() const noexcept                   { return writer.getSnapshot(); }
    int getBlockRow (int step) const noexcept;
    int getHoverStep() const noexcept                       { return hoverStep; }
    int getHoverRow() const noexcept                        { return hoverRow; }

    const juce::RectangleList<float>& getCells() const noexcept    { return cells; }
    const juce::RectangleList<float>& getColumns() const noexcept  { return columns; }

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerID) override;

    static constexpr int writeTimer = 0;

private:
    void loadRows();
    int rowOf (int step) const noexcept                     { return blockRows[(size_t) step]; }
    void setRowFromPointer (juce::Point<float> position);
    void setHover (int step, int row);
    void repaintCell (int step, int row);
    void repaintColumn (int step);
    juce::Rectangle<float> cellAt (int step, int row) const;

    juce::RectangleList<float> cells, columns, rowCells;
    int stepSize = numSteps;
    float gridCentreX = 0.0f, firstColumnCentreX = 0.0f;
    float topRowCentreY = 0.0f, bottomRowCentreY = 0.0f, lastColumnCentreX = 0.0f;
    int hoverStep = -1, hoverRow = -1;
    juce::Path gridLines;
    int chainerIndex = 0;
    juce::Colour accentColour { 0xffaaaaaa };
    std::array<int, numSteps> blockRows {};
    OvChainTree::StepWriter writer { OvChainTree::Kind::blockRow };
    juce::Random random;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerGrid)
};
