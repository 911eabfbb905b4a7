#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A text button that remembers whether its latest click came from the right
    mouse button, so that the owner's click handler, which runs afterwards,
    can tell a right click (reset) from a left one (randomise).
    Message thread only. */
class RndButton : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    /** 1 when the latest click was a right click, 0 otherwise. */
    int rightClicked = 0;

protected:
    using juce::TextButton::clicked;

    void clicked (const juce::ModifierKeys& modifiers) override
    {
        rightClicked = modifiers.isRightButtonDown() ? 1 : 0;
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RndButton)
};
