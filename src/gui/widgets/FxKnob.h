#pragma once

#include "gui/OvKeva_ColorTheme.h"
#include "gui/OvMorla_SharedData.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A slider that ignores presses and drags while the right mouse button is
    held (the real-time state). */
class OvSlider : public juce::Slider
{
public:
    using juce::Slider::Slider;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvSlider)
};

/** The rotary knob of the grid-mode panels (swing, humanize, chainer speed
    and size), bound to its host parameter by its owner.

    A left drag turns it. A right press opens the MIDI-learn and value-input
    call-out (OvMidiLearnWndw3) beside the knob, inside the editor; its buttons
    come back here as command 0 (start MIDI learn for paramID) and 1 (remove
    the assignment). Two optional behaviours stay off unless a owner sets
    them: the note-number wheel (setPitchFlag) and the centre snap
    (centreSnapFlag).

    Message thread only.
*/
class FxKnob : public OvSlider,
               public juce::Value::Listener
{
public:
    enum Commands
    {
        startLearnCommand = 0,
        unlearnCommand = 1
    };

    FxKnob() = default;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void handleCommandMessage (int commandId) override;
    double snapValue (double attemptedValue, DragMode dragMode) override;
    void valueChanged (juce::Value& value) override;
    using OvSlider::valueChanged;

    /** Turns on the note-number wheel: each wheel notch moves the value by
        whole note numbers within 0..127. */
    void setPitchFlag() noexcept { pitchFlag = true; }
    bool getPitchFlag() const noexcept { return pitchFlag; }

    /** Window size and placement of the call-out at the editor's width. */
    static juce::Rectangle<int> callOutSizeFor (int editorWidth);

    juce::SharedResourcePointer<OvCLAF_PresetButton> presetButtonLook;
    juce::SharedResourcePointer<FxUnitShared> sharedStrings;
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;
    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> popupLook;

    bool centreSnapFlag = false;
    double centreValue = 0.5;
    juce::String paramID;
    double snapLow = 0.49;
    double snapHigh = 0.51;
    float wheelAccum = 0.0f;

    juce::Value value1, value2, value3;

private:
    void openCallOut();

    bool pitchFlag = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxKnob)
};
