/*
 * Stacks a block's LED strip, step grid and control strip, and passes binding, snapshot and shift
 * calls down to them. gridShiftArrowClicked instead goes up to the enclosing track panel, along
 * with this block's index. The layout places the grid before the LED strip so the LEDs can take
 * the grid's fresh cell rectangles.
 */
#include "gui/gridmode/OvKEVA_GridMode_BlockPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_TrackPanel.h"

OvKEVA_GridMode_BlockPanel::OvKEVA_GridMode_BlockPanel (juce::UndoManager& undoManager)
    : stepGrid (undoManager)
{
    addAndMakeVisible (stepGrid);
    addAndMakeVisible (ctrlStrip);
    addAndMakeVisible (ledStrip);
}

OvKEVA_GridMode_BlockPanel::~OvKEVA_GridMode_BlockPanel() = default;

void OvKEVA_GridMode_BlockPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                                                int snapshot)
{
    ctrlStrip.setAttachment (state, mainTree, snapshot);
    stepGrid.setAttachment (state, mainTree, "oo", snapshot);
}

void OvKEVA_GridMode_BlockPanel::snapShotChanged (KevaGridModeData& model, int snapshot)
{
    ctrlStrip.snapShotChanged (model, snapshot);
    stepGrid.snapShotChanged (snapshot);
}

void OvKEVA_GridMode_BlockPanel::shiftArrowClicked (int direction)
{
    stepGrid.shiftArrowClicked (direction);
}

void OvKEVA_GridMode_BlockPanel::gridShiftArrowClicked (int direction)
{
    // Outside a track panel the call does nothing.
    if (auto* track = findParentComponentOfClass<OvKEVA_GridMode_TrackPanel>())
        track->gridShiftArrowClicked (blkIndex, direction);
}

void OvKEVA_GridMode_BlockPanel::stepSizeChanged (int n)
{
    stepGrid.setStepSize (n);
    // The layout runs again so the LED strip picks up the cells the grid now has.
    resized();
}

void OvKEVA_GridMode_BlockPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
}

void OvKEVA_GridMode_BlockPanel::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0);
    const int h = juce::jmax (getHeight() - 2, 0);

    // Example: a height of 102 gives h = 100. The LEDs get 11 rows, the grid (89 × 0.5) = 44, and
    // the remaining 45 rows hold a gap of 4 and a control strip 41 high starting at y 60.
    const int ledHeight = juce::jmin ((int) ((float) h * 0.11f), h);
    const int gridHeight = juce::jmin ((int) ((float) (h - ledHeight) * 0.5f), h - ledHeight);
    stepGrid.setBounds (1, 1 + ledHeight, w, gridHeight);

    // The LEDs stand over the cells as the grid has just laid them out.
    ledStrip.setCellRects (stepGrid.getCellRectsF());
    // One row less than ledHeight leaves a 1 px gap above the grid; with ledHeight at 0 the strip
    // is 0 high, not -1.
    ledStrip.setBounds (1, 1, w, ledHeight - juce::jmin (ledHeight, 1));

    const int rest = h - ledHeight - gridHeight;
    // The gap is at least 2 px but never more than rest, so the control strip's height cannot go
    // negative.
    const int gap = juce::jmin (juce::jmax ((int) ((float) rest * 0.1f), 2), rest);
    ctrlStrip.setBounds (1, 1 + ledHeight + gridHeight + gap, w, rest - gap);
}
