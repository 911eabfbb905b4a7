#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/OvGuiBase.h"

class KevaGlobalData;
class KevaGridModeData;
class KevaGridModeChainerData;

/** The grid-mode page of the editor: the upper panel (chainer editor, track
    selector, step-value editors, swing and humanize) over the three track
    panels. The editor's main panel builds it once and shows it as the only
    page of its tab component.

    The main panel reaches the page's panels by component ID, below this
    panel's own "gridmodemain": "gridtrk<n>" holding "gridsec<n>" (n = 1..3),
    and "gridupper" holding "chainermain" (with "chainer<n>") and the
    step-value editors "gridssunit<n>".

    Message thread only.
*/
class OvKEVA_GridMode_MainPanel : public OvKeva_GuiBase
{
public:
    OvKEVA_GridMode_MainPanel (juce::AudioProcessorValueTreeState& parameters, juce::UndoManager& undoManager,
                               juce::ValueTree mainTree, KevaGlobalData& globalData, KevaGridModeData& gridData,
                               KevaGridModeChainerData& chainerData);
    ~OvKEVA_GridMode_MainPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    /** A preset or state was loaded: no track is focused until the focus is
        rebuilt from "trksel". */
    void presetIsChanged();

    /** Shows track 0..2 in the upper panel, without changing the focus. */
    void setGridTrkSelState (int track);

    /** Everything was re-initialised: reload the panels and focus track 1. */
    void initAllTriggered();

    /** Focuses track 0..2; a request for the focused track changes nothing. */
    void trkSelButtonClicked (int track);

    /** The focused track 0..2, or -1 for none. */
    int getFocusedTrack() const noexcept    { return focusedTrack; }

    /** The track shown in the upper panel, 0..2. */
    int getShownTrack() const noexcept      { return shownTrack; }

    /** Reload track 0..2 from its current snapshot; other values do nothing. */
    void forceToLoadGridCurSnapState (int track);

    /** Reload the current snapshot of a chainer's unit. */
    void forceToLoadChnerCurSnapState (int chainer);

    /** The value of the track selector ("trksel"): the track shown in the
        upper panel, 0..2. */
    double getTrackSelectorValue() const;

private:
    juce::AudioProcessorValueTreeState& parameters;
    juce::UndoManager& undoManager;
    juce::ValueTree mainTree;
    KevaGlobalData& globalData;
    KevaGridModeData& gridData;
    KevaGridModeChainerData& chainerData;
    int focusedTrack = -1;
    int shownTrack = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_MainPanel)
};
