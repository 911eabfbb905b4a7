// The widgets' real popup menus and call-outs, in an editor window on an X
// display (run under Xvfb by gui.xvfb.Widgets; skipped elsewhere). Only the
// right button's real-time state is stood in for: the menus are JUCE's own.
#include "gui/widgets/FxKnob.h"
#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvComboBox.h"
#include "gui/widgets/OvRndRstButton.h"
#include "gui/windows/OvMidiLearnWndw3.h"
#include "gui/windows/OvOverWritePresetWndw.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // Fixture that puts a FakeEditor on the desktop before each test, so widgets placed in it open
    // their popup menus and call-outs as real windows.
    struct WidgetsOnDisplay : public DisplayTest
    {
        void SetUp() override
        {
            DisplayTest::SetUp();

            // When the base set-up has skipped the test, no editor is created, so no window is
            // opened without a display.
            if (IsSkipped())
                return;

            editor = std::make_unique<FakeEditor>();
            showOnDesktop (*editor);
        }

        void TearDown() override
        {
            // The editor goes first, then the message loop runs briefly so its window teardown is
            // handled before the next test's set-up.
            editor.reset();
            runMessageLoop (20);
        }

        // Returns nullptr when no menu is open, which the tests use to check that a choice closed
        // the menu.
        juce::Component* menuWindow() { return openMenuWindow (*editor); }

        // Moves the highlight down n times from none (onto the n-th enabled
        // item) and triggers it, by keys.
        void chooseByKeys (int steps)
        {
            auto* menu = menuWindow();
            // A failing ASSERT here returns only from this helper, not from the calling test.
            ASSERT_NE (menu, nullptr);

            for (int i = 0; i < steps; ++i)
                menu->keyPressed (juce::KeyPress (juce::KeyPress::downKey));

            // Return triggers the highlighted item; the loop run that follows lets the menu close
            // and deliver the chosen item.
            menu->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
            runMessageLoop (50);
        }

        std::unique_ptr<FakeEditor> editor;
        // Tests either pass this to rightClick or set held themselves, so a widget sees the right
        // button as down during its mouse-down.
        ScopedRightButton rightButtonState;
    };
}

TEST_F (WidgetsOnDisplay, LearnMenuOpensSizedFromTheEditorAndLearns)
{
    MappableButton button;
    editor->place (button, { 400, 200, 80, 30 });
    button.setClickingTogglesState (true);
    button.paramID = "midithru";

    // The right click opens the learn menu instead of clicking the button, which the toggle-state
    // check at the end relies on.
    rightClick (button, rightButtonState);
    runMessageLoop (50);

    auto* menu = menuWindow();
    ASSERT_NE (menu, nullptr);
    EXPECT_GE (menu->getWidth(), 94);

    int items = 0;
    // Only children taller than 10 px count as menu items; shorter children are not checked.
    for (auto* item : menu->getChildren())
        if (item->getHeight() > 10)
        {
            EXPECT_EQ (item->getHeight(), 32);
            ++items;
        }
    EXPECT_EQ (items, 3);   // two choices and the disabled controller line

    // One step down reaches the first enabled item, which arms MIDI learn for the button's
    // paramID.
    chooseByKeys (1);
    EXPECT_EQ (menuWindow(), nullptr);
    EXPECT_TRUE (editor->processor.midiLearnArmed);
    EXPECT_EQ (editor->processor.midiLearnParamId, "midithru");
    EXPECT_FALSE (button.getToggleState());
}

TEST_F (WidgetsOnDisplay, RandomiseButtonInitializeFromTheRealMenu)
{
    CommandRecorder owner;
    editor->place (owner, { 100, 100, 200, 100 });
    OvRndRstButton button;
    owner.addAndMakeVisible (button);
    button.setBounds (10, 10, 30, 30);
    button.paramID = "stepsliderrnd";

    rightClick (button, rightButtonState);
    runMessageLoop (50);
    // The disabled line cannot take the highlight, so three steps land on Initialize.
    chooseByKeys (3);   // Midi Learn, Midi UnLearn, Initialize (the disabled line is skipped)
    runMessageLoop (20);

    // The choice reaches the owning component as a command, and no learn is armed on the way.
    EXPECT_EQ (owner.commands, std::vector<int> { OvRndRstButton::initialiseCommand });
    EXPECT_FALSE (editor->processor.midiLearnArmed);
}

TEST_F (WidgetsOnDisplay, ComboBoxPopupSpreadsLongListsOverColumns)
{
    OvComboBox box;
    editor->place (box, { 300, 50, 120, 24 });
    // With at most five rows per column, 17 items fill columns of 5, 5, 5 and 2, which gives the
    // four distinct x positions checked below.
    for (int i = 1; i <= 17; ++i)
        box.addItem (juce::String (i), i);
    box.setSelectedId (1, juce::dontSendNotification);

    box.showPopup();
    runMessageLoop (50);
    auto* menu = menuWindow();
    ASSERT_NE (menu, nullptr);

    // Four columns of at most five rows each.
    juce::SortedSet<int> columns;
    for (auto* item : menu->getChildren())
    {
        columns.add (item->getX());
        EXPECT_EQ (item->getHeight(), 28);
        EXPECT_GE (item->getWidth(), 69);
    }
    EXPECT_EQ (columns.size(), 4);

    // Three steps down from no highlight reach the item with id 3, moving the selection from id 1.
    chooseByKeys (3);
    EXPECT_EQ (box.getSelectedId(), 3);
}

TEST_F (WidgetsOnDisplay, KnobCallOutTakesATypedValue)
{
    FxKnob knob;
    editor->place (knob, { 600, 300, 50, 50 });
    knob.setRange (0.0, 1.0);
    knob.getProperties().set ("displow", 0);
    knob.getProperties().set ("disphigh", 100);
    knob.paramID = "swing";

    // held is true only across this mouseDown, so the knob treats it as a right-button press and
    // opens its call-out.
    rightButtonState.held = true;
    knob.mouseDown (mouseEvent (knob, { 25.0f, 25.0f }, rightButton));
    rightButtonState.held = false;
    runMessageLoop (50);

    auto* box = findChild<juce::CallOutBox> (*editor);
    ASSERT_NE (box, nullptr);
    auto* window = findChild<OvMidiLearnWndw3> (*box);
    ASSERT_NE (window, nullptr);
    EXPECT_TRUE (window->isShowing());

    // What the box shows: the black body, the grey caption and the light labels.
    auto image = editor->createComponentSnapshot (box->getBounds());
    // The window's bounds are mapped into the box's coordinates, so the pixel 2 px inside its
    // corner lies on the window's black body.
    const auto inside = box->getLocalArea (window, window->getLocalBounds());
    EXPECT_EQ (image.getPixelAt (inside.getX() + 2, inside.getY() + 2), juce::Colour (0xff000000));
    EXPECT_GT (countPixels (image, [] (juce::Colour c) { return c.getBrightness() > 0.5f; }), 100);

    window->valueInput.grabKeyboardFocus();
    window->valueInput.insertTextAtCaret ("25");
    window->valueInput.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    runMessageLoop (50);

    // The text box takes values on the displow to disphigh scale of 0 to 100, so typing 25 sets
    // the knob to 0.25 on its 0 to 1 range.
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.25);
    EXPECT_EQ (findChild<juce::CallOutBox> (*editor), nullptr);
}

TEST_F (WidgetsOnDisplay, OverwriteQuestionOnTheDesktopAnswersThePanel)
{
    // The panel records each answer id that the call-out passes back.
    struct Panel : OvKeva_GuiBase
    {
        void calloutBoxButtonIsClicked (int id) override { answers.push_back (id); }
        std::vector<int> answers;
    } panel;

    editor->place (panel, { 300, 200, 200, 60 });

    // This call-out is looked up among the desktop's top-level components, not among the editor's
    // children.
    auto desktopCallOut = []
    {
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* box = dynamic_cast<juce::CallOutBox*> (desktop.getComponent (i)))
                return box;

        return static_cast<juce::CallOutBox*> (nullptr);
    };

    // Each pass opens the question again and answers it with one button: overwrite is expected to
    // give 0 and save-as-new to give 1.
    for (auto [button, answer] : { std::pair { 0, 0 }, { 1, 1 } })
    {
        panel.openOverWritePresetWndw (panel);
        runMessageLoop (30);

        auto* box = desktopCallOut();
        ASSERT_NE (box, nullptr);
        auto* window = findChild<OvOverWritePresetWndw> (*box);
        ASSERT_NE (window, nullptr);
        EXPECT_EQ (window->getMessage(), "Overwrite existing file?");
        EXPECT_EQ (window->getWidth(), 239);
        EXPECT_EQ (window->getHeight(), 126);
        EXPECT_TRUE (box->isAlwaysOnTop());
        EXPECT_EQ (box->findColour (juce::BubbleComponent::backgroundColourId), juce::Colour (0xffd35c37));
        EXPECT_EQ (box->findColour (juce::BubbleComponent::outlineColourId), juce::Colour (0xffdddddd));
        EXPECT_EQ (window->getSaveAsNewButton().findColour (juce::TextButton::buttonColourId),
                   juce::Colour (0xffd35c37).darker (0.5f));

        // The box points at the panel on the screen.
        EXPECT_TRUE (box->getScreenBounds().expanded (2).intersects (panel.getScreenBounds()));

        (button == 0 ? window->getOverwriteButton() : window->getSaveAsNewButton()).triggerClick();
        runMessageLoop (50);
        EXPECT_EQ (panel.answers.back(), answer);
        // Each answer closes the call-out, so the next pass starts with none on the desktop.
        EXPECT_EQ (desktopCallOut(), nullptr);
    }
}
