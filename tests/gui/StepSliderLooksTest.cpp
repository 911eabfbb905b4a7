// The step-value bar looks on real vertical bar sliders: bars from the bottom
// or from the centre line, active and inactive steps, the cap, the value-text
// band and the degenerate sizes. The hover frame needs a pointer: see
// LookHoverOnDisplayTest.cpp.

#include "support/SliderLookSupport.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

using namespace ovtest;
namespace sp = ovtest::sliderPalette;

namespace
{
constexpr auto barStyle = juce::Slider::LinearBarVertical;

// A bar slider without a text box gets a frame in its text-box outline colour
// from the framework itself, after the look has drawn; the tests hide it.
void hideFrameworkFrame (juce::Slider& s)
{
    s.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
}

// A 20 x 100 step: bar area (1, 1, 18, 98), centre line at 50, value-text band from y = 77.
struct StepBar : ::testing::Test
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MSlider> look;
    const juce::Colour bgcolor { 0xff101820 };

    std::unique_ptr<TestSlider> make (bool bipolar, bool active)
    {
        auto s = std::make_unique<TestSlider> (*look, barStyle, bipolar ? -1.0 : 0.0, 1.0, 20, 100);
        s->getProperties().set ("bgcolor", bgcolor.toString());
        s->getProperties().set ("pol", bipolar ? 1 : 0);
        s->getProperties().set ("isactive", active ? 1 : 0);
        hideFrameworkFrame (*s);
        return s;
    }

    static bool isThumb (juce::Colour c)    { return near (c, sp::thumb, 3); }
    static bool isTrack (juce::Colour c)    { return near (c, sp::track, 3); }
};
} // namespace

//==============================================================================
TEST_F (StepBar, DisabledStepShowsOnlyItsTwoBackgrounds)
{
    auto s = make (false, true);
    s->setColour (juce::Slider::backgroundColourId, juce::Colour (0x80ffffff));
    s->setEnabled (false);

    const auto expected = bgcolor.overlaidWith (juce::Colour (0x80ffffff));
    auto image = s->paintedAt (0.7);
    EXPECT_EQ (countPixels (image, [&] (juce::Colour p) { return ! near (p, expected); }), 0);
}

TEST_F (StepBar, UnipolarBarFromTheValueDownWithItsCap)
{
    // Value 0.5: the value sits at y = 50.
    auto active = make (false, true)->paintedAt (0.5);
    EXPECT_TRUE (isThumb (active.getPixelAt (10, 50)));
    EXPECT_TRUE (isThumb (active.getPixelAt (10, 51)));
    EXPECT_TRUE (isTrack (active.getPixelAt (10, 53)));
    EXPECT_TRUE (isTrack (active.getPixelAt (1, 70)));
    EXPECT_TRUE (near (active.getPixelAt (10, 45), sp::background));
    EXPECT_TRUE (near (active.getPixelAt (0, 70), sp::background));       // the bar border

    // An inactive step: only a half-transparent outline of the same rectangle.
    auto inactive = make (false, false)->paintedAt (0.5);
    const auto faint = sp::background.overlaidWith (sp::thumb.withAlpha (0.5f));
    EXPECT_TRUE (near (inactive.getPixelAt (1, 65), faint, 3));
    EXPECT_TRUE (near (inactive.getPixelAt (10, 50), faint, 3));
    EXPECT_TRUE (near (inactive.getPixelAt (10, 65), sp::background));
    EXPECT_EQ (countPixels (inactive, isTrack), 0);

    // The value text is drawn for both, in its band at the bottom.
    for (auto* image : { &active, &inactive })
    {
        auto rows = rowsWith (*image, [] (juce::Colour c) { return near (c, sp::text, 60); });
        EXPECT_GE (rows.getStart(), 77);
        EXPECT_LE (rows.getEnd(), 100);
        EXPECT_GT (rows.getLength(), 5);
    }
}

TEST_F (StepBar, CapShrinksNearTheBottom)
{
    // At 0.005 the value lies half a unit above the bottom of the bar area (y = 99):
    // the cap keeps inside it and leaves the border row alone.
    auto image = make (false, true)->paintedAt (0.005);
    EXPECT_FALSE (isThumb (image.getPixelAt (10, 99)));
    EXPECT_GT (countPixelsInRow (image, 98, [] (juce::Colour c) { return c.getRed() > 0x60; }), 10);

    // At the minimum the bar has no height and no cap.
    auto empty = make (false, true)->paintedAt (0.0);
    EXPECT_EQ (countPixels (empty, isThumb), 0);
}

TEST_F (StepBar, BipolarBarsGrowFromTheCentreLine)
{
    auto s = make (true, true);

    // +0.5 lies at y = 25.5: the bar from there down to the centre line at 50, the cap one unit below the value.
    auto up = s->paintedAt (0.5);
    EXPECT_TRUE (isThumb (up.getPixelAt (10, 27)));
    EXPECT_TRUE (isTrack (up.getPixelAt (10, 40)));
    EXPECT_TRUE (isTrack (up.getPixelAt (10, 49)));
    EXPECT_TRUE (near (up.getPixelAt (10, 51), sp::background));
    EXPECT_TRUE (near (up.getPixelAt (10, 23), sp::background));

    // -0.5 lies at y = 74.5: the bar from the centre line down, the cap just above the value.
    auto down = s->paintedAt (-0.5);
    EXPECT_TRUE (isTrack (down.getPixelAt (10, 51)));
    EXPECT_TRUE (isTrack (down.getPixelAt (10, 70)));
    EXPECT_TRUE (isThumb (down.getPixelAt (10, 73)));
    EXPECT_TRUE (near (down.getPixelAt (10, 48), sp::background));

    // Inactive: the same rectangles outlined only.
    auto outline = make (true, false)->paintedAt (0.5);
    EXPECT_EQ (countPixels (outline, isTrack), 0);
    EXPECT_TRUE (near (outline.getPixelAt (1, 40), sp::background.overlaidWith (sp::thumb.withAlpha (0.5f)), 3));
}

TEST_F (StepBar, BipolarZeroIsOneCentreLine)
{
    // Active: 2.0 thick at full thumb colour; inactive: 0.2 thick, still at full alpha, so only faintly visible.
    auto active = make (true, true)->paintedAt (0.0);
    EXPECT_EQ (rowsWith (active, isThumb), juce::Range<int> (49, 51));
    EXPECT_EQ (countPixels (active, isTrack), 0);

    auto inactive = make (true, false)->paintedAt (0.0);
    EXPECT_EQ (countPixels (inactive, isThumb), 0);
    auto line = inactive.getPixelAt (10, 49);
    EXPECT_GT (line.getRed(), sp::background.getRed() + 10);
    EXPECT_LT (line.getRed(), sp::background.getRed() + 80);
    EXPECT_TRUE (near (inactive.getPixelAt (10, 45), sp::background));
}

TEST_F (StepBar, PropertiesThatAreNotNumbersReadAsZero)
{
    auto s = make (false, true);
    s->getProperties().set ("isactive", "yes");
    auto text = s->paintedAt (0.5);

    s->getProperties().set ("isactive", 0);
    EXPECT_TRUE (samePixels (text, s->paintedAt (0.5)));

    // "pol" 2 is not bipolar; without "bgcolor" the step sits on opaque black.
    auto bipolarRange = make (true, true);
    bipolarRange->getProperties().set ("pol", 2);
    auto unipolar = bipolarRange->paintedAt (0.0);
    EXPECT_TRUE (isTrack (unipolar.getPixelAt (10, 60)));        // from 0 (y = 50) down to the bottom

    s->getProperties().remove ("bgcolor");
    s->setColour (juce::Slider::backgroundColourId, juce::Colours::transparentBlack);
    EXPECT_TRUE (near (s->paintedAt (0.5).getPixelAt (10, 20), juce::Colours::black));
}

TEST_F (StepBar, ATinySliderGivesItsHeightToTheText)
{
    for (int height : { 0, 1, 2 })
    {
        TestSlider s (*look, barStyle, 0.0, 1.0, 20, height);
        s.getProperties().set ("isactive", 1);
        auto image = s.paintedAt (0.5);
        EXPECT_EQ (image.getHeight(), height);
    }
}

//==============================================================================
TEST (StepBar2Look, OutlinesOnlyAStepNumberAndAFullWidthZeroLine)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_MSlider2> look;
    TestSlider s (*look, barStyle, -1.0, 1.0, 40, 100);
    s.getProperties().set ("bgcolor", juce::Colour (0xff101820).toString());
    hideFrameworkFrame (s);
    const auto faint = sp::background.overlaidWith (sp::thumb.withAlpha (0.5f));

    // Unipolar: the outline from the value (y = 25.5 for 0.5 of -1..1) to the bottom; no fill, no cap.
    auto bar = s.paintedAt (0.5);
    EXPECT_TRUE (near (bar.getPixelAt (1, 50), faint, 3));
    EXPECT_TRUE (near (bar.getPixelAt (20, 50), sp::background));
    EXPECT_EQ (countPixels (bar, [] (juce::Colour c) { return near (c, sp::track, 3) || near (c, sp::thumb, 3); }), 0);

    // Disabled changes nothing.
    s.setEnabled (false);
    EXPECT_TRUE (samePixels (bar, s.paintedAt (0.5)));
    s.setEnabled (true);

    // Bipolar zero: a line of width 1 across the whole width, border included.
    s.getProperties().set ("pol", 1);
    auto zero = s.paintedAt (0.0);
    EXPECT_TRUE (near (zero.getPixelAt (0, 49), sp::background.overlaidWith (sp::thumb.withAlpha (0.25f)), 4));
    EXPECT_TRUE (near (zero.getPixelAt (39, 50), sp::background.overlaidWith (sp::thumb.withAlpha (0.25f)), 4));

    // The value text in the bottom quarter; the step number faint near the top.
    auto textRows = rowsWith (zero, [] (juce::Colour c) { return near (c, sp::text, 60); });
    EXPECT_GE (textRows.getStart(), 75);

    s.getProperties().set ("stepnumb", "7");
    auto numbered = s.paintedAt (0.0);
    auto added = differenceBounds (numbered, zero);
    EXPECT_GE (added.getY(), 2);
    EXPECT_LE (added.getBottom(), 15);      // 2 + half the band
    EXPECT_FALSE (added.isEmpty());
    EXPECT_EQ (countPixels (numbered.getClippedImage ({ 0, 0, 40, 20 }), [] (juce::Colour c) { return near (c, sp::text, 40); }), 0);
}
