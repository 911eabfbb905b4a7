#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The six colours of the small dialog call-outs, and how their buttons are
    drawn from them. */
struct OvDialogColours
{
    juce::Colour background, text, buttonBody, buttonOn, buttonTextOff, buttonTextOn;

    /** A dialog button: the given look; "bgcolor" the background and
        "outlinecolor" the background brightened by 0.5; corner 4; the body the
        button colour darkened by 0.1, and the on and text colours. */
    void styleButton (juce::Button&, juce::LookAndFeel&) const;

    /** Dismisses the first juce::CallOutBox among the component's parents. */
    static void dismissEnclosingBox (juce::Component&);
};
