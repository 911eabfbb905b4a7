// The switch and small text button looks, painted into images and probed:
// pills and frames per state, which texts are drawn when, the record circle
// and the two-position slide switch.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
const State toggledHover { "toggled, hover", true, true, true, false };
} // namespace

//==============================================================================
// Relative pitch and fold: a pill filled when on, framed when off; their own word.
TEST (PillSwitchLooks, PillByStateAndTheirOwnWord)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_PitchRelativeButton> rel;
    juce::SharedResourcePointer<OvCLAF_FoldButton> fold;

    for (auto [look, word] : { std::pair<juce::LookAndFeel*, const char*> { &rel.get(), "Rel" },
                               std::pair<juce::LookAndFeel*, const char*> { &fold.get(), "Fold" } })
    {
        SCOPED_TRACE (word);
        juce::TextButton b;
        styleButton (b, "ignored", 80, 30);
        b.getProperties().set ("bglayercolor", "00000000");

        EXPECT_TRUE (near (paintIn (*look, b, toggled).getPixelAt (4, 15), palette::on));
        auto off = paintIn (*look, b, idle);
        EXPECT_TRUE (near (off.getPixelAt (4, 15), palette::button));
        // The thin frame lightens the edge in the text-off grey; on hover the edge turns blue.
        const auto edge = off.getPixelAt (0, 15), hoverEdge = paintIn (*look, b, hovered).getPixelAt (0, 15);
        EXPECT_GT (edge.getRed(), palette::button.getRed() + 20);
        EXPECT_EQ (edge.getRed(), edge.getBlue());
        EXPECT_GT (hoverEdge.getBlue() - hoverEdge.getRed(), 60);

        // The word is the look's own, not the button's text; drawn also when disabled.
        juce::TextButton same;
        styleButton (same, word, 80, 30);
        same.getProperties().set ("bglayercolor", "00000000");
        EXPECT_TRUE (samePixels (paintIn (*look, b, disabled), paintIn (*look, same, disabled)));
        EXPECT_GT (inkCount (paintIn (*look, b, disabled), palette::textOff, { palette::button }), 30);
        EXPECT_GT (inkCount (paintIn (*look, b, toggled), palette::textOn, { palette::on }), 30);
    }

    // Without a "bglayercolor" the relative-pitch switch paints its whole area white first.
    juce::TextButton b;
    styleButton (b, {}, 80, 30);
    EXPECT_TRUE (near (paintIn (*rel, b, idle).getPixelAt (0, 0), juce::Colours::white));
}

TEST (TextSwitchLooks, ButtonTextInsetAndDrawnInEveryEnablementState)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_PitchRelativeButton2> rel2;
    juce::SharedResourcePointer<OvCLAF_SpdSyncButton> sync;
    juce::SharedResourcePointer<OvCLAF_StepModeOnOffButton> onOff;
    juce::SharedResourcePointer<OvCLAF_ScaleModeButton> scale;

    struct Case { const char* name; juce::LookAndFeel& look; bool textWhenDisabled; };

    const Case cases[] = {
        { "rel2", *rel2, true }, { "sync", *sync, true }, { "on/off", *onOff, true }, { "scale", *scale, false },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        juce::TextButton b;
        styleButton (b, "WWWWWWWWWWWWWWWWWWWW", 100, 20);
        auto image = paintIn (c.look, b, idle);
        auto text = boundsOf (image, inkOf (palette::textOff, { palette::button, palette::on, palette::background }));
        EXPECT_FALSE (text.isEmpty());

        // A long text is squeezed into the width less a twentieth on each side
        // (the scale-mode look insets by a tenth of the height instead).
        if (c.textWhenDisabled)
        {
            EXPECT_GE (text.getX(), 5);
            EXPECT_LE (text.getRight(), 95);
        }

        auto offText = inkCount (paintIn (c.look, b, disabled), palette::textOff,
                                   { palette::button, palette::on, palette::background });
        EXPECT_EQ (offText > 20, c.textWhenDisabled);

        EXPECT_GT (inkCount (paintIn (c.look, b, toggled), palette::textOn,
                               { palette::button, palette::on, palette::background, palette::on.withAlpha (0.1f) }), 20);
    }
}

TEST (TextSwitchLooks, BodiesByState)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_PitchRelativeButton2> rel2;
    juce::SharedResourcePointer<OvCLAF_SpdSyncButton> sync;
    juce::SharedResourcePointer<OvCLAF_StepModeOnOffButton> onOff;
    juce::SharedResourcePointer<OvCLAF_ScaleModeButton> scale;
    juce::TextButton b;
    styleButton (b, {}, 40, 20);

    const auto bg = palette::background;

    // Relative pitch 2: a faint pill when off, a full one when on, over "bgcolor".
    EXPECT_TRUE (near (paintIn (*rel2, b, idle).getPixelAt (5, 10), bg.overlaidWith (palette::on.withAlpha (0.12f))));
    EXPECT_TRUE (near (paintIn (*rel2, b, toggled).getPixelAt (5, 10), palette::on));

    // Speed sync: filled when on (brightened on hover), a frame of the button colour when off.
    EXPECT_TRUE (near (paintIn (*sync, b, toggled).getPixelAt (5, 10), palette::on));
    EXPECT_TRUE (near (paintIn (*sync, b, toggledHover).getPixelAt (5, 10), palette::on.brighter (2.0f)));
    EXPECT_TRUE (near (paintIn (*sync, b, idle).getPixelAt (5, 10), bg));
    EXPECT_FALSE (near (paintIn (*sync, b, idle).getPixelAt (1, 10), bg, 3));

    // Step-mode on/off: a faint fill when on, a frame only on hover.
    EXPECT_TRUE (near (paintIn (*onOff, b, toggled).getPixelAt (5, 10), bg.overlaidWith (palette::on.withAlpha (0.1f))));
    EXPECT_TRUE (near (paintIn (*onOff, b, idle).getPixelAt (2, 10), bg));
    EXPECT_TRUE (near (paintIn (*onOff, b, hovered).getPixelAt (2, 10), bg.overlaidWith (palette::on.withAlpha (0.5f)), 30));

    // Scale mode: filled with the on or button colour when enabled; a faint frame and no fill when disabled.
    EXPECT_TRUE (near (paintIn (*scale, b, toggled).getPixelAt (5, 10), palette::on));
    EXPECT_TRUE (near (paintIn (*scale, b, idle).getPixelAt (5, 10), palette::button));
    auto disabledScale = paintIn (*scale, b, toggledDisabled);
    EXPECT_TRUE (near (disabledScale.getPixelAt (5, 10), bg));
    EXPECT_FALSE (near (disabledScale.getPixelAt (1, 10), bg, 1));

    // Without "bgcolor": transparent under the pills, opaque black under the frames.
    b.getProperties().remove ("bgcolor");
    EXPECT_TRUE (isTransparent (paintIn (*rel2, b, idle).getPixelAt (0, 0)));
    EXPECT_TRUE (near (paintIn (*onOff, b, idle).getPixelAt (0, 0), juce::Colours::black));
}

//==============================================================================
TEST (MacroButtonLook, FillOrFrameWithTheTextFromTheBackground)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MacroButton> look;
    juce::TextButton b;
    styleButton (b, "M1", 60, 30);

    // Active when toggled or pressed.
    EXPECT_TRUE (near (paintIn (*look, b, toggled).getPixelAt (3, 3), palette::on));
    EXPECT_TRUE (near (paintButton (*look, b, false, true).getPixelAt (3, 3), palette::on));
    b.setToggleState (false, juce::dontSendNotification);
    EXPECT_TRUE (near (paintButton (*look, b).getPixelAt (3, 3), palette::button));

    // The text comes with the background; the text operation adds nothing.
    auto backgroundOnly = paintImage (60, 30, [&] (juce::Graphics& g)
    {
        look->drawButtonBackground (g, b, palette::button, false, false);
    });
    EXPECT_TRUE (samePixels (backgroundOnly, paintButton (*look, b)));
    EXPECT_GT (inkCount (backgroundOnly, palette::textOff, { palette::button, palette::on }), 20);

    // Enablement changes nothing.
    EXPECT_TRUE (samePixels (paintIn (*look, b, disabled), paintIn (*look, b, idle)));
}

TEST (RecButtonLook, CircleFilledWhenOnStrokedWhenOff)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_RecButton> look;
    juce::TextButton b;
    styleButton (b, {}, 52, 52);

    // Inner 50 x 50; the circle 32 across in the middle (x 10 to 42); the frame's
    // line of width 1 centred on x = 1 covers half of pixels 0 and 1.
    const auto halfOn = palette::button.overlaidWith (palette::textOn.withAlpha (0.5f));
    const auto halfOff = palette::button.overlaidWith (palette::textOff.withAlpha (0.5f));

    auto on = paintIn (*look, b, toggled);
    EXPECT_TRUE (near (on.getPixelAt (26, 26), palette::textOn));
    EXPECT_TRUE (near (on.getPixelAt (11, 26), palette::textOn));
    EXPECT_TRUE (near (on.getPixelAt (1, 26), halfOn, 4));              // the frame in the same colour

    auto off = paintIn (*look, b, idle);
    EXPECT_TRUE (near (off.getPixelAt (26, 26), palette::button));
    EXPECT_TRUE (near (off.getPixelAt (11, 26), palette::button));
    EXPECT_TRUE (near (off.getPixelAt (10, 26), halfOff, 12));         // the circle's line
    EXPECT_TRUE (near (off.getPixelAt (1, 26), halfOff, 4));

    // On hover the frame doubles its width.
    EXPECT_TRUE (near (paintIn (*look, b, hovered).getPixelAt (1, 26), palette::textOff, 3));
}

TEST (SlideButtonLook, KnobAndDigitOnOppositeSides)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_SlideButton> look;
    juce::TextButton b;
    styleButton (b, {}, 102, 42);
    b.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff00ff00));

    const auto knob = juce::Colour (0xff00ff00);
    auto sides = [&] (const State& state)
    {
        auto image = paintIn (*look, b, state);
        auto left = countPixels (image.getClippedImage ({ 0, 0, 51, 42 }), [&] (juce::Colour p) { return near (p, knob, 3); });
        auto right = countPixels (image.getClippedImage ({ 51, 0, 51, 42 }), [&] (juce::Colour p) { return near (p, knob, 3); });
        return std::make_pair (left, right);
    };

    // The knob (a disc of about 29 across) outweighs the digit on its side.
    auto [offLeft, offRight] = sides (idle);
    EXPECT_GT (offLeft, 3 * offRight);
    EXPECT_GT (offRight, 10);                      // the "1" on the right

    auto [onLeft, onRight] = sides (toggled);
    EXPECT_GT (onRight, 3 * onLeft);
    EXPECT_GT (onLeft, 10);                        // the "2" on the left
}
