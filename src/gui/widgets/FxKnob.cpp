/*
 * Gives the grid-mode sliders their mouse handling. A plain slider ignores presses and drags while
 * the right button is held. The knob instead turns a right press into a MIDI-learn call-out placed
 * over the knob inside the editor. The call-out's buttons come back as command messages, which are
 * passed to the processor here. The knob can also snap to a centre value, and its wheel can step
 * by whole note numbers.
 */
#include "gui/widgets/FxKnob.h"

#include "gui/OvGuiSeams.h"
#include "gui/OvKeva_EditorInterface.h"
#include "gui/windows/OvMidiLearnWndw3.h"
#include "plugin/PluginProcessor.h"

void OvSlider::mouseDown (const juce::MouseEvent& event)
{
    if (! OvGuiSeams::isRightButtonDown())
        juce::Slider::mouseDown (event);
}

void OvSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! OvGuiSeams::isRightButtonDown())
        juce::Slider::mouseDrag (event);
}

//==============================================================================
void FxKnob::mouseDown (const juce::MouseEvent& event)
{
    // This calls juce::Slider directly; the right-button test is the same as OvSlider's.
    if (! OvGuiSeams::isRightButtonDown())
        juce::Slider::mouseDown (event);
    else
        openCallOut();
}

juce::Rectangle<int> FxKnob::callOutSizeFor (int editorWidth)
{
    const auto width = (float) editorWidth;
    // Width and height are 11.5% and 14% of the editor's width, so at a width of 1000 the window
    // is 115 by 140.
    return { (int) (0.115f * width), (int) (0.14f * width) };
}

void FxKnob::openCallOut()
{
    const juce::Colour light (0xffdddddd);
    const auto black = theme->bgColor2;
    auto window = std::make_unique<OvMidiLearnWndw3> (this, getParentComponent(), paramID,
                                                      black, light, black, light, light, black);

    auto* editor = OvKeva_EditorInterface::find (*this);

    // Without an enclosing editor no call-out opens, and the window is discarded.
    if (editor == nullptr)
        return;

    auto& editorComponent = editor->getEditorComponent();
    window->setSize (callOutSizeFor (editor->getEditorWidth()).getWidth(),
                     callOutSizeFor (editor->getEditorWidth()).getHeight());

    juce::String assigned ("--");
    editor->checkAssignedCcNumbForParamId (paramID, assigned);
    window->setAssignedCcText (assigned);

    auto& box = OvGuiSeams::launchCallOut (std::move (window),
                                                        editorComponent.getLocalArea (this, getLocalBounds()),
                                                        &editorComponent);
    box.setColour (juce::BubbleComponent::backgroundColourId, black);
    box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xff707070));
    box.setAlwaysOnTop (true);
}

void FxKnob::handleCommandMessage (int commandId)
{
    // Other command ids are ignored, and nothing happens without an enclosing editor.
    if (commandId != startLearnCommand && commandId != unlearnCommand)
        return;

    if (auto* editor = OvKeva_EditorInterface::find (*this))
    {
        if (commandId == startLearnCommand)
            editor->getKevaProcessor().startMidiLearn (paramID);
        else
            editor->getKevaProcessor().midiUnLearn (paramID);
    }
}

double FxKnob::snapValue (double attemptedValue, DragMode)
{
    // The range is half-open: with the defaults, 0.49 up to but not including 0.51 snaps to 0.5,
    // and 0.51 itself does not.
    if (centreSnapFlag && snapLow <= attemptedValue && attemptedValue < snapHigh)
        return centreValue;

    return attemptedValue;
}

void FxKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (! pitchFlag)
    {
        juce::Slider::mouseWheelMove (event, wheel);
        return;
    }

    // Wheel events aimed at child components, and purely horizontal ones, go to juce::Component's
    // handler instead of the slider's.
    if (event.eventComponent != this || wheel.deltaY == 0.0f)
    {
        juce::Component::mouseWheelMove (event, wheel);
        return;
    }

    // Whole note numbers per step; what is left of the accumulator waits for
    // the next event.
    int note = (int) getValue();
    // Each whole unit of the accumulator is one note, and another step runs while the value before
    // the step exceeded 2. Starting from 0, a deltaY of 0.7 adds 3.5 and moves up three notes,
    // leaving 0.5.
    wheelAccum += 5.0f * wheel.deltaY;

    if (wheelAccum > 1.0f)
    {
        float before;

        do
        {
            // jlimit on each step keeps the note within 0..127.
            note = juce::jlimit (0, 127, note + 1);
            before = wheelAccum;
            wheelAccum -= 1.0f;
        }
        while (before > 2.0f);
    }
    else if (wheelAccum < -1.0f)
    {
        float before;

        do
        {
            note = juce::jlimit (0, 127, note - 1);
            before = wheelAccum;
            wheelAccum += 1.0f;
        }
        while (before < -2.0f);
    }
    else
    {
        // Between -1 and 1 inclusive, the note stays put, but the value is still set again.
        note = juce::jmax (0, note);
    }

    // The notification is asynchronous, so listeners hear of the change later.
    setValue (juce::jmin (note, 127), juce::sendNotificationAsync);
}

void FxKnob::valueChanged (juce::Value&)
{
    repaint();
}
