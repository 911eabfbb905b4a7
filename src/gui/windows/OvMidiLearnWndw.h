#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/windows/OvDialogColours.h"

/** Two simpler MIDI-learn call-outs kept in the library: "Start Midi Learn"
    and "Delete Midi Assign" over the assigned controller. Their buttons only
    close the enclosing call-out box (the effect knobs use OvMidiLearnWndw3).
    OvMidiLearnWndw2 adds a "Button Mode" switch for the caller's momentary
    flag. Both repaint their owner when they go. */
class OvMidiLearnWndwBase : public OvKeva_GuiBase
{
public:
    ~OvMidiLearnWndwBase() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;

    /** Closes the enclosing call-out box. */
    void exitWndw();

    juce::TextButton startLearnButton, deleteAssignButton;
    juce::Label assignedCaption, assignedCcLabel;

protected:
    OvMidiLearnWndwBase (juce::Component* owner, const OvDialogColours&);

    /** Lays out, within the area, the two buttons and the two labels below
        them as every learn call-out does, the first button int(0.2 x
        buttonShare) high. */
    void layOutLearnPart (juce::Rectangle<int> area, int buttonShare);

    juce::SharedResourcePointer<OvCLAF_Base> buttonLook;
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;
    const OvDialogColours colours;

private:
    juce::Component::SafePointer<juce::Component> owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvMidiLearnWndwBase)
};

class OvMidiLearnWndw : public OvMidiLearnWndwBase
{
public:
    /** The text is not used. */
    OvMidiLearnWndw (juce::Component* ownerComponent, juce::String text, const OvDialogColours&);

    void resized() override;
};

class OvMidiLearnWndw2 : public OvMidiLearnWndwBase
{
public:
    /** The switch starts opposite to momentaryFlag; each click sets the flag
        to the opposite of the switch. The text is not used. */
    OvMidiLearnWndw2 (juce::Component* ownerComponent, bool& momentaryFlag, juce::String text, const OvDialogColours&);
    ~OvMidiLearnWndw2() override;

    void resized() override;

    juce::Label buttonModeLabel;
    juce::TextButton buttonModeToggle;

private:
    bool& momentaryFlag;
};
