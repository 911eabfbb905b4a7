#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/gridmode/OvKEVA_GridMode_StepSelectors.h"
#include "gui/gridmode/OvKEVA_StepValDisplay.h"
#include "gui/widgets/Mslider.h"
#include "gui/widgets/OvStepKinds.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** The step-value editor of one block of one track. From top to bottom: the
    step bars of one step parameter at a time (six rows, one per kind, as the
    pages of a tab component without a tab bar), the page selector, six rows
    of numbers (every kind's values, always shown) and the tool bar (shift
    left and right, increment, decrement, randomise or clear).

    The rows edit the step values of the track's shown snapshot (snapIndex)
    in the main tree, never through the undo manager. A shift moves all six
    values of every step together with its on/off cell in the track row;
    increment and decrement change only the shown parameter.

    The owners: the track's step-slider panel builds eight units and sets
    their page; the upper panel gives each its track and block; the grid-mode
    page sets snapIndex and reloads the rows when the track's snapshot
    changes. Message thread only.
*/
class OvKEVA_GridMode_Upper_StepSliderUnit : public OvKeva_GuiBase,
                                             public OvKEVA_GridMode_StepValueTarget
{
public:
    static constexpr int numKinds = OvStepKinds::numKinds;

    enum Commands { reloadShownRowCommand = 0, reloadAllRowsCommand = 2000 };

    OvKEVA_GridMode_Upper_StepSliderUnit();
    ~OvKEVA_GridMode_Upper_StepSliderUnit() override;

    /** Gives the unit, its rows and selectors their track (0..7) and block
        and the track's colours. */
    void setTrkBlkIndex (int track, int block);

    /** Binds the rows to the main tree at `snapshot` and the page selector to
        "trk<t>_stepparam". snapIndex is not changed. */
    void setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree, int snapshot);

    /** Writes a typed value of kind `kindCode` for step 0..7 into the shown
        snapshot, without the undo manager. */
    void setStepValueFromLabel (float value, juce::String kindCode, int step) override;

    /** Sets every step of row `kind` (clamped to 0..5) to value; the row
        writes itself 30 ms later. */
    void setAllVal (double value, int kind);

    /** 0 randomises the shown row's used steps with the depth of the upper
        panel's random range (raised to the power 1.2), 1 sets all eight to
        the value the upper panel's set-all box of that page gives the rows.
        Outside an upper panel: full depth, and clearing to 0. */
    void trigRndRst (int mode);

    /** 0 shift left, 1 shift right (all six rows, and the block's cells in
        the track row), 2 increment, 3 decrement (the shown row only). */
    void UpperShiftArrowClicked (int action);

    /** Rotates or steps all six rows with the same action codes. */
    void gridShiftArrowClicked (int action);

    /** 0 reloads the shown row from the tree, 2000 all six. */
    void handleCommandMessage (int command) override;

    /** The page shown, 0..5. */
    int getShownPage() const                        { return paramTabs.getCurrentTabIndex(); }

    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    int blkIndex = 0;
    int snapIndex = 0;
    juce::RectangleList<int> areaList;
    std::array<Mslider, numKinds> stepSliders;
    juce::TabbedComponent paramTabs { juce::TabbedButtonBar::TabsAtTop };
    StepParamButton2 stepParamButton;
    std::array<OvKEVA_StepValDisplay, numKinds> valDisplays;
    StepCtrlButton stepCtrlButton;

private:
    juce::ValueTree mainTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_Upper_StepSliderUnit)
};
