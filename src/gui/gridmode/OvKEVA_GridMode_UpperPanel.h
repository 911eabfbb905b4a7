#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_ChainerPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_StepSelectors.h"
#include "gui/gridmode/OvKEVA_GridMode_Upper_StepSliderPanel.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/EditableLabel.h"
#include "gui/widgets/OvRndRstButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

class KevaGridModeData;
class KevaGridModeChainerData;

/** The upper area of the grid-mode page (component ID "gridupper"): on the
    right the chainer editor; on the left the step-value editors of the three
    tracks, one above the other, of which the page shows the focused track's;
    above them the track selector "Track1".."Track3" ("trksel"), the set-all
    box of the shown step parameter, the random-range box and "R", which
    randomises (left press) or initialises ("Initialize" in its menu) the
    shown step parameter of all eight blocks of the focused track.

    The set-all values and the random range are properties of the main tree's
    root ("stal1".."stal6", "ssrndrng"), so they are saved with the state and
    the processor's learned randomise reads the same depth. The boxes load
    them when the panel is attached and again after a preset or state load
    or an initialisation, and write them only when the user changes a box.

    The page (OvKEVA_GridMode_MainPanel) owns the panel and passes it what
    happens in the track rows through the operations below; each is the
    upper half of the page operation of the same name. Tracks are 0..2 and
    blocks 0..7; an index outside its range is ignored where it would name
    another track's or block's data, and clamped where it only chooses what
    is shown. Message thread only.
*/
class OvKEVA_GridMode_UpperPanel : public OvKeva_GuiBase
{
public:
    static constexpr int numTracks = 3;
    static constexpr int numKinds = OvStepKinds::numKinds;

    enum Commands { randomiseCommand = 0, initialiseCommand = 1 };

    OvKEVA_GridMode_UpperPanel (KevaGridModeData& gridData, KevaGridModeChainerData& chainerData);
    ~OvKEVA_GridMode_UpperPanel() override;

    /** Binds the selector, the step-value editors (at each track's current
        snapshot), the chainer editor and the boxes. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree);

    /** A preset or state was loaded: the chainer editor reselects its unit
        and the boxes reload; the step values follow through the page's
        snapshot path. */
    void presetChanged();

    /** Everything was re-initialised: every unit shows snapshot A, the
        chainer editor reloads and the boxes reload. */
    void initAllTriggered();

    /** Track 0..2 got the focus: shows the set-all box of its page. */
    void trkSelButtonClicked (int track);

    /** Shows track 0..2 as the focused one: its step-value editor alone, the
        shared controls in its colour, the track selector on it and the
        chainer editor on master chainer 0..7. */
    void showFocusedTrack (int track, int masterChainer);

    /** The step values of track 0..2 show snapshot 0..7. */
    void trackSnapshotChanged (int track, int snapshot);

    /** Block 0..7 of track 0..2 now uses `size` (1..8) steps. */
    void stepSizeChanged (int track, int block, int size);

    /** The track shows block page 0 (blocks 1-4) or 1 (blocks 5-8). */
    void trkPageButtonClicked (int track, int page);

    /** A step-slider panel applied page 0..5: shows that page's set-all box. */
    void stepParamButtonIsChanged (int page);

    /** A block unit shifted its values: the block's cells in the track row
        follow, through the page. Outside a page nothing happens. */
    void UpperShiftArrowClicked (int track, int block, int action);

    /** The block's shift arrows in the track row: its step values follow
        (0 left, 1 right, 2 plus one, 3 minus one). */
    void gridShiftArrowClicked (int track, int block, int action);

    /** Reloads the current snapshot of chainer 0..2. */
    void chnerSnapshotChanged (int chainer);

    /** 0 randomises, 1 resets the shown step parameter of the focused track. */
    void handleCommandMessage (int command) override;

    /** The track selector's value ("trksel"). */
    double getTrackSelectorValue() const        { return trkSelButton.paramSlider.getValue(); }

    /** The random range 0..1 that randomising uses (raised to the power 1.2). */
    double getRandomRange() const               { return rndRangeBox.getValue(); }

    /** What the set-all box of page 0..5 gives the rows: its value truncated;
        for rolls 0 ("-") up to 0, else the roll count it shows. */
    double setAllValueForRows (int page) const;

    /** The text a set-all box of page 0..5 shows for a value. */
    static juce::String setAllText (int page, double value);

    /** The text of the random-range box ("50%"). */
    static juce::String rangeText (double value);

    /** The page whose set-all box shows, or -1. */
    int getShownSetAllBox() const;

    /** The track whose step values the shared controls act on, 0..2. */
    int getFocusedTrack() const noexcept        { return juce::jlimit (0, numTracks - 1, focusedTrkIndex); }

    void paint (juce::Graphics&) override;
    void resized() override;

    int focusedTrkIndex = 0;
    OvKEVA_GridMode_ChainerPanel chainerPanel;
    UpperPanelTrkSelButton trkSelButton;
    std::array<OvKEVA_GridMode_Upper_StepSliderPanel, numTracks> stepSliderPanels;
    juce::Label setAllLabel, rndRangeLabel;
    OvRndRstButton rndRstButton;
    juce::TextButton eraseButton;
    setallBox rndRangeBox;
    std::array<setallBox, numKinds> setAllBoxes;

private:
    void setUpBox (setallBox&);
    void showSetAllBox (int page);
    void loadBoxes();
    void setAllChanged (int page);
    OvKEVA_GridMode_Upper_StepSliderPanel* panelOf (int track);

    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    juce::SharedResourcePointer<OvCLAF_RcButton> rcButtonLook;
    juce::SharedResourcePointer<OvCLAF_NumbBox> numbBoxLook;
    KevaGridModeData& gridData;
    juce::ValueTree mainTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_UpperPanel)
};
