// The save-as form and the two simpler MIDI-learn call-outs that the library
// keeps: what they show, what they store, and their layouts.
#include "gui/windows/OvMidiLearnWndw.h"
#include "gui/windows/OvSaveAsWndw.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    const OvDialogColours colours { juce::Colour (0xff202020), juce::Colour (0xffdddddd), juce::Colour (0xff303030),
                                    juce::Colour (0xffdddddd), juce::Colour (0xffdddddd), juce::Colour (0xff202020) };

    struct LibraryDialogs : public ::testing::Test
    {
        // Returns a reference to the window while handing its ownership to the call-out, so the
        // test can go on driving the window it launched. The tests stop touching a window once its
        // box has closed.
        template <typename Window>
        Window& launch (std::unique_ptr<Window> window, int w, int h)
        {
            // The reference is taken first because after the move below the unique_ptr is empty.
            auto& ref = *window;
            // Sized before launching, at the sizes the layout checks expect: 300 x 400 for the
            // save form, 144 x 176 and 144 x 200 for the learn windows.
            ref.setSize (w, h);
            OvGuiSeams::launchCallOut (std::move (window), { 20, 20, 10, 10 }, &editor);
            return ref;
        }

        // A closed dialog shows only as the call-out box no longer being a child of the editor.
        bool boxIsOpen()    { return findChild<juce::CallOutBox> (editor) != nullptr; }

        void press (juce::Button& b)
        {
            // JUCE's triggerClick posts the click rather than running it, so the message loop must
            // run before any effect or closing of the box can be seen.
            b.triggerClick();
            runMessageLoop (20);
        }

        FakeEditor editor;
        juce::ValueTree info { "PresetInfo" };
    };
}

TEST_F (LibraryDialogs, SaveAsShowsTheStoredInformation)
{
    struct Case { juce::var name, category, rating; const char* shownName; const char* shownCategory; const char* shownRating; };
    // Each row gives the stored name, category and rating, with void meaning the key is absent.
    // Examples: "--------" shows an empty name, and category 99990 shows "None". Ratings 12 and
    // absent both show "3", and 400006 shows "0".
    const Case cases[] = {
        { "Bells", 100005, 400001, "Bells", "Guitars", "5" },
        { "Preset", {}, {}, "", "None", "3" },
        { "--------", 100011, 400006, "", "SFX", "0" },
        { {}, 99990, 400099, "", "None", "0" },
        { "X", 100040, 12, "X", "Wind", "3" },
    };

    for (const auto& c : cases)
    {
        // Traced by name and category together, because three cases show an empty name.
        SCOPED_TRACE (c.shownName + juce::String (" ") + c.shownCategory);
        juce::ValueTree tree ("PresetInfo");
        // Only non-void values are written, so a void entry tests the window's default for a
        // missing key.
        for (auto [key, value] : { std::pair { "preset_name", c.name }, { "preset_cate", c.category }, { "preset_rating", c.rating } })
            if (! value.isVoid())
                tree.setProperty (key, value, nullptr);

        // Built directly rather than launched, since only its initial fields are read.
        OvSaveAsWndw window (editor, tree, "Save", "Me", colours);
        runMessageLoop (5);
        EXPECT_EQ (window.nameEditor.getText(), c.shownName);
        // Save is enabled exactly when the shown name is non-empty, so "Preset" and "--------"
        // leave it disabled.
        EXPECT_EQ (window.saveAsButton.isEnabled(), juce::String (c.shownName).isNotEmpty());
        EXPECT_EQ (window.categoryBox.getText(), c.shownCategory);
        EXPECT_EQ (window.ratingBox.getText(), c.shownRating);
        // The tree has no author, so the author passed to the constructor is shown.
        EXPECT_EQ (window.authorEditor.getText(), "Me");
    }
}

TEST_F (LibraryDialogs, SaveAsStoresTheChoicesAndCancelStoresNothing)
{
    info.setProperty ("preset_name", "Preset", nullptr);
    info.setProperty ("preset_author", "Someone", nullptr);

    // The stored author overrides "Me", and the stored name "Preset" shows empty, so save starts
    // disabled.
    auto& window = launch (std::make_unique<OvSaveAsWndw> (editor, info, "Save", "Me", colours), 300, 400);
    EXPECT_EQ (window.authorEditor.getText(), "Someone");
    EXPECT_FALSE (window.saveAsButton.isEnabled());

    // The name is set with notification so that the window can react to the edit and enable save.
    window.nameEditor.setText ("Groove", true);
    runMessageLoop (5);
    EXPECT_TRUE (window.saveAsButton.isEnabled());
    // Items are chosen through the window's own lists, so the test does not depend on where they
    // sit.
    window.categoryBox.setSelectedItemIndex (OvSaveAsWndw::categories.indexOf ("SFX"));
    window.ratingBox.setSelectedItemIndex (OvSaveAsWndw::ratings.indexOf ("5"));

    // Layout at 300 x 400: rows of 63 with gaps of 12 from (30, 20), each a
    // caption of 25 over its input; the buttons at the bottom.
    EXPECT_EQ (window.nameCaption.getBounds(), juce::Rectangle<int> (30, 20, 240, 25));
    EXPECT_EQ (window.nameEditor.getBounds(), juce::Rectangle<int> (30, 47, 240, 36));
    EXPECT_EQ (window.authorCaption.getBounds(), juce::Rectangle<int> (30, 95, 240, 25));
    // The fourth row starts at 20 + 3 x 75 = 245, and its input sits 27 lower at 272, as the
    // name's does at 47.
    EXPECT_EQ (window.ratingBox.getBounds(), juce::Rectangle<int> (30, 272, 240, 36));
    // Two buttons of 104 at the ends of the 240 span leave a gap of 32 between them. They end at
    // 378, which is 22 above the bottom.
    EXPECT_EQ (window.cancelButton.getBounds(), juce::Rectangle<int> (30, 348, 104, 30));
    EXPECT_EQ (window.saveAsButton.getBounds(), juce::Rectangle<int> (166, 348, 104, 30));

    press (window.saveAsButton);
    EXPECT_FALSE (boxIsOpen());
    EXPECT_EQ (info["preset_name"].toString(), "Groove");
    EXPECT_EQ (info["preset_author"].toString(), "Someone");
    // These match the first case of the display test, where 100005 and 400001 showed "Guitars" and
    // "5".
    EXPECT_EQ ((int) info["preset_cate"], 100011);
    EXPECT_EQ ((int) info["preset_rating"], 400001);

    auto& again = launch (std::make_unique<OvSaveAsWndw> (editor, info, "Save", "Me", colours), 300, 400);
    again.nameEditor.setText ("Other", true);
    press (again.cancelButton);
    EXPECT_FALSE (boxIsOpen());
    // Cancel leaves the name from the earlier save in place.
    EXPECT_EQ (info["preset_name"].toString(), "Groove");
}

TEST_F (LibraryDialogs, SimpleLearnWindowsOnlyClose)
{
    auto& window = launch (std::make_unique<OvMidiLearnWndw> (nullptr, "swing", colours), 144, 176);

    // Insets 10 and 17: the buttons 28 high, a gap of 17 between them, the
    // labels 24 high, the last one on the bottom edge.
    EXPECT_EQ (window.startLearnButton.getBounds(), juce::Rectangle<int> (10, 17, 124, 28));
    // 17 + 28 + 17 = 62.
    EXPECT_EQ (window.deleteAssignButton.getBounds(), juce::Rectangle<int> (10, 62, 124, 28));
    EXPECT_EQ (window.assignedCaption.getBounds(), juce::Rectangle<int> (10, 103, 124, 24));
    // This label ends at 159 = 176 - 17, on the bottom inset.
    EXPECT_EQ (window.assignedCcLabel.getBounds(), juce::Rectangle<int> (10, 135, 124, 24));
    EXPECT_EQ (window.assignedCcLabel.getText(), "test");
    // This caption grey is not one of the six colours passed in.
    EXPECT_EQ (window.assignedCaption.findColour (juce::Label::textColourId), juce::Colour (0xff777777));

    press (window.startLearnButton);
    EXPECT_FALSE (boxIsOpen());
    // The start button only closes the box and does not arm learning on the processor.
    EXPECT_FALSE (editor.processor.midiLearnArmed);

    // The mode switch shows the opposite of the flag and writes it back.
    bool momentary = true;
    // The window keeps the flag by reference, so the toggle's change is seen in the caller's bool.
    auto& second = launch (std::make_unique<OvMidiLearnWndw2> (nullptr, momentary, "swing", colours), 144, 200);
    EXPECT_FALSE (second.buttonModeToggle.getToggleState());
    EXPECT_EQ (second.buttonModeLabel.getText(), "Button Mode");
    press (second.buttonModeToggle);
    EXPECT_TRUE (second.buttonModeToggle.getToggleState());
    EXPECT_FALSE (momentary);
    // Unlike the buttons, the mode toggle leaves the box open.
    EXPECT_TRUE (boxIsOpen());
    EXPECT_LT (second.buttonModeToggle.getBottom(), second.startLearnButton.getY());
    // At height 200 the bottom inset is 8, not 17.
    EXPECT_EQ (second.assignedCcLabel.getBottom(), 200 - 8);

    press (second.deleteAssignButton);
    EXPECT_FALSE (boxIsOpen());
}
