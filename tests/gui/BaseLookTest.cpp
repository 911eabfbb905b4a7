// The base look: typeface table, alert constants and the framework surfaces it
// draws, checked by painting into images and probing pixels.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Fonts.h"

#include <gtest/gtest.h>

namespace
{
// Joins the resolved typeface's name and style with a space, so an "Exo 2" face in style "Bold"
// reads "Exo 2 Bold", the form the expected strings in the typeface table use.
juce::String faceOf (const juce::Typeface::Ptr& t)
{
    return t->getName() + " " + t->getStyle();
}

// A label as the looks draw one: text in a named face, white on transparent.
juce::Image labelImage (const juce::String& faceName, int styleFlags = juce::Font::bold)
{
    // Each call builds a fresh label and paints it, so two images differ only through the face the
    // look picks for the given name and flags.
    juce::Label label ({}, "Snapshot 1/16T");
    // The style defaults to bold; the flag-independence test passes plain and bold for the same
    // name to show the flags change nothing.
    label.setFont (juce::Font (faceName, 24.0f, styleFlags));
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setSize (220, 36);
    // The 220 x 36 label is painted into an image so faces can be compared pixel by pixel rather
    // than by name.
    return ovtest::paintComponent (label);
}
} // namespace

// Every listed name maps to one embedded face, and anything unlisted falls back to Exo 2 Regular,
// including lowercase spellings and the framework's placeholder names.
TEST (BaseLookTypefaces, NamesMapToTheEmbeddedFaces)
{
    ovtest::ScopedBaseLook look;

    const std::vector<std::pair<const char*, const char*>> cases {
        { "Thin", "Exo 2 Thin" },
        { "Light", "Exo 2 Regular" },
        { "Regular", "Exo 2 Regular" },
        { "Medium", "Exo 2 Medium" },
        { "SemiBold", "Exo 2 SemiBold" },
        { "Bold", "Exo 2 Bold" },
        { "Black", "Exo 2 Bold" },
        { "Logo", "Mogra Regular" },
        { "Numb", "Chelsea Market Regular" },
        { "", "Exo 2 Regular" },
        { "medium", "Exo 2 Regular" },          // names are case-sensitive
        { "Exo 2", "Exo 2 Regular" },
        { "<Sans-Serif>", "Exo 2 Regular" },    // the framework's default face
        { "<Monospaced>", "Exo 2 Regular" },
    };

    // The streamed name labels a failing expectation with the requested font name, since several
    // names share the same expected face.
    for (auto& [name, expected] : cases)
        EXPECT_EQ (faceOf (look->getTypefaceForFont (juce::Font (name, 12.0f, juce::Font::plain))), expected) << name;

    // These compare pointers, so the look must hand back the very typeface objects getBoldFont and
    // getRegFont return, not equal copies.
    EXPECT_EQ (look->getTypefaceForFont (juce::Font ("Bold", 12.0f, juce::Font::plain)), getBoldFont());
    EXPECT_EQ (look->getTypefaceForFont (juce::Font ("Regular", 12.0f, juce::Font::plain)), getRegFont());
}

TEST (BaseLookTypefaces, StyleFlagsAndSizePlayNoPart)
{
    ovtest::ScopedBaseLook look;

    // The reference is taken at 12 points with no style; the loop then changes both the size, to
    // 40, and the flags.
    auto reference = look->getTypefaceForFont (juce::Font ("Medium", 12.0f, juce::Font::plain));

    // The casts give the initializer list a single element type: the enum values and the int from
    // the combined flags would otherwise not deduce as one list.
    for (int flags : { (int) juce::Font::bold, (int) juce::Font::italic, juce::Font::bold | juce::Font::italic })
        EXPECT_EQ (look->getTypefaceForFont (juce::Font ("Medium", 40.0f, flags)), reference);

    // The same goes for fonts resolved by the framework through the default look.
    EXPECT_EQ (juce::Font ("Medium", 12.0f, juce::Font::bold).getTypefacePtr(), reference);
    // Italic at 30 points, asked of the framework rather than the look, still lands on the same
    // Medium object.
    EXPECT_EQ (juce::Font ("Medium", 30.0f, juce::Font::italic).getTypefacePtr(), reference);
    // A font built from a height alone carries no family name and resolves to the regular face.
    EXPECT_EQ (juce::Font (14.0f).getTypefacePtr(), getRegFont());
}

// Drawn text: "Light" looks exactly like "Regular" and "Black" like "Bold",
// while "Thin" and "Bold" really differ from "Regular".
TEST (BaseLookTypefaces, LabelsRenderInTheMappedFaces)
{
    ovtest::ScopedBaseLook look;

    auto regular = labelImage ("Regular");
    // More than 100 strongly opaque pixels show the text was actually drawn, so the equality
    // checks below cannot pass by comparing two empty images.
    EXPECT_GT (ovtest::countPixels (regular, [] (juce::Colour c) { return c.getAlpha() > 128; }), 100);

    EXPECT_TRUE (ovtest::samePixels (labelImage ("Light"), regular));
    // A name absent from the table draws exactly like "Regular", confirming the fallback at the
    // pixel level.
    EXPECT_TRUE (ovtest::samePixels (labelImage ("Unlisted"), regular));
    EXPECT_TRUE (ovtest::samePixels (labelImage ("Black"), labelImage ("Bold")));
    // Plain and bold Medium render identically, because the style flags play no part in choosing
    // the face.
    EXPECT_TRUE (ovtest::samePixels (labelImage ("Medium", juce::Font::plain), labelImage ("Medium", juce::Font::bold)));

    // These two negatives prove the faces really differ, so the equalities above are meaningful
    // rather than every name giving one face.
    EXPECT_FALSE (ovtest::samePixels (labelImage ("Thin"), regular));
    EXPECT_FALSE (ovtest::samePixels (labelImage ("Bold"), regular));
}

//==============================================================================
TEST (BaseLookAlerts, ConstantsAndFonts)
{
    ovtest::ScopedBaseLook look;

    // The literal and the flag combination in the next expectation must both hold, pinning the
    // value to exactly those two peer flags.
    EXPECT_EQ (look->getAlertBoxWindowFlags(), 257);
    EXPECT_EQ (look->getAlertBoxWindowFlags(),
               juce::ComponentPeer::windowAppearsOnTaskbar | juce::ComponentPeer::windowHasDropShadow);
    EXPECT_EQ (look->getAlertWindowButtonHeight(), 28);

    // Expected heights in points, checked within 0.01 below.
    const std::vector<std::pair<juce::Font, float>> fonts {
        { look->getAlertWindowTitleFont(), 16.24f },
        { look->getAlertWindowMessageFont(), 15.96f },
        { look->getAlertWindowFont(), 11.2f },
    };

    for (auto& [font, points] : fonts)
    {
        EXPECT_EQ (font.getTypefaceName(), "Medium");
        EXPECT_TRUE (font.isBold());
        EXPECT_NEAR (font.getHeightInPoints(), points, 0.01f);
        // Each alert font resolves to the same typeface as a plain 10-point Medium font, so its
        // bold flag selects no other face.
        EXPECT_EQ (font.getTypefacePtr(), look->getTypefaceForFont (juce::Font ("Medium", 10.0f, 0)));
    }
}

//==============================================================================
TEST (BaseLookSurfaces, IdleScrollbarThumbIsThinnerThanTheActiveOne)
{
    ovtest::ScopedBaseLook look;

    // Both colours are opaque so the near-comparisons on painted pixels are not blurred by
    // blending with the transparent image.
    const juce::Colour background (0xff202020), thumb (0xff808080);
    // The constructor argument makes this a vertical bar, which the drawScrollbar calls also say
    // explicitly.
    juce::ScrollBar bar (true);
    bar.setColour (juce::ScrollBar::backgroundColourId, background);
    bar.setColour (juce::ScrollBar::thumbColourId, thumb);

    // Paints into a 10 x 100 image with the thumb starting at 20 and 40 long, so it covers y 20 to
    // 60 and row 40 lies inside it.
    auto draw = [&] (bool over, bool down)
    {
        return ovtest::paintImage (10, 100, [&] (juce::Graphics& g)
        {
            look->drawScrollbar (g, bar, 0, 0, 10, 100, true, 20, 40, over, down);
        });
    };

    // Counts pixels in one row close to the given colour, which measures the thumb's width across
    // the bar.
    auto thumbWidthAt = [] (const juce::Image& image, int y, juce::Colour c)
    {
        return ovtest::countPixelsInRow (image, y, [c] (juce::Colour p) { return ovtest::near (p, c); });
    };

    auto idle = draw (false, false);
    // When idle, the thumb fills 6 of the bar's 10 pixels.
    EXPECT_EQ (thumbWidthAt (idle, 40, thumb), 6);     // inset 2 on each side
    // x 1 falls inside the idle inset, so it shows the background.
    EXPECT_TRUE (ovtest::near (idle.getPixelAt (1, 40), background));
    // y 5 is above the thumb's start at 20.
    EXPECT_TRUE (ovtest::near (idle.getPixelAt (5, 5), background));

    auto hovered = draw (true, false);
    // Hovering widens the thumb to the full 10 pixels and brightens it by 0.25.
    EXPECT_EQ (thumbWidthAt (hovered, 40, thumb.brighter (0.25f)), 10);

    auto pressed = draw (false, true);
    // Pressing also gives full width but keeps the unbrightened thumb colour.
    EXPECT_EQ (thumbWidthAt (pressed, 40, thumb), 10);

    // A horizontal bar places the thumb along x.
    auto horizontal = ovtest::paintImage (100, 10, [&] (juce::Graphics& g)
    {
        // Same start and size along x: the thumb covers x 20 to 60, so x 40 is thumb and x 10 is
        // background.
        look->drawScrollbar (g, bar, 0, 0, 100, 10, false, 20, 40, false, true);
    });
    EXPECT_TRUE (ovtest::near (horizontal.getPixelAt (40, 5), thumb));
    EXPECT_TRUE (ovtest::near (horizontal.getPixelAt (10, 5), background));
}

TEST (BaseLookSurfaces, BubbleArrowWidthFollowsTheBodySize)
{
    ovtest::ScopedBaseLook look;

    // w and h are the body's size; arrow is the expected half-width one row below the body, and
    // the cases show a taller body widening it at the same width (50 x 20 gives 4, 50 x 100 gives
    // 10).
    struct Case { float w, h, arrow; };

    for (auto c : { Case { 50.0f, 20.0f, 4.0f }, Case { 200.0f, 100.0f, 15.0f }, Case { 50.0f, 100.0f, 10.0f } })
    {
        // The tip hangs 60 pixels below the body, centred; one row under the
        // body the arrow is about twice its base width wide (it spans the
        // width on either side of its centre line).
        auto image = ovtest::paintImage (220, 180, [&] (juce::Graphics& g)
        {
            // BubbleComponent leaves its content methods pure virtual, so a minimal subclass is
            // needed; drawBubble only gets it to read from.
            struct Bubble : juce::BubbleComponent
            {
                void getContentSize (int& w, int& h) override    { w = h = 10; }
                void paintContent (juce::Graphics&, int, int) override {}
            } bubble;

            // The body is centred on x 110 starting at y 10; for 50 x 20 it spans x 85 to 135 and
            // y 10 to 30, with the tip at (110, 90).
            look->drawBubble (g, bubble, { 110.0f, 10.0f + c.h + 60.0f }, { 110.0f - c.w / 2.0f, 10.0f, c.w, c.h });
        });

        // For h 20 the probed row is 32, two pixels under the body's bottom edge at 30.
        auto row = (int) (10.0f + c.h + 2.0f);
        // The alpha threshold of 40 counts most antialiased edge pixels, and the 2.5 tolerance
        // absorbs the rest.
        auto width = ovtest::countPixelsInRow (image, row, [] (juce::Colour p) { return p.getAlpha() > 40; });
        EXPECT_NEAR ((float) width, 2.0f * c.arrow, 2.5f) << c.w << " x " << c.h;

        // Body: the fixed translucent dark grey, whatever the bubble's colour ids.
        auto body = image.getPixelAt (110, 10 + (int) c.h / 2);
        // The body colour is fixed: about 0.6 alpha and a red channel near 0x30, whatever colours
        // the bubble carries.
        EXPECT_NEAR (body.getFloatAlpha(), 0.6f, 0.02f);
        EXPECT_NEAR (body.getRed(), 0x30, 2);
    }
}

TEST (BaseLookSurfaces, TitleBarShowsNoText)
{
    ovtest::ScopedBaseLook look;
    // A title is given so that any drawn text would show up as pixels off the background.
    juce::DocumentWindow window ("A WINDOW NAME THAT WOULD SHOW", juce::Colours::black,
                                 juce::DocumentWindow::closeButton, false);

    auto widgetBackground = look->getCurrentColourScheme().getUIColour (
        juce::LookAndFeel_V4::ColourScheme::widgetBackground);

    auto bar = ovtest::paintImage (300, 30, [&] (juce::Graphics& g)
    {
        look->drawDocumentWindowTitleBar (window, g, 300, 30, 0, 300, nullptr, true);
    });
    // Every pixel equals the scheme's widget background exactly, so no text was drawn.
    EXPECT_EQ (ovtest::countPixels (bar, [&] (juce::Colour c) { return c != widgetBackground; }), 0);

    auto empty = ovtest::paintImage (300, 30, [&] (juce::Graphics& g)
    {
        look->drawDocumentWindowTitleBar (window, g, 300, 0, 0, 300, nullptr, true);
    });
    // With a height of 0 nothing at all is painted.
    EXPECT_EQ (ovtest::countPixels (empty, [] (juce::Colour c) { return ! ovtest::isTransparent (c); }), 0);
}

TEST (BaseLookSurfaces, WindowButtonsShowTheirGlyphOnlyUnderTheMouse)
{
    ovtest::ScopedBaseLook look;

    // Each entry pairs a button type with its expected component name and dot colour.
    const std::vector<std::tuple<int, const char*, juce::uint32>> types {
        { juce::DocumentWindow::closeButton, "close", 0xffd83473 },
        { juce::DocumentWindow::minimiseButton, "minimise", 0xffaa8811 },
        { juce::DocumentWindow::maximiseButton, "maximise", 0xff0a830a },
    };

    for (auto& [type, name, colour] : types)
    {
        // The look returns a raw pointer; the unique_ptr takes ownership of it.
        std::unique_ptr<juce::Button> button (look->createDocumentWindowButton (type));
        // ASSERT ends the test here, since the lines below dereference the button.
        ASSERT_NE (button, nullptr);
        EXPECT_EQ (button->getName(), name);

        // The cast reaches the look's own button class, whose colour and paintButton the checks
        // use.
        auto* windowButton = dynamic_cast<LookAndFeel_V4_DocumentWindowButton*> (button.get());
        ASSERT_NE (windowButton, nullptr);
        EXPECT_EQ (windowButton->getColour(), juce::Colour (colour));

        button->setSize (40, 40);
        auto paint = [&] (bool highlighted)
        {
            return ovtest::paintImage (40, 40, [&] (juce::Graphics& g) { windowButton->paintButton (g, highlighted, false); });
        };

        // Away from the mouse: a plain dot on grey; the centre is the dot's colour.
        auto idle = paint (false);
        // The corner pixel is exactly grey, the area around the dot.
        EXPECT_EQ (idle.getPixelAt (1, 1), juce::Colours::grey);
        EXPECT_TRUE (ovtest::near (idle.getPixelAt (20, 20), juce::Colour (colour)));

        // Under the mouse every glyph crosses the centre in the darkened colour.
        auto hovered = paint (true);
        // Hovering must darken the centre by more than 0.2 in brightness for each of the three
        // glyphs.
        EXPECT_LT (hovered.getPixelAt (20, 20).getBrightness(), idle.getPixelAt (20, 20).getBrightness() - 0.2f) << name;
        EXPECT_TRUE (ovtest::near (hovered.getPixelAt (1, 1), juce::Colours::grey));
    }

    // Types 0 and 99 are not window button types, so no button is made.
    EXPECT_EQ (look->createDocumentWindowButton (0), nullptr);
    EXPECT_EQ (look->createDocumentWindowButton (99), nullptr);
}

TEST (BaseLookSurfaces, WindowButtonsArePlacedFromEitherEnd)
{
    ovtest::ScopedBaseLook look;
    // The window is built with no button flags; the look only places the buttons handed to it.
    juce::DocumentWindow window ("w", juce::Colours::black, 0, false);
    juce::TextButton minimise, maximise, close;

    // Bar at (10, 0), 300 wide and 20 high: buttons 24 wide.
    look->positionDocumentWindowButtons (window, 10, 0, 300, 20, &minimise, &maximise, &close, true);
    // Placing on the left starts at the bar's x 10 with close, then minimise at 34 and maximise at
    // 58, each 24 wide.
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (10, 0, 24, 20));
    EXPECT_EQ (minimise.getBounds(), juce::Rectangle<int> (34, 0, 24, 20));
    EXPECT_EQ (maximise.getBounds(), juce::Rectangle<int> (58, 0, 24, 20));

    look->positionDocumentWindowButtons (window, 10, 0, 300, 20, &minimise, &maximise, &close, false);
    // On the right the bar ends at 310: close at 286, maximise at 262, minimise at 238.
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (286, 0, 24, 20));
    EXPECT_EQ (maximise.getBounds(), juce::Rectangle<int> (262, 0, 24, 20));
    EXPECT_EQ (minimise.getBounds(), juce::Rectangle<int> (238, 0, 24, 20));

    // A missing button leaves no gap.
    look->positionDocumentWindowButtons (window, 10, 0, 300, 20, &minimise, nullptr, &close, false);
    // With maximise null, minimise moves up to 262, right beside close.
    EXPECT_EQ (minimise.getBounds(), juce::Rectangle<int> (262, 0, 24, 20));
}

TEST (BaseLookSurfaces, CornerResizerFillsItsAreaInLightGrey)
{
    ovtest::ScopedBaseLook look;

    for (int size : { 16, 40 })
    {
        auto image = ovtest::paintImage (size, size, [&] (juce::Graphics& g)
        {
            // Drawn as hovered and not dragged.
            look->drawCornerResizer (g, size, size, true, false);
        });

        auto grey = ovtest::countPixels (image, [] (juce::Colour c) { return c == juce::Colour (0xffc0c0c0); });
        auto drawn = ovtest::countPixels (image, [] (juce::Colour c) { return ! ovtest::isTransparent (c); });
        EXPECT_GT (grey, 0);
        // For size 16 the drawn count must lie between 32 and 192 pixels; for 40 between 200 and
        // 1200.
        EXPECT_GT (drawn, size * size / 8);
        EXPECT_LT (drawn, size * size * 3 / 4);

        // The grip lies on and below the rising diagonal: the bottom-right half.
        int aboveDiagonal = 0, wellBelow = 0;

        for (int y = 0; y < size; ++y)
        {
            for (int x = 0; x < size; ++x)
            {
                if (ovtest::isTransparent (image.getPixelAt (x, y)))
                    continue;

                // With integer division, size 16 gives a limit of 12 and size 40 gives 32; no
                // drawn pixel may lie this far towards the top-left.
                aboveDiagonal += (x + y < size * 8 / 10) ? 1 : 0;
                // These limits are 20 for size 16 and 52 for size 40, well past the diagonal.
                wellBelow += (x + y > size * 13 / 10) ? 1 : 0;
            }
        }

        EXPECT_EQ (aboveDiagonal, 0);
        EXPECT_GT (wellBelow, 0);
    }
}

TEST (BaseLookSurfaces, LassoPopupAndCallOutBackgrounds)
{
    ovtest::ScopedBaseLook look;

    juce::Component lasso;
    lasso.setSize (30, 20);
    lasso.setColour (0x1000441, juce::Colours::red);
    auto lassoImage = ovtest::paintImage (30, 20, [&] (juce::Graphics& g) { look->drawLasso (g, lasso); });
    EXPECT_EQ (lassoImage.getPixelAt (15, 10), juce::Colour (0xff9acd32));
    // The edge pixel at x 0 carries the red set on the lasso component under the colour id passed
    // to setColour above.
    EXPECT_EQ (lassoImage.getPixelAt (0, 10), juce::Colours::red);

    look->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff112233));
    auto menu = ovtest::paintImage (20, 20, [&] (juce::Graphics& g) { look->drawPopupMenuBackground (g, 20, 20); });
    EXPECT_EQ (menu.getPixelAt (10, 10), juce::Colour (0xff112233));
    // Puts back the LookAndFeel_V4 default so the look does not keep the test colour.
    look->setColour (juce::PopupMenu::backgroundColourId, juce::LookAndFeel_V4().findColour (juce::PopupMenu::backgroundColourId));

    // The call-out box is filled and outlined with the bubble colours set on it.
    juce::Component parent, content;
    parent.setSize (300, 200);
    content.setSize (120, 60);
    // The box holds a 120 x 60 component and points at a 20 x 20 area near the bottom of its 300 x
    // 200 parent.
    juce::CallOutBox box (content, { 140, 180, 20, 20 }, &parent);
    box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xff123456));
    box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xff707070));

    auto boxImage = ovtest::paintComponent (box);
    auto centre = boxImage.getBounds().getCentre();
    EXPECT_EQ (boxImage.getPixelAt (centre.x, centre.y - 20), juce::Colour (0xff123456));
    // More than 50 pixels within 6 of the outline colour show that the outline is stroked with it.
    EXPECT_GT (ovtest::countPixels (boxImage, [] (juce::Colour c) { return ovtest::near (c, juce::Colour (0xff707070), 6); }), 50);
}

TEST (BaseLookSurfaces, SliderPopupFontAndPlacement)
{
    ovtest::ScopedBaseLook look;
    juce::Slider slider;
    slider.setSize (100, 100);

    // For a 100 x 100 slider with no property set, the popup font is bold SemiBold at 29.
    auto font = look->getSliderPopupFont (slider);
    EXPECT_EQ (font.getTypefaceName(), "SemiBold");
    EXPECT_TRUE (font.isBold());
    EXPECT_FLOAT_EQ (font.getHeight(), 29.0f);

    slider.getProperties().set ("popupfontsize", 0.5);
    // A popupfontsize of 0.5 gives 50 for this 100-pixel slider.
    EXPECT_FLOAT_EQ (look->getSliderPopupFont (slider).getHeight(), 50.0f);

    slider.getProperties().set ("popupfontsize", "0.5");
    // A numeric string gives the same height as the number.
    EXPECT_FLOAT_EQ (look->getSliderPopupFont (slider).getHeight(), 50.0f);

    slider.getProperties().set ("popupfontsize", "big");
    // A non-numeric string yields a height below 1 rather than failing.
    EXPECT_LT (look->getSliderPopupFont (slider).getHeight(), 1.0f);

    EXPECT_EQ (look->getSliderPopupPlacement (slider), juce::BubbleComponent::above);
}

//==============================================================================
TEST (BaseLookHelpers, FocusBracketsSitInTheCorners)
{
    juce::Path path;
    path.addEllipse (0, 0, 5, 5);
    // The path already holds an ellipse at 0,0; since the bounds below start at 10,20, the call
    // must have replaced the path's contents.
    OvCLAF_Base::drawForcusLinePath (path, { 10.0f, 20.0f, 100.0f, 50.0f }, 0.2f);

    EXPECT_EQ (path.getBounds(), juce::Rectangle<float> (10.0f, 20.0f, 100.0f, 50.0f));

    // Four open sub-paths of three points each, arms of 0.2 x height = 10.
    std::vector<juce::Point<float>> points;
    int subPaths = 0;

    for (juce::Path::Iterator it (path); it.next();)
    {
        if (it.elementType == juce::Path::Iterator::startNewSubPath)
            ++subPaths;

        // No element closes a sub-path, so each bracket stays an open corner.
        EXPECT_NE (it.elementType, juce::Path::Iterator::closePath);
        points.push_back ({ it.x1, it.y1 });
    }

    EXPECT_EQ (subPaths, 4);
    // Arms are 0.2 x 50 = 10: the top-left bracket runs (10,30) to (10,20) to (20,20); the bottom
    // edge is at 20 + 50 = 70 and the right edge at 10 + 100 = 110.
    const std::vector<juce::Point<float>> expected {
        { 10, 30 }, { 10, 20 }, { 20, 20 },   { 10, 60 }, { 10, 70 }, { 20, 70 },
        { 110, 30 }, { 110, 20 }, { 100, 20 }, { 110, 60 }, { 110, 70 }, { 100, 70 },
    };
    EXPECT_EQ (points, expected);
}

TEST (BaseLookHelpers, ShinyButtonShapeNeedsRoomForItsStroke)
{
    auto drawn = [] (float w, float h)
    {
        auto image = ovtest::paintImage (60, 60, [&] (juce::Graphics& g)
        {
            // The stroke width is 2.
            OvCLAF_Base::drawShinyButtonShape (g, 5.0f, 5.0f, w, h, 4.0f, juce::Colours::blue, 2.0f,
                                               false, false, false, false);
        });
        return ovtest::countPixels (image, [] (juce::Colour c) { return ! ovtest::isTransparent (c); });
    };

    // 2.2 is exactly 1.1 x 2, so nothing is drawn.
    EXPECT_EQ (drawn (2.2f, 40.0f), 0);     // at most 1.1 x the stroke width
    EXPECT_EQ (drawn (40.0f, 2.0f), 0);
    // A roomy 40 x 30 shape draws over 1000 pixels.
    EXPECT_GT (drawn (40.0f, 30.0f), 1000);
}
