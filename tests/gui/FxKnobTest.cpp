// The effect knob and its MIDI-learn / value-input call-out.
#include "gui/widgets/FxKnob.h"
#include "gui/windows/OvMidiLearnWndw3.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    // Fixture built fresh for each test: a knob inside a plain owner component that the fake
    // editor holds, so the knob has an editor above it. The right-button state lives here so
    // helpers can hold it around synthetic clicks.
    struct FxKnobRig : public ::testing::Test
    {
        FxKnobRig()
        {
            editor.place (owner, { 200, 100, 300, 200 });
            owner.addAndMakeVisible (knob);
            knob.setBounds (40, 30, 50, 50);
            knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            knob.setRange (0.0, 1.0);
            // Set without notification so setup fires no value-change callback; checks expect 0.25
            // unless a test typed or wheeled a new value.
            knob.setValue (0.25, juce::dontSendNotification);
            // Learn and the CC label go by this ID: the first test maps CC 7 to "humanize" and
            // expects the label to read "7".
            knob.paramID = "humanize";
        }

        OvkevaAudioProcessor& processor() { return editor.processor; }

        // Searches the editor's children, so it finds the box only while one is open and returns
        // null after it closes.
        juce::CallOutBox* callOut() { return findChild<juce::CallOutBox> (editor); }

        OvMidiLearnWndw3* window()
        {
            auto* box = callOut();
            return box != nullptr ? findChild<OvMidiLearnWndw3> (*box) : nullptr;
        }

        // Holds the right button only for the mouseDown at the knob's centre (25, 25 of a 50 x 50
        // knob), then releases it so later events do not see it held.
        void rightPress()
        {
            rightButtonState.held = true;
            knob.mouseDown (mouseEvent (knob, { 25.0f, 25.0f }, rightButton));
            rightButtonState.held = false;
        }

        // Types the text into the value box and presses Return, as a user does.
        void typeAndReturn (const juce::String& text)
        {
            auto* w = window();
            ASSERT_NE (w, nullptr);
            w->valueInput.setText (text);
            w->valueInput.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
            // Lets queued messages run so a box closed by Return is gone before the caller looks.
            runMessageLoop (20);
        }

        // Members are destroyed in reverse order, so the knob and its owner go before the editor
        // that holds them.
        FakeEditor editor;
        juce::Component owner;
        FxKnob knob;
        ScopedRightButton rightButtonState;
    };
}

TEST_F (FxKnobRig, RightPressOpensTheCallOutBesideTheKnob)
{
    processor().midiMapGrid.set (7, "humanize");
    rightPress();

    auto* box = callOut();
    ASSERT_NE (box, nullptr);
    auto* w = window();
    ASSERT_NE (w, nullptr);
    // Size at the rig's editor size; after the editor is set to 630 x 246 further down, the window
    // is 72 x 88, half of both.
    EXPECT_EQ (w->getWidth(), 144);
    EXPECT_EQ (w->getHeight(), 176);
    EXPECT_EQ (w->assignedCcLabel.getText(), "7");
    EXPECT_EQ (box->findColour (juce::BubbleComponent::backgroundColourId), juce::Colour (0xff000000));
    EXPECT_EQ (box->findColour (juce::BubbleComponent::outlineColourId), juce::Colour (0xff707070));
    EXPECT_TRUE (box->isAlwaysOnTop());
    EXPECT_TRUE (box->isCurrentlyModal());
    // A right press only opens the box; it does not move the knob.
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.25);

    // It points at the knob: the box lies beside the knob's area in the editor.
    const auto knobArea = editor.getLocalArea (&knob, knob.getLocalBounds());
    // expanded (2) allows a gap of up to 2 pixels between box and knob, while the knob's centre
    // must stay uncovered.
    EXPECT_TRUE (box->getBounds().expanded (2).intersects (knobArea));
    EXPECT_FALSE (box->getBounds().contains (knobArea.getCentre()));

    EXPECT_EQ (w->startLearnButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff000000));
    EXPECT_EQ (w->startLearnButton.findColour (juce::TextButton::textColourOnId), juce::Colour (0xff000000));
    EXPECT_EQ (w->deleteAssignButton.findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xffdddddd));

    // Closing removes the box from the editor, so the next press builds a new window.
    closeModalComponents();
    EXPECT_EQ (callOut(), nullptr);

    // Without an assignment the label shows "--"; the size follows the editor.
    processor().midiMapGrid.set (7, {});
    editor.setSize (630, 246);
    rightPress();
    ASSERT_NE (window(), nullptr);
    EXPECT_EQ (window()->assignedCcLabel.getText(), "--");
    EXPECT_EQ (window()->getBounds().getWidth(), 72);
    EXPECT_EQ (window()->getBounds().getHeight(), 88);
}

TEST_F (FxKnobRig, RightPressOutsideAnEditorShowsNothing)
{
    juce::Component panel;
    FxKnob loose;
    panel.addAndMakeVisible (loose);
    loose.setBounds (0, 0, 40, 40);
    loose.setValue (0.3);

    rightButtonState.held = true;
    loose.mouseDown (mouseEvent (loose, { 20.0f, 20.0f }, rightButton));
    // A 15-pixel upward drag with the right button held would turn a rotary knob; the value
    // staying 0.3 shows this one was not turned.
    loose.mouseDrag (mouseEvent (loose, { 20.0f, 5.0f }, rightButton, 1, true, { 20.0f, 20.0f }));
    rightButtonState.held = false;

    EXPECT_EQ (findChild<juce::CallOutBox> (panel), nullptr);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_DOUBLE_EQ (loose.getValue(), 0.3);
}

TEST_F (FxKnobRig, LearnButtonsReachTheProcessorAndCloseTheCallOut)
{
    rightPress();
    ASSERT_NE (window(), nullptr);
    window()->startLearnButton.triggerClick();
    // Runs the message loop so the box has closed by the time it is checked.
    runMessageLoop (30);
    EXPECT_EQ (callOut(), nullptr);
    EXPECT_TRUE (processor().midiLearnArmed);
    EXPECT_EQ (processor().midiLearnParamId, "humanize");

    // The map is read after the processor's poll timer runs; calling timerCallback with the poll
    // ID runs it without waiting.
    sendController (processor(), 12, 127);
    processor().timerCallback (OvkevaAudioProcessor::timerRequestPollId);
    ASSERT_EQ (processor().midiMapGrid[12], "humanize");

    rightPress();
    EXPECT_EQ (window()->assignedCcLabel.getText(), "12");
    window()->deleteAssignButton.triggerClick();
    runMessageLoop (30);
    EXPECT_EQ (callOut(), nullptr);
    // Delete clears the entry to an empty ID and also closes the box.
    EXPECT_EQ (processor().midiMapGrid[12], "");

    // An empty ID goes to the processor as it is.
    knob.paramID = {};
    // The command reaches the processor without any window being open.
    knob.handleCommandMessage (FxKnob::startLearnCommand);
    EXPECT_TRUE (processor().midiLearnArmed);
    EXPECT_EQ (processor().midiLearnParamId, "");
}

TEST_F (FxKnobRig, ValueInputMapsTheDisplayRangeOnReturnOnly)
{
    // Void fields leave the matching knob property unset; expected is the knob value after Return.
    struct Case
    {
        juce::var displow, disphigh, logscale;
        const char* typed;
        double expected;
    };

    // Display -50..50 maps a typed 0 to (0 + 50) / 100 = 0.5 and 100 to 1.5; with logscale, 0.01
    // lands at the knob's start and 20 at its end.
    const Case cases[] = {
        { -50, 50, {}, "0", 0.5 },
        { -50, 50, {}, "100", 1.0 },            // 1.5, clamped by the knob
        { {}, {}, {}, "0.7", 0.7 },             // no display range: (0, 1)
        { {}, {}, {}, "abc", 0.0 },             // no leading number reads as 0
        { 10, 5, {}, "7", 0.0 },                // range (5, 5): the knob's start, no division by zero
        { {}, {}, 1, "0.01", 0.0 },
        { {}, {}, 1, "20", 1.0 },
        { {}, {}, 1, "-1", 0.0 },               // below the curve's domain
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.typed) + " " + c.displow.toString() + ".." + c.disphigh.toString());
        auto& props = knob.getProperties();
        // Cleared each case so a property set by an earlier case cannot change this one.
        props.clear();
        if (! c.displow.isVoid())  props.set ("displow", c.displow);
        if (! c.disphigh.isVoid()) props.set ("disphigh", c.disphigh);
        if (! c.logscale.isVoid()) props.set ("logscale", c.logscale);
        knob.setValue (0.25, juce::dontSendNotification);

        rightPress();
        typeAndReturn (c.typed);
        EXPECT_NEAR (knob.getValue(), c.expected, 1e-6);
        EXPECT_EQ (callOut(), nullptr);
        // Covers a box left open when a case fails, so the next right press starts clean.
        closeModalComponents();
    }

    knob.getProperties().set ("displow", 10);
    knob.getProperties().set ("disphigh", 5);
    rightPress();
    // A reversed pair gives the empty range (5, 5), the range the "7" case above mapped to the
    // knob's start.
    EXPECT_EQ (window()->getDisplayRange(), juce::Range<double> (5.0, 5.0));
    closeModalComponents();
}

TEST_F (FxKnobRig, EmptyReturnAndLostFocusLeaveTheKnobAndTheBox)
{
    int notifications = 0;
    // Counts notifications to show that empty Return and focus loss send none.
    knob.onValueChange = [&] { ++notifications; };

    rightPress();
    typeAndReturn ("");
    EXPECT_NE (callOut(), nullptr);

    auto* w = window();
    w->valueInput.setText ("0.9");
    // Focus loss goes to both the text box and the window's listener; with "0.9" typed, neither
    // applies the value nor closes the box.
    w->valueInput.focusLost (juce::Component::focusChangedByMouseClick);
    w->textEditorFocusLost (w->valueInput);
    runMessageLoop (20);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.25);
    EXPECT_EQ (notifications, 0);
    EXPECT_NE (callOut(), nullptr);

    // The text left in the box still applies on a later Return, with exactly one notification.
    w->valueInput.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    runMessageLoop (20);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.9);
    EXPECT_EQ (notifications, 1);
}

TEST (OvMidiLearnWndw3, LayoutAtTheDefaultEditorWidth)
{
    // Built with no knob and null pointers, which the last block relies on.
    OvMidiLearnWndw3 w (nullptr, nullptr, {}, juce::Colours::black, juce::Colours::white, juce::Colours::black,
                        juce::Colours::white, juce::Colours::white, juce::Colours::black);
    w.setSize (144, 176);

    // Margins: caption and range 10 each side (144 − 20 = 124), buttons 16 (112), value box 28
    // (88); the separator spans 10 to 134 at y 78.
    EXPECT_EQ (w.getCaptionArea(), juce::Rectangle<int> (10, 4, 124, 17));
    EXPECT_EQ (w.getRangeArea(), juce::Rectangle<int> (10, 21, 124, 17));
    EXPECT_EQ (w.valueInput.getBounds(), juce::Rectangle<int> (28, 42, 88, 22));
    EXPECT_EQ (w.getSeparator(), juce::Line<float> (10.0f, 78.0f, 134.0f, 78.0f));
    EXPECT_EQ (w.startLearnButton.getBounds(), juce::Rectangle<int> (16, 92, 112, 18));
    EXPECT_EQ (w.deleteAssignButton.getBounds(), juce::Rectangle<int> (16, 110, 112, 18));
    EXPECT_EQ (w.assignedCaption.getBounds(), juce::Rectangle<int> (10, 136, 124, 15));
    EXPECT_EQ (w.assignedCcLabel.getBounds(), juce::Rectangle<int> (10, 157, 124, 15));

    // Tiny sizes never produce negative rectangles.
    for (auto [width, height] : { std::pair { 0, 0 }, { 3, 2 }, { 20, 9 } })
    {
        w.setSize (width, height);
        for (auto* child : w.getChildren())
            EXPECT_TRUE (child->getWidth() >= 0 && child->getHeight() >= 0);
    }

    // A window without a knob only closes on its buttons.
    w.setSize (144, 176);
    // Without a knob neither the learn click nor a Return may fail; the test passes when these
    // calls return.
    w.startLearnButton.triggerClick();
    w.valueInput.setText ("3");
    w.valueInput.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    runMessageLoop (10);
}

TEST_F (FxKnobRig, CentreSnap)
{
    // With the flag on, 0.49 and 0.5099 snap to 0.5 while 0.48 and 0.51 stay; with it off, 0.49
    // stays.
    for (auto [flag, value, snapped] : { std::tuple { true, 0.49, 0.5 }, { true, 0.5099, 0.5 }, { true, 0.51, 0.51 },
                                         { true, 0.48, 0.48 }, { false, 0.49, 0.49 } })
    {
        knob.centreSnapFlag = flag;
        EXPECT_DOUBLE_EQ (knob.snapValue (value, juce::Slider::notDragging), snapped) << value;
    }
}

TEST_F (FxKnobRig, NoteWheelMovesByWholeNotesWithinTheMidiRange)
{
    // Whole steps over 0..127, the MIDI note range.
    knob.setRange (0.0, 127.0, 1.0);
    juce::MouseWheelDetails wheel {};

    // A delta counts five times: 0 + 0.5 × 5 = 2.5 steps while above 1 (2.5 → 1.5 → 0.5), two
    // notes, keeping 0.5.
    struct Case { double start; float accum; float delta; double value; float accumAfter; };
    const Case cases[] = {
        { 60, 0.0f, 0.4f, 61, 1.0f },     // accumulated 2.0: one step
        { 60, 0.0f, 0.5f, 62, 0.5f },     // 2.5: two steps
        { 60, 0.5f, 0.1f, 60, 1.0f },     // within -1..1: kept for later
        { 60, 0.0f, -0.5f, 58, -0.5f },
        { 127, 0.0f, 1.0f, 127, 1.0f },   // stays at the top
        { 0, 0.0f, -1.0f, 0, -1.0f },
    };

    // Switched on before the loop, so every case runs in this mode.
    knob.setPitchFlag();

    // At 127 and 0 the accumulator still drains to ±1 though the value cannot move.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.delta);
        knob.setValue (c.start, juce::dontSendNotification);
        knob.wheelAccum = c.accum;
        wheel.deltaY = c.delta;
        knob.mouseWheelMove (mouseEvent (knob, { 10.0f, 10.0f }, {}), wheel);
        EXPECT_DOUBLE_EQ (knob.getValue(), c.value);
        EXPECT_FLOAT_EQ (knob.wheelAccum, c.accumAfter);
    }

    // A wheel over another component, or without vertical movement, changes nothing here.
    knob.setValue (60, juce::dontSendNotification);
    knob.wheelAccum = 0.0f;
    wheel.deltaY = 0.0f;
    knob.mouseWheelMove (mouseEvent (knob, { 10.0f, 10.0f }, {}), wheel);
    wheel.deltaY = 1.0f;
    // The event's component is owner, not the knob, so this full move is ignored too.
    knob.mouseWheelMove (mouseEvent (owner, { 10.0f, 10.0f }, {}), wheel);
    EXPECT_DOUBLE_EQ (knob.getValue(), 60);
    EXPECT_FLOAT_EQ (knob.wheelAccum, 0.0f);
}
