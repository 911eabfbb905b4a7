/*
 * Builds one track row from a grid strip and a control column, binds both to the parameter state,
 * and passes page-level events to whichever child owns them. A snapshot change runs in a fixed
 * order. A linked track is first pulled to track 1's snapshot, then the strip reloads, then the
 * control column reads the model, and last the grid-mode page gets the index the strip reports.
 * Events for the page go up through OvKEVA_GridMode_MainPanel::find, and nothing is relayed when
 * no page is found.
 */
#include "gui/gridmode/OvKEVA_GridMode_TrackPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "model/KevaGridModeData.h"

OvKEVA_GridMode_TrackPanel::OvKEVA_GridMode_TrackPanel (juce::AudioProcessorValueTreeState& state,
                                                        juce::UndoManager& undoManager, juce::ValueTree mainTree,
                                                        KevaGridModeData& model, int track)
    : trkIndex (track),
      gridSection (undoManager, mainTree, model, track),
      gridData (model)
{
    // The ID carries the 1-based track number, so track 0 is "gridtrk1".
    setComponentID ("gridtrk" + juce::String (track + 1));

    addAndMakeVisible (gridSection);
    addAndMakeVisible (ctrlPanel);

    ctrlPanel.setTrackIndex (track);
    ctrlPanel.setAttachment (state, mainTree, track);
    gridSection.setAttachment (state, mainTree);
}

OvKEVA_GridMode_TrackPanel::~OvKEVA_GridMode_TrackPanel() = default;

void OvKEVA_GridMode_TrackPanel::presetChanged()
{
    ctrlPanel.presetChanged();
    // The whole-track reload follows the control column, so a preset load ends with the same page
    // notification as a snapshot change.
    snapShotChanged();
}

void OvKEVA_GridMode_TrackPanel::initAllTriggered()
{
    gridSection.initAllTriggered();
}

void OvKEVA_GridMode_TrackPanel::snapShotChanged()
{
    // This runs first because it may move the snapshot selector before the reloads below read the
    // track's current snapshot.
    followTrackOneWhenLinked();
    gridSection.snapShotChanged();
    ctrlPanel.snapShotChanged (gridData);

    // The page gets the index the strip clamps to 0..7, not the raw model value.
    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
        hub->snapShotChanged (trkIndex, gridSection.getCurSnapIndex());
}

// The engine plays track 1's current snapshot on a linked track, whatever its
// own holds; a host or a learned controller may still move its own.
void OvKEVA_GridMode_TrackPanel::followTrackOneWhenLinked()
{
    // Track index 0 is track 1 itself and never follows, and an unlinked track keeps its own
    // snapshot.
    if (trkIndex == 0 || ! gridData.trk[trkIndex].snapLink)
        return;

    const int playing = juce::jlimit (0, KevaGridModeData::maxIndex, (int) gridData.trk[0].curSnap);

    // Only a differing snapshot is selected, so a row already on track 1's snapshot is left alone.
    if ((int) gridData.trk[trkIndex].curSnap != playing)
        ctrlPanel.snapshotPanel.snapButton.follow (playing);
}

void OvKEVA_GridMode_TrackPanel::setSnapshotIndex (int snapshot)
{
    ctrlPanel.snapshotPanel.snapButton.setValue ((float) snapshot);
}

void OvKEVA_GridMode_TrackPanel::trkOnOffButtonClicked (bool on)
{
    ctrlPanel.setEnabled (on);
    gridSection.trkOnOffButtonClicked (on);
}

void OvKEVA_GridMode_TrackPanel::setFocusedTrkIndex (int focusedTrack)
{
    gridSection.setFocusedTrkIndex (focusedTrack);
}

void OvKEVA_GridMode_TrackPanel::stepSizeChanged (int, int block, int size)
{
    gridSection.stepSizeChanged (block, size);
}

void OvKEVA_GridMode_TrackPanel::shiftArrowClicked (int block, int direction)
{
    gridSection.shiftArrowClicked (block, direction);
}

void OvKEVA_GridMode_TrackPanel::gridShiftArrowClicked (int block, int direction)
{
    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
        hub->gridShiftArrowClicked (trkIndex, block, direction);
}

void OvKEVA_GridMode_TrackPanel::gridStateChanged (bool on, int step, int block)
{
    // Both indices must be in range, so block -1 or a step at numSteps returns at once.
    if (! juce::isPositiveAndBelow (block, (int) gridSection.blockPanels.size())
        || ! juce::isPositiveAndBelow (step, OvKEVA_GridMode_Block_GridPanel::numSteps))
        return;

    auto& grid = gridSection.blockPanels[(size_t) block].stepGrid;
    auto& cell = grid.getCell (step);
    // The toggle notifies synchronously, then updateStepTreeState writes that cell's new state.
    cell.setToggleState (on, juce::sendNotificationSync);
    grid.updateStepTreeState (&cell);
}

void OvKEVA_GridMode_TrackPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
}

void OvKEVA_GridMode_TrackPanel::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0);
    const int h = juce::jmax (getHeight() - 2, 0);

    // The grid strip takes 70% of the inner width: w = 1000 gives gw = 700.
    const int gw = (int) ((float) w * 0.7f);
    gridSection.setBounds (1, 1, gw, h);

    const int rest = w - gw;
    // The gap is 1.7% of the rest, kept within 1..20: rest 300 gives gap 5 (5.1 truncated) and
    // room 290.
    const int gap = juce::jlimit (1, 20, (int) ((float) rest * 0.017f));
    const int room = rest - 2 * gap;

    // With no room the column gets zero width. Otherwise it starts one pixel past the gap and
    // loses that pixel: x = 1 + 700 + 5 + 1 = 707, width 289.
    if (room <= 0)
        ctrlPanel.setBounds (1 + gw + gap, 1, 0, h);
    else
        ctrlPanel.setBounds (1 + gw + gap + 1, 1, room - 1, h);
}
