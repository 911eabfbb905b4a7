#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_BlockLed.h"
#include "gui/gridmode/OvKEVA_GridMode_Block_CtrlPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_Block_GridPanel.h"

class KevaGridModeData;

/** One block of one track: from top to bottom its play-position LEDs, its
    step grid and its control strip. */
class OvKEVA_GridMode_BlockPanel : public OvKeva_GuiBase
{
public:
    explicit OvKEVA_GridMode_BlockPanel (juce::UndoManager& undoManager);
    ~OvKEVA_GridMode_BlockPanel() override;

    /** Binds the control strip, then the step grid (kind "oo"), to the
        track's snapshot 0..7. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree, int snapshot);

    /** Shows snapshot 0..7: the strip's direction and step count, then the cells. */
    void snapShotChanged (KevaGridModeData& model, int snapshot);

    void initAllTriggered() { ctrlStrip.initAllTriggered(); }

    /** Rotates the step grid: 0 left, anything else right. */
    void shiftArrowClicked (int direction);

    /** Rotates the block's step sliders the same way, through the track panel
        and the grid-mode page. */
    void gridShiftArrowClicked (int direction);

    /** The step grid shows n (clamped to 1..8) steps. */
    void stepSizeChanged (int n);

    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    int blkIndex = 0;

    OvKEVA_GridMode_Block_GridPanel stepGrid;
    OvKEVA_GridMode_Block_CtrlPanel ctrlStrip;
    OvKEVA_GridMode_BlockLed ledStrip;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_BlockPanel)
};
