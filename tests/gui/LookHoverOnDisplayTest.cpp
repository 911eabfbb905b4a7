// Looks that ask the component itself whether the pointer is over it (or
// dragging it) rather than taking the framework's highlighted flag: step bars,
// number boxes, knobs, and the text of the waveform and previous/next buttons.
// The pointer needs a window on a display: CTest runs these under Xvfb
// (gui.xvfb.Looks); anywhere else they skip.

#include "support/PointerOver.h"
#include "support/SliderLookSupport.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

using namespace ovtest;
namespace sp = ovtest::sliderPalette;

namespace
{
class LookHoverOnDisplay : public DisplayTest
{
protected:
    /** The component painted with the pointer resting over it. */
    static juce::Image hovered (juce::Component& c, const std::function<juce::Image()>& paint)
    {
        ScopedPointerOver pointer (c);
        EXPECT_TRUE (c.isMouseOverOrDragging());
        return paint();
    }

    ScopedBaseLook base;
};
} // namespace

TEST_F (LookHoverOnDisplay, StepBarFramesTheBarRegionAboveTheText)
{
    juce::SharedResourcePointer<OvCLAF_MSlider> look;
    TestSlider s (*look, juce::Slider::LinearBarVertical, 0.0, 1.0, 20, 100);
    s.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);

    // Frame (1, 1, 18, 75): above the 23-high text band.
    auto image = hovered (s, [&] { return s.paintedAt (0.5); });
    EXPECT_TRUE (near (image.getPixelAt (1, 10), sp::thumb.brighter (0.1f), 3));
    EXPECT_TRUE (near (image.getPixelAt (18, 60), sp::thumb.brighter (0.1f), 3));
    EXPECT_TRUE (near (image.getPixelAt (10, 75), sp::thumb.brighter (0.1f), 3));
    EXPECT_FALSE (near (image.getPixelAt (1, 90), sp::thumb.brighter (0.1f), 40));
    EXPECT_FALSE (near (s.paintedAt (0.5).getPixelAt (1, 10), sp::thumb.brighter (0.1f), 40));

    // A disabled step shows its backgrounds only, hovered or not.
    s.setEnabled (false);
    auto off = hovered (s, [&] { return s.paintedAt (0.5); });
    EXPECT_EQ (countPixels (off, [] (juce::Colour c) { return ! near (c, juce::Colours::black.overlaidWith (sp::background)); }), 0);
}

TEST_F (LookHoverOnDisplay, NumberBoxesOutlineTheirBox)
{
    juce::SharedResourcePointer<OvCLAF_NumbBox> box;
    TestSlider s (*box, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 1.0, 100, 20);
    auto image = hovered (s, [&] { return s.paintedAt (0.5); });
    EXPECT_TRUE (near (image.getPixelAt (1, 10), sp::track.overlaidWith (sp::text.withAlpha (0.7f)), 3));
    EXPECT_TRUE (near (s.paintedAt (0.5).getPixelAt (1, 10), sp::track));

    // The outlined box: its outline brightened, then a 2-wide line in the text colour.
    juce::SharedResourcePointer<OvCLAF_NumbBoxSliderNoLabel> outlined;
    TestSlider o (*outlined, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 1.0, 100, 20);
    auto outlinedImage = hovered (o, [&] { return o.paintedAt (0.5); });
    EXPECT_TRUE (near (outlinedImage.getPixelAt (2, 10), sp::text, 3));
    EXPECT_FALSE (near (o.paintedAt (0.5).getPixelAt (2, 10), sp::text, 40));
}

TEST_F (LookHoverOnDisplay, KnobsFillTheirBodyOrShowTheirFrame)
{
    // Flat knob: the body filled in the track colour at 0.7; in centre mode the signs go away.
    juce::SharedResourcePointer<OvCLAF_FlatKnob> flat;
    TestSlider knob (*flat, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 1.0, 100, 120);
    knob.setName ("Pan");
    knob.getProperties().set ("centerFlag", 1);
    const auto body = sp::background.overlaidWith (sp::track.withAlpha (0.7f));

    auto over = hovered (knob, [&] { return knob.paintedAt (0.5); });
    EXPECT_TRUE (near (over.getPixelAt (35, 50), body, 3));
    EXPECT_EQ (countPixels (over.getClippedImage ({ 0, 60, 100, 40 }), [] (juce::Colour c) { return near (c, sp::text, 60); }), 0);
    EXPECT_TRUE (near (knob.paintedAt (0.5).getPixelAt (35, 50), sp::background));

    // ... but not for an unassigned knob.
    knob.setName ("----");
    EXPECT_TRUE (near (hovered (knob, [&] { return knob.paintedAt (0.5); }).getPixelAt (35, 50), sp::background));

    // Sequencer knob: corner brackets round the knob band.
    juce::SharedResourcePointer<OvCLAF_SeqCtrlKnob> seq;
    TestSlider seqKnob (*seq, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 1.0, 100, 120);
    seqKnob.setName ("Rate");
    auto framed = hovered (seqKnob, [&] { return seqKnob.paintedAt (0.5); });
    EXPECT_GT (framed.getPixelAt (1, 3).getGreen(), sp::background.getGreen() + 60);
    EXPECT_TRUE (near (seqKnob.paintedAt (0.5).getPixelAt (1, 3), sp::background));
}

TEST_F (LookHoverOnDisplay, ButtonTextBrightensUnderThePointer)
{
    juce::SharedResourcePointer<OvCLAF_ReButton> re;
    juce::TextButton b;
    styleButton (b, "Go", 100, 50);
    auto ink = [] (juce::Colour c) { return inkOf (c, { palette::button, palette::on }); };

    auto over = hovered (b, [&] { return paintButton (*re, b); });
    EXPECT_GT (countPixels (over, ink (palette::textOff.brighter (0.3f))), countPixels (paintButton (*re, b), ink (palette::textOff.brighter (0.3f))));

    juce::SharedResourcePointer<OvCLAF_WaveformButton> wave;
    b.setButtonText ("Tri");
    auto brightWave = hovered (b, [&] { return paintButton (*wave, b); });
    EXPECT_GT (countPixels (brightWave, [] (juce::Colour c) { return near (c, palette::textOff.brighter (0.7f), 3); }), 20);
    EXPECT_EQ (countPixels (paintButton (*wave, b), [] (juce::Colour c) { return near (c, palette::textOff.brighter (0.7f), 3); }), 0);
}
