#pragma once

#include "gui/OvKeva_ColorTheme.h"
#include "gui/laf/OvCLAF_Base.h"

/** One cell of a step-value display: shows the value of one step of one step
    parameter and knows the step, the kind and the range it stands for, so
    that a typed number can be clamped and written through the step-value
    editor that holds it. Pressing the label does nothing; it is never edited
    in place.
*/
class EditableLabel : public juce::Label
{
public:
    EditableLabel();
    ~EditableLabel() override;

    void mouseDown (const juce::MouseEvent&) override {}

    /** Stores the display name; "Step Velo", "Step Gate", "Step Pitch",
        "Step Prob", "Step Shift" and "Step Roll" also set the kind code. */
    void setParamName (const juce::String& displayName);

    /** A typed value: the label shows it clamped to minVal..maxVal, and the
        enclosing step-value editor writes it truncated and clamped. A value
        that is not finite changes nothing. */
    void setResultOfTextEditor (float value);

    /** Nothing in this edition opens the value-input window from a label. */
    void openValInputWndw() {}

    int stepIndex = 0;
    float minVal = 0.0f;
    float maxVal = 0.0f;
    juce::String paramName;
    juce::String paramKind;

private:
    float clampToRange (float v) const noexcept;

    juce::SharedResourcePointer<OvCLAF_Base> look;
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditableLabel)
};

/** The small window in which a step value is typed: a title, a second line
    and a one-line text field. Return applies the number (truncated to a whole
    number) to the owner label and closes the enclosing call-out box; Return on
    an empty field, or on text that is not a finite number, only closes it.
    Escape and focus loss do nothing.

    Shown as the content of a juce::CallOutBox, which owns it; the label must
    outlive it.
*/
class LabelValInputWndw : public juce::Component
{
public:
    LabelValInputWndw (const juce::String& title, const juce::String& subTitle,
                       juce::Colour baseColour, juce::Colour fontColour, EditableLabel& ownerLabel);

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::TextEditor& getValueEditor() noexcept               { return valueEditor; }
    juce::Rectangle<int> getTitleArea() const noexcept        { return titleArea; }
    juce::Rectangle<int> getSubTitleArea() const noexcept     { return subTitleArea; }
    juce::Rectangle<int> getEditorArea() const noexcept       { return editorArea; }

private:
    void returnKeyPressed();

    juce::Rectangle<int> titleArea, subTitleArea, editorArea;
    juce::String titleText, subTitleText;
    juce::Colour baseColor, fontColor;
    juce::TextEditor valueEditor;
    EditableLabel& ownerLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabelValInputWndw)
};

/** The slider class of the step-value editor's set-all and random-range
    boxes; its owner sets everything else. */
class setallBox : public juce::Slider
{
public:
    setallBox() = default;
    ~setallBox() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (setallBox)
};
