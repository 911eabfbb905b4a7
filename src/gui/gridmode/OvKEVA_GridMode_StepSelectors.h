#pragma once

#include "gui/gridmode/OvKEVA_GridMode_AccentSelector.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/OvRadioButtonGroup.h"
#include "gui/widgets/RndButton.h"

/*  The selectors and the tool bar of the step-value editor: the track
    selector of the upper panel, the step-parameter page selectors of a
    track's panel and of each block unit, and the block unit's tool bar. */

/** Which track's step values the upper panel shows: "Track1".."Track3" on
    "trksel" (0..2), each button in its own track's colour. A click that
    changes the selection gives that track the focus through the grid-mode
    page. */
class UpperPanelTrkSelButton : public OvKEVA_GridMode_AccentSelector
{
public:
    UpperPanelTrkSelButton();

    /** Selects track 0..2 (clamped) as a click would, writing "trksel" when
        it changes, but without asking the page for the focus: the page calls
        this when it applies the focus display itself. */
    void showTrack (int track);

protected:
    void selectionClicked (int index) override;

    /** A change of "trksel" from the host focuses its track too, so that the
        lit track is the one whose values the upper panel shows and edits. */
    void resynchronised() override;

private:
    bool asksForFocus = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UpperPanelTrkSelButton)
};

/** The step page 0..5 a page selector's parameter value chooses: truncated
    and held in range, 0 for a value that is not a number. */
int selectedStepPage (const OvRadioButtonGroupBase& pageSelector);

/** The step parameter every block unit of one track shows: "Velo", "Gate",
    "Pitch", "Prob", "Shift", "Roll" stacked vertically, on
    "trk<t>_stepparam" (0..5). Its owner, the track's step-slider panel,
    switches all eight units when the parameter moves. */
class StepParamButton : public OvRadioButtonGroup<juce::TextButton, 6, OvCLAF_DirButton>
{
public:
    StepParamButton();

    /** The colours of track `track` (0-based); the text-on colour stays. */
    void setTrackColours (int track);

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepParamButton)
};

/** The same page choice in a row inside each block unit. */
class StepParamButton2 : public OvRadioButtonGroup<juce::TextButton, 6, OvCLAF_DirButton>
{
public:
    StepParamButton2();

    /** The colours of track `track` (0-based); the text-on colour stays. */
    void setTrackColours (int track);

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepParamButton2)
};

/** The tool bar of a block unit: shift left, shift right, increment and
    decrement of the shown step values (repeating while held), and a dice
    that randomises them (left click) or clears them (right click). Plain push
    buttons: each click acts at once on the enclosing block unit, and nothing
    happens outside one. The hidden slider is bound to no parameter. */
class StepCtrlButton : public OvRadioButtonGroup<RndButton, 5, OvCLAF_StepCtrlButton>
{
public:
    enum Actions { shiftLeft = 0, shiftRight = 1, increment = 2, decrement = 3, dice = 4 };

    StepCtrlButton();

    /** The colours of track `track` (0-based); the text-on colour stays. */
    void setTrackColours (int track);

    void resized() override;

private:
    void act (int action);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepCtrlButton)
};
