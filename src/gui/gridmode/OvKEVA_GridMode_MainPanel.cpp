/*
 * Builds the grid-mode page from three track panels and the upper panel, passes events between
 * them, and owns which track has the focus. Every focus change ends in focusTrack, which refuses
 * while a loaded state is still unannounced. Three delayed paths rebuild the focus: a one-shot 100
 * ms call after construction, the preset-focus timer after a load, and the refocus timer that
 * brings the focus back to track 1 after linked tracks followed its snapshot. linkStepActivity
 * ties each step cell to its step bars once, at construction, and resized precomputes the paths
 * that paint fills.
 */
#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"

#include "gui/OvKeva_EditorInterface.h"
#include "model/KevaGlobalData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"
#include "plugin/PluginProcessor.h"

#include <cmath>

namespace
{
    // Colour of the thin lines drawn along the top and bottom edges of the page.
    const juce::Colour borderColour { 0xff474747 };
}

OvKEVA_GridMode_MainPanel::OvKEVA_GridMode_MainPanel (juce::AudioProcessorValueTreeState& parameters,
                                                      juce::UndoManager& undoManager, juce::ValueTree mainTree,
                                                      KevaGlobalData&, KevaGridModeData& gridModel,
                                                      KevaGridModeChainerData& chainerModel)
    : trackPanels (makeTracks (parameters, undoManager, mainTree, gridModel, std::make_index_sequence<numTracks>())),
      upperPanel (gridModel, chainerModel),
      gridData (gridModel)
{
    setComponentID ("gridmodemain");
    setOpaque (true);

    for (auto& track : trackPanels)
        addAndMakeVisible (track);

    addAndMakeVisible (upperPanel);
    // The upper panel's controls are bound to the parameters and the main tree once, after it has
    // been added.
    upperPanel.setAttachment (parameters, mainTree);
    // Runs after both the track panels and the upper panel are fully built, since it reaches into
    // the children of both.
    linkStepActivity();

    // The SafePointer turns into nullptr if the page is deleted before the delayed call runs, so
    // the lambda then does nothing.
    juce::Component::SafePointer<OvKEVA_GridMode_MainPanel> self (this);
    // focusedTrack is still -1 here, so the first focus is never swallowed by the "already
    // focused" check; it takes the track the selector holds after 100 ms.
    juce::Timer::callAfterDelay (firstFocusDelayMs, [self]
    {
        if (self != nullptr)
            self->trkSelButtonClicked (self->selectorTrack());
    });
}

OvKEVA_GridMode_MainPanel::~OvKEVA_GridMode_MainPanel()
{
    // Both timers are stopped so neither callback can reach a page that is being destroyed.
    stopTimer (refocusTrackOneTimer);
    stopTimer (presetFocusTimer);
}

// Each step cell's on/off value is shared with the six step bars of that step
// in the upper panel, so switching a step greys or ungreys its bars without a
// call through the page.
void OvKEVA_GridMode_MainPanel::linkStepActivity()
{
    for (int t = 0; t < numTracks; ++t)
        for (int b = 0; b < 8; ++b)
        {
            // Block b of track t in the lower grid is paired with unit b of the same track's
            // step-slider panel in the upper panel.
            auto& cells = trackPanels[(size_t) t].gridSection.blockPanels[(size_t) b].stepGrid;
            auto& unit = upperPanel.stepSliderPanels[(size_t) t].units[(size_t) b];

            for (int s = 0; s < Mslider::numSteps; ++s)
                for (auto& row : unit.stepSliders)
                {
                    auto& bar = row.getStepSlider (s);
                    // After referTo the bar's stepOnValue and the cell's toggle state are one
                    // shared Value, so either side sees changes of the other.
                    bar.stepOnValue.referTo (cells.getCell (s).getToggleStateValue());
                    // The bar listens to the shared value so it regreys itself on every later
                    // toggle.
                    bar.stepOnValue.addListener (&bar);
                    // Called once by hand so the bar takes the cell's current state at once
                    // instead of waiting for the first change.
                    bar.valueChanged (bar.stepOnValue);
                }
        }
}

//==============================================================================
double OvKEVA_GridMode_MainPanel::getTrackSelectorValue() const
{
    return upperPanel.getTrackSelectorValue();
}

int OvKEVA_GridMode_MainPanel::selectorTrack() const
{
    const double v = getTrackSelectorValue();
    // The inner clamp to -1..numTracks keeps the cast to int in range for huge values; the cast
    // truncates and the outer clamp gives 0..2. Examples: 1.7 gives 1, -0.5 gives 0, 9.0 becomes
    // 3.0 and then 2, NaN gives 0.
    return std::isfinite (v) ? juce::jlimit (0, numTracks - 1, (int) juce::jlimit (-1.0, (double) numTracks, v)) : 0;
}

int OvKEVA_GridMode_MainPanel::masterChainerOf (int track) const
{
    // Out-of-range tracks read as chainer 0.
    if (! juce::isPositiveAndBelow (track, numTracks))
        return 0;

    const double v = trackPanels[(size_t) track].ctrlPanel.chainerSrcButton.paramSlider.getValue();
    // Same clamping as selectorTrack, over chainers 0..7: 7.9 gives 7, 12.0 becomes 8.0 and then
    // 7.
    return std::isfinite (v) ? juce::jlimit (0, 7, (int) juce::jlimit (-1.0, 8.0, v)) : 0;
}

//==============================================================================
void OvKEVA_GridMode_MainPanel::trkSelButtonClicked (int track)
{
    // A repeated request for the focused track stops here; trkSelButtonClicked2 skips this check.
    if (track == focusedTrack)
        return;

    focusTrack (track);
}

void OvKEVA_GridMode_MainPanel::trkSelButtonClicked2 (int track)
{
    focusTrack (track);
}

bool OvKEVA_GridMode_MainPanel::awaitsStateLoad() const
{
    auto* editor = OvKeva_EditorInterface::find (*this);
    return editor != nullptr && editor->getKevaProcessor().isStateLoadUnannounced();
}

// While a loaded state is on its way, the controls it moves (a page button, a
// solo, a linked track's snapshot) would each focus their track and write
// "trksel" over the loaded one.
void OvKEVA_GridMode_MainPanel::focusTrack (int track)
{
    // Invalid tracks and requests made while a loaded state is still unannounced leave the focus
    // as it is.
    if (! juce::isPositiveAndBelow (track, numTracks) || awaitsStateLoad())
        return;

    focusedTrack = track;

    // Every track panel learns the new focused index, not only the newly focused one.
    for (auto& panel : trackPanels)
        panel.setFocusedTrkIndex (track);

    // The master chainer comes from the focused track's chainer-source selector and goes with the
    // track to the upper panel's display.
    const int masterChainer = masterChainerOf (track);
    upperPanel.trkSelButtonClicked (track);
    upperPanel.focusedTrkIndex = track;
    // The shown track always follows the focus; setGridTrkSelState can later change it on its own.
    shownTrack = track;
    upperPanel.showFocusedTrack (track, masterChainer);
}

void OvKEVA_GridMode_MainPanel::setGridTrkSelState (int track)
{
    if (! juce::isPositiveAndBelow (track, numTracks))
        return;

    // The shared controls above act on the track they show.
    upperPanel.focusedTrkIndex = track;
    // Only the shown track changes here; focusedTrack keeps its value.
    shownTrack = track;
    upperPanel.showFocusedTrack (track, masterChainerOf (track));
}

void OvKEVA_GridMode_MainPanel::presetIsChanged()
{
    // The focus comes from the loaded "trksel", not from a refocus on track 1
    // that linked tracks following it started before.
    focusedTrack = -1;
    stopTimer (refocusTrackOneTimer);
    // After 50 ms timerCallback focuses the track that the reloaded selector holds.
    startTimer (presetFocusTimer, presetFocusDelayMs);

    for (auto& panel : trackPanels)
        panel.presetChanged();

    upperPanel.presetChanged();
}

void OvKEVA_GridMode_MainPanel::initAllTriggered()
{
    for (auto& panel : trackPanels)
        panel.initAllTriggered();

    // The upper panel is re-initialised once before and once after track 1 is focused; when track
    // 1 already has the focus, trkSelButtonClicked (0) changes nothing.
    upperPanel.initAllTriggered();
    trkSelButtonClicked (0);
    upperPanel.initAllTriggered();
}

//==============================================================================
void OvKEVA_GridMode_MainPanel::snapShotChanged (int track, int snapshot)
{
    // The upper panel hears of every track's snapshot change; only track 1 drives linked tracks.
    upperPanel.trackSnapshotChanged (track, snapshot);

    if (track != 0)
        return;

    // Tracks linked to track 1 follow it; tracks 4 to 8 have no panel, but
    // their links still bring the focus back. A reload while the page awaits
    // its own focus (after a load) moves no focus: they follow quietly.
    const bool pending = isFocusPending();

    // Walks every track of the model from the second on, so tracks with no panel here (index 3 and
    // up) still count for the refocus.
    for (int k = 1; k < KevaGridModeData::numTracks; ++k)
    {
        if (! gridData.trk[k].snapLink)
            continue;

        // A track with a panel gets the snapshot in one of two ways: followTrackOneWhenLinked
        // while the focus is pending, setSnapshotIndex otherwise.
        if (k < numTracks && pending)
            trackPanels[(size_t) k].followTrackOneWhenLinked();
        else if (k < numTracks)
            trackPanels[(size_t) k].setSnapshotIndex (snapshot);

        // Restarted for each linked track, so it fires 300 ms after the last restart; with no
        // linked track, or while the focus is pending, no refocus is scheduled.
        if (! pending)
            startTimer (refocusTrackOneTimer, refocusDelayMs);
    }
}

void OvKEVA_GridMode_MainPanel::trkSoloIsActivated (int track)
{
    for (auto& panel : trackPanels)
    {
        auto& solo = panel.gridSection.trkSelPanel.soloButton;

        // Synchronous notification lets each switched-off solo's listeners run before the loop
        // goes on; the soloed track keeps its state.
        if (panel.trkIndex != track && solo.getToggleState())
            solo.setToggleState (false, juce::sendNotificationSync);
    }
}

void OvKEVA_GridMode_MainPanel::trkOnOffButtonClicked (bool on, int track)
{
    // Out-of-range tracks are ignored.
    if (juce::isPositiveAndBelow (track, numTracks))
        trackPanels[(size_t) track].trkOnOffButtonClicked (on);
}

void OvKEVA_GridMode_MainPanel::gridStateChanged (bool on, int step, int block, int track)
{
    if (juce::isPositiveAndBelow (track, numTracks))
        trackPanels[(size_t) track].gridStateChanged (on, step, block);
}

void OvKEVA_GridMode_MainPanel::stepSizeChanged (int track, int block, int size)
{
    // The track panel is told only for tracks 0..2, but the upper panel is told for any track.
    if (juce::isPositiveAndBelow (track, numTracks))
        trackPanels[(size_t) track].stepSizeChanged (track, block, size);

    upperPanel.stepSizeChanged (track, block, size);
}

void OvKEVA_GridMode_MainPanel::forceToLoadGridCurSnapState (int track)
{
    if (juce::isPositiveAndBelow (track, numTracks))
        trackPanels[(size_t) track].snapShotChanged();
}

void OvKEVA_GridMode_MainPanel::forceToLoadChnerCurSnapState (int chainer)
{
    // Chainer reloads go only to the upper panel, which holds the chainer editor.
    upperPanel.chnerSnapshotChanged (chainer);
}

void OvKEVA_GridMode_MainPanel::trkPageButtonClicked (int track, int page)
{
    upperPanel.trkPageButtonClicked (track, page);
}

void OvKEVA_GridMode_MainPanel::UpperShiftArrowClicked (int track, int block, int direction)
{
    if (juce::isPositiveAndBelow (track, numTracks))
        trackPanels[(size_t) track].shiftArrowClicked (block, direction);
}

void OvKEVA_GridMode_MainPanel::gridShiftArrowClicked (int track, int block, int direction)
{
    upperPanel.gridShiftArrowClicked (track, block, direction);
}

// The first and last two arguments are ignored; only a paste onto track 1 reloads a panel, from
// its current snapshot.
void OvKEVA_GridMode_MainPanel::copyPasteBlkState (int, int track, int, int)
{
    if (track == 0)
        trackPanels[0].snapShotChanged();
}

//==============================================================================
void OvKEVA_GridMode_MainPanel::timerCallback (int timerID)
{
    // Both timers are one-shot: each stops itself before its action runs.
    stopTimer (timerID);

    // The refocus timer always returns the focus to track 1; the preset timer takes the track from
    // the selector.
    if (timerID == refocusTrackOneTimer)
        trkSelButtonClicked (0);
    else if (timerID == presetFocusTimer)
        trkSelButtonClicked (selectorTrack());
}

//==============================================================================
void OvKEVA_GridMode_MainPanel::resized()
{
    const auto b = getLocalBounds();
    const int x = b.getX(), y = b.getY(), w = b.getWidth(), h = b.getHeight();

    // The upper panel gets 55.7 % of the height, less 3 px of margin. Example: h = 600 gives m =
    // 334 and an upper panel 331 px high.
    const int m = juce::jmin (h, (int) ((float) h * 0.557f));
    upperPanel.setBounds (x + 1, y + 2, juce::jmax (w - 2, 0), juce::jmax (m - 3, 0));

    const int r = juce::jmax (h - m, 0);
    // Each track panel is 31.3 % of the remaining height, and the three of them with their 1 px
    // gaps are centred in it. Example: h = 600 gives r = 266, th = 83 and y0 = y + 341.
    const int th = (int) ((float) r * 0.313f);
    const int y0 = y + m + (int) ((float) (r - 3 * th - 2) * 0.5f);

    // Track 3 on top, track 1 at the bottom.
    for (int t = 0; t < numTracks; ++t)
        trackPanels[(size_t) t].setBounds (x + 2, y0 + (numTracks - 1 - t) * (th + 1), juce::jmax (w - 4, 0), th);

    // The paths are rebuilt on every resize so paint only fills them.
    upperAreaShape.clear();
    upperAreaShape.addRectangle ((float) x, (float) y, (float) w, (float) m);

    lowerAreaOutline.clear();
    lowerAreaOutline.addRectangle ((float) x, (float) (y + m), (float) w, (float) (h - m));

    borderLines.clear();
    // Two 0.5 px lines along the top and bottom edges of the page.
    borderLines.addLineSegment ({ (float) x, (float) y, (float) (x + w), (float) y }, 0.5f);
    borderLines.addLineSegment ({ (float) x, (float) (y + h), (float) (x + w), (float) (y + h) }, 0.5f);
}

void OvKEVA_GridMode_MainPanel::paint (juce::Graphics& g)
{
    // Painted back to front: background, lower track area with a brighter outline, upper area,
    // then the border lines on top.
    g.fillAll (theme->bgColor);

    if (! lowerAreaOutline.isEmpty())
    {
        g.setColour (theme->trkAreaColor);
        g.fillPath (lowerAreaOutline);
        g.setColour (theme->trkAreaColor.brighter (0.3f));
        g.strokePath (lowerAreaOutline, juce::PathStrokeType (0.5f));
    }

    if (! upperAreaShape.isEmpty())
    {
        g.setColour (theme->upperAreaColor);
        g.fillPath (upperAreaShape);
    }

    if (! borderLines.isEmpty())
    {
        g.setColour (borderColour);
        g.fillPath (borderLines);
    }
}
