// The grid-mode editor's button looks, painted into images and probed.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "resources/OvKeva_IconData.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
// The set ink tells one colour apart from.
const std::vector<juce::Colour> buttonColours { palette::background, palette::button, palette::on, palette::textOff,
                                                palette::textOn };

// Ink of one palette colour against all the others.
std::function<bool (juce::Colour)> ink (juce::Colour c)
{
    return inkOf (c, buttonColours);
}

// Counts pixels more than tolerance away from c; the default 8 lets small blends pass, 0 demands
// exact matches.
int differingFrom (const juce::Image& image, juce::Colour c, int tolerance = 8)
{
    return countPixels (image, [&] (juce::Colour p) { return ! near (p, c, tolerance); });
}
} // namespace

//==============================================================================
TEST (GridButtonLooks, IconsChosenByText)
{
    // The base look stays installed until the test ends; the shared pointers give one instance of
    // each button look for all cases.
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_RcButton> rc;
    juce::SharedResourcePointer<OvCLAF_ArrowButton> arrow;
    juce::SharedResourcePointer<OvCLAF_UpDownArrowButton> upDown;

    struct Case { juce::LookAndFeel* look; const char* text; juce::Path icon; juce::Rectangle<float> area; };

    // 40 x 40: the randomise/clear icon 3 % of the height inside, the arrows on whole pixels 1 inside.
    const juce::Rectangle<float> rcArea (1.2f, 1.2f, 37.6f, 37.6f), arrowArea (1.0f, 1.0f, 38.0f, 38.0f);
    // Icon choice is exact and case sensitive: only "R" gets the dice, while "", "R " and "r" get
    // the eraser; only "<" gets the left arrow; only "up" the up arrow, so "Up" shows down.
    const Case cases[] = {
        { &rc.get(), "R", ovIconPath (diceSvgData), rcArea },
        { &rc.get(), "", ovIconPath (eraserSvgData), rcArea },
        { &rc.get(), "R ", ovIconPath (eraserSvgData), rcArea },
        { &rc.get(), "r", ovIconPath (eraserSvgData), rcArea },
        { &arrow.get(), "<", ovIconPath (lArrowSvgData), arrowArea },
        { &arrow.get(), ">", ovIconPath (rArrowSvgData), arrowArea },
        { &arrow.get(), "", ovIconPath (rArrowSvgData), arrowArea },
        { &upDown.get(), "up", ovIconPath (upSvgData2), arrowArea },
        { &upDown.get(), "down", ovIconPath (downSvgData2), arrowArea },
        { &upDown.get(), "Up", ovIconPath (downSvgData2), arrowArea },
    };

    for (auto& c : cases)
    {
        juce::TextButton b;
        // 40 x 40 throughout, the size the two areas above are worked out for.
        styleButton (b, c.text, 40, 40);
        auto image = paintButton (*c.look, b);
        // Requires over 80 % agreement between the text-off ink and the icon path filled into the
        // expected area.
        EXPECT_GT (overlapWithIcon (image, ink (palette::textOff), c.icon, c.area), 0.8) << "\"" << c.text << "\"";

        // Pressed: the text-on colour. The text itself is never written.
        EXPECT_GT (countPixels (paintButton (*c.look, b, false, true), ink (palette::textOn)), 30);
    }

    // A larger "reducefactor" widens the margin around the icon.
    juce::TextButton b;
    styleButton (b, "R", 40, 40);
    // 0.12 of 40 is 4.8 per side, so the icon fits 40 − 9.6 = 30.4, centred where the default 3 %
    // margin (1.2) left 37.6.
    b.getProperties().set ("reducefactor", 0.12);
    EXPECT_GT (overlapWithIcon (paintButton (*rc, b), ink (palette::textOff), ovIconPath (diceSvgData), rcArea.withSizeKeepingCentre (30.4f, 30.4f)), 0.8);
}

TEST (GridButtonLooks, DisabledIconButtonsOutlineTheirIconAndShowNoHoverFrame)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_RcButton> rc;
    juce::SharedResourcePointer<OvCLAF_ArrowButton> arrow;
    juce::SharedResourcePointer<OvCLAF_UpDownArrowButton> upDown;

    // The same checks for each of the three icon looks.
    for (juce::LookAndFeel* look : std::initializer_list<juce::LookAndFeel*> { &rc.get(), &arrow.get(), &upDown.get() })
    {
        juce::TextButton b;
        styleButton (b, "R", 40, 40);

        auto enabled = paintButton (*look, b);
        auto hover = paintButton (*look, b, true);
        // (0, 20) lies on the left edge halfway down; hovering lays text-off at half alpha there,
        // the hover frame.
        EXPECT_TRUE (near (enabled.getPixelAt (0, 20), palette::button));
        EXPECT_TRUE (near (hover.getPixelAt (0, 20), palette::button.overlaidWith (palette::textOff.withAlpha (0.5f)), 3));

        b.setEnabled (false);
        // Painted with hover on, yet the edge stays plain: a disabled button draws no frame.
        auto disabled = paintButton (*look, b, true);
        EXPECT_TRUE (near (disabled.getPixelAt (0, 20), palette::button));
        // Fewer than half as many differing pixels as when enabled means the icon is only
        // outlined; at tolerance 2 the outline still shows.
        EXPECT_LT (differingFrom (disabled, palette::button), differingFrom (enabled, palette::button) / 2);
        EXPECT_GT (differingFrom (disabled, palette::button, 2), 0);
    }
}

//==============================================================================
TEST (StepCtrlButtonLook, IconsBodyAndDisabledOutline)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_StepCtrlButton> look;

    struct Case { const char* text; juce::Path icon; juce::Rectangle<float> area; };

    // Inside 2 pixels of the 40 x 30 button; up and down use 70 % of the 26-pixel height, 18.2,
    // centred at 2 + (26 − 18.2) / 2 = 5.9.
    const juce::Rectangle<float> content (2.0f, 2.0f, 36.0f, 26.0f), shrunk (2.0f, 5.9f, 36.0f, 18.2f);
    const Case cases[] = {
        { "right", ovIconPath (rightSvgData), content },
        { "left", ovIconPath (leftSvgData), content },
        { "dice", ovIconPath (diceSvgData), content },
        { "up", ovIconPath (upSvgData), shrunk },
        { "down", ovIconPath (downSvgData), shrunk },
    };

    for (auto& c : cases)
    {
        juce::TextButton b;
        styleButton (b, c.text, 40, 30);
        EXPECT_GT (overlapWithIcon (paintButton (*look, b), ink (palette::textOff), c.icon, c.area), 0.75) << c.text;
    }

    juce::TextButton b;
    styleButton (b, "none", 40, 30);
    auto plain = paintButton (*look, b);
    // A text with no matching icon paints only the body.
    EXPECT_TRUE (near (plain.getPixelAt (5, 15), palette::button));
    EXPECT_EQ (countPixels (plain, ink (palette::textOff)), 0);

    // Pressed fills the body with the on colour.
    EXPECT_TRUE (near (paintButton (*look, b, false, true).getPixelAt (5, 15), palette::on));

    // Under the mouse a frame inside the body, in the on colour brightened.
    auto bright = inkOf (palette::on.brighter (0.1f), buttonColours);
    EXPECT_GT (countPixels (paintButton (*look, b, true), bright), 40);
    EXPECT_EQ (countPixels (plain, bright), 0);

    // Disabled: the body is only outlined, the icon still filled.
    b.setButtonText ("dice");
    b.setEnabled (false);
    auto disabled = paintButton (*look, b);
    // The body point shows background, so only the body's outline is drawn.
    EXPECT_TRUE (near (disabled.getPixelAt (5, 15), palette::background));
    EXPECT_GT (countPixels (disabled, ink (palette::textOff)), 50);

    // Too small for a body: "bgcolor" alone.
    b.setEnabled (true);
    b.setSize (1, 30);
    EXPECT_EQ (differingFrom (paintButton (*look, b, true, true), palette::background, 0), 0);
}

//==============================================================================
TEST (StepSnapButtonLook, LetterComesFromSspNotFromTheText)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_StepSnapButton> look;

    // Paints a 30 x 30 button; a void ssp leaves the property unset.
    auto paintWith = [&] (const juce::var& ssp, const juce::String& text, float fontsize = 0.6f)
    {
        juce::TextButton b;
        styleButton (b, text, 30, 30);
        b.getProperties().set ("fontsize", fontsize);

        if (! ssp.isVoid())
            b.getProperties().set ("ssp", ssp);

        return paintButton (*look, b);
    };

    // The body is background under the on colour at 10 %; the letter is text-off ink told apart
    // from body and background.
    const auto body = palette::background.overlaidWith (palette::on.withAlpha (0.1f));
    auto letter = [&] (const juce::Image& image) { return boundsOf (image, inkOf (palette::textOff, { body, palette::background })); };

    auto h = paintWith (8, "A");
    // The button text is ignored: ssp 8 paints the same with or without "A", an unset ssp equals
    // 0, and 1 differs from 8.
    EXPECT_TRUE (samePixels (h, paintWith (8, "")));
    EXPECT_TRUE (samePixels (paintWith ({}, "H"), paintWith (0, "")));
    EXPECT_FALSE (samePixels (h, paintWith (1, "")));

    // ssp 0 draws a dash, wider than twice its height.
    auto dash = letter (paintWith (0, "H"));
    EXPECT_GT (dash.getWidth(), 2 * dash.getHeight());      // "-"
    EXPECT_GT (letter (h).getHeight(), 8);                   // "H"
    // fontsize scales the letter: 0.3 gives a shorter one than 0.6.
    EXPECT_GT (letter (h).getHeight(), letter (paintWith (8, "", 0.3f)).getHeight());

    // Values outside 0..8 show no letter; the body stays.
    for (int outside : { 9, -1, 100 })
    {
        auto image = paintWith (outside, "A");
        EXPECT_TRUE (letter (image).isEmpty()) << outside;
        EXPECT_TRUE (near (image.getPixelAt (15, 15), body));
    }

    // Hover outlines the body in the on colour.
    juce::TextButton b;
    styleButton (b, {}, 30, 30);
    // (1, 15) on the left edge must change under hover by more than 10 and lean to blue by over 30
    // levels.
    auto edge = paintButton (*look, b, true).getPixelAt (1, 15);
    EXPECT_FALSE (near (edge, paintButton (*look, b).getPixelAt (1, 15), 10));
    EXPECT_GT (edge.getBlue(), edge.getRed() + 30);
}

//==============================================================================
TEST (TrkSelButtonLook, OutlineOnlyWhenToggledAndEnabledAndTheNameGrowsUnderTheMouse)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_TrkSelButton> look;
    juce::TextButton b;
    styleButton (b, "Trk 1", 60, 24);

    // The top-centre pixel carries the outline when there is one.
    auto top = [] (const juce::Image& image) { return image.getPixelAt (30, 0); };

    auto idle = paintButton (*look, b);
    EXPECT_TRUE (near (idle.getPixelAt (30, 2), palette::button));
    EXPECT_TRUE (near (idle.getPixelAt (58, 23), palette::background));     // the tab leaves a 2-pixel margin right and below
    EXPECT_FALSE (ink (palette::on) (top (idle)));

    b.setToggleState (true, juce::dontSendNotification);
    // Toggled and enabled, the outline appears at the top.
    EXPECT_TRUE (ink (palette::on) (top (paintButton (*look, b))));

    b.setEnabled (false);
    auto off = paintButton (*look, b);
    EXPECT_FALSE (ink (palette::on) (top (off)));
    // Disabled text never reaches text-off; it shows as text-off at 38 % over the button colour.
    EXPECT_EQ (countPixels (off, [] (juce::Colour p) { return near (p, palette::textOff, 6); }), 0);
    EXPECT_GT (countPixels (off, inkOf (palette::button.overlaidWith (palette::textOff.withAlpha (0.38f)), buttonColours)), 20);

    b.setEnabled (true);
    b.setToggleState (false, juce::dontSendNotification);
    // Bounds of the name's ink, hovered or not.
    auto text = [&] (bool hover) { return boundsOf (paintButton (*look, b, hover), ink (palette::textOff)); };
    EXPECT_GT (text (true).getHeight(), text (false).getHeight());
}

TEST (UpperTrkSelButtonLook, ToggledBarsHoverTint)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_UpperTrkSelButton> look;
    juce::TextButton b;
    styleButton (b, "1", 60, 24);

    auto idle = paintButton (*look, b);
    EXPECT_TRUE (near (idle.getPixelAt (5, 12), palette::background));
    EXPECT_GT (countPixels (idle, ink (palette::textOff)), 10);
    EXPECT_TRUE (samePixels (paintButton (*look, b, false, true), idle));     // pressing changes nothing

    // Hover tints the background with the on colour at 20 %.
    EXPECT_TRUE (near (paintButton (*look, b, true).getPixelAt (5, 12), palette::background.overlaidWith (palette::on.withAlpha (0.2f))));

    b.setToggleState (true, juce::dontSendNotification);
    auto lit = paintButton (*look, b);
    // Toggled: a 10 % tint, on-coloured bars at both ends (x 1 and 59 of 60) and the number in
    // text-on.
    EXPECT_TRUE (near (lit.getPixelAt (5, 12), palette::background.overlaidWith (palette::on.withAlpha (0.1f))));
    EXPECT_TRUE (inkOf (palette::on, { palette::background }) (lit.getPixelAt (1, 12)));
    EXPECT_TRUE (inkOf (palette::on, { palette::background }) (lit.getPixelAt (59, 12)));
    EXPECT_GT (countPixels (lit, ink (palette::textOn)), 10);
}

//==============================================================================
TEST (BlkPageButtonLook, TheLitDotShowsThePage)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_BlkPageButton> look;
    juce::TextButton b;
    styleButton (b, {}, 12, 40);

    // Inner area (1, 8.6, 10, 22.8): dots of diameter 10 at its top and bottom.
    const juce::Point<int> upper (6, 13), lower (6, 26);

    // The probes follow from the inner area: x 1 + 5 = 6, upper 8.6 + 5 ≈ 13, lower 8.6 + 22.8 − 5
    // ≈ 26. Untoggled lights the upper dot, page 1.
    auto page1 = paintButton (*look, b);
    EXPECT_TRUE (near (page1.getPixelAt (upper.x, upper.y), palette::on));
    EXPECT_TRUE (near (page1.getPixelAt (lower.x, lower.y), palette::button));
    // (6, 3), above the inner area, stays background.
    EXPECT_TRUE (near (page1.getPixelAt (6, 3), palette::background));

    // Toggled lights the lower dot instead, page 2.
    b.setToggleState (true, juce::dontSendNotification);
    auto page2 = paintButton (*look, b);
    EXPECT_TRUE (near (page2.getPixelAt (upper.x, upper.y), palette::button));
    EXPECT_TRUE (near (page2.getPixelAt (lower.x, lower.y), palette::on));

    b.setEnabled (false);
    // Disabled dims the lit dot to the on colour at 38 % over background.
    EXPECT_TRUE (near (paintButton (*look, b).getPixelAt (lower.x, lower.y),
                       palette::background.overlaidWith (palette::on.withAlpha (0.38f)), 3));

    // Hover: two faint lines near the top and bottom of the inner area.
    b.setEnabled (true);
    auto hover = paintButton (*look, b, true);
    // (6, 10) lies near the top of the inner area, where the hover line falls.
    EXPECT_FALSE (near (hover.getPixelAt (6, 10), page2.getPixelAt (6, 10), 10));

    // Wider than its usable height: one flat ellipse across the whole inner width.
    b.setToggleState (false, juce::dontSendNotification);
    // At 40 x 12 the lit dot is about 38 wide and 6 high, one flat ellipse across the inner width.
    b.setSize (40, 12);
    auto wide = boundsOf (paintButton (*look, b), ink (palette::on));
    EXPECT_NEAR (wide.getWidth(), 38, 2);
    EXPECT_NEAR (wide.getHeight(), 6, 1);
}

TEST (GridButtonLook, CellOnOffHoverAndDisabled)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_GridButton> look;
    juce::TextButton b;
    styleButton (b, "text plays no part", 20, 20);

    // Off: only the flat cell; "bgcolor" plays no part either.
    auto off = paintButton (*look, b);
    // Off: inside a 1-pixel border every pixel is exactly the button colour.
    EXPECT_EQ (differingFrom (off.getClippedImage ({ 1, 1, 18, 18 }), palette::button, 0), 0);
    // Hover changes the border pixel at (0, 10) by more than 10.
    EXPECT_FALSE (near (paintButton (*look, b, true).getPixelAt (0, 10), off.getPixelAt (0, 10), 10));

    b.setToggleState (true, juce::dontSendNotification);
    auto on = paintButton (*look, b);
    // On: the centre is the on colour darkened by 0.1, and the inner edge at (1, 10) reads as on
    // brightened by 0.25.
    EXPECT_TRUE (near (on.getPixelAt (10, 10), palette::on.darker (0.1f)));
    EXPECT_TRUE (inkOf (palette::on.brighter (0.25f), { palette::on.darker (0.1f), palette::button }) (on.getPixelAt (1, 10)));

    b.setEnabled (false);
    auto disabled = paintButton (*look, b);
    // Disabled and on: the on colour at 30 %, darkened, over the button colour.
    EXPECT_TRUE (near (disabled.getPixelAt (10, 10), palette::button.overlaidWith (palette::on.withAlpha (0.3f).darker (0.1f)), 3));
    EXPECT_TRUE (samePixels (paintButton (*look, b, true), disabled));     // no hover frame when disabled
}
