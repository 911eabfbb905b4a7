// The chord-note pickers: index and octave arithmetic of both variants, the
// transpose row, the octave selector's host numbering, and a combo that keeps
// answering clicks.
#include "gui/OvGuiSeams.h"
#include "gui/widgets/keypicker/KeyboardMenu_PopupWndw.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // The values 0 to 4 pick the window's five transpose buttons in order. In the second variant,
    // slot 2 (clear) is a button that is never added to the window.
    enum Transpose { minus12, minus1, clear, plus1, plus12 };

    // Item IDs run from 1 with no gaps. With the empty item, "-" is index 0 and note n sits at
    // index n + 1, so there are 129 items. Without it, note n sits at index n, so there are 128.
    // For example, menu1 index 12 is "note 11".
    template <typename Combo>
    void fillNotes (Combo& combo, bool withEmptyItem)
    {
        int id = 1;

        if (withEmptyItem)
            combo.addItem ("-", id++);

        for (int note = 0; note < 128; ++note)
            combo.addItem ("note " + juce::String (note), id++);
    }

    // Each test gets fresh combos: menu1 with the leading "-" item and menu2 without it.
    struct KeyPicker : public ::testing::Test
    {
        KeyPicker()
        {
            fillNotes (menu1, true);
            fillNotes (menu2, false);
        }

        // triggerClick only posts the click, so the message loop is pumped so the handler runs
        // before the expectations read the result.
        void press (juce::Button& b)
        {
            b.triggerClick();
            runMessageLoop (5);
        }

        KeyboardMenu menu1;
        KeyboardMenu2 menu2;
    };

    struct ScopedHost
    {
        // The probe is set before any octave selector is built, because the selector reads the
        // host when it is constructed. The destructor installs an empty probe so later tests see
        // no forced host.
        explicit ScopedHost (juce::PluginHostType::HostType h) { OvGuiSeams::setHostTypeProbe ([h] { return h; }); }
        ~ScopedHost() { OvGuiSeams::setHostTypeProbe ({}); }
    };
}

TEST_F (KeyPicker, FirstVariantIndexAndOctaveArithmetic)
{
    {
        // Index 0: no key, octave 5; the semitone buttons re-select item 0.
        menu1.setSelectedItemIndex (40, juce::dontSendNotification);
        // The window starts from the index it is given, not from the combo's selection of 40.
        // Index 0 means no note, with octave 5.
        KeyboardMenu_PopupWndw window (menu1, 0, 1);
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), -1);
        EXPECT_EQ (window.getOctButton().selIndex, 5);
        // With no note chosen, a semitone step has nothing to move and re-selects item 0.
        press (window.getTransposeButton (plus1));
        EXPECT_EQ (menu1.getSelectedItemIndex(), 0);
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), -1);
        press (window.getTransposeButton (minus1));
        EXPECT_EQ (menu1.getSelectedItemIndex(), 0);
    }
    {
        // Index 12 is note 11: B of octave 0; "+1" gives C of octave 1.
        KeyboardMenu_PopupWndw window (menu1, 12, 1);
        // Item 12 is note 11: 11 % 12 = 11 (B) and 11 / 12 = 0 (octave 0). Adding 1 gives note 12,
        // which is C of octave 1, item 13.
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), 11);
        EXPECT_EQ (window.getOctButton().selIndex, 0);
        press (window.getTransposeButton (plus1));
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), 0);
        EXPECT_EQ (window.getOctButton().selIndex, 1);
        EXPECT_EQ (menu1.getSelectedItemIndex(), 13);

        // "-1" back over the octave edge, "+12" and "-12" by octaves.
        press (window.getTransposeButton (minus1));
        EXPECT_EQ (menu1.getSelectedItemIndex(), 12);
        press (window.getTransposeButton (plus12));
        EXPECT_EQ (menu1.getSelectedItemIndex(), 24);
        // Item 24 minus 12 gives item 12 at octave 0. The second minus12 cannot go below octave 0,
        // so it leaves item 12.
        press (window.getTransposeButton (minus12));
        press (window.getTransposeButton (minus12));
        EXPECT_EQ (window.getOctButton().selIndex, 0);
        EXPECT_EQ (menu1.getSelectedItemIndex(), 12);

        // Down from C at octave 0 stays in octave 0 and selects B.
        window.getKeyPanel().setCurNote (1);
        EXPECT_EQ (menu1.getSelectedItemIndex(), 1);
        // Down from C wraps within the octave to B: 0 × 12 + 11 + 1 = item 12.
        press (window.getTransposeButton (minus1));
        EXPECT_EQ (window.getOctButton().selIndex, 0);
        EXPECT_EQ (menu1.getSelectedItemIndex(), 12);

        press (window.getTransposeButton (clear));
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), -1);
        EXPECT_EQ (menu1.getSelectedItemIndex(), 0);
    }
    {
        // Note 127 is G of octave 10: the item is min(10 x 12 + 7 + 1, 128);
        // a step up keeps the highest item.
        KeyboardMenu_PopupWndw window (menu1, 128, 0);
        // Item 128 is note 127: 127 % 12 = 7 (G) and 127 / 12 = 10.
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), 7);
        EXPECT_EQ (window.getOctButton().selIndex, 10);
        press (window.getKeyPanel().getKey (4));       // the G key
        EXPECT_EQ (menu1.getSelectedItemIndex(), 128);
        press (window.getTransposeButton (plus1));
        // G# of octave 10 would be item 10 × 12 + 8 + 1 = 129, so it is clamped to 128 while the
        // panel still shows index 8.
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), 8);
        EXPECT_EQ (menu1.getSelectedItemIndex(), 128);
    }
}

TEST_F (KeyPicker, SecondVariantIndexAndOctaveArithmetic)
{
    {
        // An index below 0 is treated like no note: the octave is 5 and a step re-selects 0.
        KeyboardMenu_PopupWndw2 window (menu2, -4, 2);
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), -1);
        EXPECT_EQ (window.getOctButton().selIndex, 5);
        press (window.getTransposeButton (plus1));
        EXPECT_EQ (menu2.getSelectedItemIndex(), 0);

        // No "Clear" in this variant: the middle slot stays empty.
        EXPECT_EQ (window.getTransposeButton (clear).getParentComponent(), nullptr);
        EXPECT_TRUE (window.getTransposeButton (clear).getButtonText().isEmpty());
    }
    {
        // Index 0 is note 0: C, shown at octave 0.
        KeyboardMenu_PopupWndw2 window (menu2, 0, 2);
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), 0);
        EXPECT_EQ (window.getOctButton().selIndex, 0);
    }
    {
        // B of octave 10 would be note 131: clamped to 127. Up from B at
        // octave 10 keeps octave 10 and selects C.
        KeyboardMenu_PopupWndw2 window (menu2, 125, 2);
        EXPECT_EQ (window.getOctButton().selIndex, 10);
        // Choosing B gives 10 × 12 + 11 = 131, which is clamped to 127.
        window.getKeyPanel().setCurNote (11);
        EXPECT_EQ (menu2.getSelectedItemIndex(), 127);
        press (window.getTransposeButton (plus1));
        EXPECT_EQ (window.getOctButton().selIndex, 10);
        EXPECT_EQ (window.getKeyPanel().getCurNoteIndex(), 0);
        EXPECT_EQ (menu2.getSelectedItemIndex(), 120);
    }
}

TEST_F (KeyPicker, KeysShowTheirNotesAndSitOnTheKeyboard)
{
    // The argument picks the track colour for the keys' on-state, as the check against trkColor[3]
    // below shows.
    KeyboardMenu_PopupWndw_KeyPanel keys (3);
    keys.setSize (200, 60);

    // Keys of int(0.131 x 196) = 25 with 2-pixel gaps, centred; the black
    // keys over C, D, F, G, A, 60 % as high.
    EXPECT_EQ (keys.getKey (0).getBounds(), juce::Rectangle<int> (6, 2, 25, 56));
    // White key i starts at 6 + i × 27, that is, a width of 25 plus a gap of 2. Seven keys span
    // 187 of the 200 pixels, which leaves the margin of 6.
    EXPECT_EQ (keys.getKey (6).getBounds(), juce::Rectangle<int> (6 + 6 * 27, 2, 25, 56));
    EXPECT_EQ (keys.getKey (7).getBounds(), juce::Rectangle<int> (20, 2, 23, 34));
    EXPECT_EQ (keys.getKey (9).getBounds(), juce::Rectangle<int> (6 + 3 * 27 + 14, 2, 23, 34));
    EXPECT_EQ (keys.getKey (0).findColour (juce::TextButton::buttonOnColourId), keys.getTheme().trkColor[3]);
    // "wkeyflag" is 0 on a black key, here key 8.
    EXPECT_EQ ((int) keys.getKey (8).getProperties()["wkeyflag"], 0);

    // "dispnote" is only set once a note has been selected.
    EXPECT_FALSE (keys.getKey (7).getProperties().contains ("dispnote"));
    // In variant 1, index 50 is note 49, and 49 % 12 = 1 gives C#. That lights black key 7 and
    // labels the keys, including white key 6 as "B".
    keys.setCurSelectedMenuIndex (2 + 12 * 4, false);     // C# in variant 1
    EXPECT_TRUE (keys.getKey (7).getToggleState());
    EXPECT_EQ (keys.getKey (7).getProperties()["dispnote"].toString(), "C#");
    EXPECT_EQ (keys.getKey (6).getProperties()["dispnote"].toString(), "B");

    keys.setCurSelectedMenuIndex (0, false);
    EXPECT_EQ (keys.getCurNoteIndex(), -1);
}

TEST_F (KeyPicker, OctaveSelectorFollowsTheHostAndStopsItsTimer)
{
    struct Case { juce::PluginHostType::HostType host; const char* first; const char* last; };
    const Case cases[] = {
        { juce::PluginHostType::FruityLoops, "0", "10" },
        { juce::PluginHostType::Reaper, "-1", "9" },
        { juce::PluginHostType::AvidProTools, "-1", "9" },
        { juce::PluginHostType::BitwigStudio, "-2", "8" },
        { juce::PluginHostType::UnknownHost, "-2", "8" },
    };

    // Inside the loop, the selector is destroyed before its ScopedHost, so each case builds under
    // its own host only.
    for (const auto& c : cases)
    {
        const ScopedHost host (c.host);
        KeyboardMenu_OctButton octaves;
        EXPECT_EQ (octaves.buttons[0].getButtonText(), c.first);
        EXPECT_EQ (octaves.buttons[10].getButtonText(), c.last);
    }

    KeyboardMenu_OctButton octaves;
    // Values outside 0 to 10 are clamped: 12 becomes 10 and -3 becomes 0. The clamped value is
    // also written back to the hidden slider.
    octaves.setValue (12.0f);
    EXPECT_EQ (octaves.selIndex, 10);
    EXPECT_TRUE (octaves.buttons[10].getToggleState());
    octaves.setValue (-3.0f);
    EXPECT_EQ (octaves.selIndex, 0);
    EXPECT_DOUBLE_EQ (octaves.paramSlider.getValue(), 0.0);

    // A change of the hidden value shows after the timer, which then stops.
    octaves.paramSlider.setValue (6.0);
    ASSERT_TRUE (waitFor ([&] { return octaves.buttons[6].getToggleState(); }));
    // Extra loop time lets the timer see that it is in sync and stop.
    runMessageLoop (20);
    EXPECT_FALSE (octaves.isTimerRunning (OvRadioButtonGroupBase::resyncTimer));

    // Layout: caption on top, eleven touching buttons below.
    octaves.setSize (202, 52);
    EXPECT_EQ (octaves.octaveLabel.getBounds(), juce::Rectangle<int> (1, 1, 200, 19));
    EXPECT_EQ (octaves.buttons[0].getBounds(), juce::Rectangle<int> (2, 22, 18, 29));
    EXPECT_EQ (octaves.buttons[10].getX(), 2 + 10 * 18);
}

TEST_F (KeyPicker, TheComboKeepsAnsweringClicksAndOpensNothing)
{
    struct CountingMenu : public KeyboardMenu
    {
        // Counting the calls shows that every click reaches showPopup, even though no popup window
        // ever appears.
        void showPopup() override { ++shown; KeyboardMenu::showPopup(); }
        int shown = 0;
    };

    juce::Component parent;
    CountingMenu combo;
    parent.addAndMakeVisible (combo);
    combo.setBounds (0, 0, 80, 20);

    // An empty combo gets one disabled "-".
    for (int click = 0; click < 3; ++click)
    {
        // A mouse-down followed by a mouse-up is one click. The loop is pumped after each click so
        // that any posted work finishes before the next one.
        combo.mouseDown (mouseEvent (combo, { 10.0f, 10.0f }, leftButton));
        combo.mouseUp (mouseEvent (combo, { 10.0f, 10.0f }, leftButton));
        runMessageLoop (5);
    }

    EXPECT_EQ (combo.shown, 3);
    EXPECT_EQ (combo.getNumItems(), 1);
    EXPECT_EQ (combo.getItemId (0), 1);
    EXPECT_EQ (combo.getItemText (0), "-");
    // isItemEnabled takes an item ID: ID 1 is the "-" placeholder.
    EXPECT_FALSE (combo.isItemEnabled (1));
    EXPECT_FALSE (combo.isPopupActive());

    // With items, the selected one is ticked in the combo's own list.
    menu1.setSelectedId (100, juce::dontSendNotification);
    menu1.showPopup();
    int ticked = 0;
    // The recursive iterator adds up the IDs of ticked items, so a total of 100 matches item 100
    // being the one ticked.
    for (juce::PopupMenu::MenuItemIterator it (*menu1.getRootMenu(), true); it.next();)
        ticked += it.getItem().isTicked ? it.getItem().itemID : 0;
    EXPECT_EQ (ticked, 100);
    EXPECT_FALSE (menu1.isPopupActive());
}

TEST_F (KeyPicker, CloseButtonDismissesTheCallOut)
{
    const ScopedSteadyCallOuts steadyCallOuts;
    juce::Component parent;
    parent.setSize (400, 300);
    auto window = std::make_unique<KeyboardMenu_PopupWndw> (menu1, 30, 0);
    // The raw pointer is kept because ownership moves into the call out. It is only used while the
    // call out is still showing.
    auto* w = window.get();
    w->setSize (240, 140);
    OvGuiSeams::launchCallOut (std::move (window), { 10, 10, 20, 20 }, &parent);
    // Launching adds the call out as the parent's only child. The close button below must remove
    // it.
    ASSERT_EQ (parent.getNumChildComponents(), 1);

    EXPECT_EQ (w->getTransposeButton (minus12).getConnectedEdgeFlags(),
               juce::Button::ConnectedOnRight | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    // The transpose buttons are sized from the octave selector: 0.19 of its width, truncated to an
    // int.
    EXPECT_EQ (w->getTransposeButton (minus12).getWidth(), (int) (0.19f * (float) w->getOctButton().getWidth()));

    w->getCloseButton().triggerClick();
    runMessageLoop (20);
    EXPECT_EQ (parent.getNumChildComponents(), 0);
}
