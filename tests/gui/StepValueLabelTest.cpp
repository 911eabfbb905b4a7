// Step value labels and the value-input window: clamping, what reaches the
// step-value editor, and the window's Return key and layout.
#include "gui/widgets/EditableLabel.h"
#include "support/FakeGridHub.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
    struct StepValueLabel : public ::testing::Test
    {
        StepValueLabel()
        {
            hub.place (label, { 10, 10, 40, 13 });
        }

        void configure (const char* title, float minVal, float maxVal, int step)
        {
            label.setParamName (title);
            label.minVal = minVal;
            label.maxVal = maxVal;
            label.stepIndex = step;
        }

        // Opens the window for the label as a call-out inside the hub.
        LabelValInputWndw& openWindow()
        {
            auto window = std::make_unique<LabelValInputWndw> ("Step Pitch", "-24 ~ 24", juce::Colour (0xff202020),
                                                               juce::Colour (0xffdddddd), label);
            auto& w = *window;
            w.setSize (200, 100);
            OvGuiSeams::launchCallOut (std::move (window), label.getBounds(), &hub);
            return w;
        }

        bool boxIsOpen()    { return findChild<juce::CallOutBox> (hub) != nullptr; }

        void typeAndReturn (LabelValInputWndw& w, const juce::String& text)
        {
            w.getValueEditor().setText (text);
            w.getValueEditor().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
            runMessageLoop (20);
        }

        ScopedSteadyCallOuts steadyCallOuts;
        FakeGridHub hub;
        EditableLabel label;
    };
}

TEST_F (StepValueLabel, TypedValuesAreClampedShownAndPassedOnTruncated)
{
    struct Case { const char* title; float minVal, maxVal, typed; const char* shown; const char* written; };
    const Case cases[] = {
        { "Step Velo", 0, 127, 200.0f, "127", "value 127 v step 3" },
        { "Step Velo", 0, 127, -5.0f, "0", "value 0 v step 3" },
        { "Step Pitch", -24, 24, 3.7f, "3.7", "value 3 pc step 3" },
        { "Step Pitch", -24, 24, -3.7f, "-3.7", "value -3 pc step 3" },
        { "Step Roll", 0, 8, 9.5f, "8", "value 8 r step 3" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.title) + " " + juce::String (c.typed));
        hub.calls.clear();
        configure (c.title, c.minVal, c.maxVal, 3);
        label.setResultOfTextEditor (c.typed);
        EXPECT_EQ (label.getText(), c.shown);
        EXPECT_EQ (hub.calls, juce::StringArray (c.written));
    }

    // Outside a step-value editor only the text changes.
    juce::Component panel;
    EditableLabel loose;
    panel.addAndMakeVisible (loose);
    loose.maxVal = 10.0f;
    loose.setResultOfTextEditor (12.0f);
    EXPECT_EQ (loose.getText(), "10");
}

TEST_F (StepValueLabel, DisplayNamesSetTheKindCode)
{
    const std::pair<const char*, const char*> names[] = {
        { "Step Velo", "v" }, { "Step Gate", "g" }, { "Step Pitch", "pc" },
        { "Step Prob", "p" }, { "Step Shift", "st" }, { "Step Roll", "r" },
    };

    for (auto [name, code] : names)
    {
        label.setParamName (name);
        EXPECT_EQ (label.paramKind, code);
        EXPECT_EQ (label.paramName, name);
    }

    label.setParamName ("Something else");
    EXPECT_EQ (label.paramKind, "r");
    EXPECT_EQ (label.paramName, "Something else");

    // A press neither edits nor opens anything.
    label.setText ("42", juce::dontSendNotification);
    juce::Component& asComponent = label;
    asComponent.mouseDown (mouseEvent (label, { 5.0f, 5.0f }, leftButton));
    asComponent.mouseUp (mouseEvent (label, { 5.0f, 5.0f }, leftButton));
    EXPECT_FALSE (label.isBeingEdited());
    EXPECT_EQ (label.getText(), "42");
    EXPECT_FALSE (boxIsOpen());
}

TEST_F (StepValueLabel, InputWindowAppliesOnReturnOnly)
{
    configure ("Step Pitch", -24.0f, 24.0f, 2);

    // 3.7 arrives as 3.
    auto& w = openWindow();
    ASSERT_TRUE (boxIsOpen());
    typeAndReturn (w, "3.7");
    EXPECT_EQ (label.getText(), "3");
    EXPECT_EQ (hub.calls, juce::StringArray ("value 3 pc step 2"));
    EXPECT_FALSE (boxIsOpen());

    // Text that does not start with a number reads as 0; a number too large
    // for a whole number is clamped; text that is not a finite number
    // changes nothing.
    for (auto [text, written] : { std::pair { "abc", juce::StringArray ("value 0 pc step 2") },
                                  std::pair { "1e40", juce::StringArray ("value 24 pc step 2") },
                                  std::pair { "-nan", juce::StringArray() },
                                  std::pair { "inf", juce::StringArray() } })
    {
        SCOPED_TRACE (text);
        hub.calls.clear();
        typeAndReturn (openWindow(), text);
        EXPECT_EQ (hub.calls, written);
        EXPECT_FALSE (boxIsOpen());
    }

    // An empty field only closes the window; losing focus changes nothing.
    hub.calls.clear();
    auto& empty = openWindow();
    empty.getValueEditor().setText ("17");
    empty.getValueEditor().focusLost (juce::Component::focusChangedByMouseClick);
    runMessageLoop (10);
    EXPECT_TRUE (hub.calls.isEmpty());
    typeAndReturn (empty, "");
    EXPECT_TRUE (hub.calls.isEmpty());
    EXPECT_FALSE (boxIsOpen());
}

TEST_F (StepValueLabel, InputWindowLayout)
{
    LabelValInputWndw w ("Step Velo", "0 ~ 127", juce::Colour (0xff202020), juce::Colour (0xffdddddd), label);
    w.setSize (200, 100);

    // Margins 6 and 8; content 188 x 84: title band 25 (gap 5), second band
    // 20 (gap 4), the editor in the bottom 37 of the rest of 39, less its
    // top 5 and margins of 2.
    EXPECT_EQ (w.getTitleArea(), juce::Rectangle<int> (6, 8, 188, 20));
    EXPECT_EQ (w.getSubTitleArea(), juce::Rectangle<int> (6, 33, 188, 16));
    EXPECT_EQ (w.getEditorArea(), juce::Rectangle<int> (43, 62, 114, 28));
    EXPECT_EQ (w.getValueEditor().getBounds(), w.getEditorArea());
    EXPECT_EQ (w.getValueEditor().findColour (juce::TextEditor::backgroundColourId), juce::Colour (0xff202020).brighter (0.1f));

    w.setSize (3, 2);
    EXPECT_GE (w.getEditorArea().getWidth(), 0);
    EXPECT_GE (w.getEditorArea().getHeight(), 0);
}
