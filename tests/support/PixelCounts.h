#pragma once

#include <functional>
#include <juce_graphics/juce_graphics.h>

// Pixel counts for tests that look at what was drawn, in the plug-in's own
// tests and in the VST3 test host alike.
namespace ovtest
{
inline int countPixels (const juce::Image& image, const std::function<bool (juce::Colour)>& predicate)
{
    int n = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            n += predicate (image.getPixelAt (x, y)) ? 1 : 0;

    return n;
}
}
