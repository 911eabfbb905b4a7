#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/BlackLabelBase.h"
#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvRadioButtonGroup.h"
#include "gui/widgets/OvRndRstButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

class KevaGridModeData;

/** A block's direction: forward, backward, random, random without repeating a
    step, bound to "trk<t>_dir<b>". Using it focuses the track. */
class DirButton : public OvRadioButtonGroup<MappableButton, 4, OvCLAF_DirButton>
{
public:
    DirButton();

    /** The track's accent colours on the four buttons. */
    void setTrackColours (int track);

    int blkIndex = 0;

private:
    static OvRadioGroupStyle makeStyle();
};

/** The two arrows that rotate a block's used steps one place left ("<") or
    right (">"), repeating while held: 350 ms after the press, then every
    180 ms. Each step also rotates the block's step sliders and focuses the
    track. */
class GridShiftArrow : public OvKeva_GuiBase
{
public:
    GridShiftArrow();
    ~GridShiftArrow() override;

    void setTrackColours (int track);

    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    int blkIndex = 0;
    std::array<juce::TextButton, 2> arrows;

    static constexpr int repeatDelayMs = 350;
    static constexpr int repeatIntervalMs = 180;

private:
    juce::SharedResourcePointer<OvCLAF_ArrowButton> look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GridShiftArrow)
};

/** The row of controls under a block's step grid: the block number (the
    handle of the block copy), the direction buttons, the step-count box
    "Size 1".."Size 8" ("trk<t>_size<b>", value 0..7), the randomise/reset
    button "R" and the shift arrows.

    Direction and step count are host parameters of the track's current
    snapshot: the strip binds them, shows those of another snapshot when the
    track's snapshot changes, and tells the grid-mode page of every step-count
    change so that the step grid and the step sliders follow.
*/
class OvKEVA_GridMode_Block_CtrlPanel : public OvKeva_GuiBase
{
public:
    OvKEVA_GridMode_Block_CtrlPanel();
    ~OvKEVA_GridMode_Block_CtrlPanel() override;

    /** Gives the strip and its children the track and block (0-based) and
        the track's colours. */
    void setTrackBlockIndex (int track, int block);

    /** Binds direction and step count, sets the MIDI-learn IDs, and
        announces the step count 200 ms later. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree, int snapshot);

    /** Shows the block's direction and step count stored in snapshot 0..7
        of the model; a change writes the parameters and focuses the track. */
    void snapShotChanged (KevaGridModeData& model, int snapshot);

    /** Announces the step count (1..8) to the grid-mode page. */
    void stepSizeChanged();

    void initAllTriggered() { stepSizeChanged(); }

    /** The focus request of the strip's controls. */
    void forcusChangeNotify();

    void handleCommandMessage (int commandId) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** "Size " and the number of steps for a box value 0..7. */
    static juce::String sizeText (double value);

    int trkIndex = 0;
    int blkIndex = 0;
    int snapIndex = 0;

    BlackLabelBase blockLabel;
    DirButton dirButton;
    OvRndRstButton rndRstButton;
    MappableSlider clockSlider { "Clock" };
    GridShiftArrow shiftArrows;

    static constexpr int announceDelayMs = 200;

private:
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    juce::SharedResourcePointer<OvCLAF_RcButton> rcButtonLook;
    juce::SharedResourcePointer<OvCLAF_FlatMenu> flatMenuLook;
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> sizeBoxLook;
    juce::ValueTree mainTree;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> sizeAttachment;
    bool reloadFocuses = false;     // a snapshot reload changed the step count

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_Block_CtrlPanel)
};
