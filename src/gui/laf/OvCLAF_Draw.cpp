/*
 * Implements the drawing steps that the looks share and call from their paint overrides.
 * buttonColours reads the four text-button colour ids through findColour, so a colour set on the
 * button itself takes precedence over the look's colour. fitIcon decides every icon draw: fillIcon
 * and strokeIcon draw nothing when it returns false, and drawIcon only chooses between them by the
 * enabled state. Every font is bold, and its face name is left for the installed look's
 * getTypefaceForFont to resolve.
 */
#include "gui/laf/OvCLAF_Draw.h"

namespace OvDraw
{
ButtonColours buttonColours (const juce::Button& b)
{
    return { b.findColour (juce::TextButton::buttonColourId), b.findColour (juce::TextButton::buttonOnColourId),
             b.findColour (juce::TextButton::textColourOffId), b.findColour (juce::TextButton::textColourOnId) };
}

juce::Font font (const juce::String& face, float height)
{
    return juce::Font (face, height, juce::Font::bold);
}

juce::Font pointFont (const juce::String& face, float pointHeight)
{
    // The height passed to font is replaced straight away by withPointHeight, so it only seeds the
    // font.
    return font (face, pointHeight).withPointHeight (pointHeight);
}

juce::Path connectedBody (const juce::Button& b, juce::Rectangle<float> area, float cornerSize)
{
    const bool left = b.isConnectedOnLeft(), right = b.isConnectedOnRight();
    const bool top = b.isConnectedOnTop(), bottom = b.isConnectedOnBottom();

    juce::Path body;
    // A corner flag is true only when neither adjoining side is connected; for example, a button
    // connected on the left only gets square top-left and bottom-left corners.
    body.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), cornerSize, cornerSize,
                              ! (left || top), ! (right || top), ! (left || bottom), ! (right || bottom));
    return body;
}

bool fitIcon (const juce::Path& icon, juce::Rectangle<float> area, juce::AffineTransform& result)
{
    if (area.isEmpty() || icon.getBounds().isEmpty())
        return false;

    result = icon.getTransformToScaleToFit (area, true);
    return true;
}

void fillIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> area)
{
    juce::AffineTransform t;

    if (fitIcon (icon, area, t))
        g.fillPath (icon, t);
}

void strokeIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> area, float width)
{
    juce::AffineTransform t;

    if (! fitIcon (icon, area, t))
        return;

    // Transform first, so that the width is measured in pixels, not in the icon's own units.
    auto fitted = icon;
    fitted.applyTransform (t);
    g.strokePath (fitted, juce::PathStrokeType (width));
}

void drawIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> area, bool enabled)
{
    if (enabled)
        fillIcon (g, icon, area);
    else
        strokeIcon (g, icon, area, 0.5f);
}

void drawFittedLine (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                     juce::Justification justification, float minimumHorizontalScale)
{
    if (text.isEmpty() || area.isEmpty())
        return;

    g.drawFittedText (text, area, justification, 1, minimumHorizontalScale);
}
} // namespace OvDraw
