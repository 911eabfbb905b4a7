/*
 * Shows a track's snapshot choice as eight slots "A".."H" (SnapButton) inside a rounded box with a
 * "Snapshot" caption and, except for track 0, a "Link To Trk1" toggle. Any change of the
 * selector's value goes to SnapshotPanel::snapShotChanged. That call restarts a 50 ms one-shot
 * timer, whose callback tells the enclosing track panel to reload. While the link is on, the
 * selector is hidden and set to track 0's current snapshot. setTrackIndex must run before
 * setAttachment, because only a non-zero track index adds, styles and binds the link toggle.
 */
#include "gui/gridmode/SnapshotPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_TrackPanel.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/KevaGridModeData.h"

namespace
{
    const juce::Colour captionTextColour { 0xff797979 };
}

//==============================================================================
OvRadioGroupStyle SnapButton::makeStyle()
{
    // The colours come from track 0's accent; setTrackIndex repaints them in the track's own
    // colour.
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;
    const auto accent = theme->trkColor[0];

    OvRadioGroupStyle s;
    s.tooltips = { "Selects the snapshot" };
    s.fontSize = 0.83;
    s.background = theme->trkBoxColor;
    s.on = accent.darker (0.1f);
    s.off = accent.darker (0.1f);
    s.textOff = accent.darker (0.3f);
    s.textOn = juce::Colours::black;
    // The maxima of 7 match the eight slots, whose indices run from 0 to 7.
    s.attachMax = 7;
    s.valueMax = 7;
    s.buttonsLearnParameter = true;
    return s;
}

SnapButton::SnapButton()
    : OvRadioButtonGroup ({ "A", "B", "C", "D", "E", "F", "G", "H" }, makeStyle())
{
}

void SnapButton::setTrackIndex (int track)
{
    // selectionClicked uses unitIndex to tell the main panel which track to focus.
    unitIndex = track;
    const auto accent = theme->getTrackColour (track);

    for (auto& slot : buttons)
    {
        slot.trkIndex = track;
        setButtonColours (slot, accent.darker (0.1f), accent.withAlpha (0.05f), accent.darker (0.3f), juce::Colours::black);
    }
}

// The input is clamped first, so 9 selects slot 7 and -1 selects slot 0. selectWithoutNotification
// lights the slot without going through selectionClicked, so the focused track does not change.
void SnapButton::follow (int snapshot)
{
    const int s = juce::jlimit (0, getNumButtons() - 1, snapshot);
    selectWithoutNotification (s);
    // The synchronous notification lets the slider's listeners see the new value before follow
    // returns.
    paramSlider.setValue ((double) s, juce::sendNotificationSync);
}

// The clicked index is ignored here; the new value arrives through the slider. A click only
// focuses this track, and does nothing if no main panel encloses the group.
void SnapButton::selectionClicked (int)
{
    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
        hub->trkSelButtonClicked (unitIndex);
}

void SnapButton::sliderValueChanged (juce::Slider* slider)
{
    // The base class handles the value first, then the enclosing panel schedules the delayed
    // reload.
    OvRadioButtonGroup::sliderValueChanged (slider);

    if (auto* panel = findParentComponentOfClass<SnapshotPanel>())
        panel->snapShotChanged();
}

// The eight slots are equal and centred, 2 px from the top, leaving 3 px free below. Example: a
// width of 165 gives w = 163, slot = 20 and x = 1 + (int) 1.5 = 2.
void SnapButton::resized()
{
    const int w = getWidth() - 2;
    const int slot = juce::jmax (0, (int) ((float) w * 0.125f));
    const int x = 1 + (int) ((float) (w - 8 * slot) * 0.5f);
    const int h = juce::jmax (0, getHeight() - 5);

    for (int i = 0; i < getNumButtons(); ++i)
        getButton (i).setBounds (x + i * slot, 2, slot, h);
}

//==============================================================================
SnapshotPanel::SnapshotPanel()
{
    addAndMakeVisible (snapButton);

    addAndMakeVisible (caption);
    caption.setLookAndFeel (&labelLook.get());
    caption.setText ("Snapshot", juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centredLeft);
    caption.setEditable (false);
    caption.setColour (juce::Label::backgroundColourId, theme->trkBoxColor);
    caption.setColour (juce::Label::textColourId, captionTextColour);
    caption.getProperties().set (OvStyle::Keys::fontsize, 0.7);
    caption.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
    caption.getProperties().set (OvStyle::Keys::bgcolor, theme->trkBoxColor.toString());
}

// The timer is stopped so that no reload fires during destruction. Members are destroyed in
// reverse order, so labelLook and dirLook are released before caption and linkButton; their
// look-and-feel pointers must be cleared first.
SnapshotPanel::~SnapshotPanel()
{
    stopTimer (reloadTimer);
    linkAttachment.reset();
    caption.setLookAndFeel (nullptr);
    linkButton.setLookAndFeel (nullptr);
}

void SnapshotPanel::setTrackIndex (int track)
{
    trkIndex = track;
    snapButton.setTrackIndex (track);

    // Track 0 returns here, so its link toggle is never added, styled or bound.
    if (track == 0)
        return;

    const auto accent = theme->getTrackColour (track);
    addAndMakeVisible (linkButton);
    linkButton.setLookAndFeel (&dirLook.get());
    linkButton.setClickingTogglesState (true);
    linkButton.getProperties().set (OvStyle::Keys::fontsize, 0.9);
    linkButton.getProperties().set ("istextdisp", 1);
    linkButton.getProperties().set (OvStyle::Keys::bgcolor, theme->trkBoxColor.toString());
    linkButton.setButtonText ("Link To Trk1");
    linkButton.onClick = [this] { linkButtonChanged(); };
    OvRadioButtonGroupBase::setButtonColours (linkButton, accent, accent.withAlpha (0.1f), accent.darker (0.3f),
                                              juce::Colours::black);
}

void SnapshotPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::String snapParameterID)
{
    snapButton.setAttachment (state, snapParameterID);

    if (trkIndex != 0)
    {
        // Example: trkIndex 1 gives "trk2_snaplink".
        const auto linkId = "trk" + juce::String (trkIndex + 1) + "_snaplink";
        // The old attachment is reset first so that it releases the button before the new one
        // binds it.
        linkAttachment.reset();
        linkAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, linkId, linkButton);
        linkButton.paramID = linkId;
    }

    // This applies the restored link state to the selector's visibility right away.
    linkButtonChanged();
}

void SnapshotPanel::linkButtonChanged()
{
    // For track 0 this is always false, so its selector stays visible.
    const bool linked = trkIndex != 0 && linkButton.getToggleState();
    snapButton.setVisible (! linked);

    if (! linked)
        return;

    if (auto* track = findParentComponentOfClass<OvKEVA_GridMode_TrackPanel>())
    {
        // track 0's curSnap is clamped to a valid slot before it is copied.
        const int s = juce::jlimit (0, 7, (int) track->gridData.trk[0].curSnap);
        snapButton.setValue ((float) s);
    }
}

void SnapshotPanel::snapShotChanged()
{
    // Restarting a running timer resets it. Five changes within 50 ms therefore cause a single
    // reload, 50 ms after the last change.
    startTimer (reloadTimer, reloadDelayMs);
}

void SnapshotPanel::timerCallback (int timerID)
{
    if (timerID != reloadTimer)
        return;

    // The timer is stopped so that each start gives exactly one reload.
    stopTimer (reloadTimer);

    if (auto* track = findParentComponentOfClass<OvKEVA_GridMode_TrackPanel>())
        track->snapShotChanged();
}

//==============================================================================
void SnapshotPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
    g.setColour (theme->trkBoxColor);
    g.fillPath (outline);
    g.setColour (theme->trkBoxColor.darker (0.2f));
    g.strokePath (outline, juce::PathStrokeType (1.0f));
}

// Example: a size of 202 x 42 gives w = 200, h = 40, ts = 16, m = 8, f = 184 and lw = 85. The
// caption goes to (9, 2, 99, 14). The link toggle goes to (108, 4, 85, 12) reduced by 1. gap = 2,
// so the selector gets (1, 19, 200, 22).
void SnapshotPanel::resized()
{
    const int x = 1, y = 1;
    const int w = juce::jmax (getWidth() - 2, 0);
    const int h = juce::jmax (getHeight() - 2, 0);

    outline.clear();
    outline.addRoundedRectangle ((float) x, (float) y, (float) w, (float) h, 2.0f);

    const int ts = (int) ((float) h * 0.4f);
    const int m = juce::jmax ((int) ((float) w * 0.04f), 2);
    const int f = w - 2 * m;
    const int lw = (int) ((float) f * 0.465f);

    caption.setBounds (x + m, y + 1, juce::jmax (f - lw, 0), juce::jmax (ts - 2, 0));

    const int d = (int) ((float) (ts - 2) * 0.2f);
    linkButton.setBounds (juce::Rectangle<int> (x + m + f - lw, y + 1 + d, juce::jmax (lw, 0), juce::jmax (ts - 2 - d, 0)).reduced (1));

    const int gap = juce::jlimit (0, 2, h - ts);
    snapButton.setBounds (x, y + ts + gap, w, juce::jmax (h - ts - gap, 0));
}
