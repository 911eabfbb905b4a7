#pragma once

// Sliders for the tests of the slider, number-box and knob looks: a real
// juce::Slider in the style its holders use, with distinct colours, painted by
// the framework's own paint call.

#include "support/GuiTestSupport.h"

namespace ovtest
{
namespace sliderPalette
{
    const juce::Colour background (0xff202020);     // backgroundColourId
    const juce::Colour thumb (0xffff8000);          // thumbColourId
    const juce::Colour track (0xff2060c0);          // trackColourId
    const juce::Colour text (0xff00ff00);           // textBoxTextColourId
    const juce::Colour outline (0xff808080);        // rotarySliderOutlineColourId, textBoxOutlineColourId
    const juce::Colour textBox (0xff000080);        // textBoxBackgroundColourId
}

/** A slider drawn by the look, at its size, showing its value rounded to a whole number. */
struct TestSlider : juce::Slider
{
    TestSlider (juce::LookAndFeel& look, juce::Slider::SliderStyle style, double minimum, double maximum,
                int width, int height)
    {
        setSliderStyle (style);
        setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        setLookAndFeel (&look);
        setRange (minimum, maximum);
        textFromValueFunction = [] (double v) { return juce::String (juce::roundToInt (v)); };

        setColour (juce::Slider::backgroundColourId, sliderPalette::background);
        setColour (juce::Slider::thumbColourId, sliderPalette::thumb);
        setColour (juce::Slider::trackColourId, sliderPalette::track);
        setColour (juce::Slider::textBoxTextColourId, sliderPalette::text);
        setColour (juce::Slider::rotarySliderOutlineColourId, sliderPalette::outline);
        setColour (juce::Slider::textBoxOutlineColourId, sliderPalette::outline);
        setColour (juce::Slider::textBoxBackgroundColourId, sliderPalette::textBox);

        setSize (width, height);
    }

    ~TestSlider() override    { setLookAndFeel (nullptr); }

    juce::Image paintedAt (double value)
    {
        setValue (value, juce::dontSendNotification);
        return paintComponent (*this);
    }
};

/** The rows of the image that hold at least one pixel matching the predicate, as a range [start, end). */
inline juce::Range<int> rowsWith (const juce::Image& image, const std::function<bool (juce::Colour)>& predicate)
{
    auto bounds = boundsOf (image, predicate);
    return { bounds.getY(), bounds.getBottom() };
}
/** The smallest rectangle holding every pixel in which the two images (of one size) differ. */
inline juce::Rectangle<int> differenceBounds (const juce::Image& a, const juce::Image& b)
{
    juce::Rectangle<int> bounds;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });

    return bounds;
}
} // namespace ovtest
