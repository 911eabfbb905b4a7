/*
 * Turns presses into command messages to the parent. A left press posts randomise at once. A right
 * press opens the MIDI-learn menu with Initialize, and posts initialise only if that item is
 * chosen while the button still exists.
 */
#include "gui/widgets/OvRndRstButton.h"

#include "gui/OvGuiSeams.h"
#include "gui/widgets/OvMidiLearnMenu.h"

void OvRndRstButton::mouseDown (const juce::MouseEvent&)
{
    if (! OvGuiSeams::isRightButtonDown())
    {
        postToParent (randomiseCommand);
        return;
    }

    juce::Component::SafePointer<OvRndRstButton> self (this);

    OvMidiLearnMenu::open (*this, popupLook.get(), paramID, true, [self] (int result)
    {
        if (result == OvMidiLearnMenu::initialiseItemId && self != nullptr)
            self->postToParent (initialiseCommand);
    });

    setState (juce::Button::buttonNormal);
}

void OvRndRstButton::postToParent (int command)
{
    if (auto* parent = getParentComponent())
        parent->postCommandMessage (command);
}
