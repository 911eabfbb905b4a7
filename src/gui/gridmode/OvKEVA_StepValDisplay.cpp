/*
 * Shows one step kind's values as a row of up to eight clickable number labels, centred in a
 * slightly lighter band. The owning unit links each label's text to one step bar's value.
 * setParamName finds the kind by its display name and copies its title and value range into every
 * label. setStepSize shows and enables only the first n labels and lays them out again. Each label
 * uses labelLook, which the destructor detaches.
 */
#include "gui/gridmode/OvKEVA_StepValDisplay.h"

#include "gui/laf/OvCLAF_Style.h"
#include "gui/widgets/OvStepKinds.h"

OvKEVA_StepValDisplay::OvKEVA_StepValDisplay()
{
    const auto background = theme->upperAreaColor.brighter (0.05f);

    for (int j = 0; j < numLabels; ++j)
    {
        auto& label = labels[(size_t) j];
        addAndMakeVisible (label);
        // Placeholder text, shown until the owner links the label to a bar's value.
        label.setText ("100", juce::sendNotification);
        label.setLookAndFeel (&labelLook.get());
        label.setJustificationType (juce::Justification::centred);
        label.setColour (juce::Label::backgroundColourId, background);
        label.setColour (juce::Label::textColourId, juce::Colour (0xffb5b5b5));
        label.getProperties().set (OvStyle::Keys::bgcolor, background.toString());
        label.getProperties().set (OvStyle::Keys::fontsize, 1.2);
        label.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::regular);
        label.setMouseCursor (juce::MouseCursor::PointingHandCursor);
        // The initial stepSize decides which labels start out visible and enabled.
        label.setVisible (j < stepSize);
        label.setEnabled (j < stepSize);
    }
}

OvKEVA_StepValDisplay::~OvKEVA_StepValDisplay()
{
    // Detaching here means no label still refers to the look-and-feel once the display is gone.
    for (auto& label : labels)
        label.setLookAndFeel (nullptr);
}

void OvKEVA_StepValDisplay::setParamName (const juce::String& displayName)
{
    // An unknown name gives nullptr, so the labels get an empty title and a range of 0..0.
    const auto* kind = OvStepKinds::byDisplayName (displayName);
    const juce::String title = kind != nullptr ? kind->title : "";

    for (int j = 0; j < numLabels; ++j)
    {
        auto& label = labels[(size_t) j];
        label.setName (displayName);
        // Tells each label which step it stands for, counting from 0.
        label.stepIndex = j;
        label.minVal = kind != nullptr ? OvStepKinds::valueRange (*kind).min : 0.0f;
        label.maxVal = kind != nullptr ? OvStepKinds::valueRange (*kind).max : 0.0f;
        label.setParamName (title);
        label.repaint();
    }
}

void OvKEVA_StepValDisplay::setStepSize (int n)
{
    // Clamped to the label count: 10 shows eight labels, and -1 shows none.
    stepSize = juce::jlimit (0, numLabels, n);

    for (int j = 0; j < numLabels; ++j)
    {
        labels[(size_t) j].setVisible (j < stepSize);
        labels[(size_t) j].setEnabled (j < stepSize);
    }

    // Showing or hiding labels does not change this component's size, so the layout is redone here
    // directly.
    resized();
}

void OvKEVA_StepValDisplay::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
    g.setColour (theme->upperAreaColor.brighter (0.05f));
    g.fillRect (bgArea);
}

void OvKEVA_StepValDisplay::resized()
{
    bgArea = juce::Rectangle<int> (1, 1, juce::jmax (0, getWidth() - 2), juce::jmax (0, getHeight() - 2)).toFloat();

    const int n = stepSize;

    // With no steps shown, the labels keep their old bounds.
    if (n < 1)
        return;

    // Example: a band 160 wide with n 3 gives cells of 53 and x0 = 1 + (160 - 159) / 2 + 1 = 2, so
    // the labels start at 2, 55 and 108, each 51 wide.
    const int cell = (int) (bgArea.getWidth() * (1.0f / (float) n));
    const int x0 = juce::roundToInt (bgArea.getX()) + (int) ((float) ((int) bgArea.getWidth() - n * cell) * 0.5f) + 1;
    const int y = juce::roundToInt (bgArea.getY()) + 1;
    const int h = juce::jmax (0, juce::roundToInt (bgArea.getHeight()) - 2);

    // Hidden labels keep their old bounds.
    for (int j = 0; j < n; ++j)
        labels[(size_t) j].setBounds (x0 + j * cell, y, juce::jmax (0, cell - 2), h);
}
