#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Drawing steps that many looks share: the colours of a text button, fonts
    in the embedded faces, button bodies with square corners on connected
    sides, icons fitted into an area and one-line fitted text.
*/
namespace OvDraw
{
    /** Colour defaults that many looks give their properties, in the text form the properties use. */
    constexpr const char* opaqueBlack = "0xff000000";
    constexpr const char* transparentBlack = "0x00000000";
    constexpr const char* transparentWhite = "0x00ffffff";
    constexpr const char* transparentGrey = "0x00202020";

    /** A text button's four colours (buttonColourId, buttonOnColourId,
        textColourOffId, textColourOnId) as the button finds them. */
    struct ButtonColours
    {
        juce::Colour button, on, textOff, textOn;
    };

    ButtonColours buttonColours (const juce::Button&);

    /** The named face (resolved by the base look), bold, at a plain font height. */
    juce::Font font (const juce::String& face, float height);

    /** The named face, bold, at a point height. */
    juce::Font pointFont (const juce::String& face, float pointHeight);

    /** A rounded rectangle whose corners stay square on the sides where the
        button is connected to a neighbour: a corner is rounded only when the
        button is connected on neither of the two sides that meet there. */
    juce::Path connectedBody (const juce::Button&, juce::Rectangle<float> area, float cornerSize);

    /** The transform that fits the icon into the area, proportions kept and
        centred. False (and nothing to draw) when the area or the icon is
        empty: the framework would otherwise leave the icon at its own size. */
    bool fitIcon (const juce::Path& icon, juce::Rectangle<float> area, juce::AffineTransform& result);

    /** Fills the icon fitted into the area in the current colour. */
    void fillIcon (juce::Graphics&, const juce::Path& icon, juce::Rectangle<float> area);

    /** Strokes the outline of the icon fitted into the area; the width is in pixels. */
    void strokeIcon (juce::Graphics&, const juce::Path& icon, juce::Rectangle<float> area, float width);

    /** The usual icon of a button: filled when enabled, outlined at width 0.5 when not. */
    void drawIcon (juce::Graphics&, const juce::Path& icon, juce::Rectangle<float> area, bool enabled);

    /** One line of text fitted into the area in the current font and colour. */
    void drawFittedLine (juce::Graphics&, const juce::String& text, juce::Rectangle<int> area,
                         juce::Justification, float minimumHorizontalScale);
}
