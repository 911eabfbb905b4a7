// Looks of the grid-mode editor's buttons: randomise/clear, shift arrows, the
// step tools, the chainer's snapshot steps, track and block-page selection and
// the step cells.

#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

namespace Keys = OvStyle::Keys;

namespace
{
// The hover frame of the icon buttons: the full bounds, 1 pixel, in the
// text-off colour at half alpha.
void drawHoverFrame (juce::Graphics& g, const juce::Button& b, juce::Colour colour)
{
    g.setColour (colour);
    // The caller chooses the colour, and each caller draws this frame last, so it sits on top of
    // the icon or cell.
    g.drawRect (b.getLocalBounds().toFloat(), 1.0f);
}

// The shift arrows of a block and of a track's note: the icon nearly fills the
// button, on whole pixels.
void drawShiftArrow (juce::Graphics& g, juce::Button& b, const juce::Path& icon, bool isHighlighted, bool isDown)
{
    const auto c = OvDraw::buttonColours (b);
    const bool enabled = b.isEnabled();
    // fillAll paints the whole clip region in the button colour before the icon is drawn, so
    // nothing from an earlier paint shows through.
    g.fillAll (c.button);

    const auto h = (float) b.getHeight();
    // The bounds are inset by 1% of the height, at least 1 pixel, then by a further 1%, then
    // snapped to whole pixels; for example, a 30x40 button gives r1 = (1, 1, 28, 38), r2 = (1.38,
    // 1.38, 27.24, 37.24) and area = (1, 1, 27, 37).
    auto r1 = b.getLocalBounds().toFloat().reduced (juce::jmax (1.0f, 0.01f * h));
    auto r2 = r1.reduced (0.01f * r1.getHeight());
    juce::Rectangle<float> area ((float) juce::roundToInt (r2.getX()), (float) juce::roundToInt (r2.getY()),
                                 (float) juce::roundToInt (r2.getWidth()), (float) juce::roundToInt (r2.getHeight()));

    // A pressed button shows the on text colour; drawIcon then fills the arrow when enabled or
    // outlines it at 0.5 pixel when disabled.
    g.setColour (isDown ? c.textOn : c.textOff);
    OvDraw::drawIcon (g, icon, area, enabled);

    // The hover frame appears only on enabled buttons.
    if (enabled && isHighlighted)
        drawHoverFrame (g, b, c.textOff.withAlpha (0.5f));
}
} // namespace

//==============================================================================
void OvCLAF_RcButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                            bool isHighlighted, bool isDown)
{
    const auto c = OvDraw::buttonColours (b);
    const bool enabled = b.isEnabled();
    g.fillAll (c.button);

    // reducefactor is a fraction of the height, with a default of 0.03; a 30-pixel-high button is
    // inset by 0.9 pixel on every side.
    const auto inset = (float) OvStyle::getNumber (b, Keys::reducefactor, 0.03) * (float) b.getHeight();
    auto area = b.getLocalBounds().toFloat().reduced (inset);

    // A disabled icon is drawn at 30% alpha, on top of drawIcon's thin outline.
    g.setColour ((isDown ? c.textOn : c.textOff).withAlpha (enabled ? 1.0f : 0.3f));
    // Only the exact text "R" selects the dice; any other text, including an empty one, selects
    // the eraser.
    OvDraw::drawIcon (g, b.getButtonText() == "R" ? ovIconPath (diceSvgData) : ovIconPath (eraserSvgData), area, enabled);

    if (enabled && isHighlighted)
        drawHoverFrame (g, b, c.textOff.withAlpha (0.5f));
}

void OvCLAF_ArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                               bool isHighlighted, bool isDown)
{
    // The text "<" selects the left arrow; any other text selects the right arrow.
    drawShiftArrow (g, b, b.getButtonText() == "<" ? ovIconPath (lArrowSvgData) : ovIconPath (rArrowSvgData),
                    isHighlighted, isDown);
}

void OvCLAF_UpDownArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                     bool isHighlighted, bool isDown)
{
    // The text "up" selects the up arrow; anything else selects the down arrow.
    drawShiftArrow (g, b, b.getButtonText() == "up" ? ovIconPath (upSvgData2) : ovIconPath (downSvgData2),
                    isHighlighted, isDown);
}

//==============================================================================
void OvCLAF_StepCtrlButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool isHighlighted, bool isDown)
{
    // The background fills before the size check, so even a button too small for a body still
    // clears its area.
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, OvDraw::opaqueBlack));

    // The body is the bounds shrunk by 1 pixel, so it needs at least 2 pixels in each direction.
    if (b.getWidth() <= 1 || b.getHeight() <= 1)
        return;

    const auto c = OvDraw::buttonColours (b);
    // The half-pixel origin puts the 1-pixel stroke on pixel centres; the 2-pixel corners stay
    // square on connected sides.
    auto body = OvDraw::connectedBody (b, { 0.5f, 0.5f, (float) b.getWidth() - 1.0f, (float) b.getHeight() - 1.0f }, 2.0f);

    // A disabled button gets only a darkened outline in the on colour, with no fill and no hover
    // ring.
    if (! b.isEnabled())
    {
        g.setColour (c.on.darker (0.7f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
        return;
    }

    // While pressed the body fills in the on colour, otherwise in the plain button colour; toggle
    // state plays no part.
    g.setColour (isDown ? c.on : c.button);
    g.fillPath (body);

    if (isHighlighted)
    {
        auto centre = body.getBounds().getCentre();
        g.setColour (c.on.brighter (0.1f));
        // The hover ring is the body scaled to 93% about its centre, so it lies inside the body; a
        // 39-pixel-wide body gives a ring about 36.3 pixels wide.
        g.strokePath (body, juce::PathStrokeType (1.0f), juce::AffineTransform::scale (0.93f, 0.93f, centre.x, centre.y));
    }
}

void OvCLAF_StepCtrlButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool isDown)
{
    // This uses the same size guard as the background, so a degenerate button draws neither body
    // nor icon.
    if (b.getWidth() <= 1 || b.getHeight() <= 1)
        return;

    const auto c = OvDraw::buttonColours (b);
    const auto text = b.getButtonText();
    auto content = b.getLocalBounds().reduced (2).toFloat();
    juce::Path icon;

    // The text only selects the icon and is never drawn; an unknown or empty text returns with
    // nothing drawn.
    if (text == "right")        icon = ovIconPath (rightSvgData);
    else if (text == "left")    icon = ovIconPath (leftSvgData);
    else if (text == "dice")    icon = ovIconPath (diceSvgData);
    else if (text == "up")      icon = ovIconPath (upSvgData);
    else if (text == "down")    icon = ovIconPath (downSvgData);
    else                        return;

    // Vertical arrows lose 15% of the height at the top and at the bottom; content 26 pixels high
    // keeps about 18.2.
    if (text == "up" || text == "down")
        content = content.reduced (0.0f, 0.15f * content.getHeight());

    // Filled whether or not the button is enabled: the body shows the state.
    g.setColour (isDown ? c.textOn : c.textOff);
    OvDraw::fillIcon (g, icon, content);
}

//==============================================================================
void OvCLAF_StepSnapButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool isHighlighted, bool)
{
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, OvDraw::opaqueBlack));

    // Only the on colour is read: it tints the fill at 10% alpha and the hover outline at 80%.
    const auto on = b.findColour (juce::TextButton::buttonOnColourId);
    auto r = b.getLocalBounds().toFloat().reduced (1.0f);

    g.setColour (on.withAlpha (0.1f));
    g.fillRoundedRectangle (r, 2.0f);

    if (isHighlighted)
    {
        g.setColour (on.withAlpha (0.8f));
        g.drawRoundedRectangle (r, 2.0f, 1.0f);
    }
}

void OvCLAF_StepSnapButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool isDown)
{
    // The letter comes from "ssp", never from the button's own text; a value
    // outside 0..8 shows nothing.
    const auto index = OvStyle::getInt (b, Keys::ssp, 0);

    if (! juce::isPositiveAndBelow (index, snapTexts.size()))
        return;

    const auto c = OvDraw::buttonColours (b);
    auto content = b.getLocalBounds().reduced (1);

    g.setColour (isDown ? c.textOn : c.textOff);
    // The font height is fontsize, default 0.6, times the content height; a 24-pixel button has 22
    // pixels of content, giving 13.2.
    g.setFont (OvDraw::font (OvStyle::getText (b, Keys::fontface, OvStyle::Faces::semiBold),
                             (float) OvStyle::getNumber (b, Keys::fontsize, 0.6) * (float) content.getHeight()));
    // The single line may be squeezed down to 30% of its width before the framework shortens it.
    OvDraw::drawFittedLine (g, snapTexts[index], content, juce::Justification::centred, 0.3f);
}

//==============================================================================
void OvCLAF_TrkSelButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool, bool)
{
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, OvDraw::opaqueBlack));

    const auto c = OvDraw::buttonColours (b);

    // A tab: rounded on top, square at the bottom.
    juce::Path body;
    // jmax keeps the size from going negative on buttons narrower or shorter than 2 pixels; the
    // half-pixel origin centres the outline on pixels.
    body.addRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (b.getWidth() - 2, 0), (float) juce::jmax (b.getHeight() - 2, 0),
                              4.0f, 4.0f, true, true, false, false);
    g.setColour (c.button);
    g.fillPath (body);

    // The fill ignores toggle state, so the outline alone marks the selected track, and only while
    // the button is enabled.
    if (b.getToggleState() && b.isEnabled())
    {
        g.setColour (c.on);
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }
}

void OvCLAF_TrkSelButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool isHighlighted, bool isDown)
{
    const auto c = OvDraw::buttonColours (b);
    auto content = b.getLocalBounds().reduced (1);
    // For example, a 20-pixel-high button has content 18 pixels high; the default 0.6 gives 10.8,
    // or 12.96 under the mouse.
    auto height = (float) OvStyle::getNumber (b, Keys::fontsize, 0.6) * (float) content.getHeight();

    // The name grows under the mouse.
    if (isHighlighted)
        height *= 1.2f;

    // A disabled button draws its text at 38% alpha.
    g.setColour ((isDown ? c.textOn : c.textOff).withAlpha (b.isEnabled() ? 1.0f : 0.38f));
    g.setFont (OvDraw::font (OvStyle::getText (b, Keys::fontface, OvStyle::Faces::semiBold), height));
    OvDraw::drawFittedLine (g, b.getButtonText(), content, juce::Justification::centred, 0.3f);
}

//==============================================================================
void OvCLAF_UpperTrkSelButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                     bool isHighlighted, bool)
{
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, OvDraw::opaqueBlack));

    const auto on = b.findColour (juce::TextButton::buttonOnColourId);
    auto r = b.getLocalBounds().toFloat().reduced (1.0f);

    // Hover and toggle tints stack when both apply, giving a stronger fill.
    if (isHighlighted)
    {
        g.setColour (on.withAlpha (0.2f));
        g.fillRect (r);
    }

    if (b.getToggleState())
    {
        g.setColour (on.withAlpha (0.1f));
        g.fillRect (r);

        g.setColour (on);
        // Selection is marked by 1.5-pixel lines on the left and right edges only.
        g.drawLine (r.getX(), r.getY(), r.getX(), r.getBottom(), 1.5f);
        g.drawLine (r.getRight(), r.getY(), r.getRight(), r.getBottom(), 1.5f);
    }
}

void OvCLAF_UpperTrkSelButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const auto c = OvDraw::buttonColours (b);
    // The inset is 10% of the height, truncated to whole pixels; for example, a 30-pixel-high
    // button is inset by 3, content is 24 high and the font is 19.68.
    auto content = b.getLocalBounds().reduced ((int) (0.1f * (float) b.getHeight()));

    // Text colour follows the toggle state, not the pressed state, and the face and size come from
    // fixed values rather than properties.
    g.setColour (b.getToggleState() ? c.textOn : c.textOff);
    g.setFont (OvDraw::font (OvStyle::Faces::medium, 0.82f * (float) content.getHeight()));
    OvDraw::drawFittedLine (g, b.getButtonText(), content, juce::Justification::centred, 0.3f);
}

//==============================================================================
void OvCLAF_BlkPageButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                 bool isHighlighted, bool)
{
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, OvDraw::opaqueBlack));

    const auto c = OvDraw::buttonColours (b);
    const auto alpha = b.isEnabled() ? 1.0f : 0.38f;

    juce::Rectangle<float> r (1.0f, 1.0f, (float) juce::jmax (b.getWidth() - 2, 0), (float) juce::jmax (b.getHeight() - 2, 0));
    // r is the bounds less 1 pixel on each side, then with 20% of its height taken from the top
    // and bottom; a 10x42 button gives r = (1, 9, 8, 24).
    r = r.reduced (0.0f, 0.2f * r.getHeight());

    // Two dots, one per page: the upper one lit on page 1 (not toggled), the lower one on page 2.
    auto rest = r;
    // Each dot is a square sized to the smaller of width and remaining height; in the 10x42 case
    // the upper dot is 8x8 at the top, leaving 16 pixels, and the lower dot is 8x8 at the bottom.
    auto upper = rest.removeFromTop (juce::jmin (rest.getWidth(), rest.getHeight()));
    auto lower = rest.removeFromBottom (juce::jmin (rest.getWidth(), rest.getHeight()));
    const bool secondPage = b.getToggleState();

    g.setColour ((secondPage ? c.button : c.on).withAlpha (alpha));
    g.fillEllipse (upper);
    g.setColour ((secondPage ? c.on : c.button).withAlpha (alpha));
    g.fillEllipse (lower);

    if (isHighlighted)
    {
        // The hover lines sit 6% of r's height inside its top and bottom edges.
        const auto d = 0.06f * r.getHeight();
        g.setColour (c.on.withAlpha (0.5f));
        g.drawLine (r.getX(), r.getY() + d, r.getRight(), r.getY() + d, 1.5f);
        g.drawLine (r.getX(), r.getBottom() - d, r.getRight(), r.getBottom() - d, 1.5f);
    }
}

//==============================================================================
void OvCLAF_GridButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                              bool isHighlighted, bool)
{
    const auto c = OvDraw::buttonColours (b);
    const auto w = (float) b.getWidth(), h = (float) b.getHeight();
    const bool enabled = b.isEnabled();

    g.setColour (c.button);
    // The base fill is inset by a quarter pixel on each side; the toggled cell sits 1 pixel
    // further inside.
    g.fillRect (0.25f, 0.25f, juce::jmax (w - 0.5f, 0.0f), juce::jmax (h - 0.5f, 0.0f));

    if (b.getToggleState())
    {
        // A toggled cell drops to 30% alpha when disabled, filled slightly darker and outlined
        // slightly brighter than the on colour.
        const auto cell = c.on.withAlpha (enabled ? 1.0f : 0.3f);
        juce::Rectangle<float> inner (1.25f, 1.25f, juce::jmax (w - 2.5f, 0.0f), juce::jmax (h - 2.5f, 0.0f));

        g.setColour (cell.darker (0.1f));
        g.fillRoundedRectangle (inner, 1.0f);
        g.setColour (cell.brighter (0.25f));
        g.drawRoundedRectangle (inner, 1.0f, 1.0f);
    }

    // The grid cell's hover frame uses the on colour at half alpha.
    if (enabled && isHighlighted)
        drawHoverFrame (g, b, c.on.withAlpha (0.5f));
}
