// The vertical value bars of a step row.

#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Style.h"

namespace
{
// The three slider colours that both bar looks use, read once per paint.
struct BarColours
{
    juce::Colour thumb, track, text;
};

BarColours barColours (const juce::Slider& s)
{
    return { s.findColour (juce::Slider::thumbColourId), s.findColour (juce::Slider::trackColourId),
             s.findColour (juce::Slider::textBoxTextColourId) };
}

/** "bgcolor" (opaque black by default), then the slider's background colour. */
void fillBarBackground (juce::Graphics& g, const juce::Slider& s)
{
    // The slider's background colour is painted over "bgcolor", so an opaque background colour
    // hides "bgcolor" completely.
    g.fillAll (OvStyle::getColour (s, OvStyle::Keys::bgcolor, OvDraw::opaqueBlack));
    g.fillAll (s.findColour (juce::Slider::backgroundColourId));
}

/** The bar of a step: from the value down to the bottom of the bar area, or,
    for a bipolar row, between the centre line and the value. */
juce::Rectangle<float> barRect (float x, float y, float width, float height, float sliderPos,
                                bool bipolar, double value, float centreLine)
{
    // Screen y grows downward, so the bar runs from sliderPos to the bottom of the track. With y =
    // 0, height = 100 and sliderPos = 30, the bar starts at 30 and is 70 tall.
    if (! bipolar)
        return { x, sliderPos, width, y + height - sliderPos };

    // A positive value has sliderPos above the centre. With centreLine 50 and sliderPos 30, the
    // bar starts at 30 and is 20 tall. jmax gives height 0 if the position lies on the other side
    // of the centre.
    if (value > 0.0)
        return { x, juce::jmin (sliderPos, centreLine), width, juce::jmax (centreLine - sliderPos, 0.0f) };

    // For a negative value, sliderPos 70 against centreLine 50 gives a bar starting at 50 that is
    // 20 tall.
    return { x, juce::jmin (sliderPos, centreLine), width, juce::jmax (sliderPos - centreLine, 0.0f) };
}

void outline (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour colour)
{
    g.setColour (colour);
    g.drawRect (r, 1.0f);
}
} // namespace

//==============================================================================
void OvCLAF_MSlider::drawLinearSlider (juce::Graphics& g, int xi, int yi, int widthi, int heighti, float sliderPos,
                                       float, float, juce::Slider::SliderStyle, juce::Slider& s)
{
    // "isactive" counts from 1 upward, while "pol" must be exactly 1 for a bipolar row.
    const bool active = OvStyle::getInt (s, OvStyle::Keys::isactive, 0) >= 1;
    const bool bipolar = OvStyle::getInt (s, OvStyle::Keys::pol, 0) == 1;

    fillBarBackground (g, s);

    // A disabled bar shows its background only, without the value text.
    if (! s.isEnabled())
        return;

    const auto c = barColours (s);
    const auto x = (float) xi, y = (float) yi, width = (float) widthi, height = (float) heighti;
    const auto local = s.getLocalBounds().toFloat();
    // The centre line is the middle of the whole component, not of the track area passed in, so
    // the two must agree for bipolar bars to meet the line.
    const auto centreLine = local.getY() + 0.5f * local.getHeight();
    const auto value = s.getValue();

    // A bipolar zero would give an empty bar, so a line is drawn instead: thicker when active.
    if (bipolar && value == 0.0)
    {
        g.setColour (c.thumb);
        g.drawLine (x, centreLine, x + width, centreLine, active ? 2.0f : 0.2f);
    }
    else
    {
        const auto bar = barRect (x, y, width, height, sliderPos, bipolar, value, centreLine);

        if (active)
        {
            g.setColour (c.track);
            g.fillRect (bar);

            juce::Rectangle<float> cap;

            // For a unipolar bar the cap is 2 px at the top, shortened when the bar itself is
            // shorter than that. For a bipolar bar the cap is placed on the value side of
            // sliderPos: just below it for a positive value, and just above the truncated position
            // for a negative one.
            if (! bipolar)
                cap = { x, sliderPos, width, juce::jmin (y + height - sliderPos, 2.0f) };
            else if (value > 0.0)
                cap = { x, sliderPos + 1.0f, width, 2.0f };
            else
                cap = { x, (float) (int) sliderPos - 1.0f, width, 2.0f };

            g.setColour (c.thumb);
            g.fillRect (cap);
        }
        else
        {
            // An inactive step shows only a half-transparent outline of the bar.
            outline (g, bar, c.thumb.withAlpha (0.5f));
        }
    }

    // The value text in a band at the bottom.
    const auto bandHeight = juce::jmin (0.21f * local.getHeight() + 2.0f, local.getHeight());
    const auto bandTop = local.getBottom() - bandHeight;
    const auto textHeight = bandHeight - juce::jmin (juce::jmax (0.15f * bandHeight, 2.0f), bandHeight);

    g.setColour (c.text);
    g.setFont (OvDraw::font (OvStyle::Faces::medium, 0.65f * textHeight));
    OvDraw::drawFittedLine (g, s.getTextFromValue (value),
                            juce::Rectangle<float> (local.getX(), bandTop, local.getWidth(), textHeight).toNearestInt(),
                            juce::Justification::centred, 0.5f);

    // The hover frame stays one pixel inside the component and ends above the text band.
    if (s.isMouseOverOrDragging())
        outline (g, { local.getX() + 1.0f, local.getY() + 1.0f, juce::jmax (local.getWidth() - 2.0f, 0.0f),
                      juce::jmax (local.getHeight() - 2.0f - bandHeight, 0.0f) },
                 c.thumb.brighter (0.1f));
}

void OvCLAF_MSlider2::drawLinearSlider (juce::Graphics& g, int xi, int yi, int widthi, int heighti, float sliderPos,
                                        float, float, juce::Slider::SliderStyle, juce::Slider& s)
{
    // The step number is drawn only when "stepnumb" is set and not empty.
    const auto stepNumber = OvStyle::getText (s, OvStyle::Keys::stepnumb, {});
    const bool bipolar = OvStyle::getInt (s, OvStyle::Keys::pol, 0) == 1;

    // There is no check on isEnabled here, so a disabled slider still draws its outline and text.
    fillBarBackground (g, s);

    const auto c = barColours (s);
    const auto local = s.getLocalBounds().toFloat();
    const auto centreLine = local.getY() + 0.5f * local.getHeight();
    const auto value = s.getValue();
    const auto faint = c.thumb.withAlpha (0.5f);

    // Outlines only: this variant has no active state.
    if (bipolar && value == 0.0)
    {
        g.setColour (faint);
        g.drawLine (local.getX(), centreLine, local.getRight(), centreLine, 1.0f);
    }
    else
    {
        outline (g, barRect ((float) xi, (float) yi, (float) widthi, (float) heighti, sliderPos, bipolar, value, centreLine),
                 faint);
    }

    // A quarter of the height: a 120 px slider gives a 30 px band.
    const auto bandHeight = juce::jmin (0.25f * local.getHeight(), local.getHeight());
    const auto bandTop = local.getBottom() - bandHeight;

    // This font scales with the width, not the height. A 30 px wide slider gets a 12 px font.
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 0.4f * local.getWidth()));
    g.setColour (c.text);
    OvDraw::drawFittedLine (g, s.getTextFromValue (value),
                            juce::Rectangle<float> (local.getX(), bandTop, local.getWidth(), bandHeight).toNearestInt(),
                            juce::Justification::centred, 0.3f);

    if (stepNumber.isNotEmpty())
    {
        g.setColour (c.text.withAlpha (0.3f));
        // The step number is placed at an absolute y of 2, in a strip half the band's height (15
        // px for a 120 px slider), drawn faintly at the top.
        OvDraw::drawFittedLine (g, stepNumber,
                                juce::Rectangle<float> (local.getX(), 2.0f, local.getWidth(), 0.5f * bandHeight).toNearestInt(),
                                juce::Justification::centred, 0.3f);
    }
}
