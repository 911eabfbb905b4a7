#pragma once

// Helpers for tests that check what the GUI draws: paint into an image with
// JUCE's software renderer and probe pixels, instead of comparing golden images.

#include "gui/laf/OvCLAF_Base.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ovtest
{
/** Installs the shared base look as JUCE's default look for the test's
    lifetime, as the editor does, and empties JUCE's typeface cache so that
    fonts resolve through it. */
struct ScopedBaseLook
{
    ScopedBaseLook()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&look.get());
        juce::Typeface::clearTypefaceCache();
    }

    ~ScopedBaseLook()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
        juce::Typeface::clearTypefaceCache();
    }

    OvCLAF_Base& operator*() const noexcept     { return look.get(); }
    OvCLAF_Base* operator->() const noexcept    { return &look.get(); }

    juce::SharedResourcePointer<OvCLAF_Base> look;
};

/** A transparent ARGB image of the given size, painted by the function. */
inline juce::Image paintImage (int width, int height, const std::function<void (juce::Graphics&)>& paint)
{
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paint (g);
    return image;
}

/** The component painted with its children, at its own size. */
inline juce::Image paintComponent (juce::Component& c)
{
    return paintImage (c.getWidth(), c.getHeight(), [&c] (juce::Graphics& g) { c.paintEntireComponent (g, true); });
}

inline int countPixels (const juce::Image& image, const std::function<bool (juce::Colour)>& predicate)
{
    int n = 0;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            n += predicate (image.getPixelAt (x, y)) ? 1 : 0;

    return n;
}

inline int countPixelsInRow (const juce::Image& image, int y, const std::function<bool (juce::Colour)>& predicate)
{
    int n = 0;

    for (int x = 0; x < image.getWidth(); ++x)
        n += predicate (image.getPixelAt (x, y)) ? 1 : 0;

    return n;
}

inline bool isTransparent (juce::Colour c)    { return c.getAlpha() == 0; }

/** True when both images hold the same pixels. */
inline bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

/** Colour channels within a tolerance (anti-aliasing, premultiplication). */
inline bool near (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance
        && std::abs (a.getGreen() - b.getGreen()) <= tolerance
        && std::abs (a.getBlue() - b.getBlue()) <= tolerance
        && std::abs (a.getAlpha() - b.getAlpha()) <= tolerance;
}

/** One line per menu item: "<id> <text>", " (off)" for a disabled one,
    "--" for a separator. */
inline juce::StringArray menuLines (const juce::PopupMenu& menu)
{
    juce::StringArray lines;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        lines.add (item.isSeparator ? juce::String ("--")
                                    : juce::String (item.itemID) + " " + item.text + (item.isEnabled ? "" : " (off)"));
    }

    return lines;
}
} // namespace ovtest
