// Text typed into every text-entry widget of the open editor: the value
// inputs of the swing and humanize boxes and a chainer's speed and size, the
// value window of a step's number, and a track's instrument name. Typed text
// that is not a finite number changes nothing; a number is brought into the
// widget's range; a name is kept as typed. The message loop always returns
// (a hang ends the run through the watchdog).
#include "gui/widgets/EditableLabel.h"
#include "gui/windows/OvMidiLearnWndw3.h"
#include "support/EditorRig.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ovtest;

namespace
{
    // A typed text, and the number it stands for (none: it changes nothing).
    struct Typed
    {
        const char* text;
        std::optional<double> number;
    };

    const Typed typedTexts[] = {
        { "nan",  {} },
        { "-nan", {} },
        { "inf",  {} },
        { "",     {} },
        { "-0",   0.0 },
        { "1e40", 1.0e40 },
        { "   ",  0.0 },      // no leading number reads as 0
        { "5abc", 5.0 },
    };

    void typeAndReturn (juce::TextEditor& editor, const juce::String& text, const juce::String& where)
    {
        const Watchdog watchdog ("typing \"" + text + "\" into " + where);
        editor.setText (text);
        editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        runMessageLoop (30);
    }

    struct TypedTextRig
    {
        TypedTextRig()
        {
            rig.openEditor();
            runMessageLoopGuarded (200, "opening the editor");
        }

        ~TypedTextRig()    { closeModalComponents(); }

        OvKEVA_GridMode_UpperPanel& upper()    { return rig.mainPanel().getGridModePanel().getUpperPanel(); }

        // Opens the knob's value input as a right press does and types into it.
        void typeIntoKnob (FxKnob& knob, const juce::String& text)
        {
            rightButtonState.held = true;
            knob.mouseDown (mouseEvent (knob, knob.getLocalBounds().getCentre().toFloat(), rightButton));
            rightButtonState.held = false;

            auto* box = findChild<juce::CallOutBox> (*rig.editor);
            ASSERT_NE (box, nullptr);
            auto* window = findChild<OvMidiLearnWndw3> (*box);
            ASSERT_NE (window, nullptr);
            typeAndReturn (window->valueInput, text, knob.getName());
            closeModalComponents();
        }

        EditorRig rig;
        ScopedSteadyCallOuts steadyCallOuts;
        ScopedRightButton rightButtonState;
    };

    // What a knob's value input sets for a typed number: the number read in
    // the knob's display range, brought into the knob's range.
    double knobValueFor (FxKnob& knob, double number)
    {
        const double low = knob.getProperties().getWithDefault ("displow", 0.0);
        const double high = knob.getProperties().getWithDefault ("disphigh", 1.0);
        const auto start = knob.getMinimum(), end = knob.getMaximum(), interval = knob.getInterval();
        auto value = juce::jlimit (start, end, (number - low) * (end - start) / (high - low) + start);

        if (interval > 0.0)
            value = start + interval * std::floor ((value - start) / interval + 0.5);

        return value;
    }
}

TEST (TypedText, EveryTextEntryWidgetTakesOnlyFiniteNumbers)
{
    TypedTextRig r;
    auto& chainers = r.upper().chainerPanel;
    auto& unit = r.upper().stepSliderPanels[0].units[0];
    auto& velocityLabel = unit.valDisplays[0].getLabel (0);
    auto& velocityBar = unit.stepSliders[0].getStepSlider (0);
    auto& nameLabel = r.rig.mainPanel().getGridModePanel().getTrackPanel (0).ctrlPanel.trkSettingPanel.instLabel;
    auto& processor = r.rig.processor;

    for (const auto& typed : typedTexts)
    {
        SCOPED_TRACE ("\"" + juce::String (typed.text) + "\"");

        for (auto* knob : { &chainers.swingPanel.knob, &chainers.humanizePanel.knob,
                            &chainers.units[0].spdKnob, &chainers.units[0].stepSizeKnob })
        {
            SCOPED_TRACE (knob->getName());
            knob->setValue (knob->proportionOfLengthToValue (0.25), juce::sendNotificationSync);
            const auto before = knob->getValue();
            r.typeIntoKnob (*knob, typed.text);
            EXPECT_NEAR (knob->getValue(), typed.number ? knobValueFor (*knob, *typed.number) : before, 1e-6);
        }

        {
            SCOPED_TRACE ("step velocity window");
            velocityBar.setValue (64.0, juce::sendNotificationSync);
            auto window = std::make_unique<LabelValInputWndw> ("Step Velo", "0 ~ 127", juce::Colours::black,
                                                               juce::Colours::white, velocityLabel);
            auto& editor = window->getValueEditor();
            window->setSize (200, 100);
            OvGuiSeams::launchCallOut (std::move (window), velocityLabel.getBounds(), &unit);
            typeAndReturn (editor, typed.text, "the step velocity window");
            closeModalComponents();

            const auto expected = typed.number ? juce::jlimit (0.0, 127.0, std::trunc (juce::jmin (*typed.number, 1.0e9))) : 64.0;
            EXPECT_DOUBLE_EQ (velocityBar.getValue(), expected);
            EXPECT_DOUBLE_EQ ((double) gridNode (processor, 1, 1)["tk1_bk1_v1"], typed.number ? expected : 100.0);
            EXPECT_DOUBLE_EQ ((double) processor.getGridData().trk[0].snap[0].blk[0].velo[0], typed.number ? expected : 100.0);
        }

        {
            SCOPED_TRACE ("instrument name");
            nameLabel.showEditor();
            auto* editor = nameLabel.getCurrentTextEditor();
            ASSERT_NE (editor, nullptr);
            typeAndReturn (*editor, typed.text, "the instrument name");
            EXPECT_EQ (gridNode (processor, 1, 1).getParent()["in"].toString(), juce::String (typed.text));
            EXPECT_EQ (nameLabel.getText(), juce::String (typed.text));
        }
    }
}
