#pragma once

#include "gui/OvGuiBase.h"
#include "gui/gridmode/SnapshotPanel.h"
#include "gui/gridmode/TrkSettingPanel.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvRadioButtonGroup.h"
#include "gui/widgets/OvRndRstButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

class KevaGridModeData;

/** The master chainer of a track's current snapshot, "trk<n>_masterchainer"
    (0..2): cells "1", "2", "3" and five blank cells that take no clicks, in
    two rows of four. A new choice focuses the track and shows that chainer in
    the chainer editor, also when the track was focused already. */
class ChannerSrcButton : public OvRadioButtonGroup<MappableButton, 8, OvCLAF_DirButton>
{
public:
    ChannerSrcButton();

    void resized() override;

protected:
    void selectionClicked (int index) override;

private:
    static OvRadioGroupStyle makeStyle();
};

/** The control column at the right of a track row: "R" (randomise or clear
    the steps of all eight blocks), the master-chainer selector, the snapshot
    box and the track settings. */
class OvKEVA_GridMode_TrackCtrlPanel : public OvKeva_GuiBase
{
public:
    OvKEVA_GridMode_TrackCtrlPanel();
    ~OvKEVA_GridMode_TrackCtrlPanel() override;

    void setTrackIndex (int track);

    /** Binds settings, master chainer and snapshot of track 0..2; "R" learns
        to the track's randomise trigger "grid_rnd<n>". */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree, int track);

    void presetChanged();

    /** Lights the master chainer stored with the track's current snapshot;
        a different one is written and focuses the track. */
    void snapShotChanged (KevaGridModeData& model);

    void handleCommandMessage (int commandId) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    OvRndRstButton rndRstButton;
    ChannerSrcButton chainerSrcButton;
    SnapshotPanel snapshotPanel;
    TrkSettingPanel trkSettingPanel;

private:
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    juce::SharedResourcePointer<OvCLAF_RcButton> rcButtonLook;
    juce::SharedResourcePointer<OvCLAF_FlatMenu> menuLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_GridMode_TrackCtrlPanel)
};
