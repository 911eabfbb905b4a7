// Looks of the key-picker windows' buttons: their icon buttons, a key panel's
// on/off switch and the piano keys with their note names.

#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

namespace Keys = OvStyle::Keys;

//==============================================================================
void OvCLAF_CloseButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                               bool isHighlighted, bool isDown)
{
    // Both fills cover the whole button. The button colour goes first, then the "bglayercolor"
    // tint over it, which defaults to a transparent grey.
    const auto c = OvDraw::buttonColours (b);
    g.fillAll (c.button);
    g.fillAll (OvStyle::getColour (b, Keys::bglayercolor, OvDraw::transparentGrey));

    // A button counts as active while it is pressed or toggled on, so a momentary button shows its
    // on text colour only during the click.
    const bool active = isDown || b.getToggleState();
    juce::Colour colour;

    // Toggle buttons show hover as a faint 10% wash of the on colour. Plain buttons instead draw
    // the icon itself in the on colour while hovered and not active.
    if (b.getClickingTogglesState())
    {
        if (isHighlighted)
            g.fillAll (c.on.withAlpha (0.1f));

        colour = active ? c.textOn : c.textOff;
    }
    else
    {
        colour = active ? c.textOn : (isHighlighted ? c.on : c.textOff);
    }

    const auto text = b.getButtonText();
    juce::Path icon;

    // The button text picks the icon. Any other text returns here with only the background drawn.
    if (text == "Close")        icon = ovIconPath (svgCloseData);
    else if (text == "Sort")    icon = ovIconPath (svgSortData);
    else if (text == "Eraser")  icon = ovIconPath (svgEraserData);
    else if (text == "Key")     icon = ovIconPath (svgKeyData);
    else                        return;

    // The margin scales with the button height: with the default factor 0.03, a 40-pixel-high
    // button is inset by 1.2 pixels on each side.
    const auto inset = (float) OvStyle::getNumber (b, Keys::reducefactor, 0.03) * (float) b.getHeight();
    g.setColour (colour);
    OvDraw::drawIcon (g, icon, b.getLocalBounds().toFloat().reduced (inset), b.isEnabled());
}

//==============================================================================
void OvCLAF_PowerButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                               bool isHighlighted, bool)
{
    const auto c = OvDraw::buttonColours (b);
    g.fillAll (c.button);
    g.fillAll (OvStyle::getColour (b, Keys::bglayercolor, OvDraw::transparentGrey));

    // Hover shows only as a one-pixel frame in the on text colour. The toggle state shows only in
    // the icon drawn by drawButtonText.
    if (isHighlighted)
    {
        g.setColour (c.textOn);
        g.drawRect (b.getLocalBounds(), 1);
    }
}

void OvCLAF_PowerButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const auto c = OvDraw::buttonColours (b);
    // The power icon's colour follows the toggle state alone, not hover or press.
    g.setColour (b.getToggleState() ? c.textOn : c.textOff);
    OvDraw::fillIcon (g, ovIconPath (onoffSvgData), b.getLocalBounds().reduced (1).toFloat());
}

//==============================================================================
void OvCLAF_ScaleKeyButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                  bool isHighlighted, bool)
{
    // The background colour fills the whole key before the key shape, so it shows in the one-pixel
    // margin around the rounded key.
    g.fillAll (OvStyle::getColour (b, Keys::bgcolor, OvDraw::opaqueBlack));

    const auto c = OvDraw::buttonColours (b);
    auto r = b.getLocalBounds().toFloat().reduced (1.0f);

    // A disabled key returns after its frame, with no fill and no note name.
    if (! b.isEnabled())
    {
        // A dark frame and no note name.
        g.setColour (juce::Colour (0xff303030));
        g.drawRoundedRectangle (r, 1.0f, 1.0f);
        return;
    }

    const bool toggled = b.getToggleState();

    // The key is built in layers: an 80% fill of the button colour, then an outline that turns to
    // the on colour on hover. A toggled key then gets a solid on-colour fill over both.
    g.setColour (c.button.withAlpha (0.8f));
    g.fillRoundedRectangle (r, 1.0f);
    g.setColour (isHighlighted ? c.on : c.button);
    g.drawRoundedRectangle (r, 1.0f, 1.0f);

    if (toggled)
    {
        g.setColour (c.on);
        g.fillRoundedRectangle (r, 1.0f);
    }

    // The note name sits in the square at the bottom of the key.
    auto noteArea = r.withTop (r.getBottom() - juce::jmin (r.getWidth(), r.getHeight())).toNearestInt();

    // The alpha is forced to 1 so the note name stays opaque whatever alpha the text colours
    // carry.
    g.setColour ((toggled ? c.textOn : c.textOff).withAlpha (1.0f));
    // The font size follows the key width inside the margin, not its height: at the default 0.68,
    // a key 20 pixels wide gets a size of 13.6.
    g.setFont (OvDraw::font (OvStyle::Faces::medium, (float) OvStyle::getNumber (b, Keys::fontsize, 0.68) * r.getWidth()));
    // The name comes from the "dispnote" property, or "-" when that is unset.
    OvDraw::drawFittedLine (g, OvStyle::getText (b, Keys::dispnote, "-"), noteArea, juce::Justification::centred, 0.5f);
}
