/*
 * Routes mouse presses for MappableButton and MappableSlider. A press with the right button held
 * opens the MIDI-learn menu for paramID with the shared popup look; any other press goes to the
 * JUCE base class. Each mouseUp drops right-button releases, so a right press never changes the
 * control's state.
 */
#include "gui/widgets/MappableControls.h"

#include "gui/OvGuiSeams.h"
#include "gui/widgets/OvMidiLearnMenu.h"

void MappableButton::mouseDown (const juce::MouseEvent& event)
{
    if (! OvGuiSeams::isRightButtonDown())
    {
        juce::TextButton::mouseDown (event);
        return;
    }

    OvMidiLearnMenu::open (*this, popupLook.get(), paramID);
    // Clears the pressed look the right press left, so the button is not drawn as held once the
    // menu is open.
    setState (juce::Button::buttonNormal);
}

void MappableButton::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        setState (juce::Button::buttonNormal);
    else
        juce::TextButton::mouseUp (event);
}

void MappableSlider::mouseDown (const juce::MouseEvent& event)
{
    if (! OvGuiSeams::isRightButtonDown())
    {
        juce::Slider::mouseDown (event);
        return;
    }

    OvMidiLearnMenu::open (*this, popupLook.get(), paramID);

    // Ends whatever drag a left press had begun; the press itself never moves the slider.
    juce::Slider::mouseUp (event);
}

void MappableSlider::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        juce::Slider::mouseUp (event);
}
