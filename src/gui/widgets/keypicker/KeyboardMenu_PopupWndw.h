#pragma once

#include "gui/widgets/keypicker/KeyboardMenu.h"
#include "gui/widgets/keypicker/KeyboardMenu_KeyPanel.h"
#include "gui/widgets/keypicker/KeyboardMenu_OctButton.h"

#include <array>
#include <memory>

/** The chord-note edit window: a one-octave keyboard, an octave selector and
    a transpose row ("-12", "-1", "Clear", "+1", "+12") that together set the
    selection of a note combo. Shown as the content of a juce::CallOutBox; its
    close button dismisses the box. Destroying it tells the combo that its
    popup is closed.

    KeyboardMenu_PopupWndw edits a KeyboardMenu (index 0 = no note, 1..128 =
    notes 0..127); KeyboardMenu_PopupWndw2 edits a KeyboardMenu2 (0..127 =
    notes 0..127) and has no "Clear".
*/
class KeyboardMenuPopupWndwBase : public OvKeva_GuiBase
{
public:
    ~KeyboardMenuPopupWndwBase() override;

    /** Sets the combo's selection from the key that is on and the octave. */
    void updateMenuSelectedIndex();

    /** Moves the note a semitone up or down, across octaves within 0..10. */
    void tpButtonClicked (bool up);

    void paint (juce::Graphics&) override;
    void resized() override;

    KeyboardMenuKeyPanelBase& getKeyPanel() noexcept       { return *keyPanel; }
    KeyboardMenu_OctButton& getOctButton() noexcept        { return octButton; }
    juce::TextButton& getTransposeButton (int i)           { return tpButtons[(size_t) juce::jlimit (0, 4, i)]; }
    juce::TextButton& getCloseButton() noexcept            { return closeButton; }

    const int curItemIndex;

protected:
    /** variant 1: index 0 is "no note"; variant 2: notes from index 0. */
    KeyboardMenuPopupWndwBase (juce::ComboBox& menu, int curItemIndex, int colourIndex, int variant);

private:
    juce::SharedResourcePointer<OvCLAF_DirButton> dirLook;
    juce::SharedResourcePointer<OvCLAF_CloseButton> closeLook;
    const int variant;
    std::unique_ptr<KeyboardMenuKeyPanelBase> keyPanel;
    KeyboardMenu_OctButton octButton;
    juce::ComboBox& menu;
    std::array<juce::TextButton, 5> tpButtons;
    juce::TextButton closeButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardMenuPopupWndwBase)
};

class KeyboardMenu_PopupWndw : public KeyboardMenuPopupWndwBase
{
public:
    KeyboardMenu_PopupWndw (KeyboardMenu& combo, int itemIndex, int colourIndex)
        : KeyboardMenuPopupWndwBase (combo, itemIndex, colourIndex, 1) {}
};

class KeyboardMenu_PopupWndw2 : public KeyboardMenuPopupWndwBase
{
public:
    KeyboardMenu_PopupWndw2 (KeyboardMenu2& combo, int itemIndex, int colourIndex)
        : KeyboardMenuPopupWndwBase (combo, itemIndex, colourIndex, 2) {}
};
