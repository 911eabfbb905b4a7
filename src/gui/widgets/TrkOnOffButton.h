#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** Eight toggle buttons "1".."8", one per track (or chainer), each bound to
    its own host parameter, in a 4 x 2 grid (or 2 x 4 when vertical). */
class TrkOnOffButton : public OvKeva_GuiBase
{
public:
    explicit TrkOnOffButton (bool isVertical);
    ~TrkOnOffButton() override;

    /** Binds button j (1..8) to "trk" + j + suffix. */
    void setAttachment (juce::AudioProcessorValueTreeState&, const juce::String& suffix);

    /** Binds button j (1..8) to prefix + j. */
    void setAttachment2 (juce::AudioProcessorValueTreeState&, const juce::String& prefix);

    /** The same tooltip on all eight buttons. */
    void setTooltip (const juce::String& text);

    void paint (juce::Graphics&) override;
    void resized() override;

    static constexpr int numButtons = 8;

    juce::TextButton& getButton (int index)    { return buttons[(size_t) juce::jlimit (0, numButtons - 1, index)]; }

private:
    void bind (juce::AudioProcessorValueTreeState&, const std::function<juce::String (int)>& idOfTrack);

    juce::SharedResourcePointer<OvCLAF_DirButton> look;
    const bool isVertical;
    std::array<juce::TextButton, numButtons> buttons;
    juce::StringArray buttonTexts { "1", "2", "3", "4", "5", "6", "7", "8" };
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrkOnOffButton)
};
