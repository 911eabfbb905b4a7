// The tooltip bar: its layout and how its label follows the control under
// the mouse. The poll is driven by hand here; TooltipBarOnDisplay moves the
// real pointer under Xvfb.

#include "gui/OvKEVA_TooltipPanel.h"

#include <gtest/gtest.h>

TEST (TooltipBar, LayoutFromTheBarsHeight)
{
    OvKEVA_TooltipPanel bar;

    struct Case { int w, h; juce::Rectangle<int> icon, text; };
    const Case cases[] = { { 1000, 30, { 3, 3, 24, 24 }, { 43, 3, 680, 24 } },
                           { 1260, 23, { 2, 2, 19, 19 }, { 34, 2, 856, 19 } },
                           { 100, 1, { 0, 0, 1, 1 }, { 1, 0, 68, 1 } } };

    for (const auto& c : cases)
    {
        bar.setSize (c.w, c.h);
        EXPECT_EQ (bar.getInfoLabel().getBounds(), c.icon) << c.w << " x " << c.h;
        EXPECT_EQ (bar.getTooltipLabel().getBounds(), c.text) << c.w << " x " << c.h;
    }

    EXPECT_EQ (bar.getTooltipLabel().getName(), "tooltip");
    EXPECT_EQ (bar.getTooltipLabel().getJustificationType(), juce::Justification::centredLeft);
    EXPECT_EQ (bar.getTooltipLabel().findColour (juce::Label::textColourId), juce::Colour (0xffafafaf));
    EXPECT_NE (dynamic_cast<OvCLAF_TooltipLabel*> (&bar.getTooltipLabel().getLookAndFeel()), nullptr);
    EXPECT_NE (dynamic_cast<OvCLAF_InfoSvgLabel*> (&bar.getInfoLabel().getLookAndFeel()), nullptr);
}

TEST (TooltipBar, ShowsTheTipUnderTheMouseAndClearsOnAClick)
{
    TooltipComponent label;
    juce::TextButton knob ("knob"), other ("other"), plain ("plain");
    knob.setTooltip ("Swing amount");
    other.setTooltip ("Humanize amount");

    juce::uint32 now = 1000;
    int clicks = 0, wheels = 0;
    juce::Point<float> mouse { 10.0f, 10.0f };

    auto poll = [&] (juce::Component* under)
    {
        now += TooltipComponent::pollIntervalMs;
        label.update (under, mouse, clicks, wheels, now);
        return label.getText();
    };

    EXPECT_EQ (poll (&knob), "Swing amount");

    // A click clears it; it stays clear over the same control ...
    ++clicks;
    EXPECT_EQ (poll (&knob), "");
    EXPECT_EQ (poll (&knob), "");

    // ... and shows again over another control with a tip.
    EXPECT_EQ (poll (&other), "Humanize amount");
    ++wheels;
    EXPECT_EQ (poll (&other), "");
    EXPECT_EQ (poll (&knob), "Swing amount");

    // No tip, or nothing under the mouse, clears it.
    EXPECT_EQ (poll (&plain), "");
    EXPECT_EQ (poll (&knob), "Swing amount");
    EXPECT_EQ (poll (nullptr), "");

    // A changed tip of the same control shows at once.
    EXPECT_EQ (poll (&knob), "Swing amount");
    knob.setTooltip ("Swing, percent");
    EXPECT_EQ (poll (&knob), "Swing, percent");
}
