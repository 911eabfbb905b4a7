#pragma once

#include "gui/OvGuiBase.h"

#include <juce_audio_processors/juce_audio_processors.h>

class KevaGridModeData;
class KevaGridModeChainerData;

/** The upper area of the grid-mode page (component ID "gridupper"): the
    track selector, the step-value editors of the three tracks, the chainer
    editor and the swing and humanize panels.

    The page (OvKEVA_GridMode_MainPanel) owns it and passes it what happens
    in the track rows through the operations below; each is the upper half of
    the page operation of the same name.
*/
class OvKEVA_GridMode_UpperPanel : public OvKeva_GuiBase
{
public:
    OvKEVA_GridMode_UpperPanel (KevaGridModeData& gridData, KevaGridModeChainerData& chainerData);
    ~OvKEVA_GridMode_UpperPanel() override;

    /** Binds the panel's controls to their parameters and the main tree. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree);

    /** A preset or state was loaded. */
    void presetChanged();

    /** Everything was re-initialised. */
    void initAllTriggered();

    /** Track 0..2 asked for the focus. */
    void trkSelButtonClicked (int track);

    /** Shows track 0..2 as the focused one: its step-value editor alone, the
        shared controls in its colour, the track selector on it and the
        chainer editor on master chainer 0..7. */
    void showFocusedTrack (int track, int masterChainer);

    /** The step sliders of track 0..2 show snapshot 0..7. */
    void trackSnapshotChanged (int track, int snapshot);

    /** Block 0..7 of a track now uses `size` (1..8) steps. */
    void stepSizeChanged (int track, int block, int size);

    /** The track shows block page 0 (blocks 1-4) or 1 (blocks 5-8). */
    void trkPageButtonClicked (int track, int page);

    /** Rotates the step sliders of a block: direction 0 left, 1 right. */
    void gridShiftArrowClicked (int track, int block, int direction);

    /** Reloads the current snapshot of chainer 0..7. */
    void chnerSnapshotChanged (int chainer);

    /** The track selector's value ("trksel"): the track shown, 0..2. */
    double getTrackSelectorValue() const;

    int focusedTrkIndex = -1;

private:
    KevaGridModeData& gridData;
    KevaGridModeChainerData& chainerData;
    juce::AudioProcessorValueTreeState* parameters = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_UpperPanel)
};
