#pragma once

#include "gui/OvKeva_ColorTheme.h"
#include "gui/laf/OvCLAF_Keva.h"

/** The combo box of a chord-note picker: it holds one MIDI note, chosen in
    the chord-note edit window (KeyboardMenu_PopupWndw) rather than from a list.

    Its popup opens nothing: a click ticks the selected item in the combo's own
    list (or adds a disabled "-" to an empty list) and the combo does not count
    the popup as open, so the next click works the same way.

    KeyboardMenu lists "no note" at index 0 and MIDI notes 0..127 at 1..128;
    KeyboardMenu2 lists notes 0..127 at 0..127.
*/
class KeyboardMenuBase : public juce::ComboBox
{
public:
    void showPopup() override;

    juce::String text;

protected:
    KeyboardMenuBase() = default;

private:
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;
    juce::SharedResourcePointer<OvCLAF_MidiLearnPopMenu> popupLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardMenuBase)
};

class KeyboardMenu : public KeyboardMenuBase
{
public:
    KeyboardMenu() = default;
};

class KeyboardMenu2 : public KeyboardMenuBase
{
public:
    KeyboardMenu2() = default;
};
