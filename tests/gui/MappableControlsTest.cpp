// MIDI-learnable button and slider: the right-click menu, what a right press
// must never do, and learning through the real processor.
#include "gui/widgets/MappableControls.h"
#include "gui/widgets/OvMidiLearnMenu.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // Each test gets a fake editor to host the controls, a right-button state that the test can
    // hold down, and a catcher that records every menu shown (its count, the last menu with its
    // options) and answers the open one through choose.
    struct MappableControls : public ::testing::Test
    {
        FakeEditor editor;
        ScopedRightButton rightButtonState;
        MenuCatcher menus;

        OvkevaAudioProcessor& processor() { return editor.processor; }

        // Learned controllers reach the stored tables and the parameters.
        void sendAndApply (int controller, int value)
        {
            // Sending alone is not enough: the poll tick and then the controller-queue tick have
            // to run before the learned table or a bound parameter shows the controller, so tests
            // read their results only after this helper returns.
            sendController (editor.processor, controller, value);
            editor.processor.timerCallback (OvkevaAudioProcessor::timerRequestPollId);
            editor.processor.timerCallback (OvkevaAudioProcessor::controllerQueueTimerId);
        }
    };
}

TEST_F (MappableControls, MenuShowsTheLowestAssignedControllerAndFollowsTheEditorWidth)
{
    MappableButton button;
    editor.place (button);
    button.paramID = "global_mute";

    struct Case { std::vector<int> controllers; const char* shown; };
    // The menu names the lowest controller mapped to the ID: none gives "--", and 90, 12 and 64
    // give 12.
    const Case cases[] = { { {}, "--" }, { { 0 }, "0" }, { { 127 }, "127" }, { { 90, 12, 64 }, "12" } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.shown);
        // All 128 slots are emptied first, so each case sees only its own controllers and not
        // those left by the case before.
        for (int cc = 0; cc < 128; ++cc)
            processor().midiMapGrid.set (cc, {});
        for (int cc : c.controllers)
            processor().midiMapGrid.set (cc, "global_mute");

        rightClick (button, rightButtonState);
        ASSERT_TRUE (menus.last.has_value());
        EXPECT_EQ (menuLines (menus.last->menu),
                   juce::StringArray ("1 Midi Learn", "2 Midi UnLearn", "--",
                                      juce::String ("3 Assigned CC: ") + c.shown + " (off)"));
        // 0 is not the ID of any item, so this closes the menu with no action before the next case
        // opens another.
        menus.choose (0);
    }

    // An empty ID (a control not yet bound) is assigned nowhere, although the
    // table's free slots are empty too.
    button.paramID = {};
    rightClick (button, rightButtonState);
    EXPECT_EQ (menuLines (menus.last->menu)[3], "3 Assigned CC: -- (off)");
    menus.choose (0);

    // The menu's minimum width and row height scale with the editor width: 1260 gives 94 and 32,
    // half of it 47 and 16, double 189 and 65.
    for (auto [width, minWidth, itemHeight] : { std::tuple { 1260, 94, 32 }, { 630, 47, 16 }, { 2520, 189, 65 } })
    {
        // The height keeps the editor's own aspect ratio, so only the width changes the scale.
        editor.setSize (width, width * editorHeight / editorWidth);
        rightClick (button, rightButtonState);
        const auto& options = menus.last->options;
        EXPECT_EQ (options.getMinimumWidth(), minWidth);
        EXPECT_EQ (options.getStandardItemHeight(), itemHeight);
        EXPECT_EQ (options.getTargetComponent(), &button);
        EXPECT_EQ (options.getParentComponent(), &editor);
        menus.choose (0);
    }
}

TEST_F (MappableControls, RightPressNeverTogglesClicksOrMoves)
{
    MappableButton button;
    editor.place (button);
    button.setClickingTogglesState (true);
    int clicks = 0;
    button.onClick = [&] { ++clicks; };

    MappableSlider slider;
    editor.place (slider, { 100, 200, 200, 30 });
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setRange (0.0, 1.0);
    slider.setValue (0.2);

    for (auto choice : { 0, 1, 2 })
    {
        SCOPED_TRACE (choice);
        rightClick (button, rightButtonState);
        // The right press opens the menu but leaves the button drawn in its normal state rather
        // than down.
        EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
        menus.choose (choice);

        // A press near the right end would jump a linear slider there.
        const juce::Point<float> nearEnd (190.0f, 15.0f);
        // held marks the right button as down for the slider's handlers while the press, drag and
        // release run.
        rightButtonState.held = true;
        slider.mouseDown (mouseEvent (slider, nearEnd, rightButton));
        slider.mouseDrag (mouseEvent (slider, { 195.0f, 15.0f }, rightButton, 1, true, nearEnd));
        slider.mouseUp (mouseEvent (slider, { 195.0f, 15.0f }, rightButton, 1, true, nearEnd));
        rightButtonState.held = false;
        // The slider's right press opened a menu too, which is answered with the same choice.
        menus.choose (choice);
    }

    // Three rounds of one button menu and one slider menu give 6, and none of the three choices
    // clicked, toggled or moved anything.
    EXPECT_EQ (menus.count, 6);
    EXPECT_EQ (clicks, 0);
    EXPECT_FALSE (button.getToggleState());
    EXPECT_DOUBLE_EQ (slider.getValue(), 0.2);

    // Left presses do what any button or slider does.
    leftClick (button);
    EXPECT_EQ (clicks, 1);
    EXPECT_TRUE (button.getToggleState());

    // A left press at x 190 of the 200-wide slider jumps it near the end, so the value passes 0.8
    // and no new menu opens.
    slider.mouseDown (mouseEvent (slider, { 190.0f, 15.0f }, leftButton));
    slider.mouseUp (mouseEvent (slider, { 190.0f, 15.0f }, leftButton));
    EXPECT_GT (slider.getValue(), 0.8);
    EXPECT_EQ (menus.count, 6);
}

TEST_F (MappableControls, OutsideAnEditorARightPressShowsNothing)
{
    // The button's parent is a plain component rather than an editor.
    juce::Component panel;
    MappableButton button;
    panel.addAndMakeVisible (button);
    button.setBounds (0, 0, 40, 20);
    button.setClickingTogglesState (true);
    button.paramID = "global_mute";

    rightClick (button, rightButtonState);

    EXPECT_EQ (menus.count, 0);
    EXPECT_EQ (button.getState(), juce::Button::buttonNormal);
    EXPECT_FALSE (button.getToggleState());
}

TEST_F (MappableControls, LearnFromTheMenuThenTheControllerMovesTheControl)
{
    MappableSlider slider;
    editor.place (slider);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The attachment binds the slider to "swing", while paramID is what the learn menu uses; the
    // test sets both.
    juce::AudioProcessorValueTreeState::SliderAttachment sliderAttachment (processor().getParamState(), "swing", slider);
    slider.paramID = "swing";

    MappableButton button;
    editor.place (button, { 10, 10, 40, 20 });
    button.setClickingTogglesState (true);
    juce::AudioProcessorValueTreeState::ButtonAttachment buttonAttachment (processor().getParamState(), "global_mute", button);
    button.paramID = "global_mute";

    rightClick (slider, rightButtonState);
    menus.choose (OvMidiLearnMenu::learnItemId);
    EXPECT_TRUE (processor().midiLearnArmed);
    EXPECT_EQ (processor().midiLearnParamId, "swing");

    // The first controller after arming is only learned: the slider keeps its value until later
    // messages, where 0 gives -1 and 127 gives 1.
    sendAndApply (20, 127);             // learned, not applied
    EXPECT_EQ (processor().midiMapGrid[20], "swing");
    sendAndApply (20, 0);
    EXPECT_DOUBLE_EQ (slider.getValue(), -1.0);
    sendAndApply (20, 127);
    EXPECT_DOUBLE_EQ (slider.getValue(), 1.0);

    rightClick (button, rightButtonState);
    menus.choose (OvMidiLearnMenu::learnItemId);
    // As with the slider, the first message on 21 only learns, so the button toggles on only with
    // the second.
    sendAndApply (21, 127);
    EXPECT_EQ (processor().midiMapGrid[21], "global_mute");
    EXPECT_FALSE (button.getToggleState());
    sendAndApply (21, 127);
    EXPECT_TRUE (button.getToggleState());

    // The menu now shows the controller; unlearning frees it.
    rightClick (slider, rightButtonState);
    EXPECT_EQ (menuLines (menus.last->menu)[3], "3 Assigned CC: 20 (off)");
    // Unlearning empties slot 20, so a later message on 20 leaves the slider at 1 and has no
    // active binding.
    menus.choose (OvMidiLearnMenu::unlearnItemId);
    EXPECT_EQ (processor().midiMapGrid[20], "");
    sendAndApply (20, 0);
    EXPECT_DOUBLE_EQ (slider.getValue(), 1.0);
    EXPECT_EQ (processor().getActiveControllerBinding (20), "");
}
