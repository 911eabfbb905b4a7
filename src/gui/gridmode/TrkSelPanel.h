#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/widgets/MappableControls.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

/** The track selector strip at the left of a track row: from top to bottom
    the track number (lit for the focused track; a click focuses the track),
    the power switch ("trkonoff<t>") and the mute and solo switches
    ("trk<t>_mute", "trk<t>_solo"). Switching solo on makes the track the only
    soloed one and focuses it. While the power is off, mute, solo, the number
    and the track's blocks are disabled; the power switch never is. */
class TrkSelPanel : public OvKeva_GuiBase
{
public:
    explicit TrkSelPanel (int track);
    ~TrkSelPanel() override;

    /** Binds mute, solo and power of track 0..7; applies the power state
        300 ms later. */
    void setAttachment (juce::AudioProcessorValueTreeState&, int track);

    /** Applies the power switch's state to the track. */
    void powerButtonClicked();

    /** Lights the number without notification. */
    void setTrkSelButtonState (bool on);

    void timerCallback (int timerID) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    int trkIndex = 0;
    juce::TextButton selButton;
    MappableButton muteButton, soloButton, powerButton;

    static constexpr int powerTimer = 0;
    static constexpr int powerDelayMs = 300;

private:
    void soloClicked();

    juce::SharedResourcePointer<OvCLAF_DirButton> dirLook;
    juce::SharedResourcePointer<OvCLAF_TrkSelButton> selLook;
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrkSelPanel)
};
