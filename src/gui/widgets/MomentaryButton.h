#pragma once

#include "gui/laf/OvCLAF_Keva.h"

/** A text button with a parameter ID for MIDI learn that works either as a
    toggle (each press flips it) or momentarily (on while held); the user
    picks the mode from its right-click menu.

    A left press flips the toggle state at once, with notification; in
    momentary mode the release switches it off again. The button never fires
    a click of its own: owners follow its toggle state.
*/
class MomentaryButton : public juce::TextButton
{
public:
    explicit MomentaryButton (int number = 0);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Builds the right-click menu: the learn items, and with showModeMenu
        "Momentary" (3) and "Toggle" (4) with the controller line as item 5. */
    juce::PopupMenu buildMenu (const juce::String& assignedText) const;

    /** Acts on a choice of the menu: 3 and 4 switch the mode and set
        modeChangedValue to 1. (Learning is the editor's, see mouseDown.) */
    void applyModeChoice (int result);

    enum ItemIds { momentaryItemId = 3, toggleItemId = 4, assignedWithModesItemId = 5 };

    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> popupLook;
    const int number;
    bool showModeMenu = true;
    bool isMomentary = false;
    juce::String paramID;
    juce::Value modeChangedValue;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MomentaryButton)
};
