#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The style hints that panels and widgets leave in a component's property set
    for the looks to read when they paint.

    Writers store colours as the 8-digit text of juce::Colour::toString() and
    numbers as numbers; the readers go through the value's text form, so a
    number stored as text reads the same. Looks never write these properties.
*/
namespace OvStyle
{
    namespace Keys
    {
        // colours
        static const juce::Identifier bgcolor        { "bgcolor" };
        static const juce::Identifier bglayercolor   { "bglayercolor" };
        static const juce::Identifier outlinecolor   { "outlinecolor" };
        static const juce::Identifier svgoncolor     { "svgoncolor" };
        static const juce::Identifier unenableboxcolor { "unenableboxcolor" };

        // fonts and sizes
        static const juce::Identifier fontsize       { "fontsize" };
        static const juce::Identifier fontsize2      { "fontsize2" };
        static const juce::Identifier popupfontsize  { "popupfontsize" };
        static const juce::Identifier fontface       { "fontface" };
        static const juce::Identifier reducefactor   { "reducefactor" };

        // combo-box bodies
        static const juce::Identifier corner         { "corner" };
        static const juce::Identifier corner_l       { "corner_l" };
        static const juce::Identifier corner_r       { "corner_r" };
        static const juce::Identifier corner_t       { "corner_t" };
        static const juce::Identifier corner_b       { "corner_b" };
        static const juce::Identifier arrowsize      { "arrowsize" };
        static const juce::Identifier arrowflag      { "arrowflag" };

        // step bars and number boxes
        static const juce::Identifier isactive       { "isactive" };
        static const juce::Identifier pol            { "pol" };
        static const juce::Identifier stepnumb       { "stepnumb" };
        static const juce::Identifier barflag        { "barflag" };
        static const juce::Identifier bipolar        { "bipolar" };
        static const juce::Identifier maxval         { "maxval" };
        static const juce::Identifier dispbi         { "dispbi" };
        static const juce::Identifier outlinew       { "outlinew" };

        // buttons
        static const juce::Identifier ssp            { "ssp" };
        static const juce::Identifier svgflag        { "svgflag" };
        static const juce::Identifier svgname        { "svgname" };
        static const juce::Identifier scale          { "scale" };
        static const juce::Identifier dispnote       { "dispnote" };

        // knobs
        static const juce::Identifier centerFlag     { "centerFlag" };
        static const juce::Identifier valDispFlag    { "valDispFlag" };
        static const juce::Identifier textyfactor    { "textyfactor" };
        static const juce::Identifier indicator      { "indicator" };
        static const juce::Identifier polindex       { "polindex" };
        static const juce::Identifier disptext       { "disptext" };
        static const juce::Identifier Mod1           { "Mod1" };
        static const juce::Identifier Mod2           { "Mod2" };

        /** "mod" + n + "trkcolor": the colour of modulation track n. */
        juce::Identifier modTrackColour (int n);

        /** "polindex" + n: the polarity of modulation n. */
        juce::Identifier polIndex (int n);
    }

    /** The typeface names that the base look maps to the embedded faces. */
    namespace Faces
    {
        static const juce::String thin     { "Thin" };
        static const juce::String light    { "Light" };
        static const juce::String regular  { "Regular" };
        static const juce::String medium   { "Medium" };
        static const juce::String semiBold { "SemiBold" };
        static const juce::String bold     { "Bold" };
        static const juce::String black    { "Black" };
        static const juce::String logo     { "Logo" };
        static const juce::String numb     { "Numb" };
    }

    /** A colour written as hexadecimal ARGB text: every hex digit counts in
        order, anything else is skipped, the last eight digits are kept. Fewer
        than eight digits leave the alpha at 0. */
    juce::Colour parseColour (const juce::String& text);

    /** The leading number of the text (leading spaces allowed), 0 if none or
        if it is not finite ("nan", "inf", 1e400). */
    double parseNumber (const juce::String& text);

    /** The leading integer of the text, 0 if none. */
    int parseInt (const juce::String& text);

    /** Readers of a component's properties; the default stands in for an
        absent key and goes through the same conversion. */
    juce::Colour getColour (const juce::Component&, const juce::Identifier& key, const juce::var& defaultValue);
    double getNumber (const juce::Component&, const juce::Identifier& key, const juce::var& defaultValue);
    int getInt (const juce::Component&, const juce::Identifier& key, const juce::var& defaultValue);
    juce::String getText (const juce::Component&, const juce::Identifier& key, const juce::var& defaultValue);
}
