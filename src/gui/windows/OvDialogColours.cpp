/*
 * Shared helpers for the dialog call-outs: styleButton applies one colour set to a button, and
 * dismissEnclosingBox closes whatever call-out box holds a component.
 */
#include "gui/windows/OvDialogColours.h"

#include "gui/laf/OvCLAF_Style.h"

void OvDialogColours::styleButton (juce::Button& b, juce::LookAndFeel& look) const
{
    b.setLookAndFeel (&look);
    // These go into the button's properties as strings from Colour::toString, while the four below
    // are set as button colour IDs.
    b.getProperties().set (OvStyle::Keys::bgcolor, background.toString());
    b.getProperties().set (OvStyle::Keys::outlinecolor, background.brighter (0.5f).toString());
    b.getProperties().set (OvStyle::Keys::corner, 4);
    b.setColour (juce::TextButton::buttonColourId, buttonBody.darker (0.1f));
    b.setColour (juce::TextButton::buttonOnColourId, buttonOn);
    b.setColour (juce::TextButton::textColourOffId, buttonTextOff);
    b.setColour (juce::TextButton::textColourOnId, buttonTextOn);
}

void OvDialogColours::dismissEnclosingBox (juce::Component& c)
{
    if (auto* box = c.findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}
