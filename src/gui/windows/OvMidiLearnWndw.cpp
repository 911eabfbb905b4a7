/*
 * Builds the two learn call-outs on a shared base. The base constructor styles and wires the two
 * buttons and the two assigned-CC labels, and layOutLearnPart stacks them. Each subclass's resized
 * trims its own margins and extra rows before handing the rest to it. OvMidiLearnWndw2 also binds
 * a toggle to a bool the caller owns. The destructors clear the look-and-feels they set.
 */
#include "gui/windows/OvMidiLearnWndw.h"

#include "gui/laf/OvCLAF_Style.h"
#include "gui/windows/OvMidiLearnWndw3.h"

namespace
{
    // Truncates toward zero and never returns less than 0.
    int part (float f, int size) { return juce::jmax (0, (int) (f * (float) size)); }

    juce::Rectangle<int> takeTop (juce::Rectangle<int>& area, int height)
    {
        return area.removeFromTop (juce::jlimit (0, area.getHeight(), height));
    }
}

OvMidiLearnWndwBase::OvMidiLearnWndwBase (juce::Component* ownerComponent, const OvDialogColours& c)
    : colours (c), owner (ownerComponent)
{
    for (auto* button : { &startLearnButton, &deleteAssignButton })
    {
        addAndMakeVisible (*button);
        colours.styleButton (*button, buttonLook.get());
        button->onClick = [this] { exitWndw(); };
    }

    startLearnButton.setButtonText ("Start Midi Learn");
    deleteAssignButton.setButtonText ("Delete Midi Assign");

    addAndMakeVisible (assignedCaption);
    addAndMakeVisible (assignedCcLabel);
    OvMidiLearnWndw3::setUpAssignedLabels (assignedCaption, assignedCcLabel, labelLook.get(), colours.background, colours.text);
}

// The owner is held as a SafePointer, so a deleted owner is skipped. The look-and-feel members are
// declared after these components and so are released first; clearing the pointers here keeps the
// components from referring to them.
OvMidiLearnWndwBase::~OvMidiLearnWndwBase()
{
    if (owner != nullptr)
        owner->repaint();

    for (auto* c : std::initializer_list<juce::Component*> { &startLearnButton, &deleteAssignButton, &assignedCaption, &assignedCcLabel })
        c->setLookAndFeel (nullptr);
}

void OvMidiLearnWndwBase::exitWndw()
{
    OvDialogColours::dismissEnclosingBox (*this);
}

void OvMidiLearnWndwBase::paint (juce::Graphics& g)
{
    g.fillAll (colours.background);
}

// Example with a 200 px area and buttonShare 200: each button is 40 high, with a gap of 24 (15% of
// the 160 left) between them and a gap of 19 (20% of 96) below. The caption is 33 (43% of 77), and
// the controller label is 33 high, ending at the area's bottom 11 px under the caption.
void OvMidiLearnWndwBase::layOutLearnPart (juce::Rectangle<int> area, int buttonShare)
{
    const int innerBottom = area.getBottom();
    const int buttonHeight = part (0.2f, buttonShare);

    startLearnButton.setBounds (takeTop (area, buttonHeight));
    takeTop (area, part (0.15f, area.getHeight()));
    deleteAssignButton.setBounds (takeTop (area, buttonHeight));
    takeTop (area, part (0.2f, area.getHeight()));

    const int labelHeight = part (0.43f, area.getHeight());
    assignedCaption.setBounds (takeTop (area, labelHeight));

    // Only the top is ever cut from the area, so its bottom stays innerBottom; if less than
    // labelHeight is left, the controller label takes exactly what is left.
    const int lastHeight = juce::jmin (labelHeight, area.getHeight());
    assignedCcLabel.setBounds (area.getX(), innerBottom - lastHeight, area.getWidth(), lastHeight);
}

//==============================================================================
OvMidiLearnWndw::OvMidiLearnWndw (juce::Component* ownerComponent, juce::String, const OvDialogColours& c)
    : OvMidiLearnWndwBase (ownerComponent, c)
{
}

void OvMidiLearnWndw::resized()
{
    const auto area = getLocalBounds().reduced (part (0.07f, getWidth()), part (0.1f, getHeight()));
    layOutLearnPart (area, area.getHeight());
}

//==============================================================================
OvMidiLearnWndw2::OvMidiLearnWndw2 (juce::Component* ownerComponent, bool& flag, juce::String, const OvDialogColours& c)
    : OvMidiLearnWndwBase (ownerComponent, c), momentaryFlag (flag)
{
    // Styled as the controller label, with its own text.
    addAndMakeVisible (buttonModeLabel);
    OvMidiLearnWndw3::setUpAssignedLabels (buttonModeLabel, buttonModeLabel, labelLook.get(), colours.background, colours.text);
    buttonModeLabel.setText ("Button Mode", juce::dontSendNotification);

    addAndMakeVisible (buttonModeToggle);
    buttonModeToggle.setButtonText ("ButtonMode");
    buttonModeToggle.setLookAndFeel (&buttonLook.get());
    buttonModeToggle.setClickingTogglesState (true);
    buttonModeToggle.setTooltip ("Selects the button mode");

    auto& props = buttonModeToggle.getProperties();
    props.set (OvStyle::Keys::bgcolor, colours.background.toString());
    props.set ("choice1", "Momentary");
    props.set ("choice2", "Toggle");
    props.set (OvStyle::Keys::fontsize, 0.57);

    buttonModeToggle.setColour (juce::TextButton::buttonColourId, colours.background.darker (0.9f));
    buttonModeToggle.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffdddddd));
    buttonModeToggle.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff707070));
    buttonModeToggle.setColour (juce::TextButton::textColourOnId, colours.background);

    buttonModeToggle.setToggleState (! momentaryFlag, juce::dontSendNotification);
    // momentaryFlag refers to the caller's bool, so that bool must outlive this window.
    buttonModeToggle.onClick = [this] { momentaryFlag = ! buttonModeToggle.getToggleState(); };
}

OvMidiLearnWndw2::~OvMidiLearnWndw2()
{
    buttonModeLabel.setLookAndFeel (nullptr);
    buttonModeToggle.setLookAndFeel (nullptr);
}

// Example for a 150 x 210 window: margins of 10 and 8 leave 194 px. The top block is 54, split
// into a 21 px label row and, after 1 px, a 32 px toggle row, each less 1 on every side. Two 8%
// gaps of 11 and 10 leave 119 px for the learn part.
void OvMidiLearnWndw2::resized()
{
    auto area = getLocalBounds().reduced (part (0.07f, getWidth()), part (0.04f, getHeight()));
    const int h = area.getHeight();

    auto block = takeTop (area, part (0.28f, h));
    buttonModeLabel.setBounds (takeTop (block, part (0.4f, block.getHeight())).reduced (1));
    takeTop (block, 1);
    buttonModeToggle.setBounds (block.reduced (1));

    takeTop (area, part (0.08f, area.getHeight()));
    takeTop (area, part (0.08f, area.getHeight()));
    layOutLearnPart (area, area.getHeight());
}
