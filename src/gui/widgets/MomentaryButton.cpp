/*
 * Handles presses and the right-click menu for MomentaryButton. A left press flips the toggle
 * state with notification, and in momentary mode mouseUp clears it again. The base TextButton
 * mouse handlers are never called, so the button fires no click of its own. A right press opens a
 * custom MIDI-learn menu built by buildMenu, and the chosen item is passed back to
 * applyModeChoice, which switches between momentary and toggle modes.
 */
#include "gui/widgets/MomentaryButton.h"

#include "gui/OvGuiSeams.h"
#include "gui/widgets/OvMidiLearnMenu.h"
#include "model/OvMidiLearnHandler.h"

MomentaryButton::MomentaryButton (int n) : number (n) {}

juce::PopupMenu MomentaryButton::buildMenu (const juce::String& assignedText) const
{
    // Without the mode items, the standard learn menu is used unchanged.
    if (! showModeMenu)
        return OvMidiLearnHandler::makeMidiLearnMenu (assignedText);

    juce::PopupMenu menu;
    menu.addItem (OvMidiLearnMenu::learnItemId, "Midi Learn", true);
    menu.addItem (OvMidiLearnMenu::unlearnItemId, "Midi UnLearn", true);
    menu.addSeparator();
    // Disabled: this line only shows the assigned controller and cannot be picked.
    menu.addItem (assignedWithModesItemId, "Assigned CC:  " + assignedText, false);
    menu.addSeparator();
    menu.addItem (momentaryItemId, "Momentary", true, isMomentary);
    menu.addItem (toggleItemId, "Toggle", true, ! isMomentary);
    return menu;
}

void MomentaryButton::applyModeChoice (int result)
{
    // Learn, unlearn, dismissal and any other result leave the mode alone.
    if (! showModeMenu || (result != momentaryItemId && result != toggleItemId))
        return;

    isMomentary = result == momentaryItemId;

    // A button latched on when the user switches to momentary is cleared, with notification so
    // owners following the toggle state see it.
    if (isMomentary && getToggleState())
        setToggleState (false, juce::sendNotification);

    modeChangedValue = 1;
}

void MomentaryButton::mouseDown (const juce::MouseEvent&)
{
    if (! OvGuiSeams::isRightButtonDown())
    {
        setToggleState (! getToggleState(), juce::sendNotification);
        return;
    }

    // The result callback holds a SafePointer, so a result that arrives after the button is gone
    // is dropped rather than calling into a dead object.
    juce::Component::SafePointer<MomentaryButton> safeThis (this);
    OvMidiLearnMenu::openCustom (*this, popupLook.get(), paramID,
                                 [this] (const juce::String& assigned) { return buildMenu (assigned); },
                                 [safeThis] (int result)
                                 {
                                     if (safeThis != nullptr)
                                         safeThis->applyModeChoice (result);
                                 });

    setState (juce::Button::buttonNormal);
}

void MomentaryButton::mouseUp (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
    {
        setState (juce::Button::buttonNormal);
        return;
    }

    // Only momentary mode undoes the press on release; in toggle mode the flip made by mouseDown
    // stays.
    if (isMomentary && getToggleState())
        setToggleState (false, juce::sendNotification);

    setState (juce::Button::buttonNormal);
    repaint();
}
