// Looks of the panels' text buttons: the generic direction/radio button, the
// menu-bar buttons, the MIDI-learn call-out buttons, global mute and MIDI thru,
// the main-mode switch and the confirmation buttons.

#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

namespace Keys = OvStyle::Keys;

namespace
{
// The component bounds inset by half a pixel on every side, so a stroke of about one pixel centred
// on the path edge stays inside the button; a 40 x 20 button gives (0.5, 0.5, 39, 19).
juce::Rectangle<float> bodyArea (const juce::Button& b)
{
    return { 0.5f, 0.5f, (float) b.getWidth() - 1.0f, (float) b.getHeight() - 1.0f };
}

// At a width or height of 1 or less, bodyArea would have a width or height of 0 or below. Such
// buttons get no body, no body fill and no caption.
bool isTooSmallForABody (const juce::Button& b)
{
    return b.getWidth() <= 1 || b.getHeight() <= 1;
}

// "bgcolor" and the "bglayercolor" tint over the whole area, then the body
// (corner radius 2) that the caller fills; none for a button too small for one.
juce::Path fillUnderlaysForBody (juce::Graphics& g, const juce::Button& b)
{
    // The layer is painted second so that it tints the "bgcolor" fill instead of being covered by
    // it.
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, OvDraw::opaqueBlack));
    g.fillAll (OvStyle::getColour (b, Keys::bglayercolor, OvDraw::transparentWhite));

    // Callers treat the empty path as the signal to stop after the underlays.
    return isTooSmallForABody (b) ? juce::Path() : OvDraw::connectedBody (b, bodyArea (b), 2.0f);
}

// The caption of the direction and MIDI-learn buttons: "Medium" at "fontsize"
// of the content height, in the content rectangle 8 % of the height inside.
void drawInsetCaption (juce::Graphics& g, juce::TextButton& b)
{
    // Same guard as fillUnderlaysForBody, so no caption is drawn where no body was.
    if (isTooSmallForABody (b))
        return;

    // The inset is truncated to whole pixels. For a height of 30, 0.08 x 30 = 2.4 gives 2 px per
    // side and a content height of 26, so the default font size is 0.65 x 26 = 16.9.
    auto content = b.getLocalBounds().reduced ((int) (0.08f * (float) b.getHeight()));
    // "fontsize" is a share of the content height, not a point size.
    auto size = (float) OvStyle::getNumber (b, Keys::fontsize, 0.65);

    g.setFont (OvDraw::font (OvStyle::Faces::medium, size * (float) content.getHeight()));
    OvDraw::drawFittedLine (g, b.getButtonText(), content, juce::Justification::centred, 0.3f);
}
} // namespace

//==============================================================================
void OvCLAF_DirButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                             bool isHighlighted, bool isDown)
{
    auto body = fillUnderlaysForBody (g, b);

    if (body.isEmpty())
        return;

    // Colours are read from the button's style each time it paints.
    const auto c = OvDraw::buttonColours (b);
    // Holding the mouse down lights the body just as the toggled state does.
    const bool active = b.getToggleState() || isDown;
    const bool enabled = b.isEnabled();

    // A disabled toggled button looks like an idle one.
    g.setColour (active && enabled ? c.on : c.button);
    g.fillPath (body);

    g.setColour (OvStyle::getColour (b, Keys::outlinecolor, OvDraw::transparentBlack));
    // The outline is stroked over the fill in every state, with "outlinecolor" defaulting to
    // OvDraw::transparentBlack.
    g.strokePath (body, juce::PathStrokeType (0.8f));

    // A disabled button gets no hover ring.
    if (isHighlighted && enabled)
    {
        g.setColour (c.on.brighter (0.1f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }
}

void OvCLAF_DirButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool isDown)
{
    // A disabled button shows its background only, with no caption and no icon.
    if (! b.isEnabled() || isTooSmallForABody (b))
        return;

    const auto c = OvDraw::buttonColours (b);
    // The colour is set once here and used by whichever branch below draws.
    g.setColour (b.getToggleState() || isDown ? c.textOn : c.textOff);

    const auto text = b.getButtonText();
    // ">", "<" and "power" are icons whatever "svgflag" says. Any other text is drawn as an icon
    // only when "svgflag" is exactly 1, so "Menu" and "Edit" are plain captions unless the flag is
    // set.
    const bool isIcon = text == ">" || text == "<" || text == "power"
                        || OvStyle::getInt (b, Keys::svgflag, 0) == 1;

    if (! isIcon)
    {
        drawInsetCaption (g, b);
        return;
    }

    juce::Path icon;
    float inset = 0.25f;

    // A button that "svgflag" marks as an icon but whose text matches none of these names draws
    // nothing at all.
    if (text == ">")           icon = ovIconPath (arrowRightSvgData);
    else if (text == "<")      icon = ovIconPath (arrowLeftSvgData);
    else if (text == "Menu")   icon = ovIconPath (menuSvgData);
    else if (text == "Edit")   { icon = ovIconPath (editSvgData);  inset = 0.05f; }
    else if (text == "power")  { icon = ovIconPath (onoffSvgData); inset = 0.05f; }
    else                       return;      // an icon button without an icon of its own

    // Each icon fraction is taken off every side of the content. A content area of 40 x 24 at 0.25
    // loses 10 px left and right and 6 px top and bottom, which leaves 20 x 12. "Edit" and "power"
    // use 0.05 and so fill most of the content.
    auto content = b.getLocalBounds().reduced ((int) (0.08f * (float) b.getHeight())).toFloat();
    OvDraw::fillIcon (g, icon, content.reduced (inset * content.getWidth(), inset * content.getHeight()));
}

//==============================================================================
void OvCLAF_PresetButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                bool isHighlighted, bool)
{
    // The default is hex text, parsed by OvStyle::parseColour like a stored colour.
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, "0xff202020"));

    const auto w = (float) b.getWidth(), h = (float) b.getHeight();
    // A button joined on both sides keeps a quarter-pixel margin left and right instead of half a
    // pixel. For w = 50 that gives (0.25, 0.5, 49.5, h - 1) against (0.5, 0.5, 49, h - 1) for any
    // other button.
    auto area = b.isConnectedOnLeft() && b.isConnectedOnRight() ? juce::Rectangle<float> (0.25f, 0.5f, w - 0.5f, h - 1.0f)
                                                                 : juce::Rectangle<float> (0.5f, 0.5f, w - 1.0f, h - 1.0f);
    // The guard stops a button about a pixel wide or high, which would give an empty or negative
    // body.
    if (area.getWidth() <= 0.0f || h <= 1.0f)
        return;

    const auto c = OvDraw::buttonColours (b);
    const bool toggled = b.getToggleState();
    const bool enabled = b.isEnabled();
    auto body = OvDraw::connectedBody (b, area, 4.0f);

    // When toggled but disabled, the body shows a darkened on colour instead of the idle colour.
    g.setColour (toggled ? (enabled ? c.on : c.on.darker (0.38f)) : c.button);
    g.fillPath (body);
    g.setColour (OvStyle::getColour (b, Keys::outlinecolor, "0xff707070"));
    g.strokePath (body, juce::PathStrokeType (1.0f));

    // Under the mouse, a second darker fill covers the first and a thicker outline in the on
    // colour replaces the grey one.
    if (isHighlighted && enabled)
    {
        g.setColour (toggled ? c.on.darker (0.2f) : c.button.darker (0.55f));
        g.fillPath (body);
        g.setColour (c.on);
        g.strokePath (body, juce::PathStrokeType (1.4f));
    }
}

void OvCLAF_PresetButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool isDown)
{
    const auto h = b.getHeight();
    const auto c = OvDraw::buttonColours (b);
    const bool toggled = b.getToggleState();

    // Here the font scales with the full height, not with an inset content area.
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, (float) OvStyle::getNumber (b, Keys::fontsize, 0.65) * (float) h));
    // When toggled, "svgoncolor" wins, so pressing a toggled button does not change its colour.
    // The down state only matters while the button is off.
    g.setColour (toggled ? OvStyle::getColour (b, Keys::svgoncolor, "0xff616263")
                         : (isDown ? c.textOn : c.textOff));

    const auto text = b.getButtonText();
    juce::Path icon;
    float inset = 0.25f;

    // "Bottom" keeps its body but draws no text. Any other text that is not an icon name becomes a
    // centred caption across the whole button.
    if (text == "<")           icon = ovIconPath (arrowLeftSvgData);
    else if (text == ">")      icon = ovIconPath (arrowRightSvgData);
    else if (text == "Menu")   icon = ovIconPath (menuSvgData);
    else if (text == "Undo")   { icon = ovIconPath (undoSvgData); inset = 0.17f; }
    else if (text == "Redo")   { icon = ovIconPath (redoSvgData); inset = 0.17f; }
    else if (text == "Bottom") return;      // a spacer: body only
    else
    {
        OvDraw::drawFittedLine (g, text, b.getLocalBounds(), juce::Justification::centred, 0.3f);
        return;
    }

    // The icon fills a full-width band inset top and bottom by the fraction of the height,
    // truncated to whole pixels. With h = 24, 0.25 gives p = 6 and a 12 px band, while 0.17 for
    // Undo and Redo gives p = 4 and a 16 px band. jmax keeps the band height from going negative.
    const auto p = (int) (inset * (float) h);
    OvDraw::fillIcon (g, icon, juce::Rectangle<int> (0, p, b.getWidth(), juce::jmax (0, h - 2 * p)).toFloat());
}

//==============================================================================
void OvCLAF_MidiLearnButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                   bool isHighlighted, bool isDown)
{
    auto body = fillUnderlaysForBody (g, b);

    if (body.isEmpty())
        return;

    const auto c = OvDraw::buttonColours (b);

    // Same idle, toggled and pressed rule as the direction button.
    g.setColour (b.getToggleState() || isDown ? c.on : c.button);
    g.fillPath (body);

    auto outline = OvStyle::getColour (b, Keys::outlinecolor, OvDraw::transparentBlack);
    // Hover brightens the outline and thickens it from 0.8 to 2.0, and does so even when the
    // button is disabled.
    g.setColour (isHighlighted ? outline.brighter (0.7f) : outline);
    g.strokePath (body, juce::PathStrokeType (isHighlighted ? 2.0f : 0.8f));
}

void OvCLAF_MidiLearnButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool isDown)
{
    const auto c = OvDraw::buttonColours (b);
    // Unlike the direction button, this caption is drawn even when the button is disabled.
    g.setColour (b.getToggleState() || isDown ? c.textOn : c.textOff);
    drawInsetCaption (g, b);
}

//==============================================================================
void OvCLAF_MuteButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                              bool isHighlighted, bool isDown)
{
    const auto c = OvDraw::buttonColours (b);
    // The whole area is filled with no body path, and hover darkens whichever fill applies.
    auto fill = b.getToggleState() || isDown ? c.on : c.button;
    g.fillAll (isHighlighted ? fill.darker (0.3f) : fill);
}

void OvCLAF_MuteButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool isHighlighted, bool isDown)
{
    const auto c = OvDraw::buttonColours (b);
    // The icon is chosen by the component name, not by the button text. Names other than "mute"
    // and "thru" draw nothing.
    const auto name = b.getName();
    juce::Path icon;
    float inset = 0.0f;

    // The smaller inset under the mouse makes the icon grow.
    if (name == "mute")         { icon = ovIconPath (muteSvgData); inset = isHighlighted ? 0.05f : 0.13f; }
    else if (name == "thru")    { icon = ovIconPath (doorSvgData); inset = isHighlighted ? 0.08f : 0.19f; }
    else                        return;

    g.setColour (b.getToggleState() || isDown ? c.textOn : c.textOff);
    // The inset is a share of the height, taken off all four sides. A 30 px high idle mute button
    // loses 3.9 px per side; under the mouse it loses only 1.5 px.
    OvDraw::fillIcon (g, icon, b.getLocalBounds().toFloat().reduced (inset * (float) b.getHeight()));
}

//==============================================================================
void OvCLAF_MainModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool isHighlighted, bool)
{
    const auto c = OvDraw::buttonColours (b);
    const bool toggled = b.getToggleState();
    const bool enabled = b.isEnabled();

    g.fillAll (c.button);

    // A one-pixel margin, then the remainder is split into two equal halves, one icon in each.
    auto r = b.getLocalBounds().toFloat().reduced (1.0f);
    const auto half = 0.5f * r.getWidth();

    // Left half: grid mode, lit while the button is off.
    g.setColour (toggled ? c.textOff : c.textOn);
    // The grid icon gets no alpha change when the button is disabled; only the Euclid half fades
    // below.
    OvDraw::drawIcon (g, ovIconPath (svgGridModeData), r.withWidth (half).reduced (0.11f * r.getHeight()), enabled);

    // Right half: Euclid mode, lit while the button is on; faded when disabled.
    auto euclid = toggled ? c.textOn : c.textOff;
    g.setColour (enabled ? euclid : euclid.withAlpha (0.3f));
    // The Euclid icon is inset by 3 % of the height against 11 % for the grid icon.
    OvDraw::drawIcon (g, ovIconPath (svgEuclidModeData), r.withTrimmedLeft (half).reduced (0.03f * r.getHeight()), enabled);

    if (isHighlighted)
    {
        // The hover frame uses a fixed grey rather than a style colour.
        g.setColour (juce::Colour (0xffa0a0a0));
        g.drawRect (r, 0.8f);
    }
}

//==============================================================================
void OvCLAF_FlatButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                              bool isHighlighted, bool isDown)
{
    // Only the pressed state counts: a toggled button looks idle.
    const auto c = OvDraw::buttonColours (b);
    // Hover darkens the fill by 0.3 in both the idle and the pressed state.
    auto fill = isDown ? c.on : c.button;
    g.fillAll (isHighlighted ? fill.darker (0.3f) : fill);
}

void OvCLAF_FlatButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool isDown)
{
    const auto c = OvDraw::buttonColours (b);
    // A 10 % inset truncated to whole pixels. A height of 20 gives 2 px per side, a content height
    // of 16 and a 11.2 font size.
    auto content = b.getLocalBounds().reduced ((int) (0.1f * (float) b.getHeight()));

    // The text colour follows the same pressed-only rule as the background.
    g.setColour (isDown ? c.textOn : c.textOff);
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, 0.7f * (float) content.getHeight()));
    OvDraw::drawFittedLine (g, b.getButtonText(), content, juce::Justification::centred, 0.3f);
}
