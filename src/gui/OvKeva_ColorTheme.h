#pragma once

#include <juce_graphics/juce_graphics.h>

/** The editor's colour palette: 24 colours, fixed at construction.

    One instance per process, shared by every panel and widget that colours
    itself: hold it through juce::SharedResourcePointer<OvKeva_ColorTheme>.
    The accent colours are derived with juce::Colour::brighter and darker from
    their base values, so they match what the looks compute from the same bases.
*/
class OvKeva_ColorTheme
{
public:
    static constexpr int numColours = 24;
    static constexpr int numTrackColours = 8;
    static constexpr int numTextColours = 5;

    OvKeva_ColorTheme() = default;

    /** Main panel, menu bar and tooltip bar fill. */
    const juce::Colour bgColor { 0xff000000 };

    /** Background of the track-area panels. */
    const juce::Colour trkAreaColor { 0xff3b3b3b };

    /** Background of the upper-area panels; unlit chainer LEDs. */
    const juce::Colour upperAreaColor { 0xff181818 };

    /** Accent colour of track (and chainer) index 0..7. */
    const juce::Colour trkColor[numTrackColours] {
        juce::Colour (0xff25bfc3).brighter (0.1f),
        juce::Colour (0xffe95388).brighter (0.1f),
        juce::Colour (0xffeb7d33).brighter (0.1f),
        juce::Colour (0xff37a34a),
        juce::Colour (0xfffff352).darker (0.17f),
        juce::Colour (0xfff39800),
        juce::Colour (0xffea5549),
        juce::Colour (0xffd04f97).brighter (0.11f)
    };

    /** Fill of boxes and control bodies in the track area (outlined in this colour darkened by 0.2). */
    const juce::Colour trkBoxColor { juce::Colour (0xff3b3b3b).darker (0.28f) };

    /** Button and window bodies. */
    const juce::Colour buttonColor { 0xff121212 };

    const juce::Colour textColor[numTextColours] {
        juce::Colour (0xffd0d0d0), juce::Colour (0xffd0d0d0), juce::Colour (0xffd0d0d0),
        juce::Colour (0xffd0d0d0), juce::Colour (0xffd0d0d0)
    };

    const juce::Colour textColorFaint[numTextColours] {
        juce::Colour (0xffd0d0d0).withAlpha (0.02f), juce::Colour (0xffd0d0d0).withAlpha (0.02f),
        juce::Colour (0xffd0d0d0).withAlpha (0.02f), juce::Colour (0xffd0d0d0).withAlpha (0.02f),
        juce::Colour (0xffd0d0d0).withAlpha (0.02f)
    };

    /** The second black: call-out backgrounds and bodies. */
    const juce::Colour bgColor2 { 0xff000000 };

    /** Colour by palette index 0..23 (bgColor, trkAreaColor, upperAreaColor,
        trkColor 0..7, trkBoxColor, buttonColor, textColor 0..4,
        textColorFaint 0..4, bgColor2); transparent black outside. */
    juce::Colour getColour (int index) const noexcept;

    /** Accent colour of a track or chainer; the index is clamped to 0..7. */
    juce::Colour getTrackColour (int index) const noexcept;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvKeva_ColorTheme)
};
