/*
 * Builds a knob's MIDI-learn and value call-out. The constructor copies the knob's range, display
 * range and log flag. The two buttons post command 0 or 1 to the knob and close the box. The text
 * field turns a typed display value into a knob value through knobValueFor. resized stacks
 * caption, range, input, separator, buttons and labels, and paint draws from the areas it stored.
 */
#include "gui/windows/OvMidiLearnWndw3.h"

#include "gui/laf/OvCLAF_Style.h"
#include "model/OvTreeValues.h"

namespace
{
    // Property names read from the knob for its display range and scale.
    const juce::Identifier displowKey { "displow" };
    const juce::Identifier disphighKey { "disphigh" };
    const juce::Identifier logscaleKey { "logscale" };

    // Cuts a band of the given height off the top of the area, clamped to what remains.
    juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int height)
    {
        return area.removeFromTop (juce::jlimit (0, area.getHeight(), height));
    }

    int fraction (float f, int size) { return juce::jmax (0, (int) (f * (float) size)); }
}

OvMidiLearnWndw3::OvMidiLearnWndw3 (juce::Slider* knobToEdit, juce::Component* ownerComponent, juce::String,
                                    juce::Colour background, juce::Colour text, juce::Colour buttonBody,
                                    juce::Colour buttonOn, juce::Colour buttonTextOff, juce::Colour buttonTextOn)
    : backgroundColour (background), textColour (text), knob (knobToEdit), owner (ownerComponent)
{
    if (knobToEdit != nullptr)
    {
        sliderRange = knobToEdit->getRange();
        dispRange = {};
        // Starting from an empty range, juce::Range moves the other end when a new start passes
        // the end or a new end falls below the start, so displow 5 and disphigh 2 give an empty
        // range at 2; 0 and 1 are the defaults passed.
        dispRange.setStart (OvStyle::getNumber (*knobToEdit, displowKey, 0));
        dispRange.setEnd (OvStyle::getNumber (*knobToEdit, disphighKey, 1));
        logScale = OvStyle::getInt (*knobToEdit, logscaleKey, 0) > 0;
    }

    for (auto* button : { &startLearnButton, &deleteAssignButton })
    {
        addAndMakeVisible (*button);
        button->setLookAndFeel (&buttonLook.get());
        button->getProperties().set (OvStyle::Keys::outlinecolor, juce::Colour (0xff505050).toString());
        button->setColour (juce::TextButton::buttonColourId, buttonBody);
        button->setColour (juce::TextButton::buttonOnColourId, buttonOn);
        button->setColour (juce::TextButton::textColourOffId, buttonTextOff);
        button->setColour (juce::TextButton::textColourOnId, buttonTextOn);
    }

    startLearnButton.setButtonText ("Start Midi Learn");
    deleteAssignButton.setButtonText ("Delete Midi Assign");
    // The connected edges tell the look-and-feel that the two buttons meet, so they can be drawn
    // as one joined pair.
    startLearnButton.setConnectedEdges (juce::Button::ConnectedOnBottom);
    deleteAssignButton.setConnectedEdges (juce::Button::ConnectedOnTop);
    // postCommandMessage hands the command to the knob's handleCommandMessage later, from the
    // message loop.
    startLearnButton.onClick = [this] { postToKnob (0); };
    deleteAssignButton.onClick = [this] { postToKnob (1); };

    addAndMakeVisible (assignedCaption);
    addAndMakeVisible (assignedCcLabel);
    setUpAssignedLabels (assignedCaption, assignedCcLabel, labelLook.get(), background, text);

    addAndMakeVisible (valueInput);
    valueInput.setColour (juce::TextEditor::textColourId, text);
    valueInput.setColour (juce::TextEditor::backgroundColourId, background.brighter (0.1f));
    valueInput.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff808080));
    valueInput.setWantsKeyboardFocus (true);
    valueInput.onReturnKey = [this] { applyValueInput(); };
}

void OvMidiLearnWndw3::setUpAssignedLabels (juce::Label& caption, juce::Label& controller, juce::LookAndFeel& look,
                                            juce::Colour background, juce::Colour text)
{
    // Each label gets the shared style and its text; the colours set after the loop replace the
    // darkened text colour for both. If both references are one label, the second pass wins.
    for (auto [label, captionText] : { std::pair { &caption, "Assigned CC" }, { &controller, "test" } })
    {
        label->setLookAndFeel (&look);
        label->setText (captionText, juce::dontSendNotification);
        label->setJustificationType (juce::Justification::centred);
        label->setEditable (false);
        label->setColour (juce::Label::backgroundColourId, background);
        label->setColour (juce::Label::textColourId, text.darker (0.38f));
        label->getProperties().set (OvStyle::Keys::fontsize, 0.85);
        label->getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::medium);
    }

    caption.setColour (juce::Label::textColourId, juce::Colour (0xff777777));
    controller.setColour (juce::Label::textColourId, juce::Colour (0xffcccccc));
}

// If the owner is gone, only the look-and-feels are cleared.
OvMidiLearnWndw3::~OvMidiLearnWndw3()
{
    if (owner != nullptr)
        owner->repaint();

    for (auto* button : { &startLearnButton, &deleteAssignButton })
        button->setLookAndFeel (nullptr);

    for (auto* label : { &assignedCaption, &assignedCcLabel })
        label->setLookAndFeel (nullptr);
}

void OvMidiLearnWndw3::setAssignedCcText (const juce::String& text)
{
    assignedCcLabel.setText (text, juce::dontSendNotification);
}

void OvMidiLearnWndw3::exitWndw()
{
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void OvMidiLearnWndw3::postToKnob (int command)
{
    if (knob != nullptr)
        knob->postCommandMessage (command);

    exitWndw();
}

// Linear example: display -50..50 and knob 0..10 map a typed 0 to (0 + 50) x 10 / 100 + 0 = 5, and
// a typed 150 to 20, which the caller clamps. In the log case, typed values under 0.01 reach the
// curve unshifted.
double OvMidiLearnWndw3::knobValueFor (double typed) const
{
    if (logScale)
    {
        const double x = typed >= 0.01 ? (typed - 0.01) * 0.0500250125 : typed;
        // An argument that is zero, negative or NaN fails the check below, and the knob goes to
        // its start.
        const double argument = 19.0 * x + 1.0;

        // Below the curve's domain the knob can only go to its start.
        if (! (argument > 0.0))
            return sliderRange.getStart();

        return std::log10 (argument) * 0.76862178684;
    }

    // A display range without width has one display value, the knob's start.
    if (dispRange.isEmpty())
        return sliderRange.getStart();

    return (typed - dispRange.getStart()) * sliderRange.getLength() / dispRange.getLength() + sliderRange.getStart();
}

// Empty text returns before exitWndw, so the box stays open; any other text closes it, whether or
// not a value was set.
void OvMidiLearnWndw3::applyValueInput()
{
    const auto text = valueInput.getText();

    if (text.isEmpty())
        return;

    // Text that is not a finite number ("nan", "inf") changes nothing: a
    // slider never settles on a value that is not a number.
    double typed = 0.0;

    if (knob != nullptr && ovkeva::treevalue::typedNumber (text, typed))
    {
        // A huge number may map beyond the doubles: it stands at the range's end.
        const auto value = knobValueFor (typed);

        if (! std::isnan (value))
            knob->setValue (juce::jlimit (knob->getMinimum(), knob->getMaximum(), value), juce::sendNotification);
    }

    exitWndw();
}

// This does what onReturnKey does, for when the window is registered as the editor's listener.
void OvMidiLearnWndw3::textEditorReturnKeyPressed (juce::TextEditor&)
{
    applyValueInput();
}

// Example for a 200 x 300 window: the inner area is 172 x 286, and the caption and range rows are
// 30 each, followed by a gap of 6 (at least 2). The input row is about 1.3 caption rows high,
// inset 25 on each side. As in layOutLearnPart, the controller label is pinned to the inner
// bottom.
void OvMidiLearnWndw3::resized()
{
    const int w = getWidth();
    const int h = getHeight();
    auto area = getLocalBounds().reduced (fraction (0.07f, w), fraction (0.025f, h));
    const int innerX = area.getX();
    const int innerW = area.getWidth();
    const int innerBottom = area.getBottom();

    const int captionHeight = fraction (0.105f, area.getHeight());
    captionArea = takeTop (area, captionHeight);
    rangeArea = takeTop (area, captionHeight);
    takeTop (area, juce::jmax (2, fraction (0.03f, area.getHeight())));

    valueInput.setBounds (takeTop (area, fraction (1.3f, captionHeight)).reduced (fraction (0.15f, innerW), 0));

    const auto band = takeTop (area, fraction (0.26f, area.getHeight()));
    const float middle = (float) band.getY() + 0.5f * (float) band.getHeight();
    // The separator spans the full inner width at the band's vertical centre, and its path is
    // rebuilt on each resize.
    separator = { (float) innerX, middle, (float) (innerX + innerW), middle };
    separatorPath.clear();
    separatorPath.addLineSegment (separator, 1.0f);

    const int buttonHeight = fraction (0.23f, area.getHeight());
    const int buttonInset = fraction (0.05f, innerW);
    startLearnButton.setBounds (takeTop (area, buttonHeight).reduced (buttonInset, 0));
    deleteAssignButton.setBounds (takeTop (area, buttonHeight).reduced (buttonInset, 0));

    takeTop (area, fraction (0.2f, area.getHeight()));

    const int labelHeight = fraction (0.43f, area.getHeight());
    assignedCaption.setBounds (takeTop (area, labelHeight));

    const int lastHeight = juce::jmin (labelHeight, area.getHeight());
    assignedCcLabel.setBounds (innerX, innerBottom - lastHeight, innerW, lastHeight);
}

void OvMidiLearnWndw3::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    if (! separatorPath.isEmpty())
    {
        g.setColour (juce::Colour (0xff7c7c7c));
        g.strokePath (separatorPath, juce::PathStrokeType (0.5f));
    }

    // Both rows use a font 75% of the caption row's height, one line each, squeezed to 30% width
    // at most before the text is shortened.
    g.setFont (juce::Font (OvStyle::Faces::medium, 0.75f * (float) captionArea.getHeight(), juce::Font::bold));
    g.setColour (juce::Colour (0xff909090));

    g.drawFittedText ("Value Input", captionArea, juce::Justification::centred, 1, 0.3f);
    g.drawFittedText ("( " + juce::String (dispRange.getStart()) + " ~ " + juce::String (dispRange.getEnd()) + " )",
                      rangeArea, juce::Justification::centred, 1, 0.3f);
}
