#pragma once

#include "gui/gridmode/OvKEVA_GridMode_AccentSelector.h"
#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvRadioButtonGroup.h"
#include "gui/widgets/SnapButtonBase.h"

/*  The radio-button groups of the chainer editor: the direction and snapshot
    selectors of a chainer unit and the selector of the chainer shown. */

/** Direction of one chainer: ">", "<", "><1", "><2", "?", "??" on
    "chner<n>_dir" (0..5), each button learnable for that parameter. */
class ChainerDirButton : public OvRadioButtonGroup<MappableButton, 6, OvCLAF_DirButton>
{
public:
    ChainerDirButton();

    /** The colours of chainer `chainer` (0-based). */
    void setChainerColours (int chainer);

    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainerDirButton)
};

/** Current snapshot "A".."H" of one chainer on "chner<n>_snap" (0..7). The
    slots copy chainer snapshots by drag and drop. After the parameter
    changed (a click, the host, a learned controller) the chainer's unit
    reloads the chain, direction, speed and length of that snapshot. */
class ChainerSnapButton : public OvRadioButtonGroup<SnapButtonBase, 8, OvCLAF_DirButton>
{
public:
    ChainerSnapButton();

    /** The chainer whose snapshots these are (0-based): unitIndex, the
        chainer the slots copy within, and its colours. */
    void setChainerIndex (int chainer);

    void resized() override;

protected:
    void resynchronised() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainerSnapButton)
};

/** Which chainer unit the chainer panel shows: "Chainer1".."Chainer3" on
    "chnersel" (0..2). A click, or a change of "chnersel" from the host or a
    learned controller, makes the panel show that chainer's unit. */
class ChainerSelButton : public OvKEVA_GridMode_AccentSelector
{
public:
    ChainerSelButton();

protected:
    void selectionClicked (int index) override;
    void resynchronised() override;

private:
    void showSelectedUnit();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChainerSelButton)
};
