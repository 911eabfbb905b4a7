// The randomise/reset button: commands to its parent on press and from the menu.
#include "gui/widgets/OvMidiLearnMenu.h"
#include "gui/widgets/OvRndRstButton.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // The button sits inside a CommandRecorder, so commands it posts to its parent collect in
    // owner.commands, while onClick only counts; the two show apart whether a press sent a command
    // or ran a click.
    struct RndRstButton : public ::testing::Test
    {
        RndRstButton()
        {
            // The owner goes into the editor before the button is added, so the button already has
            // a parent when each test begins.
            editor.place (owner, { 0, 0, 400, 300 });
            owner.addAndMakeVisible (button);
            button.setBounds (10, 10, 30, 30);
            button.paramID = "grid_rnd1";
            button.onClick = [this] { ++clicks; };
        }

        FakeEditor editor;
        CommandRecorder owner;
        OvRndRstButton button;
        ScopedRightButton rightButtonState;
        // Menus are caught here instead of shown: count says how many opened, last holds the
        // latest, and choose answers it.
        MenuCatcher menus;
        int clicks = 0;

        OvkevaAudioProcessor& processor() { return editor.processor; }
    };
}

TEST_F (RndRstButton, LeftPressPostsOneRandomiseOnThePress)
{
    const juce::Point<float> at (15.0f, 15.0f);
    // The press alone posts randomise; the short message loop lets the posted command reach the
    // owner before it is checked.
    button.mouseDown (mouseEvent (button, at, leftButton));
    runMessageLoop (10);
    EXPECT_EQ (owner.commands, std::vector<int> { OvRndRstButton::randomiseCommand });
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);

    // Dragging and letting go, with the pointer moved, adds no second command, runs no onClick and
    // opens no menu: the command belongs to the press.
    static_cast<juce::Component&> (button).mouseDrag (mouseEvent (button, { 20.0f, 18.0f }, leftButton, 1, true, at));
    button.mouseUp (mouseEvent (button, { 20.0f, 18.0f }, leftButton, 1, true, at));
    runMessageLoop (10);
    EXPECT_EQ (owner.commands.size(), 1u);
    EXPECT_EQ (clicks, 0);
    EXPECT_EQ (menus.count, 0);

    // Without a parent there is nobody to tell.
    owner.removeChildComponent (&button);
    // Once removed from the owner, a full click posts nothing anywhere the recorder could see.
    leftClick (button);
    runMessageLoop (10);
    EXPECT_EQ (owner.commands.size(), 1u);
}

TEST_F (RndRstButton, MenuOffersLearnAndInitialize)
{
    // Mapping CC 33 to the button's parameter first is what makes the menu list "Assigned CC: 33".
    processor().midiMapGrid.set (33, "grid_rnd1");
    rightClick (button, rightButtonState);

    ASSERT_TRUE (menus.last.has_value());
    EXPECT_EQ (menuLines (menus.last->menu),
               juce::StringArray ("1 Midi Learn", "2 Midi UnLearn", "--", "3 Assigned CC: 33 (off)", "--",
                                  "5 Initialize"));
    EXPECT_EQ (menus.last->options.getMinimumWidth(), 94);
    EXPECT_EQ (menus.last->options.getStandardItemHeight(), 32);
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);

    struct Case { int choice; std::vector<int> commands; };
    // Choice 5 initialises; 0 dismisses and 3 picks the assigned-CC line, and neither posts
    // anything. The menu is reopened only when the previous choice used it up.
    for (const auto& c : { Case { 5, { OvRndRstButton::initialiseCommand } }, Case { 0, {} }, Case { 3, {} } })
    {
        SCOPED_TRACE (c.choice);
        owner.commands.clear();
        if (! menus.last)
            rightClick (button, rightButtonState);
        menus.choose (c.choice);
        runMessageLoop (10);
        EXPECT_EQ (owner.commands, c.commands);
    }

    // Learning the randomise trigger from the menu reaches the processor's tables.
    rightClick (button, rightButtonState);
    menus.choose (OvMidiLearnMenu::unlearnItemId);
    EXPECT_EQ (processor().midiMapGrid[33], "");

    rightClick (button, rightButtonState);
    menus.choose (OvMidiLearnMenu::learnItemId);
    // While learning, controller 40 arrives and the poll timer moves it into the table; clicks
    // staying 0 shows the learned message did not press the button.
    sendController (processor(), 40, 127);
    processor().timerCallback (OvkevaAudioProcessor::timerRequestPollId);
    EXPECT_EQ (processor().midiMapGrid[40], "grid_rnd1");
    EXPECT_EQ (clicks, 0);
}
