/*
 * Handles typed step values and the small window in which they are typed. Pressing Return in the
 * window parses the text, passes the number to the owner label and closes the enclosing call-out
 * box. The label clamps the number to its range for display. It then hands a truncated, clamped
 * copy, with its kind code and step index, to the enclosing step-value target if one is found.
 */
#include "gui/widgets/EditableLabel.h"

#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/laf/OvCLAF_Style.h"
#include "gui/widgets/OvStepKinds.h"
#include "model/OvModelValues.h"
#include "model/OvTreeValues.h"

#include <cmath>

EditableLabel::EditableLabel() : juce::Label ({}, {}) {}
EditableLabel::~EditableLabel() = default;

void EditableLabel::setParamName (const juce::String& displayName)
{
    paramName = displayName;

    // A title that is not recognised leaves paramKind as it was.
    if (auto* kind = OvStepKinds::byTitle (displayName))
        paramKind = kind->code;
}

float EditableLabel::clampToRange (float v) const noexcept
{
    // A value below minVal gives minVal, and any other value is capped at maxVal: with a range of
    // 0..127, 130.7 gives 127 and -3.6 gives 0.
    return v < minVal ? minVal : juce::jmin (v, maxVal);
}

void EditableLabel::setResultOfTextEditor (float value)
{
    // The label's text is its bar's value: a value that is not a number
    // changes nothing.
    if (! std::isfinite (value))
        return;

    // The text shows the clamped value untruncated, while the written value is truncated first:
    // with a range of 0..127, 12.7 shows as 12.7 but writes 12.
    setText (juce::String (clampToRange (value)), juce::sendNotification);

    // Without an enclosing target, only the text changes.
    if (auto* target = OvKEVA_GridMode_StepValueTarget::find (*this))
        target->setStepValueFromLabel (clampToRange (std::trunc (value)), paramKind, stepIndex);
}

//==============================================================================
LabelValInputWndw::LabelValInputWndw (const juce::String& title, const juce::String& subTitle,
                                      juce::Colour baseColour, juce::Colour fontColour, EditableLabel& owner)
    : titleText (title), subTitleText (subTitle),
      baseColor (baseColour), fontColor (fontColour),
      ownerLabel (owner)
{
    addAndMakeVisible (valueEditor);
    valueEditor.setColour (juce::TextEditor::textColourId, fontColor);
    valueEditor.setColour (juce::TextEditor::backgroundColourId, baseColor.brighter (0.1f));
    valueEditor.setColour (juce::TextEditor::outlineColourId, baseColor.brighter (0.15f));
    valueEditor.onReturnKey = [this] { returnKeyPressed(); };
}

void LabelValInputWndw::returnKeyPressed()
{
    // Without an enclosing call-out box, the window stays open after Return.
    auto* box = findParentComponentOfClass<juce::CallOutBox>();
    double typed = 0.0;

    // Typed text that is not a finite number changes nothing.
    if (ovkeva::treevalue::typedNumber (valueEditor.getText(), typed))
        ownerLabel.setResultOfTextEditor ((float) ovkeva::modelvalue::toInt ((float) typed));

    if (box != nullptr)
        box->dismiss();
}

void LabelValInputWndw::resized()
{
    // The layout runs from the top: title, subtitle, then the text field in the remaining band,
    // each band losing a gap. For a 200 by 100 window, margins of 6 and 8 leave 188 by 84; the
    // title gets {6,8,188,20}, the subtitle {6,33,188,16} and the field {43,62,114,28}.
    const int w = getWidth();
    const int h = getHeight();
    const auto trunc = [] (float v) { return (int) v; };

    const int mx = trunc ((float) w * 0.03f);
    const int my = trunc ((float) h * 0.08f);
    const int cw = juce::jmax (0, w - 2 * mx);
    const int ch = juce::jmax (0, h - 2 * my);
    const int cx = mx, cy = my;

    // The jmin calls keep each band within the space left, so the remaining height never goes
    // negative.
    const int a = juce::jmin (trunc ((float) ch * 0.3f), ch);
    const int t = juce::jmin (trunc ((float) a * 0.2f), a);
    titleArea = { cx, cy, cw, a - t };

    const int b = juce::jmin (a - t, ch - a);
    const int u = juce::jmin (trunc ((float) b * 0.2f), b);
    subTitleArea = { cx, cy + a, cw, b - u };

    const int rest = ch - a - b;
    const int e = juce::jmin (trunc ((float) rest * 0.95f), rest);
    const int f = juce::jmin (trunc ((float) e * 0.15f), e);
    const int g = trunc ((float) (e - f) * 0.09f);
    const int side = trunc ((float) cw * 0.2f);

    editorArea = { cx + side, cy + ch - e + f + g, juce::jmax (0, cw - 2 * side), juce::jmax (0, e - f - 2 * g) };
    valueEditor.setBounds (editorArea);
}

void LabelValInputWndw::paint (juce::Graphics& g)
{
    g.fillAll (baseColor);
    // The subtitle is drawn in the same font, sized from the title's height.
    g.setFont (juce::Font (OvStyle::Faces::medium, (float) titleArea.getHeight() * 0.83f, juce::Font::bold));
    g.setColour (fontColor.withAlpha (0.75f));
    g.drawFittedText (titleText, titleArea, juce::Justification::centred, 1, 0.5f);
    g.drawFittedText (subTitleText, subTitleArea, juce::Justification::centred, 1, 0.5f);
}
