#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/OvComboBox.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** The two small arrows beside a track's note box: each click (repeated while
    held: 350 ms after the press, then every 180 ms) moves the note one step
    up or down within 0..127. */
class NoteShiftArrow : public OvKeva_GuiBase
{
public:
    NoteShiftArrow();
    ~NoteShiftArrow() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    juce::TextButton upButton, downButton;

    static constexpr int repeatDelayMs = 350;
    static constexpr int repeatIntervalMs = 180;

private:
    juce::SharedResourcePointer<OvCLAF_UpDownArrowButton> look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteShiftArrow)
};

/** A track's settings at the right end of its row: the instrument name the
    user types for reference (property "in" of the track node, written without
    undo), the output note ("trk<n>_note", named in the host's octave
    numbering) with its arrows, and the MIDI channel ("trk<n>_ch"). */
class TrkSettingPanel : public OvKeva_GuiBase
{
public:
    TrkSettingPanel();
    ~TrkSettingPanel() override;

    /** Colours of track 0..7; shows the stored name once the tree is known. */
    void setTrackIndex (int track);

    /** Binds note and channel and shows the track's name. */
    void setAttachment (juce::AudioProcessorValueTreeState&, juce::ValueTree mainTree);

    /** Shows the name stored in the (newly loaded) tree. */
    void presetChanged();

    /** The note one step up or down, within 0..127; no selection counts as -1. */
    void noteShiftArrowClicked (bool up);

    void paint (juce::Graphics&) override;
    void resized() override;

    /** The 128 note names in the numbering of the host. */
    static juce::StringArray noteNames (juce::PluginHostType::HostType host);

    int trkIndex = 0;
    std::array<juce::Label, 3> captions;
    juce::Label instLabel;
    OvComboBox chBox;
    juce::ComboBox noteBox;
    NoteShiftArrow noteShiftArrow;

private:
    juce::ValueTree trackNode() const;
    void showName();
    void writeName();
    void setUpBox (juce::ComboBox&);

    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    juce::SharedResourcePointer<OvCLAF_FlatMenu> menuLook;
    juce::SharedResourcePointer<OvCLAF_InstLabel> instLook;
    juce::Path outline;
    juce::ValueTree mainTree;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ComboBoxAttachment> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrkSettingPanel)
};
