#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/OvGuiBase.h"
#include "gui/laf/OvCLAF_Keva.h"

/** The label inside the tooltip bar: polls the mouse every 123 ms and shows
    the tooltip of the component under it. A click or a wheel move clears the
    text; it shows again once the mouse reaches another control or tip. */
class TooltipComponent : public juce::Label,
                         private juce::Timer
{
public:
    static constexpr int pollIntervalMs = 123;

    TooltipComponent();
    ~TooltipComponent() override;

    /** The component's tooltip, or nothing when it has none or a modal
        component blocks it. */
    virtual juce::String getTipFor (juce::Component* component);

    /** One poll, given what the mouse source reports (the timer passes the
        desktop's main mouse source). */
    void update (juce::Component* underMouse, juce::Point<float> mousePosition,
                 int clickCounter, int wheelCounter, juce::uint32 nowMs);

    void startPolling()    { startTimer (pollIntervalMs); }
    void stopPolling()     { stopTimer(); }
    bool isPolling() const { return isTimerRunning(); }

private:
    void timerCallback() override;

    juce::Point<float> lastMousePosition;
    juce::Component* lastComponentUnderMouse = nullptr;   // compared, never dereferenced
    juce::String lastTipUnderMouse;
    int lastClickCounter = 0, lastWheelCounter = 0;
    juce::uint32 lastTipChangeTime = 0, lastClearTime = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TooltipComponent)
};

/** The bar along the bottom of the editor: an info icon and, beside it, the
    tooltip of the control under the mouse. */
class OvKEVA_TooltipPanel : public OvKeva_GuiBase
{
public:
    OvKEVA_TooltipPanel();
    ~OvKEVA_TooltipPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void resize_guiBounds() override;

    juce::Rectangle<int> getIconBounds() const noexcept       { return iconBounds; }
    juce::Rectangle<int> getTooltipBounds() const noexcept    { return tooltipBounds; }
    TooltipComponent& getTooltipLabel() noexcept               { return tooltipLabel; }
    juce::Label& getInfoLabel() noexcept                       { return infoLabel; }

private:
    juce::SharedResourcePointer<OvCLAF_InfoSvgLabel> infoLook;
    juce::SharedResourcePointer<OvCLAF_TooltipLabel> tooltipLook;
    juce::Rectangle<int> iconBounds, tooltipBounds;
    juce::Label infoLabel;
    TooltipComponent tooltipLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKEVA_TooltipPanel)
};
