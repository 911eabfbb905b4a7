#pragma once

#include "gui/OvGuiBase.h"
#include "gui/widgets/MappableControls.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** "M" over "S": a track's mute and solo switches, MIDI-learnable. Switching
    solo on makes it the only soloed track and focuses the track, through the
    grid-mode hub. */
class MuteSoloPanel : public OvKeva_GuiBase
{
public:
    MuteSoloPanel();
    ~MuteSoloPanel() override;

    /** Binds "M" and "S" to "trk<n>_mute" and "trk<n>_solo" (n = track + 1). */
    void setAttachment (juce::AudioProcessorValueTreeState&, int track);

    void paint (juce::Graphics&) override;
    void resized() override;

    MappableButton& getMuteButton() noexcept    { return muteButton; }
    MappableButton& getSoloButton() noexcept    { return soloButton; }

    int trkIndex = 0;

private:
    void soloClicked();

    juce::SharedResourcePointer<OvCLAF_DirButton> look;
    MappableButton muteButton, soloButton;
    juce::Path frame;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MuteSoloPanel)
};
