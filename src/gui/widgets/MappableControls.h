#pragma once

#include "gui/laf/OvCLAF_Keva.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A text button and a slider that carry the ID of the host parameter they
    control, so that a MIDI controller can be bound to it from the control.

    A left press works as on any button or slider (owners attach them to their
    parameters with JUCE's attachments and then set paramID). A press while the
    right mouse button is held opens the MIDI-learn menu (OvMidiLearnMenu)
    instead, when the control lies inside an editor: "Midi Learn" and
    "Midi UnLearn" act on the editor's processor for paramID. A right press
    never toggles, clicks or moves the control, with or without an editor.

    Message thread only.
*/
class MappableButton : public juce::TextButton
{
public:
    MappableButton() = default;
    explicit MappableButton (const juce::String& name) : juce::TextButton (name) {}

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> popupLook;
    juce::String paramID;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MappableButton)
};

class MappableSlider : public juce::Slider
{
public:
    MappableSlider() = default;
    explicit MappableSlider (const juce::String& name) : juce::Slider (name) {}

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> popupLook;
    juce::String paramID;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MappableSlider)
};
