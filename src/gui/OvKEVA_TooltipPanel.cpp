/*
 * Shows the tooltip of the control under the mouse in the editor's bottom bar. A timer polls the
 * desktop's main mouse source and feeds each reading to update, which compares it with the last
 * poll to decide whether to clear the text, set it again, or leave it as it is. The panel places
 * an icon and that label from its own size and starts the polling only where the mouse can hover.
 */
#include "gui/OvKEVA_TooltipPanel.h"

namespace
{
    // A move longer than this many pixels between two polls counts as quick; like a change of tip,
    // it restarts the change time.
    constexpr float quickMoveDistance = 12.0f;
    const juce::Colour tooltipTextColour { 0xffafafaf };
}

TooltipComponent::TooltipComponent()
    : juce::Label ("tooltip", {})
{
}

TooltipComponent::~TooltipComponent()
{
    stopTimer();
}

juce::String TooltipComponent::getTipFor (juce::Component* component)
{
    // Only components that implement TooltipClient have a tip, and a component behind a modal
    // dialog gives none, so no tip shows through the dialog.
    if (auto* client = dynamic_cast<juce::TooltipClient*> (component))
        if (! component->isCurrentlyBlockedByAnotherModalComponent())
            return client->getTooltip();

    return {};
}

void TooltipComponent::timerCallback()
{
    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    // A touch source reports no component, so on touch the text is always cleared.
    auto* underMouse = source.isTouch() ? nullptr : source.getComponentUnderMouse();

    // A menu or call-out in a window of its own is not this bar's business.
    if (underMouse != nullptr && getParentComponent() != nullptr && underMouse->getPeer() != getPeer())
        return;

    // The desktop's click and wheel counters are passed on so that update can tell whether a click
    // or wheel move happened since the last poll.
    const auto& desktop = juce::Desktop::getInstance();
    update (underMouse, source.getScreenPosition(), desktop.getMouseButtonClickCounter(),
            desktop.getMouseWheelMoveCounter(), juce::Time::getApproximateMillisecondCounter());
}

void TooltipComponent::update (juce::Component* underMouse, juce::Point<float> mousePosition,
                               int clickCounter, int wheelCounter, juce::uint32 nowMs)
{
    const auto tip = underMouse != nullptr ? getTipFor (underMouse) : juce::String();
    // A new component also counts as a change: moving between two buttons that have the same tip
    // sets the text again.
    const bool tipChanged = tip != lastTipUnderMouse || underMouse != lastComponentUnderMouse;
    lastTipUnderMouse = tip;
    lastComponentUnderMouse = underMouse;

    // The counters only grow, so any rise means at least one click or wheel move in between; for
    // example, a last count of 4 and a new count of 5 gives clicked.
    const bool clicked = clickCounter > lastClickCounter || wheelCounter > lastWheelCounter;
    lastClickCounter = clickCounter;
    lastWheelCounter = wheelCounter;

    if (clicked)
    {
        lastMousePosition = mousePosition;
        lastTipChangeTime = nowMs;
    }
    else
    {
        // At one poll every 123 ms, a 15 px step exceeds the 12 px limit and counts as quick.
        const bool movedQuickly = mousePosition.getDistanceFrom (lastMousePosition) > quickMoveDistance;
        lastMousePosition = mousePosition;

        if (tipChanged || movedQuickly)
            lastTipChangeTime = nowMs;
    }

    // Clearing wins over showing. After a click the tip under the same control stays hidden,
    // because tipChanged is false until the mouse reaches another component or tip.
    if (underMouse == nullptr || clicked || tip.isEmpty())
    {
        lastClearTime = nowMs;
        setText ({}, juce::dontSendNotification);
    }
    else if (tipChanged)
    {
        // The text is set only on a change, so an unchanged tip is not set again on each poll.
        setText (tip, juce::dontSendNotification);
    }
}

//==============================================================================
OvKEVA_TooltipPanel::OvKEVA_TooltipPanel()
{
    addAndMakeVisible (infoLabel);
    infoLabel.setLookAndFeel (&infoLook.get());
    infoLabel.setEditable (false);

    addAndMakeVisible (tooltipLabel);
    tooltipLabel.setLookAndFeel (&tooltipLook.get());
    tooltipLabel.setJustificationType (juce::Justification::centredLeft);

    // Both labels get the bar's background and the same grey text; the cast gives the initializer
    // list a single element type.
    for (auto* label : { &infoLabel, static_cast<juce::Label*> (&tooltipLabel) })
    {
        label->setColour (juce::Label::backgroundColourId, theme->bgColor);
        label->setColour (juce::Label::textColourId, tooltipTextColour);
    }

    // Nothing to poll where the mouse cannot hover.
    if (juce::Desktop::getInstance().getMainMouseSource().canHover())
        tooltipLabel.startPolling();
}

OvKEVA_TooltipPanel::~OvKEVA_TooltipPanel()
{
    tooltipLabel.stopPolling();
    infoLabel.setLookAndFeel (nullptr);
    tooltipLabel.setLookAndFeel (nullptr);
}

void OvKEVA_TooltipPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->bgColor);
}

void OvKEVA_TooltipPanel::resized()
{
    resize_guiBounds();
    infoLabel.setBounds (iconBounds);
    tooltipLabel.setBounds (tooltipBounds);
}

void OvKEVA_TooltipPanel::resize_guiBounds()
{
    const int h = getHeight();
    const int w = getWidth();
    // The margin is 13% of the height and the icon is a square of what is left; for example, h =
    // 30 gives a margin of 3 and a side of 24.
    const int margin = (int) (0.13f * (float) h);
    const int side = juce::jmax (0, h - 2 * margin);

    iconBounds = { margin, margin, side, side };
    // The tooltip starts after the icon plus a gap of 0.7 of its side, and its width is 68% of the
    // panel width. With side 24 and w = 761 this gives x = 3 + 24 + 16 = 43 and a width of 517.
    tooltipBounds = { margin + side + (int) (0.7f * (float) side), margin, juce::jmax (0, (int) (0.68f * (float) w)), side };
}
