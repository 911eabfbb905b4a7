#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvRadioButtonGroup.h"
#include "gui/widgets/SnapButtonBase.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** A track's snapshot selector "A".."H", bound to "trk<n>_snap". A click on
    another slot writes it and focuses the track; every change of the
    parameter (click, link, host, learned controller) reloads the track 50 ms
    later and lights the slot 100 ms later. A slot dragged onto another copies
    the snapshot. */
class SnapButton : public OvRadioButtonGroup<SnapButtonBase, 8, OvCLAF_DirButton>
{
public:
    SnapButton();

    void setTrackIndex (int track);

    /** Selects and writes snapshot 0..7, also when its slot is lit already
        (the parameter may have moved since), without a click: the focus
        stays where it is. */
    void follow (int snapshot);

    void sliderValueChanged (juce::Slider*) override;
    void resized() override;

protected:
    void selectionClicked (int index) override;

private:
    static OvRadioGroupStyle makeStyle();
};

/** The snapshot box of a track's control column: caption "Snapshot", the
    snapshot selector and, for tracks 2 and 3, "Link To Trk1"
    ("trk<n>_snaplink"): while the link is on, the selector is hidden and the
    track follows track 1's snapshot. */
class SnapshotPanel : public OvKeva_GuiBase
{
public:
    SnapshotPanel();
    ~SnapshotPanel() override;

    void setTrackIndex (int track);
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::String snapParameterID);

    /** Shows the selector exactly when the link is off; switching the link on
        selects track 1's current snapshot. */
    void linkButtonChanged();

    /** Reloads the track 50 ms later (a restart postpones it). */
    void snapShotChanged();

    void timerCallback (int timerID) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    SnapButton snapButton;
    juce::Label caption;
    MappableButton linkButton;

    static constexpr int reloadTimer = 0;
    static constexpr int reloadDelayMs = 50;

private:
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    juce::SharedResourcePointer<OvCLAF_DirButton> dirLook;
    juce::Path outline;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> linkAttachment;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapshotPanel)
};
