/*
 * Maps a flat palette index onto the theme's named colours and clamps track lookups, so that
 * callers can pick a colour by number.
 */
#include "gui/OvKeva_ColorTheme.h"

juce::Colour OvKeva_ColorTheme::getColour (int index) const noexcept
{
    constexpr int firstTrack = 3;
    // firstText is 3 + 8 + 2 = 13, which leaves indices 11 and 12 for trkBoxColor and buttonColor;
    // firstFaint is 18, and index 23 is bgColor2.
    constexpr int firstText = firstTrack + numTrackColours + 2;
    constexpr int firstFaint = firstText + numTextColours;

    if (index == 0)                                     return bgColor;
    if (index == 1)                                     return trkAreaColor;
    if (index == 2)                                     return upperAreaColor;
    if (index >= firstTrack && index < firstText - 2)   return trkColor[index - firstTrack];
    if (index == firstText - 2)                         return trkBoxColor;
    if (index == firstText - 1)                         return buttonColor;
    if (index >= firstText && index < firstFaint)       return textColor[index - firstText];
    if (index >= firstFaint && index < numColours - 1)  return textColorFaint[index - firstFaint];
    if (index == numColours - 1)                        return bgColor2;

    return {};
}

juce::Colour OvKeva_ColorTheme::getTrackColour (int index) const noexcept
{
    // Out-of-range indices take the nearest track: -1 gives track 0 and 9 gives track 7.
    return trkColor[juce::jlimit (0, numTrackColours - 1, index)];
}
