#pragma once

#include "gui/widgets/MappableControls.h"

/** The randomise/reset button of the grid-mode panels. It does not act by
    itself: a left press posts command 0 (randomise) to its parent, on the
    press and once; the right-click menu offers MIDI learn for paramID (the
    randomise trigger a controller can fire) and "Initialize", which posts
    command 1 (initialise) to the parent. The parent decides what both mean.

    The button never shows a pressed state from a press. It is a
    MappableButton (paramID, menu look, right-release handling) whose presses
    act as above. Message thread only.
*/
class OvRndRstButton : public MappableButton
{
public:
    enum Commands
    {
        randomiseCommand = 0,
        initialiseCommand = 1
    };

    OvRndRstButton() = default;
    explicit OvRndRstButton (const juce::String& name) : MappableButton (name) {}

    void mouseDown (const juce::MouseEvent& event) override;

private:
    void postToParent (int command);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvRndRstButton)
};
