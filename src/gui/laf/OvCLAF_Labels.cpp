// Looks of the labels: captions and step-value read-outs, LED cells, the
// chainer grid's row captions, the instrument name, the menu-bar caption, the
// tooltip bar's icon and text, and the range labels.

#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

namespace Keys = OvStyle::Keys;

namespace
{
juce::Colour textColour (const juce::Label& l)          { return l.findColour (juce::Label::textColourId); }
juce::Colour backgroundColour (const juce::Label& l)    { return l.findColour (juce::Label::backgroundColourId); }

// Text in a disabled label fades to 0.38.
juce::Colour fadedTextColour (const juce::Label& l)
{
    return textColour (l).withAlpha (l.isEnabled() ? 1.0f : 0.38f);
}

// The "fontface" face at "fontsize" of the given height.
juce::Font propertyFont (const juce::Label& l, float height)
{
    // The face comes from "fontface", falling back to medium. The size is "fontsize" (default 0.6)
    // times the given height.
    return OvDraw::font (OvStyle::getText (l, Keys::fontface, OvStyle::Faces::medium),
                         (float) OvStyle::getNumber (l, Keys::fontsize, 0.6) * height);
}

void fillBackgrounds (juce::Graphics& g, const juce::Label& l)
{
    // First "bgcolor", then the "bglayercolor" tint, which defaults to transparent white.
    g.fillAll (OvStyle::getColour (l, Keys::bgcolor, OvDraw::opaqueBlack));
    g.fillAll (OvStyle::getColour (l, Keys::bglayercolor, OvDraw::transparentWhite));
}

void drawText (juce::Graphics& g, const juce::Label& l, const juce::String& text, juce::Rectangle<int> area)
{
    OvDraw::drawFittedLine (g, text, area, l.getJustificationType(), 0.5f);
}

// The integer part of a value, limited to what an int holds.
int truncated (double v)
{
    if (std::isnan (v))
        return 0;

    // Values beyond the int range clamp to its ends. NaN is caught first, since it cannot be
    // ordered for clamping.
    return (int) juce::jlimit ((double) std::numeric_limits<int>::min(), (double) std::numeric_limits<int>::max(), v);
}
} // namespace

//==============================================================================
juce::String OvCLAF_Label::getDisplayText (const juce::String& name, const juce::String& text)
{
    // Only these six names are reformatted; any other label's text passes through unchanged.
    const auto isPlain = name == "velo" || name == "gate" || name == "prob";
    const auto isSigned = name == "ptch" || name == "shft";

    if (! isPlain && ! isSigned && name != "roll")
        return text;

    const auto v = OvStyle::parseNumber (text);

    // For "roll", a value of exactly 1 reads "-" and other values lose their fraction, so "3.7"
    // shows as 3.
    if (name == "roll")
        return v == 1.0 ? juce::String ("-") : juce::String (truncated (v));

    // Signed names gain a leading "+" for positive values only; zero and negative values get no
    // added sign.
    return (isSigned && v > 0.0 ? "+" : "") + juce::String (v);
}

void OvCLAF_Label::drawLabel (juce::Graphics& g, juce::Label& l)
{
    fillBackgrounds (g, l);

    g.setColour (backgroundColour (l));
    // The label's background colour forms a rounded box one pixel inside the edges, over the
    // property fills. The size is clamped at 0 for labels under 2 pixels.
    g.fillRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (l.getWidth() - 2, 0), (float) juce::jmax (l.getHeight() - 2, 0), 2.0f);

    g.setFont (propertyFont (l, (float) l.getHeight()));
    g.setColour (fadedTextColour (l));
    // The text is reformatted by the label's name before it is drawn.
    drawText (g, l, getDisplayText (l.getName(), l.getText()), l.getLocalBounds());
}

void OvCLAF_Label2::drawLabel (juce::Graphics& g, juce::Label& l)
{
    fillBackgrounds (g, l);

    g.setFont (propertyFont (l, (float) l.getHeight()));
    g.setColour (fadedTextColour (l));
    drawText (g, l, l.getText(), l.getLocalBounds());
}

void OvCLAF_Label3::drawLabel (juce::Graphics& g, juce::Label& l)
{
    // Unlike the other labels, this one adds no layer tint and no disabled fade.
    g.fillAll (OvStyle::getColour (l, Keys::bgcolor, OvDraw::opaqueBlack));

    g.setFont (propertyFont (l, (float) l.getHeight()));
    g.setColour (textColour (l));
    drawText (g, l, l.getText(), l.getLocalBounds());
}

void OvCLAF_StepLedLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    // The holder lights the LED by changing the label's background colour.
    g.fillAll (OvStyle::getColour (l, Keys::bgcolor, OvDraw::opaqueBlack));
    // The background colour fills over "bgcolor", so an opaque colour hides it completely.
    g.fillAll (backgroundColour (l));

    g.setFont (propertyFont (l, (float) l.getHeight()));
    g.setColour (textColour (l));
    drawText (g, l, l.getText(), l.getLocalBounds());
}

//==============================================================================
juce::Rectangle<int> OvCLAF_GridVerLabel::getRowBounds (int row, int width, int height)
{
    const auto innerHeight = (float) juce::jmax (height - 1, 0);
    // Each of the nine rows is a ninth of the height less one, with row 0 at the bottom and each
    // later row one rowHeight higher. For a height of 91, rowHeight is 10: row 0 starts near 80.5
    // and row 8 near 0.5.
    const auto rowHeight = 0.111111f * innerHeight;
    const auto firstRowY = 0.5f + innerHeight - rowHeight - (innerHeight - 9.0f * rowHeight) * 0.5f;

    return { 0, juce::roundToInt (firstRowY - (float) row * rowHeight), juce::jmax (width, 0), juce::roundToInt (rowHeight) };
}

void OvCLAF_GridVerLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (OvStyle::getColour (l, Keys::bgcolor, OvDraw::opaqueBlack));

    const auto rowHeight = 0.111111f * (float) juce::jmax (l.getHeight() - 1, 0);

    // The font is 88% of one row's height.
    g.setFont (OvDraw::font (OvStyle::getText (l, Keys::fontface, OvStyle::Faces::medium), 0.88f * rowHeight));
    g.setColour (textColour (l));

    // The label's own text plays no part: the rows always read "1" (bottom) to "X" (top).
    for (int row = 0; row < rowCaptions.size(); ++row)
        drawText (g, l, rowCaptions[row], getRowBounds (row, l.getWidth(), l.getHeight()));
}

//==============================================================================
void OvCLAF_InstLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (OvStyle::getColour (l, Keys::bgcolor, OvDraw::opaqueBlack));

    auto inner = l.getLocalBounds().reduced (1);
    // Disabling dims the text and frame to 0.38 but leaves the background box.
    const auto alpha = l.isEnabled() ? 1.0f : 0.38f;

    g.setColour (backgroundColour (l));
    // The rounded box sits one pixel inside the one-pixel frame, which is drawn last, on top.
    g.fillRoundedRectangle (inner.toFloat().reduced (1.0f), 2.0f);

    g.setFont (propertyFont (l, (float) inner.getHeight()));
    g.setColour (textColour (l).withAlpha (alpha));
    drawText (g, l, l.getText(), inner);

    g.setColour (OvStyle::getColour (l, Keys::outlinecolor, OvDraw::opaqueBlack).withAlpha (alpha));
    g.drawRect (inner, 1);
}

void OvCLAF_MenuLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    // The "bgcolor" default here is a dark grey, not black.
    g.fillAll (OvStyle::getColour (l, Keys::bgcolor, "0xff202020"));
    g.fillAll (backgroundColour (l));
    g.setColour (backgroundColour (l));
    g.fillRoundedRectangle (l.getLocalBounds().toFloat(), 3.0f);

    g.setFont (OvDraw::font (OvStyle::Faces::semiBold, 0.9f * (float) l.getHeight()));
    g.setColour (textColour (l));
    drawText (g, l, l.getText(), l.getLocalBounds());
}

void OvCLAF_InfoSvgLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (backgroundColour (l));
    g.setColour (textColour (l).withAlpha (0.9f));
    OvDraw::fillIcon (g, ovIconPath (infoSvgData), l.getLocalBounds().reduced (1).toFloat());
}

void OvCLAF_TooltipLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (backgroundColour (l));

    // The font height is 71% of the label height, rounded to a whole number: a 20-pixel label
    // gives 14.
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, (float) juce::roundToInt (0.71f * (float) l.getHeight())));
    g.setColour (textColour (l).withAlpha (0.7f));
    // The text comes from the label's text value, inset one pixel.
    OvDraw::drawFittedLine (g, l.getTextValue().toString(), l.getLocalBounds().reduced (1), l.getJustificationType(), 0.1f);
}

juce::Font OvCLAF_TooltipLabel::getLabelFont (juce::Label& l)
{
    // Returns the label's own font unchanged.
    return l.getFont();
}

//==============================================================================
void OvCLAF_SpdRngLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (backgroundColour (l));
    g.fillAll (OvStyle::getColour (l, Keys::bglayercolor, "0xffffffff"));

    g.setColour (textColour (l).withAlpha (l.isEnabled() ? 1.0f : 0.5f));

    const auto w = (float) l.getWidth(), h = (float) l.getHeight();

    // With "arrowflag" 1, the label shows only the arrow, stretched to the area inset 10% each
    // way. Drawing is skipped when either the area or the icon is empty.
    if (OvStyle::getInt (l, Keys::arrowflag, 0) == 1)
    {
        // Stretched to the area: the arrow's proportions follow the label's.
        auto area = l.getLocalBounds().toFloat().reduced (0.1f * w, 0.1f * h);
        auto arrow = ovIconPath (svgArrowData);

        if (! area.isEmpty() && ! arrow.getBounds().isEmpty())
            g.fillPath (arrow, arrow.getTransformToScaleToFit (area, false));

        return;
    }

    // A bracket: down from the top at the centre, then left to the edge.
    const auto cx = 0.5f * w, y = 0.7f * h;
    // Both strokes are 1.5 pixels. For a 40 x 20 label, a vertical line at x 20 runs from 0 to 14,
    // then a line runs left at y 14 to x 0.
    g.drawLine (cx, 0.0f, cx, y, 1.5f);
    g.drawLine (cx + 1.0f, y, 0.0f, y, 1.5f);
}

void OvCLAF_EuclidModRangeLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (backgroundColour (l));
    g.fillAll (OvStyle::getColour (l, Keys::bglayercolor, "0xffffffff"));

    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 0.78f * (float) l.getHeight()));
    g.setColour (textColour (l));
    // The label always reads "Mod Range"; its own text plays no part.
    drawText (g, l, "Mod Range", l.getLocalBounds());
}
