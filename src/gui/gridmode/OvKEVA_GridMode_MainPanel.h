#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/OvGuiBase.h"
#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/gridmode/OvKEVA_GridMode_TrackPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_UpperPanel.h"

#include <array>
#include <utility>

class KevaGlobalData;
class KevaGridModeData;
class KevaGridModeChainerData;

/** The grid-mode page of the editor: the upper panel (track selector,
    step-value editors, chainer editor, swing and humanize) over the three
    track panels, track 3 on top and track 1 at the bottom. The editor's main
    panel builds it once and shows it as the only page of its tab component.

    It is the hub of the page: a panel or widget deep in the tree finds it
    among its parents (find(), or OvKEVA_GridMode_Hub::find() for the
    widget library) and asks it to pass an event to the other side of the
    tree. It also owns the track focus: exactly one of the three tracks is
    focused once the page has settled (none right after construction and after
    a preset change).

    Component IDs below its own "gridmodemain": "gridtrk<n>" holding
    "gridsec<n>" (n = 1..3), and "gridupper" holding the chainer editor and
    the step-value editors. Tracks, blocks, steps and snapshots are 0-based in
    every operation. Message thread only.
*/
class OvKEVA_GridMode_MainPanel : public OvKeva_GuiBase,
                                  public OvKEVA_GridMode_Hub
{
public:
    OvKEVA_GridMode_MainPanel (juce::AudioProcessorValueTreeState& parameters, juce::UndoManager& undoManager,
                               juce::ValueTree mainTree, KevaGlobalData& globalData, KevaGridModeData& gridData,
                               KevaGridModeChainerData& chainerData);
    ~OvKEVA_GridMode_MainPanel() override;

    /** The nearest grid-mode page among the component's parents, or nullptr. */
    static OvKEVA_GridMode_MainPanel* find (const juce::Component& c)
    {
        return c.findParentComponentOfClass<OvKEVA_GridMode_MainPanel>();
    }

    //==========================================================================
    /** A preset or state was loaded: no track is focused until the focus is
        rebuilt from the track selector 50 ms later; the panels reload. */
    void presetIsChanged();

    /** Shows track 0..2 in the upper panel without changing the page's
        focus: its step-value editor, and the shared controls above acting
        on it. */
    void setGridTrkSelState (int track);

    /** Everything was re-initialised: the panels reload and track 1 gets the focus. */
    void initAllTriggered();

    /** Focuses track 0..2; a request for the focused track changes nothing. */
    void trkSelButtonClicked (int track) override;

    /** Focuses track 0..2 also when it has the focus already, so that a new
        master chainer reaches the chainer editor. */
    void trkSelButtonClicked2 (int track);

    /** Track 0..2 now shows snapshot 0..7: its step sliders follow, and when
        it is track 1, the linked tracks select the same snapshot and the focus
        comes back to track 1 300 ms after the last of them. */
    void snapShotChanged (int track, int snapshot);

    /** Exclusive solo: switches off the solo of every shown track but `track`. */
    void trkSoloIsActivated (int track) override;

    void trkOnOffButtonClicked (bool on, int track);
    void gridStateChanged (bool on, int step, int block, int track) override;
    void stepSizeChanged (int track, int block, int size);
    void forceToLoadGridCurSnapState (int track) override;
    void forceToLoadChnerCurSnapState (int chainer) override;
    void trkPageButtonClicked (int track, int page);
    void UpperShiftArrowClicked (int track, int block, int direction) override;
    void gridShiftArrowClicked (int track, int block, int direction);
    void copyPasteBlkState (int, int track, int, int);

    //==========================================================================
    /** The focused track 0..2, or -1 for none. */
    int getFocusedTrack() const noexcept    { return focusedTrack; }

    /** No track has the focus yet: the editor has just opened, or a preset or
        state load awaits the page's refocus. A reload then focuses nothing: the
        controls it reloads can lag behind their parameters, as a host hands a
        restored state's values over late. */
    bool isFocusPending() const             { return focusedTrack < 0 || awaitsStateLoad(); }

    /** A state load has begun and the page has not been told yet: the focus
        stays as it is (the page rebuilds it from the loaded "trksel"). */
    bool awaitsStateLoad() const;

    /** The track shown in the upper panel, 0..2. */
    int getShownTrack() const noexcept      { return shownTrack; }

    /** The value of the track selector ("trksel"): the track shown in the
        upper panel, 0..2. */
    double getTrackSelectorValue() const;

    OvKEVA_GridMode_TrackPanel& getTrackPanel (int track)  { return trackPanels[(size_t) juce::jlimit (0, numTracks - 1, track)]; }
    OvKEVA_GridMode_UpperPanel& getUpperPanel() noexcept   { return upperPanel; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback (int timerID) override;

    static constexpr int numTracks = 3;

    enum TimerIds { refocusTrackOneTimer = 0, presetFocusTimer = 1 };
    static constexpr int refocusDelayMs = 300;
    static constexpr int presetFocusDelayMs = 50;
    static constexpr int firstFocusDelayMs = 100;

private:
    template <size_t... I>
    static std::array<OvKEVA_GridMode_TrackPanel, numTracks> makeTracks (juce::AudioProcessorValueTreeState& state,
                                                                         juce::UndoManager& um, const juce::ValueTree& tree,
                                                                         KevaGridModeData& model, std::index_sequence<I...>)
    {
        return { OvKEVA_GridMode_TrackPanel (state, um, tree, model, (int) I)... };
    }

    void linkStepActivity();
    void focusTrack (int track);
    int masterChainerOf (int track) const;
    int selectorTrack() const;

    std::array<OvKEVA_GridMode_TrackPanel, numTracks> trackPanels;
    OvKEVA_GridMode_UpperPanel upperPanel;
    int focusedTrack = -1;
    int shownTrack = 0;
    juce::Path lowerAreaOutline;
    juce::Path upperAreaShape;
    juce::Path borderLines;
    KevaGridModeData& gridData;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_MainPanel)
};
