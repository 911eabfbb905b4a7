// Rotary sliders drawn as flat value boxes, and the striped resize corner.

#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Style.h"

#include <cmath>

namespace
{
/** The box inside a one-pixel margin. */
juce::Rectangle<float> innerBox (const juce::Slider& s)
{
    return s.getLocalBounds().toFloat().reduced (1.0f);
}

/** The share of the box the value bar covers: value / "maxval", read on -1 to
    +1 when "dispbi" is set, mapped onto 0.5 +- 0.5 for a bipolar box. A
    "maxval" of 0 (text that is not a number reads as 0) would divide by zero:
    the value then counts as 0 instead of giving an unbounded bar. */
float barFraction (double value, double maxValue, bool dispBipolar, bool bipolar)
{
    auto fraction = value / maxValue;

    if (! std::isfinite (fraction))
        fraction = 0.0;

    if (dispBipolar)
        fraction = 2.0 * fraction - 1.0;

    if (bipolar)
        fraction = (1.0 + fraction) * 0.5;

    return (float) fraction;
}

bool hovered (const juce::Slider& s)
{
    return s.isMouseOverOrDragging();
}
} // namespace

//==============================================================================
void OvCLAF_NumbBox::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider& s)
{
    const auto inner = innerBox (s);
    const auto text = s.findColour (juce::Slider::textBoxTextColourId);

    g.fillAll (s.findColour (juce::Slider::backgroundColourId));
    g.setColour (s.findColour (juce::Slider::trackColourId));
    g.fillRect (inner);

    if (! s.isEnabled())
        return;

    if (OvStyle::getInt (s, OvStyle::Keys::barflag, 0) > 0)
    {
        // The bar grows from the left edge, also for a bipolar value; it is not clamped at 1.
        const auto fraction = barFraction (s.getValue(), OvStyle::getNumber (s, OvStyle::Keys::maxval, 1.0), false,
                                           OvStyle::getInt (s, OvStyle::Keys::bipolar, 0) > 0);
        g.setColour (s.findColour (juce::Slider::thumbColourId));
        g.fillRect (inner.withWidth (juce::jmax (inner.getWidth() * fraction, 0.0f)));
    }

    const auto fontSize = (float) OvStyle::getNumber (s, OvStyle::Keys::fontsize, 0.6);
    g.setColour (text);
    g.setFont (OvDraw::font (OvStyle::Faces::medium, fontSize * (float) s.getHeight()));
    OvDraw::drawFittedLine (g, s.getTextFromValue (s.getValue()), s.getLocalBounds(), juce::Justification::centred, 0.3f);

    if (hovered (s))
    {
        g.setColour (text.withAlpha (0.7f));
        g.drawRect (inner, 1.0f);
    }
}

void OvCLAF_NumbBoxSliderNoLabel::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                                    juce::Slider& s)
{
    const auto local = s.getLocalBounds();
    const auto inner = innerBox (s);
    const auto background = s.findColour (juce::Slider::backgroundColourId);

    // The text sits below a one-pixel top row.
    const auto m = local.getHeight() > 0 ? 1 : local.getHeight();
    const auto textArea = local.withTrimmedTop (m);

    g.fillAll (background);

    if (! s.isEnabled())
    {
        g.setColour (OvStyle::getColour (s, OvStyle::Keys::unenableboxcolor, background.darker (0.2f).toString()));
        g.fillRect (inner);
        return;
    }

    const auto thumb = s.findColour (juce::Slider::thumbColourId);

    if (OvStyle::getInt (s, OvStyle::Keys::barflag, 0) > 0)
    {
        const bool bipolar = OvStyle::getInt (s, OvStyle::Keys::bipolar, 0) > 0;
        const auto fraction = barFraction (s.getValue(), OvStyle::getNumber (s, OvStyle::Keys::maxval, 1.0),
                                           OvStyle::getInt (s, OvStyle::Keys::dispbi, 0) > 0, bipolar);
        const juce::Rectangle<float> barArea ((float) local.getX() + 1.5f, (float) local.getY() + 1.5f,
                                              juce::jmax (inner.getWidth() - 1.0f, 0.0f),
                                              juce::jmax (inner.getHeight() - 1.0f, 0.0f));
        juce::Rectangle<float> bar;

        if (! bipolar)
        {
            bar = barArea.withWidth (juce::jmax (barArea.getWidth() * fraction, 0.0f));
        }
        else if (fraction != 0.5f)
        {
            // From the centre towards the value.
            const auto end = barArea.getX() + barArea.getWidth() * fraction;
            const auto centre = barArea.getX() + 0.5f * barArea.getWidth();
            bar = { juce::jmin (end, centre), barArea.getY(), std::abs (end - centre), barArea.getHeight() };
        }

        if (! bar.isEmpty())
        {
            g.setColour (thumb);
            g.fillRect (bar);
            g.setColour (thumb.brighter (0.5f));
            g.drawRect (bar, 0.5f);
        }
    }

    const auto text = s.findColour (juce::Slider::textBoxTextColourId);
    g.setColour (text);
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 0.65f * (float) (local.getHeight() - m)));
    OvDraw::drawFittedLine (g, s.getTextFromValue (s.getValue()), textArea, juce::Justification::centred, 0.3f);

    const auto outline = s.findColour (juce::Slider::textBoxOutlineColourId);
    const auto outlineWidth = (float) OvStyle::getNumber (s, OvStyle::Keys::outlinew, 1.3);
    g.setColour (hovered (s) ? outline.brighter (0.8f) : outline);
    g.drawRect (inner, outlineWidth);

    if (hovered (s))
    {
        g.setColour (text);
        g.drawRect (inner, 2.0f);
    }
}

//==============================================================================
void OvCLAF_ResizeCorner::drawCornerResizer (juce::Graphics& g, int wi, int hi, bool, bool)
{
    const auto w = (float) wi, h = (float) hi;
    const auto t = juce::jmin (w, h) * 0.075f;

    // Four light-and-dark grip lines, the first from the bottom left to the top right.
    for (int k = 0; k < 4; ++k)
    {
        const auto i = 0.3f * (float) k;
        g.setColour (juce::Colour (0xffd3d3d3));
        g.drawLine (w * i, h + 1.0f, w + 1.0f, h * i, t);
        g.setColour (juce::Colour (0xff555555));
        g.drawLine (w * i + t, h + 1.0f, w + 1.0f, h * i + t, t);
    }
}
