// The number-box looks on real rotary sliders: the filled box, the value bar
// (unipolar, bipolar, mapped onto -1..+1), the disabled boxes, the text size,
// and the striped resize corner. The hover outlines need a pointer: see
// LookHoverOnDisplayTest.cpp.

#include "support/SliderLookSupport.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

using namespace ovtest;
namespace sp = ovtest::sliderPalette;

namespace
{
constexpr auto boxStyle = juce::Slider::RotaryHorizontalVerticalDrag;

bool isThumb (juce::Colour c)    { return near (c, sp::thumb, 3); }
bool isTrack (juce::Colour c)    { return near (c, sp::track, 3); }

/** The x of the last bar pixel on the row, or -1 when the row has none. */
int barEnd (const juce::Image& image, int y)
{
    int end = -1;

    for (int x = 0; x < image.getWidth(); ++x)
        if (isThumb (image.getPixelAt (x, y)))
            end = x;

    return end;
}

void setBar (juce::Slider& s, double maxValue, bool bipolar)
{
    s.getProperties().set ("barflag", 1);
    s.getProperties().set ("maxval", maxValue);
    s.getProperties().set ("bipolar", bipolar ? 1 : 0);
}
} // namespace

//==============================================================================
// A 100 x 20 box: inner box (1, 1, 98, 18); the text keeps to the middle rows, so
// row 2 shows the bar alone.
TEST (NumbBoxLook, FilledBoxWithABarFromTheLeft)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_NumbBox> look;
    TestSlider s (*look, boxStyle, -200.0, 200.0, 100, 20);

    // No bar without "barflag".
    auto plain = s.paintedAt (25.0);
    EXPECT_TRUE (near (plain.getPixelAt (0, 10), sp::background));
    EXPECT_TRUE (isTrack (plain.getPixelAt (3, 2)));
    EXPECT_EQ (countPixels (plain, isThumb), 0);
    EXPECT_GT (inkCount (plain, sp::text, { sp::track, sp::background }), 20);

    struct Case { double maxValue; bool bipolar; double value; int end; };

    const Case cases[] = {
        { 100.0, false, 25.0, 25 },      // a quarter of the inner width, from x = 1
        { 100.0, false, 150.0, 98 },     // wider than the box: clipped at its edge
        { 100.0, false, -10.0, -1 },     // a negative bar is no bar
        { 100.0, true, -100.0, -1 },     // bipolar: -maxval shows no bar
        { 100.0, true, 0.0, 49 },        // ... 0 half of it, still from the left
        { 100.0, true, 100.0, 98 },
        { 1.0, false, 0.5, 49 },
    };

    for (auto& c : cases)
    {
        setBar (s, c.maxValue, c.bipolar);
        auto image = s.paintedAt (c.value);
        EXPECT_NEAR (barEnd (image, 2), c.end, 1) << c.value << " of " << c.maxValue << (c.bipolar ? " bipolar" : "");
        EXPECT_TRUE (near (image.getPixelAt (0, 2), sp::background));
    }
}

TEST (NumbBoxLook, DisabledBoxIsEmpty)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_NumbBox> look;
    TestSlider s (*look, boxStyle, 0.0, 1.0, 100, 20);
    setBar (s, 1.0, false);
    s.setEnabled (false);

    auto image = s.paintedAt (0.5);
    EXPECT_EQ (countPixels (image, [] (juce::Colour c) { return ! near (c, sp::track) && ! near (c, sp::background); }), 0);
    EXPECT_EQ (countPixels (image, isTrack), 98 * 18);
}

TEST (NumbBoxLook, FontSizeAndOddProperties)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_NumbBox> look;
    TestSlider s (*look, boxStyle, 0.0, 100.0, 120, 40);
    const auto text = [] (juce::Colour c) { return near (c, sp::text, 80); };

    // Without "fontsize" the text is 0.6 of the height.
    auto byDefault = s.paintedAt (88.0);
    s.getProperties().set ("fontsize", 0.6);
    EXPECT_TRUE (samePixels (byDefault, s.paintedAt (88.0)));
    s.getProperties().set ("fontsize", "0.6");
    EXPECT_TRUE (samePixels (byDefault, s.paintedAt (88.0)));

    s.getProperties().set ("fontsize", 0.3);
    EXPECT_LT (boundsOf (s.paintedAt (88.0), text).getHeight(), boundsOf (byDefault, text).getHeight() * 0.7);

    // A "maxval" that is not a number reads as 0: no bar rather than an unbounded one.
    s.getProperties().set ("barflag", 1);
    s.getProperties().set ("maxval", "full");
    EXPECT_EQ (countPixels (s.paintedAt (50.0), isThumb), 0);
    s.getProperties().set ("bipolar", 1);
    EXPECT_NEAR (barEnd (s.paintedAt (50.0), 2), 60, 1);      // read as 0: half the box

    // A box without height: nothing to see, nothing fails.
    TestSlider flat (*look, boxStyle, 0.0, 1.0, 100, 0);
    setBar (flat, 1.0, false);
    EXPECT_EQ (flat.paintedAt (0.5).getHeight(), 0);
}

//==============================================================================
TEST (NumbBoxNoLabelLook, OutlinedBoxWithText)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> look;
    TestSlider s (*look, boxStyle, 0.0, 100.0, 100, 30);

    // The outline (1.3 wide by default) on the inner box, the text in the text colour, no bar.
    auto image = s.paintedAt (42.0);
    EXPECT_TRUE (near (image.getPixelAt (1, 15), sp::outline, 20));
    EXPECT_TRUE (near (image.getPixelAt (4, 15), sp::background));
    EXPECT_EQ (countPixels (image, isThumb), 0);
    EXPECT_GT (inkCount (image, sp::text, { sp::background, sp::outline }), 20);

    s.getProperties().set ("outlinew", 6.0);
    EXPECT_TRUE (near (s.paintedAt (42.0).getPixelAt (3, 15), sp::outline, 3));

    // The text sits below the top row, at 0.65 of the remaining height in points.
    auto text = boundsOf (image, [] (juce::Colour c) { return near (c, sp::text, 80); });
    EXPECT_GE (text.getY(), 1);
    EXPECT_LT (text.getHeight(), 29 * 0.65);
}

TEST (NumbBoxNoLabelLook, DisabledBoxShowsItsFillOnly)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> look;
    TestSlider s (*look, boxStyle, 0.0, 1.0, 60, 20);
    setBar (s, 1.0, false);
    s.setEnabled (false);

    // The background darkened by 0.2 by default, or "unenableboxcolor".
    auto image = s.paintedAt (0.8);
    EXPECT_TRUE (near (image.getPixelAt (0, 10), sp::background));
    EXPECT_EQ (countPixels (image, [] (juce::Colour c) { return near (c, sp::background.darker (0.2f)); }), 58 * 18);

    s.getProperties().set ("unenableboxcolor", "ff400000");
    EXPECT_TRUE (near (s.paintedAt (0.8).getPixelAt (30, 10), juce::Colour (0xff400000)));
}

TEST (NumbBoxNoLabelLook, BarsFromTheLeftOrFromTheCentre)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> look;

    // A 102 x 20 box: bar area from x = 1.5, 99 wide; centre at 51.
    TestSlider s (*look, boxStyle, -1.0, 1.0, 102, 20);
    auto barSpan = [&] (double value)
    {
        auto bounds = boundsOf (s.paintedAt (value).getClippedImage ({ 0, 2, 102, 2 }), isThumb);
        return juce::Range<int> (bounds.getX(), bounds.getRight());
    };

    s.getProperties().set ("barflag", 1);
    EXPECT_NEAR (barSpan (0.5).getEnd(), 51, 2);                 // unipolar: from the left edge
    EXPECT_LE (barSpan (0.5).getStart(), 3);

    s.getProperties().set ("bipolar", 1);
    EXPECT_TRUE (barSpan (0.0).isEmpty());                       // exactly the centre: no bar
    EXPECT_NEAR (barSpan (0.5).getStart(), 51, 2);                // right of the centre
    EXPECT_NEAR (barSpan (0.5).getEnd(), 76, 2);
    EXPECT_NEAR (barSpan (-1.0).getStart(), 2, 2);                // left of it
    EXPECT_NEAR (barSpan (-1.0).getEnd(), 51, 2);

    // "dispbi" reads the value on -1..+1 first: 0.75 of 1 is +0.5.
    s.getProperties().set ("bipolar", 0);
    s.getProperties().set ("dispbi", 1);
    EXPECT_NEAR (barSpan (0.75).getEnd(), 51, 2);
    EXPECT_TRUE (barSpan (0.25).isEmpty());
    s.getProperties().set ("bipolar", 1);
    EXPECT_TRUE (barSpan (0.5).isEmpty());
    EXPECT_NEAR (barSpan (0.75).getStart(), 51, 2);
}

//==============================================================================
TEST (ResizeCornerLook, FourLightAndDarkDiagonals)
{
    juce::SharedResourcePointer<OvCLAF_ResizeCorner> look;
    auto image = paintImage (40, 40, [&] (juce::Graphics& g) { look->drawCornerResizer (g, 40, 40, false, false); });

    const juce::Colour light (0xffd3d3d3), dark (0xff555555);
    auto isLight = [light] (juce::Colour c) { return near (c, light, 10); };
    auto isDark = [dark] (juce::Colour c) { return near (c, dark, 10); };

    // Thickness 3: the first light line runs from the bottom-left corner to the top-right one.
    EXPECT_TRUE (isLight (image.getPixelAt (20, 20)));
    EXPECT_TRUE (isDark (image.getPixelAt (22, 22)));           // the dark one t further along
    EXPECT_GT (countPixels (image, isLight), 150);
    EXPECT_GT (countPixels (image, isDark), 150);

    // Above the first line nothing is drawn; the last light line passes near (38, 38).
    EXPECT_TRUE (isTransparent (image.getPixelAt (5, 5)));
    EXPECT_FALSE (isTransparent (image.getPixelAt (38, 39)));
}
