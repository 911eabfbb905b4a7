// Switches and small text buttons: relative pitch, fold, speed sync, step-mode
// on/off, scale mode, macro slots, record and the two-position slide switch.

#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Style.h"

namespace
{
juce::Rectangle<float> bounds (const juce::Button& b)
{
    return b.getLocalBounds().toFloat();
}

/** (1, 1, W - 2, H - 2), clamped at 0. */
juce::Rectangle<float> innerArea (const juce::Button& b)
{
    return bounds (b).reduced (1.0f);
}

/** The pill of the relative-pitch and fold switches: inset by 0.03 x the height. */
juce::Rectangle<float> pillArea (const juce::Button& b)
{
    // The inset is a share of the height: 0.6 px per side for a 20 px button.
    return bounds (b).reduced (0.03f * (float) b.getHeight());
}

/** One line of the button's text in the state colour, inset on the left and
    right by a twentieth of the width; drawn in every enablement state. */
void drawInsetText (juce::Graphics& g, juce::Button& b, const juce::String& text,
                    const juce::String& face, float heightFactor)
{
    const auto c = OvDraw::buttonColours (b);
    // The side inset is truncated to whole pixels. A 50 px wide button gets 2 px each side and a
    // 46 px text area; jmax keeps the width from going negative.
    const auto p = (int) (0.05f * (float) b.getWidth());

    // Only the toggle state picks the colour; pressing does not change it.
    g.setColour (b.getToggleState() ? c.textOn : c.textOff);
    g.setFont (OvDraw::font (face, heightFactor * (float) b.getHeight()));
    OvDraw::drawFittedLine (g, text, { p, 0, juce::jmax (0, b.getWidth() - 2 * p), b.getHeight() },
                            juce::Justification::centred, 0.3f);
}

/** The relative-pitch and fold switches: filled pill when on, framed when off. */
void drawPill (juce::Graphics& g, juce::Button& b, bool hover)
{
    const auto c = OvDraw::buttonColours (b);
    const auto pill = pillArea (b);

    // On means a solid pill in the on colour. Off means the idle colour with a thin frame in the
    // off-text colour.
    if (b.getToggleState())
    {
        g.setColour (c.on);
        g.fillRoundedRectangle (pill, 2.0f);
    }
    else
    {
        g.setColour (c.button);
        g.fillRoundedRectangle (pill, 2.0f);
        g.setColour (c.textOff);
        g.drawRoundedRectangle (pill, 2.0f, 0.5f);
    }

    // The hover frame is drawn on top in either state.
    if (hover)
    {
        g.setColour (c.on);
        g.drawRoundedRectangle (pill, 2.0f, 1.0f);
    }
}

juce::Colour backgroundOf (const juce::Button& b, const char* defaultColour)
{
    // The default is hex text, parsed like a stored colour.
    return OvStyle::getColour (b, OvStyle::Keys::bgcolor, defaultColour);
}
} // namespace

//==============================================================================
void OvCLAF_PitchRelativeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                       bool hover, bool)
{
    g.fillAll (OvDraw::buttonColours (b).button);
    // The layer goes over the button colour, so an opaque layer hides it.
    g.fillAll (OvStyle::getColour (b, OvStyle::Keys::bglayercolor, "0xffffffff"));
    drawPill (g, b, hover);
}

void OvCLAF_PitchRelativeButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    // The caption is always "Rel", whatever the button's own text is.
    drawInsetText (g, b, "Rel", OvStyle::Faces::semiBold, 0.91f);
}

void OvCLAF_FoldButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                              bool hover, bool)
{
    g.fillAll (OvDraw::buttonColours (b).button);
    drawPill (g, b, hover);
}

void OvCLAF_FoldButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    // The caption is always "Fold", whatever the button's own text is.
    drawInsetText (g, b, "Fold", OvStyle::Faces::semiBold, 0.91f);
}

void OvCLAF_PitchRelativeButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                        bool hover, bool)
{
    const auto c = OvDraw::buttonColours (b);
    const auto pill = pillArea (b);
    g.fillAll (backgroundOf (b, OvDraw::transparentGrey));

    // Off is a faint 12 % tint of the on colour rather than a framed pill.
    g.setColour (b.getToggleState() ? c.on : c.on.withAlpha (0.12f));
    g.fillRoundedRectangle (pill, 2.0f);

    if (hover)
    {
        g.setColour (c.on);
        g.drawRoundedRectangle (pill, 2.0f, 1.0f);
    }
}

void OvCLAF_PitchRelativeButton2::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    drawInsetText (g, b, b.getButtonText(), OvStyle::Faces::medium, 0.71f);
}

void OvCLAF_SpdSyncButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                 bool hover, bool)
{
    const auto c = OvDraw::buttonColours (b);
    const auto inner = innerArea (b);
    g.fillAll (backgroundOf (b, OvDraw::transparentGrey));
    g.fillAll (OvStyle::getColour (b, OvStyle::Keys::bglayercolor, OvDraw::transparentGrey));

    // On hover the fill or frame is brightened by 2.0.
    const auto brighten = hover ? 2.0f : 0.0f;

    if (b.getToggleState())
    {
        g.setColour (c.on.brighter (brighten));
        g.fillRoundedRectangle (inner, 1.0f);
    }
    else
    {
        g.setColour (c.button.brighter (brighten));
        // Off shows only a frame, 1 px wide under the mouse and 0.5 px otherwise.
        g.drawRoundedRectangle (inner, 1.0f, hover ? 1.0f : 0.5f);
    }
}

void OvCLAF_SpdSyncButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    drawInsetText (g, b, b.getButtonText(), OvStyle::Faces::medium, 0.71f);
}

void OvCLAF_StepModeOnOffButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                       bool hover, bool)
{
    const auto c = OvDraw::buttonColours (b);
    // The area is 2 px inside the bounds. Off shows nothing but the background; on adds a 10 %
    // tint of the on colour.
    const auto area = bounds (b).reduced (2.0f);
    g.fillAll (backgroundOf (b, OvDraw::opaqueBlack));

    if (b.getToggleState())
    {
        g.setColour (c.on.withAlpha (0.1f));
        g.fillRoundedRectangle (area, 2.0f);
    }

    if (hover)
    {
        g.setColour (c.on);
        g.drawRoundedRectangle (area, 2.0f, 1.0f);
    }
}

void OvCLAF_StepModeOnOffButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    drawInsetText (g, b, b.getButtonText(), OvStyle::Faces::medium, 0.8f);
}

void OvCLAF_ScaleModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                   bool, bool)
{
    const auto c = OvDraw::buttonColours (b);
    const auto area = bounds (b).reduced (1.2f);
    g.fillAll (backgroundOf (b, OvDraw::opaqueBlack));

    // A disabled button shows only a faint frame; its text is skipped as well.
    if (! b.isEnabled())
    {
        g.setColour (c.on.withAlpha (0.25f));
        g.drawRect (area, 0.5f);
        return;
    }

    // The fill covers the frame.
    g.setColour (c.on.withAlpha (0.35f));
    g.drawRect (area, 0.5f);
    g.setColour (b.getToggleState() ? c.on : c.button);
    g.fillRect (area);
}

void OvCLAF_ScaleModeButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    if (! b.isEnabled())
        return;

    const auto c = OvDraw::buttonColours (b);
    // A 10 % inset in whole pixels, with the font at 0.51 of the remaining height.
    const auto area = b.getLocalBounds().reduced ((int) (0.1f * (float) b.getHeight()));

    g.setColour (b.getToggleState() ? c.textOn : c.textOff);
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 0.51f * (float) area.getHeight()));
    OvDraw::drawFittedLine (g, b.getButtonText(), area, juce::Justification::centred, 0.3f);
}

//==============================================================================
void OvCLAF_MacroButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                               bool hover, bool down)
{
    const auto c = OvDraw::buttonColours (b);
    const auto inner = innerArea (b);
    // Pressed or toggled both count as lit.
    const bool active = down || b.getToggleState();
    g.fillAll (c.button);

    if (active)
    {
        g.setColour (c.on);
        g.fillRoundedRectangle (inner, 1.0f);
    }
    else
    {
        g.setColour (c.on.withAlpha (0.4f));
        // When unlit, the frame is 40 % of the on colour and doubles in width under the mouse.
        g.drawRoundedRectangle (inner, 1.0f, hover ? 2.0f : 1.0f);
    }

    // The caption is drawn here in the background pass. "fontsize" is a share of the inner height:
    // 0.58 of 20 px gives 11.6.
    const auto fontSize = (float) OvStyle::getNumber (b, OvStyle::Keys::fontsize, 0.58);
    g.setColour (active ? c.textOn : c.textOff);
    g.setFont (OvDraw::font (OvStyle::Faces::semiBold, fontSize * inner.getHeight()));
    OvDraw::drawFittedLine (g, b.getButtonText(), inner.toNearestIntEdges(), juce::Justification::centred, 0.5f);
}

void OvCLAF_RecButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                             bool hover, bool)
{
    const auto c = OvDraw::buttonColours (b);
    const auto inner = innerArea (b);
    const bool toggled = b.getToggleState();
    g.fillAll (c.button);

    // The circle is 64 % of the inner height and centred. A 27 px high button gives a 25 px inner
    // height and a 16 px circle.
    const auto diameter = juce::jmax (0.0f, 0.64f * inner.getHeight());
    const auto circle = juce::Rectangle<float> (diameter, diameter).withCentre (inner.getCentre());
    // The same colour serves the circle and the frames drawn after it.
    g.setColour (toggled ? c.textOn : c.textOff);

    if (toggled)
        g.fillEllipse (circle);
    else
        g.drawEllipse (circle, 1.0f);

    g.drawRoundedRectangle (inner, 3.0f, 1.0f);

    // Under the mouse, a 2 px frame is drawn over the 1 px one.
    if (hover)
        g.drawRoundedRectangle (inner, 3.0f, 2.0f);
}

void OvCLAF_SlideButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                               bool, bool)
{
    const auto c = OvDraw::buttonColours (b);
    const auto inner = innerArea (b);
    const auto IW = inner.getWidth(), IH = inner.getHeight();
    g.fillAll (backgroundOf (b, OvDraw::transparentGrey));
    g.fillAll (OvStyle::getColour (b, OvStyle::Keys::bglayercolor, OvDraw::transparentGrey));

    g.setColour (c.button);
    g.drawRoundedRectangle (inner, 6.0f, 1.5f);

    // The knob sits on the side of the position; the digit on the other side.
    const auto d = 0.135f * IH;
    // The knob is the inner height less a margin d above and below. For IH = 20, d = 2.7 and the
    // knob is 14.6 across at y = 3.7.
    const auto knobSize = juce::jmax (0.0f, IH - 2.0f * d);
    const auto k = 0.07f * IW;
    const bool toggled = b.getToggleState();
    // k keeps the knob off the ends. For IW = 60 and k = 4.2, the knob sits at x = 4.2 when off
    // and at 1 + 60 - 4.2 - 14.6 = 42.2 when on.
    const auto knobX = toggled ? 1.0f + IW - k - knobSize : k;

    g.setColour (c.on);
    g.fillEllipse (knobX, 1.0f + d, knobSize, knobSize);

    // The font is 0.7 of the inner height less 2, rounded to whole pixels first.
    g.setFont (OvDraw::pointFont (OvStyle::Faces::semiBold, 0.7f * (float) juce::roundToInt (juce::jmax (0.0f, IH - 2.0f))));
    // The digit area starts at 15 % of the inner width and spans 70 % of it. The justification
    // pushes the digit away from the knob: left when on and the knob is at the right, right when
    // off.
    const juce::Rectangle<int> digitArea (juce::roundToInt (1.0f + 0.15f * IW), 2,
                                          juce::roundToInt (juce::jmax (0.0f, IW - 0.3f * IW)),
                                          juce::roundToInt (juce::jmax (0.0f, IH - 2.0f)));
    OvDraw::drawFittedLine (g, toggled ? "2" : "1", digitArea,
                            toggled ? juce::Justification::centredLeft : juce::Justification::centredRight, 0.5f);
}
