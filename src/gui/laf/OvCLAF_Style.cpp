#include "gui/laf/OvCLAF_Style.h"

#include <cmath>

namespace OvStyle
{
juce::Identifier Keys::modTrackColour (int n)
{
    return "mod" + juce::String (n) + "trkcolor";
}

juce::Identifier Keys::polIndex (int n)
{
    return "polindex" + juce::String (n);
}

juce::Colour parseColour (const juce::String& text)
{
    // getHexValue32 skips every non-hex character and keeps the low 32 bits.
    return juce::Colour ((juce::uint32) text.getHexValue32());
}

double parseNumber (const juce::String& text)
{
    // The framework's reader also takes "nan" and "inf" (and gives infinity for
    // numbers out of range); none of them is a number a look can draw with.
    const auto value = text.getDoubleValue();
    return std::isfinite (value) ? value : 0.0;
}

int parseInt (const juce::String& text)
{
    return text.getIntValue();
}

static juce::String textOf (const juce::Component& c, const juce::Identifier& key, const juce::var& defaultValue)
{
    return c.getProperties().getWithDefault (key, defaultValue).toString();
}

juce::Colour getColour (const juce::Component& c, const juce::Identifier& key, const juce::var& defaultValue)
{
    return parseColour (textOf (c, key, defaultValue));
}

double getNumber (const juce::Component& c, const juce::Identifier& key, const juce::var& defaultValue)
{
    return parseNumber (textOf (c, key, defaultValue));
}

int getInt (const juce::Component& c, const juce::Identifier& key, const juce::var& defaultValue)
{
    return parseInt (textOf (c, key, defaultValue));
}

juce::String getText (const juce::Component& c, const juce::Identifier& key, const juce::var& defaultValue)
{
    return textOf (c, key, defaultValue);
}
} // namespace OvStyle
