#pragma once

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The call-out that an effect knob opens on a right press: "Start Midi
    Learn" and "Delete Midi Assign" for the knob's parameter (posted back to
    the knob as commands 0 and 1), the assigned controller, and a value box in
    the knob's display units ("displow".."disphigh", read from the knob's
    properties once, when the window is built).

    Return applies the typed value and closes the call-out; losing focus does
    nothing. Every action dismisses the enclosing juce::CallOutBox, which owns
    and deletes the window. Message thread only.
*/
class OvMidiLearnWndw3 : public OvKeva_GuiBase,
                         public juce::TextEditor::Listener
{
public:
    /** The text argument is not used. */
    OvMidiLearnWndw3 (juce::Slider* knob, juce::Component* owner, juce::String text,
                      juce::Colour background, juce::Colour textColour, juce::Colour buttonBody,
                      juce::Colour buttonOn, juce::Colour buttonTextOff, juce::Colour buttonTextOn);
    ~OvMidiLearnWndw3() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override {}

    /** Dismisses the enclosing call-out box. */
    void exitWndw();

    /** Styles the "Assigned CC" caption and the controller label below it
        (placeholder "test") as every MIDI-learn call-out shows them. */
    static void setUpAssignedLabels (juce::Label& caption, juce::Label& controller, juce::LookAndFeel& look,
                                     juce::Colour background, juce::Colour text);

    /** The controller label's text, set without notification. */
    void setAssignedCcText (const juce::String& text);

    /** The knob value for a typed display value: linear from the display
        range onto the knob's range, or the logarithmic curve when the knob's
        "logscale" is set. A zero-width display range gives the knob's start;
        the logarithmic curve gives the start where its argument is not
        positive. */
    double knobValueFor (double typedValue) const;

    juce::Range<double> getDisplayRange() const noexcept   { return dispRange; }
    bool isLogScale() const noexcept                       { return logScale; }

    // Layout, for tests and the screenshot tool.
    juce::Rectangle<int> getCaptionArea() const noexcept   { return captionArea; }
    juce::Rectangle<int> getRangeArea() const noexcept     { return rangeArea; }
    juce::Line<float> getSeparator() const noexcept        { return separator; }

    juce::TextButton startLearnButton, deleteAssignButton;
    juce::Label assignedCaption, assignedCcLabel;
    juce::TextEditor valueInput;

private:
    void applyValueInput();
    void postToKnob (int command);

    juce::SharedResourcePointer<OvCLAF_MidiLearnButton> buttonLook;
    juce::SharedResourcePointer<OvCLAF_Label> labelLook;

    const juce::Colour backgroundColour, textColour;
    bool logScale = false;
    juce::Range<double> dispRange { 0.0, 1.0 };
    juce::Range<double> sliderRange { 0.0, 1.0 };
    juce::Component::SafePointer<juce::Slider> knob;
    juce::Component::SafePointer<juce::Component> owner;

    juce::Path separatorPath;
    juce::Line<float> separator;
    juce::Rectangle<int> captionArea, rangeArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvMidiLearnWndw3)
};
