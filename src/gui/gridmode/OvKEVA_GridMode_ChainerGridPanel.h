#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainTree.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerGrid.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerStepLed.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** The scrolled content of a chainer unit: the chain of one chainer in one of
    its snapshots. Along the top the 128 step LEDs, at the left the row
    captions "1".."8", "X", in the middle the block grid, and along the bottom
    one snapshot button per chain step, all lined up with the grid's columns.

    A step's snapshot button says which snapshot of the driven track the step
    triggers: "-" (the track's current one) or "A".."H". A click opens a menu
    of these choices; the choice lives in the button's "ssp" property (0..8)
    and in the main tree as "c<u>_ssp<i>", written at once without the undo
    manager. Message thread only.
*/
class OvKEVA_GridMode_ChainerGridPanel : public OvKeva_GuiBase
{
public:
    static constexpr int numSteps = OvKEVA_GridMode_ChainerGrid::numSteps;

    OvKEVA_GridMode_ChainerGridPanel();
    ~OvKEVA_GridMode_ChainerGridPanel() override;

    /** Binds the grid and the snapshot buttons to the main tree and loads
        snapshot `snapshot` (0..7). The parameter state is not used. */
    void setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree, int snapshot);

    /** Loads snapshot `snapshot` (0..7) of this chainer. */
    void snapShotChanged (int snapshot);

    /** Writes every step's snapshot choice that the tree does not hold yet. */
    void updateTreeState();

    /** Writes the snapshot choice of one step (0..127). */
    void updateStepTreeState (int step);

    void setFocusedTrkIndex (int) {}
    void chainerSelButtonClicked() {}

    /** The chainer shown (0-based): the grid's index and accent colour, the
        LEDs' colour and the snapshot buttons' colours follow it. */
    void setChainerIndex (int chainer);
    int getChainerIndex() const noexcept                    { return chainerIndex; }

    /** Steps below the count are active: the grid edits them and their
        snapshot buttons show; the others' buttons are hidden and disabled. */
    void setStepCount (int count);

    int getSnapshotIndex() const noexcept                   { return writer.getSnapshot(); }
    int getSnapChoice (int step) const;

    OvKEVA_GridMode_ChainerGrid& getGrid() noexcept         { return grid; }
    OvKEVA_GridMode_ChainerStepLed& getLedRow() noexcept    { return ledRow; }
    juce::Label& getCaption() noexcept                      { return caption; }
    juce::TextButton& getSnapButton (int step)              { return snapButtons[(size_t) step]; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerID) override;

    static constexpr int writeTimer = 0;

private:
    void loadSnapChoices();
    void openStepMenu (int step);

    juce::SharedResourcePointer<OvCLAF_GridVerLabel> captionLook;
    juce::SharedResourcePointer<OvCLAF_StepSnapButton> snapButtonLook;
    int chainerIndex = 0;
    juce::Label caption;
    OvKEVA_GridMode_ChainerStepLed ledRow;
    OvKEVA_GridMode_ChainerGrid grid;
    std::array<juce::TextButton, numSteps> snapButtons;
    OvChainTree::StepWriter writer { OvChainTree::Kind::snapChoice };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_ChainerGridPanel)
};
