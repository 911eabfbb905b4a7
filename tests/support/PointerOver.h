#pragma once

// A mouse pointer resting over a component, for the looks that ask the
// component itself whether it is hovered (isMouseOver, isMouseOverOrDragging)
// instead of taking the framework's highlighted flag. Needs an X display (the
// tests under Xvfb, the look gallery).

#include <juce_gui_basics/juce_gui_basics.h>

namespace ovtest
{
/** Puts the component on the desktop with the pointer over its centre; takes
    both away again at the end. */
struct ScopedPointerOver
{
    explicit ScopedPointerOver (juce::Component& c) : component (c)
    {
        component.addToDesktop (0);
        component.setVisible (true);
        move (component.getLocalBounds().getCentre().toFloat());
    }

    ~ScopedPointerOver()
    {
        move ({ -100.0f, -100.0f });
        component.removeFromDesktop();
    }

    void move (juce::Point<float> positionInComponent)
    {
        // The pointer itself (whose live position the hover tests read), then
        // the event that tells the framework which component it is over.
        juce::Desktop::setMousePosition (component.localPointToGlobal (positionInComponent).roundToInt());

        if (auto* peer = component.getPeer())
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, positionInComponent, {},
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
    }

    juce::Component& component;
};
} // namespace ovtest
