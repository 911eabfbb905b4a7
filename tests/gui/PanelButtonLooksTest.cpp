// The panels' button looks, painted into images and probed: body and text
// colours per state, icons chosen by text or name, connected edges, and the
// degenerate sizes.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "resources/OvKeva_IconData.h"

#include <gtest/gtest.h>

using namespace ovtest;

//==============================================================================
TEST (DirButtonLook, BodyAndTextFollowTheState)
{
    ScopedBaseLook base;
    // SharedResourcePointer gives every test in this file one shared instance of the look, created
    // on first use and deleted when the last pointer to it goes.
    juce::SharedResourcePointer<OvCLAF_DirButton> look;
    juce::TextButton b;
    // The probes below read the left part of this 60 by 24 button: x 0 for the corner and the
    // outline, x 3 for the body, both at mid-height 12 except the corner.
    styleButton (b, "ab", 60, 24);

    // Each state gives the body colour expected at (3, 12) and the colour its text must be drawn
    // in; the empty text colour goes with the one state that must draw no text at all.
    struct Case { State state; juce::Colour body, text; };

    const Case cases[] = {
        { idle, palette::button, palette::textOff },
        { hovered, palette::button, palette::textOff },
        { pressed, palette::on, palette::textOn },
        { toggled, palette::on, palette::textOn },
        { toggledDisabled, palette::button, {} },   // looks idle, and shows no text
    };

    for (auto& c : cases)
    {
        // Names the state in any failure message from the checks in this pass.
        SCOPED_TRACE (c.state.name);
        auto image = paintIn (*look, b, c.state);

        // At x 3 and mid-height the probe is inside the body, just past the outline, so it reads
        // the fill.
        EXPECT_TRUE (near (image.getPixelAt (3, 12), c.body));
        // The corner pixel must read as background rather than body colour, which holds only while
        // the body's corners are rounded.
        EXPECT_TRUE (inkOf (palette::background, { c.body }) (image.getPixelAt (0, 0)));     // rounded corner

        // Enabled states must show more than ten pixels of the expected text colour; the disabled
        // toggled state must show neither text colour, so its label is hidden rather than drawn in
        // the off colour.
        if (c.state.enabled)
            EXPECT_GT (inkCount (image, c.text, { c.body, palette::background }), 10);
        else
            EXPECT_EQ (inkCount (image, palette::textOff, { c.body, palette::background }) + inkCount (image, palette::textOn, { c.body, palette::background }), 0);

        // The hover outline in the on colour brightened, only on an enabled button.
        EXPECT_EQ (near (image.getPixelAt (0, 12), palette::on.brighter (0.1f), 3), c.state.hover);
    }

    // A tint layer over "bgcolor" shows where the body does not reach.
    b.getProperties().set ("bglayercolor", "80ffffff");
    // Painted idle, so at (0, 0), outside the rounded body, the expected colour is the background
    // with the property's colour composed over it by overlaidWith.
    auto tinted = paintIn (*look, b, idle);
    EXPECT_TRUE (near (tinted.getPixelAt (0, 0), palette::background.overlaidWith (juce::Colour (0x80ffffff)), 25));
}

TEST (DirButtonLook, IconsByText)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_DirButton> look;

    // svgflag picks the icon set: the arrows and "power" match with 0, while "Menu" and "Edit"
    // need 1.
    struct Case { const char* text; int svgflag; juce::Path icon; float inset; };

    const Case cases[] = {
        { ">", 0, ovIconPath (arrowRightSvgData), 0.25f },
        { "<", 0, ovIconPath (arrowLeftSvgData), 0.25f },
        { "power", 0, ovIconPath (onoffSvgData), 0.05f },
        { "Menu", 1, ovIconPath (menuSvgData), 0.25f },
        { "Edit", 1, ovIconPath (editSvgData), 0.05f },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        // A fresh button per case, so the svgflag of one case does not carry over into the next.
        juce::TextButton b;
        styleButton (b, c.text, 80, 80);
        b.getProperties().set ("svgflag", c.svgflag);

        auto image = paintButton (*look, b);
        // The content square starts 6 in from each edge of the 80 by 80 button, which leaves 80 −
        // 2 × 6 = 68 across.
        auto content = juce::Rectangle<float> (6.0f, 6.0f, 68.0f, 68.0f);    // 8 % of the height inside
        // Each icon keeps its own margin as a fraction of the content: 0.25 × 68 = 17 leaves a 34
        // wide square at (23, 23), while 0.05 × 68 = 3.4 leaves 61.2 across.
        auto area = content.reduced (c.inset * 68.0f);
        // The overlap score between the text-coloured ink and the icon path fitted into that area
        // must exceed 0.8.
        EXPECT_GT (overlapWithIcon (image, inkOf (palette::textOff, { palette::button, palette::background }), c.icon, area), 0.8);
    }

    // Without "svgflag" 1, "Menu" is a word; with it, a word that has no icon draws nothing.
    juce::TextButton b;
    // With svgflag unset, the same text on a 40 high button is written as a word.
    styleButton (b, "Menu", 80, 40);
    auto word = paintButton (*look, b);
    auto ink = inkOf (palette::textOff, { palette::button, palette::background });
    // More than 30 text-coloured pixels show that the word was drawn.
    EXPECT_GT (countPixels (word, ink), 30);
    // The probe area is the centre half of the content: 80 by 40 less 3 on each side is 74 by 34,
    // half of that is 37 by 17, offset by (74 − 37) / 2 = 18.5 and (34 − 17) / 2 = 8.5; a score
    // under 0.4 shows the word did not take the menu icon's shape.
    EXPECT_LT (overlapWithIcon (word, ink, ovIconPath (menuSvgData), { 3.0f + 18.5f, 3.0f + 8.5f, 37.0f, 17.0f }), 0.4);

    // "Save" has no icon, so once svgflag is 1 not a single text-coloured pixel may appear.
    b.setButtonText ("Save");
    b.getProperties().set ("svgflag", 1);
    EXPECT_EQ (countPixels (paintButton (*look, b), ink), 0);
}

// Width or height of 1 or less: the two full-area fills and nothing else.
TEST (DirButtonLook, ButtonsTooSmallForABodyShowOnlyTheirFills)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_DirButton> dir;
    juce::SharedResourcePointer<OvCLAF_MidiLearnButton> learn;
    // The two fills together give the background under the tint layer, and every pixel of these
    // thin buttons must be near this one colour.
    const auto expected = palette::background.overlaidWith (juce::Colour (0x80ffffff));

    // Both looks keep the same rule, so the same checks run through a base-class pointer for each
    // of them.
    for (juce::LookAndFeel* look : { (juce::LookAndFeel*) &dir.get(), (juce::LookAndFeel*) &learn.get() })
    {
        // One column 30 high and one row 30 wide, each with a side of 1.
        for (auto size : { juce::Point<int> (1, 30), juce::Point<int> (30, 1) })
        {
            juce::TextButton b;
            styleButton (b, "X", size.x, size.y);
            b.getProperties().set ("bglayercolor", "80ffffff");
            // Toggled on and painted with both flags set, so the states that draw a body, outline
            // or text on larger buttons are the ones that must still draw nothing extra.
            b.setToggleState (true, juce::dontSendNotification);

            auto image = paintButton (*look, b, true, true);
            // Counts the pixels that are not near the expected colour; zero means nothing but the
            // two fills reached the image.
            EXPECT_EQ (countPixels (image, [&] (juce::Colour p) { return ! near (p, expected); }), 0);
        }
    }
}

//==============================================================================
TEST (PresetButtonLook, BodyByStateAndHover)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_PresetButton> look;
    juce::TextButton b;
    // No text, so the probe at the centre (30, 15) reads the pure body colour.
    styleButton (b, {}, 60, 30);

    struct Case { State state; juce::Colour body; };

    // Hover darkens the idle body by 0.55 but the toggled body by only 0.2, and a disabled toggled
    // button shows the on colour darkened by 0.38.
    const Case cases[] = {
        { idle, palette::button },
        { toggled, palette::on },
        { toggledDisabled, palette::on.darker (0.38f) },
        { hovered, palette::button.darker (0.55f) },
        { { "toggled, hover", true, true, true, false }, palette::on.darker (0.2f) },
        { disabled, palette::button },
    };

    for (auto& c : cases)
    {
        auto image = paintIn (*look, b, c.state);
        EXPECT_TRUE (near (image.getPixelAt (30, 15), c.body)) << c.state.name;
    }
}

TEST (PresetButtonLook, ConnectedSidesKeepSquareCorners)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_PresetButton> look;
    juce::TextButton b;
    // On this 40 by 20 button the probes at (1, 1) and (38, 1) sit one pixel in from the top
    // corners, inside the rounding of an unconnected corner.
    styleButton (b, {}, 40, 20);

    struct Case { int edges; bool leftSquare, rightSquare; };

    // Each case says which top corners must be square, which means body colour at the probe; a
    // rounded corner leaves background there.
    for (auto c : { Case { 0, false, false },
                    Case { juce::Button::ConnectedOnLeft, true, false },
                    Case { juce::Button::ConnectedOnRight, false, true },
                    Case { juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight, true, true } })
    {
        // The same button is reused, and setting the edges on each pass replaces the previous
        // value.
        b.setConnectedEdges (c.edges);
        auto image = paintButton (*look, b);
        EXPECT_EQ (near (image.getPixelAt (1, 1), palette::button, 3), c.leftSquare) << c.edges;
        EXPECT_EQ (near (image.getPixelAt (38, 1), palette::button, 3), c.rightSquare) << c.edges;
    }
}

TEST (PresetButtonLook, IconsWordsAndTheToggledColour)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_PresetButton> look;
    // Text-coloured pixels are told apart from the body, the background and one further grey.
    const auto ink = inkOf (palette::textOff, { palette::button, juce::Colour (0xff707070), palette::background });

    struct Case { const char* text; juce::Path icon; int inset; };

    const Case cases[] = {
        { "<", ovIconPath (arrowLeftSvgData), 10 },
        { ">", ovIconPath (arrowRightSvgData), 10 },
        { "Menu", ovIconPath (menuSvgData), 10 },
        { "Undo", ovIconPath (undoSvgData), 6 },
        { "Redo", ovIconPath (redoSvgData), 6 },
    };

    for (auto& c : cases)
    {
        juce::TextButton b;
        styleButton (b, c.text, 80, 40);
        // Full width with an inset at top and bottom: 10 leaves (0, 10, 80, 20) for the arrows and
        // "Menu", while 6 leaves (0, 6, 80, 28) for "Undo" and "Redo".
        auto area = juce::Rectangle<int> (0, c.inset, 80, 40 - 2 * c.inset).toFloat();
        EXPECT_GT (overlapWithIcon (paintButton (*look, b), ink, c.icon, area), 0.75) << c.text;
    }

    // "Bottom" is a spacer: body and outline, nothing on top.
    juce::TextButton spacer, blank, word;
    styleButton (spacer, "Bottom", 80, 40);
    styleButton (blank, {}, 80, 40);
    styleButton (word, "Save", 80, 40);
    // "Bottom" must paint pixel for pixel like a button with no text, so the word is neither
    // written nor turned into an icon.
    EXPECT_TRUE (samePixels (paintButton (*look, spacer), paintButton (*look, blank)));
    EXPECT_GT (countPixels (paintButton (*look, word), ink), 30);

    // A toggled button draws in "svgoncolor" (a dim grey unless set), never in the text-on colour.
    word.setToggleState (true, juce::dontSendNotification);
    auto lit = paintButton (*look, word);
    // Toggled, the word must be drawn in the default svgoncolor and never in textOn.
    EXPECT_GT (inkCount (lit, juce::Colour (0xff616263), { palette::on, palette::textOn, juce::Colour (0xff707070) }), 30);
    EXPECT_EQ (inkCount (lit, palette::textOn, { palette::on, juce::Colour (0xff616263), juce::Colour (0xff707070) }), 0);

    // Setting the property replaces the default grey, so the word is now counted in lime.
    word.getProperties().set ("svgoncolor", "ff00ff00");
    EXPECT_GT (inkCount (paintButton (*look, word), juce::Colours::lime, { palette::on, juce::Colour (0xff707070) }), 30);
}

//==============================================================================
TEST (MidiLearnButtonLook, ActiveFillIgnoresEnablementAndTextStaysWhenDisabled)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MidiLearnButton> look;
    juce::TextButton b;
    styleButton (b, "Learn", 80, 30);
    // The outline colour is set to a known grey so that the outline can be probed and its
    // brightened form computed.
    b.getProperties().set ("outlinecolor", "ff808080");

    // Even when toggled and disabled, the fill at (4, 15) stays the on colour and more than 20
    // text-on pixels remain.
    auto off = paintIn (*look, b, toggledDisabled);
    EXPECT_TRUE (near (off.getPixelAt (4, 15), palette::on));
    EXPECT_GT (inkCount (off, palette::textOn, { palette::on, palette::background, juce::Colour (0xff808080) }), 20);

    // Under the mouse the outline turns brighter and twice as wide.
    auto plain = paintIn (*look, b, idle);
    auto hover = paintIn (*look, b, hovered);
    // The hover outline is the set outline colour brightened by 0.7.
    const auto bright = juce::Colour (0xff808080).brighter (0.7f);
    // At x 0 only the hover paint has the bright outline; at x 1 the idle paint already shows the
    // body, while the hover outline, twice as wide, still covers that pixel.
    EXPECT_TRUE (near (hover.getPixelAt (0, 15), bright, 3));
    EXPECT_FALSE (near (plain.getPixelAt (0, 15), bright, 30));
    EXPECT_FALSE (near (hover.getPixelAt (1, 15), palette::button, 10));
    EXPECT_TRUE (near (plain.getPixelAt (1, 15), palette::button, 3));
}

//==============================================================================
TEST (MuteButtonLook, IconByNameGrowsUnderTheMouse)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MuteButton> look;

    struct Case { const char* name; juce::Path icon; float inset, hoverInset; };

    const Case cases[] = {
        { "mute", ovIconPath (muteSvgData), 0.13f, 0.05f },
        { "thru", ovIconPath (doorSvgData), 0.19f, 0.08f },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The name given to the constructor picks the icon; the text set next is ignored.
        juce::TextButton b (c.name);
        styleButton (b, "text plays no part", 60, 60);

        auto image = paintButton (*look, b);
        auto ink = inkOf (palette::textOff, { palette::button });
        // The idle icon fits the button less 0.13 × 60 = 7.8 on each side for "mute" and 0.19 × 60
        // = 11.4 for "thru".
        EXPECT_GT (overlapWithIcon (image, ink, c.icon, juce::Rectangle<float> (60.0f, 60.0f).reduced (c.inset * 60.0f)), 0.8);

        auto hover = paintButton (*look, b, true);
        auto hoverInk = inkOf (palette::textOff, { palette::button.darker (0.3f) });
        // Under the mouse the inset drops to 3 for "mute" and 4.8 for "thru", so the icon grows,
        // and the body darkens by 0.3.
        EXPECT_GT (overlapWithIcon (hover, hoverInk, c.icon, juce::Rectangle<float> (60.0f, 60.0f).reduced (c.hoverInset * 60.0f)), 0.8);
        EXPECT_TRUE (near (hover.getPixelAt (1, 1), palette::button.darker (0.3f)));

        b.setToggleState (true, juce::dontSendNotification);
        auto on = paintButton (*look, b);
        EXPECT_TRUE (near (on.getPixelAt (1, 1), palette::on));
        // Toggled, the body is the on colour and more than 100 text-on pixels make up the icon.
        EXPECT_GT (inkCount (on, palette::textOn, { palette::on }), 100);
    }

    // Any other name: the background alone.
    juce::TextButton other ("solo");
    // Named "solo" with the text "mute", which shows that the text does not pick an icon: every
    // pixel stays the body colour.
    styleButton (other, "mute", 30, 30);
    auto image = paintButton (*look, other);
    EXPECT_EQ (countPixels (image, [] (juce::Colour p) { return p != palette::button; }), 0);
}

//==============================================================================
TEST (MainModeButtonLook, LitHalfFollowsTheToggleState)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MainModeButton> look;
    juce::TextButton b;
    // This 80 by 30 button is split at x 40; the left half is checked as the Grid side and the
    // right half as the Euclid side.
    styleButton (b, "Grid", 80, 30);

    const std::vector<juce::Colour> all { palette::button, palette::textOff, palette::textOn };
    // Counts one palette colour in one half and treats the other two as background, so a count of
    // textOn never includes textOff, nor the other way round.
    auto count = [&] (const juce::Image& image, juce::Colour ink, bool leftHalf)
    {
        auto half = image.getClippedImage (leftHalf ? juce::Rectangle<int> (0, 0, 40, 30) : juce::Rectangle<int> (40, 0, 40, 30));
        std::vector<juce::Colour> others;

        for (auto c : all)
            if (c != ink)
                others.push_back (c);

        return inkCount (half, ink, others);
    };

    // Idle: the left half carries the lit textOn ink (more than 50 pixels), and the right half has
    // none of it, only textOff ink.
    auto grid = paintIn (*look, b, idle);
    EXPECT_GT (count (grid, palette::textOn, true), 50);
    EXPECT_EQ (count (grid, palette::textOn, false), 0);
    EXPECT_GT (count (grid, palette::textOff, false), 20);

    // Toggled swaps the halves: textOn leaves the left half entirely and appears on the right.
    auto euclid = paintIn (*look, b, toggled);
    EXPECT_EQ (count (euclid, palette::textOn, true), 0);
    EXPECT_GT (count (euclid, palette::textOn, false), 20);

    // Disabled: outlines instead of fills; the Euclid half faded as well.
    auto off = paintIn (*look, b, disabled);
    // Disabled: less lit ink on the left than when idle, and no textOff ink at all on the right.
    EXPECT_LT (count (off, palette::textOn, true), count (grid, palette::textOn, true));
    EXPECT_EQ (count (off, palette::textOff, false), 0);

    // Nothing is written as text, and the hover frame is light grey.
    auto hover = paintIn (*look, b, hovered);
    // At (1, 15) the hover paint shows the frame colour and the idle paint does not.
    EXPECT_TRUE (inkOf (juce::Colour (0xffa0a0a0), all) (hover.getPixelAt (1, 15)));
    EXPECT_FALSE (inkOf (juce::Colour (0xffa0a0a0), all) (grid.getPixelAt (1, 15)));
}

//==============================================================================
TEST (FlatButtonLook, OnlyThePressedStateCounts)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_FlatButton> look;
    juce::TextButton b;
    styleButton (b, "OK", 60, 30);

    auto plain = paintIn (*look, b, idle);
    EXPECT_TRUE (near (plain.getPixelAt (2, 2), palette::button));
    EXPECT_GT (inkCount (plain, palette::textOff, { palette::button }), 20);

    // Toggled paints exactly the same pixels as idle, so the toggle state has no effect on this
    // look.
    EXPECT_TRUE (samePixels (paintIn (*look, b, toggled), plain));

    auto down = paintIn (*look, b, pressed);
    EXPECT_TRUE (near (down.getPixelAt (2, 2), palette::on));
    EXPECT_GT (inkCount (down, palette::textOn, { palette::on }), 20);

    // Hover darkens the body by 0.3.
    EXPECT_TRUE (near (paintIn (*look, b, hovered).getPixelAt (2, 2), palette::button.darker (0.3f)));
}
