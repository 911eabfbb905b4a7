#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_TrackCtrlPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_Track_GridSection.h"

#include <juce_audio_processors/juce_audio_processors.h>

class KevaGridModeData;

/** One track row of the grid-mode page (component ID "gridtrk<n>"): the
    track strip on the left and the control column on the right. It reloads
    the track when its snapshot changes and relays focus, power, step-count
    and shift events between its children and the page. */
class OvKEVA_GridMode_TrackPanel : public OvKeva_GuiBase
{
public:
    OvKEVA_GridMode_TrackPanel (juce::AudioProcessorValueTreeState&, juce::UndoManager&, juce::ValueTree mainTree,
                                KevaGridModeData& gridData, int track);
    ~OvKEVA_GridMode_TrackPanel() override;

    /** After a preset or state load: the name, then the whole track. */
    void presetChanged();

    void initAllTriggered();

    /** Reloads the track from its current snapshot: steps and block
        settings, the master chainer, then the page's follow-up (step sliders,
        linked tracks). A track linked to track 1 first takes track 1's
        current snapshot again, whatever moved its own: the row shows and
        edits the snapshot that plays. */
    void snapShotChanged();

    /** Selects snapshot 0..7 (clamped) as a click on its slot does. */
    void setSnapshotIndex (int snapshot);

    /** When the track is linked to track 1: selects track 1's current
        snapshot where its own is another, without a click (the focus stays). */
    void followTrackOneWhenLinked();

    /** Enables or disables the control column and the track's blocks. */
    void trkOnOffButtonClicked (bool on);

    void setFocusedTrkIndex (int focusedTrack);

    /** Block 0..7 shows that many (1..8) steps; the track argument is not used. */
    void stepSizeChanged (int track, int block, int size);

    /** Rotates the steps of block 0..7. */
    void shiftArrowClicked (int block, int direction);

    /** Rotates the step sliders of block 0..7, through the page. */
    void gridShiftArrowClicked (int block, int direction);

    /** Sets step 0..7 of block 0..7 on or off with notification and writes it;
        other positions do nothing. */
    void gridStateChanged (bool on, int step, int block);

    void paint (juce::Graphics&) override;
    void resized() override;

    const int trkIndex;
    OvKEVA_GridMode_Track_GridSection gridSection;
    OvKEVA_GridMode_TrackCtrlPanel ctrlPanel;
    KevaGridModeData& gridData;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_TrackPanel)
};
