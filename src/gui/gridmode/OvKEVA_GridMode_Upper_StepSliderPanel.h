#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_StepSelectors.h"
#include "gui/gridmode/OvKEVA_GridMode_Upper_StepSliderUnit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** The step-value editor of one grid track (component ID "gridssunit<t>"
    once attached): eight block units, of which four show at a time (blocks
    1-4 or 5-8, following the track row's block page), and the vertical page
    selector that chooses the step parameter every unit of the track shows.

    "trk<t>_stepparam" drives the page from this selector, from the selector
    inside each unit and from the host; whatever moves it switches all eight
    units at once. The upper panel holds one panel per track, all at the
    same place, and the grid-mode page shows the focused track's.
    Message thread only.
*/
class OvKEVA_GridMode_Upper_StepSliderPanel : public OvKeva_GuiBase
{
public:
    static constexpr int numUnits = 8;

    OvKEVA_GridMode_Upper_StepSliderPanel();
    ~OvKEVA_GridMode_Upper_StepSliderPanel() override;

    /** Names the panel, binds the page selector and every unit (rows at
        `snapshot`). Set trkIndex and the units' track and block first. */
    void setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree, int snapshot);

    /** 0 shows blocks 1-4, 1 blocks 5-8; other values do nothing. */
    void trkPageButtonClicked (int page);

    /** Brings every unit to the selector's page and tells the upper panel. */
    void stepParamButtonClicked();

    /** Rotates or steps the six rows of block 0..7 (action codes of
        Mslider::shiftArrowClicked); another block does nothing. */
    void gridShiftArrowClicked (int block, int action);

    /** Passes a shift of a block's values to the upper panel, which moves
        the block's cells in the track row. */
    void UpperShiftArrowClicked (int block, int action);

    /** Posts the command to each unit, in block order. */
    void handleCommandMessage (int command) override;

    /** The page the selector shows, 0..5. */
    int getPage() const;

    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    std::array<OvKEVA_GridMode_Upper_StepSliderUnit, numUnits> units;
    StepParamButton stepParamButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_Upper_StepSliderPanel)
};
