// Icon buttons of the sequencer modes, the LFO option and waveform buttons and
// the previous/next button.

#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

namespace
{
using OvStyle::Keys::bglayercolor;

/** The button colour over the whole area, then the "bglayercolor" tint. */
void fillLayers (juce::Graphics& g, const juce::Button& b, const OvDraw::ButtonColours& c)
{
    // The tint is painted over the whole area after the button colour; its default is
    // OvDraw::transparentGrey.
    g.fillAll (c.button);
    g.fillAll (OvStyle::getColour (b, bglayercolor, OvDraw::transparentGrey));
}

/** The bounds inset on every side by "reducefactor" x the height. */
juce::Rectangle<float> reducedArea (const juce::Button& b)
{
    // The inset is the reducefactor property times the height, on every side; a 30 px high button
    // with the default 0.03 loses 0.9 px at each edge.
    auto bounds = b.getLocalBounds().toFloat();
    return bounds.reduced ((float) OvStyle::getNumber (b, OvStyle::Keys::reducefactor, 0.03) * bounds.getHeight());
}

void frame (juce::Graphics& g, juce::Rectangle<float> area, float width, juce::Colour colour)
{
    // A rectangle outline of the given line width along the given area.
    g.setColour (colour);
    g.drawRect (area, width);
}

/** An icon in the look of a mode button: filled when enabled, outlined at 0.5 when not. */
void modeIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> area, bool enabled, juce::Colour colour)
{
    g.setColour (colour);
    OvDraw::drawIcon (g, icon, area, enabled);
}

/** Track focus and edit mode: one icon in the state colour, a frame on hover. */
void drawStateIcon (juce::Graphics& g, juce::Button& b, bool active, bool hover, const juce::Path& icon)
{
    // Shared by the track focus and edit mode buttons: fill and tint, the icon in textOn while
    // active or textOff otherwise, then a hover frame.
    const auto c = OvDraw::buttonColours (b);
    fillLayers (g, b, c);

    modeIcon (g, icon, reducedArea (b), b.isEnabled(), active ? c.textOn : c.textOff);

    // The hover frame is 1 px along the full bounds in textOff at half alpha, and only on enabled
    // buttons.
    if (b.isEnabled() && hover)
        frame (g, b.getLocalBounds().toFloat(), 1.0f, c.textOff.withAlpha (0.5f));
}
} // namespace

//==============================================================================
void OvCLAF_TrkFocusButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool hover, bool)
{
    // The eye lights only from the toggle state, so a press by itself changes nothing.
    drawStateIcon (g, b, b.getToggleState(), hover, ovIconPath (svgEye));
}

void OvCLAF_EditModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool hover, bool down)
{
    // Here the icon lights while the mouse is held down as well as while toggled.
    drawStateIcon (g, b, down || b.getToggleState(), hover, ovIconPath (svgEditData));
}

void OvCLAF_ChordModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                   bool hover, bool)
{
    // A disabled chord button draws its icon in textOn at half alpha whatever its toggle state.
    const auto c = OvDraw::buttonColours (b);
    const auto bounds = b.getLocalBounds().toFloat();
    const bool toggled = b.getToggleState(), enabled = b.isEnabled();
    fillLayers (g, b, c);

    modeIcon (g, ovIconPath (svgChordData), reducedArea (b), enabled,
              enabled ? (toggled ? c.textOn : c.textOff) : c.textOn.withAlpha (0.5f));

    // A frame is always drawn, in the on colour at half alpha when toggled and in the button
    // colour otherwise; the hover frame below is drawn over it.
    frame (g, bounds, 1.0f, toggled ? c.on.withAlpha (0.5f) : c.button);

    if (enabled && hover)
        frame (g, bounds, 1.0f, c.textOff.withAlpha (0.5f));
}

void OvCLAF_SyncSvgButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                 bool hover, bool)
{
    // When enabled, toggled fills the whole button with the on colour and untoggled gets a thin
    // 0.5 px frame instead; a disabled button gets neither.
    const auto c = OvDraw::buttonColours (b);
    const auto bounds = b.getLocalBounds().toFloat();
    const bool toggled = b.getToggleState(), enabled = b.isEnabled();
    fillLayers (g, b, c);

    if (enabled)
    {
        if (toggled)
            g.fillAll (c.on);
        else
            frame (g, bounds, 0.5f, c.textOff.withAlpha (0.6f));
    }

    modeIcon (g, ovIconPath (svgMetronome), reducedArea (b), enabled,
              enabled ? (toggled ? c.textOn : c.textOff) : c.textOn.withAlpha (0.5f));

    // The hover frame uses the on colour at 0.9 alpha, unlike the textOff frame of the other mode
    // buttons.
    if (enabled && hover)
        frame (g, bounds, 1.0f, c.on.withAlpha (0.9f));
}

void OvCLAF_StepModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool hover, bool down)
{
    // Draws the letter "S" in a rounded frame instead of an icon.
    const auto c = OvDraw::buttonColours (b);
    const bool enabled = b.isEnabled();
    fillLayers (g, b, c);

    // textOn while held down or toggled, textOff otherwise; withAlpha replaces the colour's alpha
    // with 1, or 0.3 when disabled.
    const auto state = ((down || b.getToggleState()) ? c.textOn : c.textOff).withAlpha (enabled ? 1.0f : 0.3f);
    const juce::Rectangle<float> frameArea (1.0f, 1.0f, juce::jmax (0.0f, (float) b.getWidth() - 2.0f),
                                            juce::jmax (0.0f, (float) b.getHeight() - 2.0f));

    // The thin frame is half of that alpha: 0.5 when enabled, 0.15 when disabled.
    g.setColour (state.withMultipliedAlpha (0.5f));
    g.drawRoundedRectangle (frameArea, 2.0f, 0.5f);

    const auto letterArea = reducedArea (b);
    g.setColour (state);
    // The letter's point size follows the reduced area's width, not its height; a 20 px square
    // button with the default reducefactor gives 0.78 × 18.8 ≈ 14.7.
    g.setFont (OvDraw::pointFont (OvStyle::Faces::semiBold, 0.78f * letterArea.getWidth()));
    OvDraw::drawFittedLine (g, "S", letterArea.toNearestIntEdges(), juce::Justification::centred, 0.3f);

    // On hover a 1 px frame in textOn is drawn over the thin one.
    if (enabled && hover)
    {
        g.setColour (c.textOn);
        g.drawRoundedRectangle (frameArea, 2.0f, 1.0f);
    }
}

void OvCLAF_StepModeStepEditButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                          bool hover, bool down)
{
    // Stacks a title, an icon and a caption, the button text, in three rows.
    const auto c = OvDraw::buttonColours (b);
    const bool enabled = b.isEnabled(), active = down || b.getToggleState();
    const auto W = (float) b.getWidth(), H = (float) b.getHeight();
    fillLayers (g, b, c);

    // Three rows: title, icon, caption.
    const auto t = juce::jmin (0.3f * H, H);
    // Title row t is 30% of the height and T its rounded pixel size; the caption row M is 1.1 T
    // truncated, limited to what is left, and the icon row m takes the rest. For H = 60: t = T =
    // 18, M = 19 and m = 23, so the rows are 0 to 18, 18 to 41 and 41 to 60.
    const auto T = juce::roundToInt (t);
    const auto M = juce::jmin ((float) (int) (1.1f * (float) T), H - t);
    const auto m = H - t - M;

    // The icon fills its area without keeping its proportions.
    const auto r = (float) OvStyle::getNumber (b, OvStyle::Keys::reducefactor, 0.03) * m;
    // k pulls the icon in by 18% of the remaining width on each side; for W = 50 and m = 23, r =
    // 0.69 and k ≈ 8.75, giving an icon about 31 × 21.6 at (9.4, 18.7).
    const auto k = 0.18f * juce::jmax (0.0f, W - 2.0f * r);
    const juce::Rectangle<float> iconArea (r + k, t + r, juce::jmax (0.0f, W - 2.0f * r - 2.0f * k),
                                           juce::jmax (0.0f, m - 2.0f * r));
    auto icon = ovIconPath (svgStepEditData);

    // An empty area or an empty icon skips the icon, since there is nothing to scale to or from.
    if (! iconArea.isEmpty() && ! icon.getBounds().isEmpty())
    {
        icon.applyTransform (icon.getTransformToScaleToFit (iconArea, false));
        g.setColour ((active ? c.textOn : c.textOff).withAlpha (enabled ? 1.0f : 0.3f));

        // Enabled draws a filled icon, disabled a 0.5 px outline, both in the state colour.
        if (enabled)
            g.fillPath (icon);
        else
            g.strokePath (icon, juce::PathStrokeType (0.5f));
    }

    // The title "Step Mode" uses a fixed grey in the top row, at 0.7 of its rounded height.
    g.setColour (juce::Colour (0xff808080));
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 0.7f * (float) T));
    OvDraw::drawFittedLine (g, "Step Mode", { 0, 0, b.getWidth(), T }, juce::Justification::centred, 0.3f);

    // The caption is the button text in the bottom M pixels, starting at round(H − M), at 0.8 of
    // that height.
    const auto captionHeight = juce::roundToInt (M);
    g.setColour (juce::Colour (0xff999999));
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 0.8f * (float) captionHeight));
    OvDraw::drawFittedLine (g, b.getButtonText(), { 0, juce::roundToInt (H - M), b.getWidth(), captionHeight },
                            juce::Justification::centred, 0.3f);

    if (enabled)
    {
        // The outline property defaults to "0xffcccccc"; on hover it is drawn 1 px and opaque,
        // otherwise 0.5 px at 30% alpha, and only on enabled buttons.
        const auto outline = OvStyle::getColour (b, OvStyle::Keys::outlinecolor, "0xffcccccc");
        frame (g, b.getLocalBounds().toFloat(), hover ? 1.0f : 0.5f, hover ? outline : outline.withAlpha (0.3f));
    }
}

void OvCLAF_SvgButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                             bool hover, bool)
{
    // The icon is chosen by the svgname property; any name other than the three handled leaves the
    // path empty.
    const auto c = OvDraw::buttonColours (b);
    const bool toggled = b.getToggleState();
    const auto bounds = b.getLocalBounds().toFloat();
    g.fillAll (c.button);

    const auto name = OvStyle::getText (b, OvStyle::Keys::svgname, {});
    juce::Path icon;

    if (name == "power")
        icon = ovIconPath (onoffSvgData);
    else if (name == "minimize")
        icon = toggled ? ovIconPath (panelShowSvgData) : ovIconPath (panelHideSvgData);
    else if (name == "menu")
        icon = ovIconPath (menuSvgData);

    const auto area = bounds.reduced (0.01f * bounds.getHeight());
    juce::AffineTransform fit;

    // The icon is drawn only when OvDraw::fitIcon reports a fit into the area inset by 1% of the
    // height.
    if (OvDraw::fitIcon (icon, area, fit))
    {
        const auto scale = (float) OvStyle::getNumber (b, OvStyle::Keys::scale, 1.0);
        g.setColour (toggled ? c.textOn : c.textOff);
        // The scale property shrinks or grows the fitted icon about the area's centre; the default
        // 1.0 leaves the fit as is, 0.8 draws it a fifth smaller.
        g.fillPath (icon, fit.scaled (scale, scale, area.getCentreX(), area.getCentreY()));
    }

    // The hover frame is drawn whether or not the button is enabled.
    if (hover)
        frame (g, bounds, 1.0f, juce::Colour (0xffaaaaaa));
}

void OvCLAF_EuclidTrkOrderButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                        bool hover, bool)
{
    // Two icons side by side in the 1 px inset rectangle r: sort1 in the left half and sort2 in
    // the right.
    const auto c = OvDraw::buttonColours (b);
    const bool toggled = b.getToggleState(), enabled = b.isEnabled();
    g.fillAll (c.button);

    const juce::Rectangle<float> r (1.0f, 1.0f, juce::jmax (0.0f, (float) b.getWidth() - 2.0f),
                                    juce::jmax (0.0f, (float) b.getHeight() - 2.0f));
    const auto half = juce::jmin (0.5f * r.getWidth(), r.getWidth());

    // Each half lights for one toggle state; the left one never fades.
    const auto u = 0.11f * r.getHeight();
    // The left icon is inset by 11% of r's height and drawn in textOff when toggled and textOn
    // when not, with no disabled fade. For r of 58 × 18, u ≈ 1.98 and the icon area is about 25 ×
    // 14 at (2.98, 2.98).
    modeIcon (g, ovIconPath (sort1SvgData),
              { 1.0f + u, 1.0f + u, juce::jmax (0.0f, half - 2.0f * u), juce::jmax (0.0f, r.getHeight() - 2.0f * u) },
              enabled, toggled ? c.textOff : c.textOn);

    // The right icon is inset by only 3% of the height and starts just past the half; it is lit in
    // textOn when toggled and drops to 30% alpha when disabled.
    const auto gap = 0.03f * r.getHeight();
    modeIcon (g, ovIconPath (sort2SvgData),
              { 1.0f + half + gap, 1.0f + gap, juce::jmax (0.0f, r.getWidth() - half - 2.0f * gap),
                juce::jmax (0.0f, r.getHeight() - 2.0f * gap) },
              enabled, (toggled ? c.textOn : c.textOff).withAlpha (enabled ? 1.0f : 0.3f));

    // The hover frame is 0.8 px in a fixed grey around r, drawn even when disabled.
    if (hover)
        frame (g, r, 0.8f, juce::Colour (0xffa0a0a0));
}

//==============================================================================
void OvCLAF_LfoButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                             bool hover, bool)
{
    const auto c = OvDraw::buttonColours (b);
    // A button counts as active only when enabled and its text is not "----"; only active buttons
    // get the hover ring.
    const bool active = b.isEnabled() && b.getButtonText() != "----";
    fillLayers (g, b, c);

    const juce::Rectangle<float> body (1.0f, 1.0f, juce::jmax (0.0f, (float) b.getWidth() - 2.0f),
                                       juce::jmax (0.0f, (float) b.getHeight() - 2.0f));

    // The on-colour fill follows the toggle state alone, enabled or not.
    if (b.getToggleState())
    {
        g.setColour (c.on);
        g.fillRoundedRectangle (body, 1.8f);
    }

    // The outline colour defaults to "0xff808080" and is always drawn, 1 px wide with 1.8 px
    // corners.
    g.setColour (OvStyle::getColour (b, OvStyle::Keys::outlinecolor, "0xff808080"));
    g.drawRoundedRectangle (body, 1.8f, 1.0f);

    if (active && hover)
    {
        g.setColour (c.on);
        // The hover ring is 2 px in the on colour over the outline.
        g.drawRoundedRectangle (body, 1.8f, 2.0f);
    }
}

void OvCLAF_LfoButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    // A disabled button shows no text or icon at all.
    if (! b.isEnabled())
        return;

    const auto c = OvDraw::buttonColours (b);
    const auto text = b.getButtonText();
    const bool toggled = b.getToggleState();

    // The content band drops 20% of the height, truncated, from top and bottom; for a 25 px button
    // d = 5 and the band runs from 5 to 20.
    const auto d = (int) (0.2f * (float) b.getHeight());
    const juce::Rectangle<float> content (0.0f, (float) d, (float) b.getWidth(),
                                          (float) juce::jmax (0, b.getHeight() - 2 * d));

    // textOn only when toggled and the text is not "----".
    g.setColour (toggled && text != "----" ? c.textOn : c.textOff);

    // The text picks what is drawn: "Bi" becomes "+/-" at 1.1 times the band height, the other
    // known keys draw icons, "SC" swaps icons with the toggle state and is inset by 6% of the
    // width, and any other text draws nothing.
    if (text == "Bi")
    {
        g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 1.1f * content.getHeight()));
        OvDraw::drawFittedLine (g, "+/-", content.toNearestIntEdges(), juce::Justification::centred, 0.3f);
    }
    else if (text == "Sync")    OvDraw::fillIcon (g, ovIconPath (svgMetronome), content);
    else if (text == "Phi")     OvDraw::fillIcon (g, ovIconPath (svgPhi), content);
    else if (text == "Exp")     OvDraw::fillIcon (g, ovIconPath (svgExp), content);
    else if (text == "Sat")     OvDraw::fillIcon (g, ovIconPath (svgSat), content);
    else if (text == "SC")
        OvDraw::fillIcon (g, toggled ? ovIconPath (svgSc2) : ovIconPath (svgSc),
                          content.reduced (0.06f * content.getWidth()));
}

//==============================================================================
OvCLAF_WaveformButton::OvCLAF_WaveformButton()
{
    // The position of each name is the index passed to wavePaths->getWavePath in drawButtonText,
    // so this order must match the order of the wave paths.
    waveformNames.addArray ({ "Sin", "Tri", "Up", "UpCurve1", "UpDownLin", "RectUp", "3Steps", "4Steps" });
}

void OvCLAF_WaveformButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool hover, bool)
{
    const auto c = OvDraw::buttonColours (b);
    fillLayers (g, b, c);

    // strokeWidth is kept in a member because drawButtonText reads it, and JUCE paints a
    // TextButton's background before its text. It is 6% of the height less one, at least 1: a 21
    // px button gets 1.2, anything under about 17.7 px gets 1.
    strokeWidth = juce::jmax (1.0f, 0.06f * ((float) b.getHeight() - 1.0f));

    // Buttons one pixel or less in either dimension get only the fill and tint, after strokeWidth
    // is updated.
    if (b.getWidth() <= 1 || b.getHeight() <= 1)
        return;

    // The half-pixel inset puts the thin strokes on pixel centres.
    const auto body = OvDraw::connectedBody (b, { 0.5f, 0.5f, (float) b.getWidth() - 1.0f,
                                                  (float) b.getHeight() - 1.0f }, 1.5f);
    const bool enabled = b.isEnabled();

    // The fill needs both enabled and toggled; the faint 0.2-alpha outline is drawn in every
    // state.
    if (enabled && b.getToggleState())
    {
        g.setColour (c.on);
        g.fillPath (body);
    }

    g.setColour (c.on.withAlpha (0.2f));
    g.strokePath (body, juce::PathStrokeType (0.5f));

    if (enabled && hover)
    {
        g.setColour (c.on);
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }
}

void OvCLAF_WaveformButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    if (! b.isEnabled())
        return;

    const auto c = OvDraw::buttonColours (b);
    // Toggled draws in textOn; otherwise textOff, brightened while the mouse is over the button.
    g.setColour (b.getToggleState() ? c.textOn : (b.isMouseOver() ? c.textOff.brighter (0.7f) : c.textOff));

    // The wave is inset by 20% of the height, truncated to whole pixels.
    const auto content = b.getLocalBounds().toFloat().reduced ((float) (int) (0.2f * (float) b.getHeight()));
    // A text not in waveformNames gives -1, which is clamped to 0, so it draws the first wave.
    auto wave = wavePaths->getWavePath (juce::jmax (0, waveformNames.indexOf (b.getButtonText())));
    juce::AffineTransform fit;

    if (OvDraw::fitIcon (wave, content, fit))
    {
        wave.applyTransform (fit);
        // The stroke uses the width computed in the last drawButtonBackground.
        g.strokePath (wave, juce::PathStrokeType (strokeWidth));
    }
}

//==============================================================================
void OvCLAF_ReButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                            bool hover, bool)
{
    const auto c = OvDraw::buttonColours (b);
    g.fillAll (c.button);

    // Too-small buttons get only the fill.
    if (b.getWidth() <= 1 || b.getHeight() <= 1)
        return;

    // The same connected-body call as WaveformButton, with 4 px corners.
    auto body = OvDraw::connectedBody (b, { 0.5f, 0.5f, (float) b.getWidth() - 1.0f, (float) b.getHeight() - 1.0f }, 4.0f);

    // A disabled button gets only a darkened outline; the toggle fill and hover ring are skipped.
    if (! b.isEnabled())
    {
        g.setColour (c.on.darker (0.7f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
        return;
    }

    // Toggled fills the body; untoggled keeps only a faint outline.
    if (b.getToggleState())
    {
        g.setColour (c.on);
        g.fillPath (body);
    }
    else
    {
        g.setColour (c.on.withAlpha (0.2f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }

    if (hover)
    {
        // The hover ring is the body scaled to 93% about its centre, so it sits just inside the
        // edge.
        const auto centre = body.getBounds().getCentre();
        body.applyTransform (juce::AffineTransform::scale (0.93f, 0.93f, centre.x, centre.y));
        g.setColour (c.on.brighter (0.1f));
        g.strokePath (body, juce::PathStrokeType (1.5f));
    }
}

void OvCLAF_ReButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const auto c = OvDraw::buttonColours (b);
    // textOn when toggled, otherwise textOff brightened a little on hover.
    g.setColour (b.getToggleState() ? c.textOn : (b.isMouseOver() ? c.textOff.brighter (0.3f) : c.textOff));

    const auto text = b.getButtonText();
    const auto bounds = b.getLocalBounds();

    // "<" and ">" draw arrow icons inset by 31% of the height, truncated; a 20 px button loses 6
    // px on each side.
    if (text == ">" || text == "<")
    {
        const auto area = bounds.reduced ((int) (0.31f * (float) b.getHeight())).toFloat();
        OvDraw::fillIcon (g, text == ">" ? ovIconPath (arrowRightSvgData) : ovIconPath (arrowLeftSvgData), area);
        return;
    }

    // Any other text is drawn in the medium face at the fontsize fraction of the height; the
    // default 0.6 gives 12 for a 20 px button.
    const auto fontSize = (float) OvStyle::getNumber (b, OvStyle::Keys::fontsize, 0.6);
    g.setFont (OvDraw::font (OvStyle::Faces::medium, fontSize * (float) b.getHeight()));
    OvDraw::drawFittedLine (g, text, bounds, juce::Justification::centred, 0.3f);
}
