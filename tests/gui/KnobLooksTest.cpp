// The knob looks on real rotary sliders (the framework's default arc, 1.2 pi to
// 2.8 pi): value arcs, centre mode, captions, the modulation knob's lamp, depth
// sector and target icon, the sequencer knob's modulation arcs and pointer.
// The hovered knobs need a pointer: see LookHoverOnDisplayTest.cpp.

#include "support/SliderLookSupport.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "resources/OvKeva_IconData.h"

#include <gtest/gtest.h>

using namespace ovtest;
namespace sp = ovtest::sliderPalette;

namespace
{
constexpr auto knobStyle = juce::Slider::RotaryHorizontalVerticalDrag;
constexpr float pi = juce::MathConstants<float>::pi;

/** The pixel at the angle (0 at twelve o'clock, clockwise) and radius from the centre. */
juce::Colour at (const juce::Image& image, juce::Point<float> centre, float radius, float angle)
{
    auto p = centre.getPointOnCircumference (radius, angle);
    return image.getPixelAt ((int) p.x, (int) p.y);
}

bool isTrack (juce::Colour c)    { return near (c, sp::track, 3); }
bool isThumb (juce::Colour c)    { return near (c, sp::thumb, 3); }
bool isText (juce::Colour c)     { return near (c, sp::text, 60); }
} // namespace

//==============================================================================
// A 100 x 120 flat knob: knob band 100 high, centre (50, 50), arc radius 43.2.
struct FlatKnob : ::testing::Test
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_FlatKnob> look;
    const juce::Point<float> centre { 50.0f, 50.0f };

    std::unique_ptr<TestSlider> make (const juce::String& name, int height = 120)
    {
        auto s = std::make_unique<TestSlider> (*look, knobStyle, 0.0, 1.0, 100, height);
        s->setName (name);
        return s;
    }
};

TEST_F (FlatKnob, ValueArcFromTheStartToTheValue)
{
    auto knob = make ("Gain");

    // At 9 o'clock (1.5 pi) the value arc shows once the value has passed it.
    EXPECT_TRUE (isTrack (at (knob->paintedAt (0.6), centre, 43.2f, 1.5f * pi)));
    EXPECT_TRUE (isTrack (at (knob->paintedAt (1.0), centre, 43.2f, 2.5f * pi)));
    EXPECT_FALSE (isTrack (at (knob->paintedAt (0.1), centre, 43.2f, 1.5f * pi)));

    // The track itself is faint, and nothing is drawn across the bottom gap.
    auto low = knob->paintedAt (0.1);
    EXPECT_TRUE (near (at (low, centre, 43.2f, 2.5f * pi), sp::background.overlaidWith (sp::track.withAlpha (0.2f)), 3));
    EXPECT_TRUE (near (at (low, centre, 43.2f, pi), sp::background));

    // The name below the knob.
    auto name = boundsOf (low, isText);
    EXPECT_GE (name.getY(), 100);
}

TEST_F (FlatKnob, UnassignedOrDisabledKnobShowsDashes)
{
    auto unassigned = make ("----");
    auto disabled = make ("Gain");
    disabled->setEnabled (false);

    for (double value : { 0.0, 0.7 })
    {
        auto image = unassigned->paintedAt (value);
        EXPECT_TRUE (samePixels (image, disabled->paintedAt (value))) << value;
        EXPECT_EQ (countPixels (image, isTrack), 0) << value;
        EXPECT_GT (countPixels (image, isText), 5) << value;
    }

    EXPECT_FALSE (samePixels (make ("Gain")->paintedAt (0.0), unassigned->paintedAt (0.0)));
}

TEST_F (FlatKnob, CentreModeArcLeavesTheGapAndMarksTheCentre)
{
    auto knob = make ("Pan");
    knob->getProperties().set ("centerFlag", 1);
    const auto marker = [] (const juce::Image& image) { return image.getPixelAt (50, 3); };

    // At the centre: no value arc, the marker in the track colour itself.
    auto middle = knob->paintedAt (0.5);
    EXPECT_EQ (countPixels (middle, isTrack), countPixels (middle.getClippedImage ({ 0, 0, 100, 7 }), isTrack));
    EXPECT_TRUE (isTrack (marker (middle)));

    // Just off the centre, within the gap: still no arc, the marker darkened.
    auto nearly = knob->paintedAt (0.52);
    EXPECT_EQ (countPixels (nearly.getClippedImage ({ 0, 7, 100, 113 }), isTrack), 0);
    EXPECT_TRUE (near (marker (nearly), sp::track.darker (0.6f), 3));

    // Further: the arc from the gap's edge towards the value, on its side only.
    auto right = knob->paintedAt (0.8);
    EXPECT_TRUE (isTrack (at (right, centre, 43.2f, 0.3f * pi)));
    EXPECT_FALSE (isTrack (at (right, centre, 43.2f, 1.7f * pi)));
    auto left = knob->paintedAt (0.2);
    EXPECT_TRUE (isTrack (at (left, centre, 43.2f, 1.7f * pi)));
    EXPECT_FALSE (isTrack (at (left, centre, 43.2f, 0.3f * pi)));

    // "-" and "+" on either side below the knob (rows 68 to 88).
    auto signs = boundsOf (middle.getClippedImage ({ 0, 60, 100, 40 }), isText);
    EXPECT_LT (signs.getX(), 20);
    EXPECT_GT (signs.getRight(), 80);
    auto plainSigns = make ("Pan")->paintedAt (0.5);
    EXPECT_TRUE (boundsOf (plainSigns.getClippedImage ({ 0, 60, 100, 40 }), isText).isEmpty());
}

TEST_F (FlatKnob, ValueCaptionTakesTheLowerHalfOfTheCaption)
{
    // 100 x 160: caption band 56 high; with the value shown, name in rows 100-128, value in 128-156.
    auto knob = make ("Gain", 160);
    knob->textFromValueFunction = [] (double) { return juce::String ("77%"); };
    auto nameOnly = knob->paintedAt (0.5);

    knob->getProperties().set ("valDispFlag", 1);
    auto both = knob->paintedAt (0.5);

    auto name = boundsOf (both.getClippedImage ({ 0, 100, 100, 28 }), isText);
    EXPECT_FALSE (name.isEmpty());
    auto value = differenceBounds (both.getClippedImage ({ 0, 128, 100, 32 }), nameOnly.getClippedImage ({ 0, 128, 100, 32 }));
    EXPECT_FALSE (value.isEmpty());
    EXPECT_LE (value.getBottom(), 28);

    // "----" stands for the value of an unassigned knob too.
    knob->setName ("----");
    auto dashes = knob->paintedAt (0.5);
    knob->textFromValueFunction = [] (double) { return juce::String ("----"); };
    knob->setName ("Gain");
    knob->setEnabled (false);
    EXPECT_TRUE (samePixels (dashes, knob->paintedAt (0.5)));
}

//==============================================================================
TEST (ModKnobLook, LampDepthSectorOrTargetIcon)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_ModKnob> look;
    TestSlider s (*look, knobStyle, -1.0, 1.0, 60, 60);
    const auto disc = juce::Rectangle<float> (0, 0, 60, 60).reduced (1.2f);

    // Without "disptext" (or with one that is not a positive number): the target icon.
    const auto targetIcon = ovIconPath (svgTarget);
    for (const juce::var& text : { juce::var(), juce::var ("abc"), juce::var ("-3"), juce::var (0) })
    {
        if (text.isVoid())
            s.getProperties().remove ("disptext");
        else
            s.getProperties().set ("disptext", text);

        EXPECT_GT (overlapWithIcon (s.paintedAt (0.5), inkOf (sp::outline, { sp::background }), targetIcon, disc.reduced (1.0f)), 0.8)
            << text.toString();
    }

    // A positive number: the depth sector in the top half for a positive polar depth, and the number.
    s.getProperties().set ("disptext", "5");
    s.getProperties().set ("polindex", 1);
    const auto sector = [] (juce::Colour c) { return c.getBlue() > 0xc0 && c.getRed() > 0x50; };
    auto up = s.paintedAt (0.5);
    EXPECT_GT (countPixels (up.getClippedImage ({ 0, 0, 60, 30 }), sector), 50);
    EXPECT_EQ (countPixels (up.getClippedImage ({ 0, 32, 60, 28 }), sector), 0);
    EXPECT_GT (countPixels (up, isText), 10);
    EXPECT_TRUE (near (up.getPixelAt (30, 45), sp::textBox, 3));             // the disc behind it

    // ... mirrored to the bottom half for a negative value.
    auto down = s.paintedAt (-0.5);
    EXPECT_EQ (countPixels (down.getClippedImage ({ 0, 0, 60, 28 }), sector), 0);
    EXPECT_GT (countPixels (down.getClippedImage ({ 0, 30, 60, 30 }), sector), 50);

    // Without polarity the sector runs from twelve o'clock towards the value; none at the centre.
    s.getProperties().set ("polindex", 0);
    auto right = s.paintedAt (0.8);
    EXPECT_GT (countPixels (right.getClippedImage ({ 32, 0, 28, 60 }), sector), 50);
    EXPECT_EQ (countPixels (right.getClippedImage ({ 0, 0, 28, 60 }), sector), 0);
    EXPECT_EQ (countPixels (s.paintedAt (0.0), sector), 0);

    // Disabled: the faded target icon instead of the depth.
    s.setEnabled (false);
    auto faded = s.paintedAt (0.8);
    EXPECT_EQ (countPixels (faded, sector), 0);
    EXPECT_GT (overlapWithIcon (faded, inkOf (sp::background.overlaidWith (sp::outline.withAlpha (0.35f)), { sp::background }),
                                targetIcon, disc.reduced (1.0f)), 0.8);

    // "indicator": a lamp in the text colour brightened, in a black ring.
    s.setEnabled (true);
    s.getProperties().set ("indicator", 1);
    auto lamp = s.paintedAt (0.0);
    EXPECT_TRUE (near (lamp.getPixelAt (30, 30), juce::Colours::black.overlaidWith (sp::text.brighter (0.3f).withAlpha (0.8f)), 3));
    EXPECT_TRUE (near (lamp.getPixelAt (30, 1), juce::Colours::black, 40));
}

//==============================================================================
// A 100 x 120 sequencer knob: caption band 18, knob band 102, centre (50, 51), r = 48.
struct SeqKnob : ::testing::Test
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_SeqCtrlKnob> look;
    TestSlider s { *look, knobStyle, 0.0, 1.0, 100, 120 };
    const juce::Point<float> centre { 50.0f, 51.0f };
    const juce::Colour mod1 { 0xff00ffff }, mod2 { 0xffff00ff };

    SeqKnob()
    {
        s.setName ("Rate");
        s.getProperties().set ("mod1trkcolor", mod1.toString());
        s.getProperties().set ("mod2trkcolor", mod2.toString());
    }

    std::function<bool (juce::Colour)> is (juce::Colour c) const    { return [c] (juce::Colour p) { return near (p, c, 3); }; }
};

TEST_F (SeqKnob, ModulationArcsStartAtTheValueAndStayOnTheTrack)
{
    // Mod1 2.0 from twelve o'clock would wrap round: it stops at the track's end (2.8 pi).
    s.getProperties().set ("Mod1", 2.0);
    auto image = s.paintedAt (0.5);
    EXPECT_TRUE (is (mod1) (at (image, centre, 43.2f, 0.5f * pi)));
    EXPECT_FALSE (is (mod1) (at (image, centre, 43.2f, 1.5f * pi)));
    EXPECT_FALSE (is (mod1) (at (image, centre, 43.2f, pi)));
    EXPECT_EQ (countPixels (image, is (mod2)), 0);

    // Mod1 0: no first arc; the second one still follows Mod2, on its inner radius.
    s.getProperties().set ("Mod1", 0);
    s.getProperties().set ("Mod2", -0.25);
    auto second = s.paintedAt (0.5);
    EXPECT_EQ (countPixels (second, is (mod1)), 0);
    EXPECT_TRUE (is (mod2) (at (second, centre, 36.5f, 1.8f * pi)));
    EXPECT_FALSE (is (mod2) (at (second, centre, 36.5f, 0.2f * pi)));

    // A bipolar depth goes both ways: darker below the value, brighter above it.
    s.getProperties().set ("polindex2", 1);
    auto both = s.paintedAt (0.5);
    EXPECT_TRUE (near (at (both, centre, 36.5f, 0.1f * pi), mod2.darker (0.8f), 3));
    EXPECT_TRUE (near (at (both, centre, 36.5f, 1.9f * pi), mod2.brighter (0.1f), 3));
}

TEST_F (SeqKnob, PointerReadoutAndCaption)
{
    const auto readout = sp::text.brighter (0.3f);
    s.textFromValueFunction = [] (double) { return juce::String ("88"); };

    auto image = s.paintedAt (0.5);
    EXPECT_GT (countPixels (image, isThumb), 20);                                         // the pointer
    EXPECT_GT (countPixels (image.getClippedImage ({ 20, 0, 60, 102 }), is (readout)), 10);
    EXPECT_FALSE (boundsOf (image.getClippedImage ({ 0, 102, 100, 18 }), isText).isEmpty());

    // "Reset" has no pointer but keeps its readout.
    s.setName ("Reset");
    auto reset = s.paintedAt (0.5);
    EXPECT_EQ (countPixels (reset, isThumb), 0);
    EXPECT_GT (countPixels (reset, is (readout)), 10);

    // Disabled: no pointer, readout or modulation; a fainter track and name.
    s.setName ("Rate");
    s.getProperties().set ("Mod1", 0.5);
    s.setEnabled (false);
    auto off = s.paintedAt (0.5);
    EXPECT_EQ (countPixels (off, isThumb), 0);
    EXPECT_EQ (countPixels (off, is (readout)), 0);
    EXPECT_EQ (countPixels (off, is (mod1)), 0);
    EXPECT_TRUE (near (at (off, centre, 48.0f, 1.5f * pi), sp::background.overlaidWith (sp::outline.withAlpha (0.7f)), 40));
}

TEST_F (SeqKnob, BipolarMarkerAndSigns)
{
    auto plain = s.paintedAt (0.5);
    s.getProperties().set ("bipolar", 1);
    auto bipolar = s.paintedAt (0.5);

    // A small downward triangle above the knob, and "-" / "+" low on either side.
    auto added = differenceBounds (bipolar, plain);
    EXPECT_LE (added.getY(), 1);
    EXPECT_GT (countPixels (bipolar.getClippedImage ({ 0, 74, 20, 20 }), [] (juce::Colour c) { return c.getGreen() > 0x80; }), 3);
    EXPECT_GT (countPixels (bipolar.getClippedImage ({ 80, 74, 20, 20 }), [] (juce::Colour c) { return c.getGreen() > 0x80; }), 3);
}

TEST (KnobLooks, TinyAreasDrawNothingHarmful)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_FlatKnob> flat;
    juce::SharedResourcePointer<OvCLAF_ModKnob> mod;
    juce::SharedResourcePointer<OvCLAF_SeqCtrlKnob> seq;

    for (juce::LookAndFeel* look : { (juce::LookAndFeel*) &flat.get(), (juce::LookAndFeel*) &mod.get(), (juce::LookAndFeel*) &seq.get() })
    {
        for (auto size : { juce::Point<int> (3, 3), juce::Point<int> (0, 40), juce::Point<int> (40, 0), juce::Point<int> (2, 50) })
        {
            TestSlider s (*look, knobStyle, 0.0, 1.0, size.x, size.y);
            s.setName ("Mix");
            s.getProperties().set ("centerFlag", 1);
            s.getProperties().set ("valDispFlag", 1);
            s.getProperties().set ("disptext", "4");
            s.getProperties().set ("bipolar", 1);
            s.getProperties().set ("Mod1", 1.0);
            auto image = s.paintedAt (0.3);
            EXPECT_EQ (image.getWidth(), size.x);
        }
    }
}
