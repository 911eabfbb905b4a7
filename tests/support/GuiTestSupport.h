#pragma once

// Helpers for tests that check what the GUI draws: paint into an image with
// JUCE's software renderer and probe pixels, instead of comparing golden images.

#include "gui/laf/OvCLAF_Base.h"
#include "support/PixelCounts.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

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

//==============================================================================
// Looks of buttons, labels and boxes.

/** The colours a test gives a widget, distinct enough to tell apart in a probe. */
namespace palette
{
    const juce::Colour background (0xff101820);    // the "bgcolor" property
    const juce::Colour button (0xff404040);
    const juce::Colour on (0xff2060c0);
    const juce::Colour textOff (0xffd0d0d0);
    const juce::Colour textOn (0xffffa000);
}

/** Gives a text button its text, size, the four text-button colours and a "bgcolor" of the palette. */
inline void styleButton (juce::TextButton& b, const juce::String& text, int width, int height)
{
    b.setButtonText (text);
    b.setSize (width, height);
    b.setColour (juce::TextButton::buttonColourId, palette::button);
    b.setColour (juce::TextButton::buttonOnColourId, palette::on);
    b.setColour (juce::TextButton::textColourOffId, palette::textOff);
    b.setColour (juce::TextButton::textColourOnId, palette::textOn);
    b.getProperties().set ("bgcolor", palette::background.toString());
}

/** A button painted by a look the way a text button paints itself (background,
    then text), with the hover and pressed flags the framework would pass. */
inline juce::Image paintButton (juce::LookAndFeel& look, juce::TextButton& b, bool highlighted = false, bool down = false)
{
    return paintImage (b.getWidth(), b.getHeight(), [&] (juce::Graphics& g)
    {
        auto colourId = b.getToggleState() ? juce::TextButton::buttonOnColourId : juce::TextButton::buttonColourId;
        look.drawButtonBackground (g, b, b.findColour (colourId), highlighted, down);
        look.drawButtonText (g, b, highlighted, down);
    });
}

/** The states a test paints a button in: toggle state, enablement, and the
    hover and pressed flags the framework would pass. */
struct State
{
    const char* name;
    bool toggled, enabled, hover, down;
};

inline const State idle { "idle", false, true, false, false };
inline const State hovered { "hover", false, true, true, false };
inline const State pressed { "pressed", false, true, false, true };
inline const State toggled { "toggled", true, true, false, false };
inline const State disabled { "disabled", false, false, false, false };
inline const State toggledDisabled { "toggled, disabled", true, false, false, false };

/** The button put into the state and painted by the look. */
inline juce::Image paintIn (juce::LookAndFeel& look, juce::TextButton& b, const State& s)
{
    b.setToggleState (s.toggled, juce::dontSendNotification);
    b.setEnabled (s.enabled);
    return paintButton (look, b, s.hover, s.down);
}

/** A pixel counts as ink when it is nearer to the ink colour than to any of
    the other colours in the picture (anti-aliased edges go to the closest);
    the ink colour itself may be among the others. */
inline std::function<bool (juce::Colour)> inkOf (juce::Colour ink, std::vector<juce::Colour> others)
{
    auto distance = [] (juce::Colour a, juce::Colour b)
    {
        auto d = [] (int x, int y) { return (x - y) * (x - y); };
        return d (a.getRed(), b.getRed()) + d (a.getGreen(), b.getGreen()) + d (a.getBlue(), b.getBlue())
             + d (a.getAlpha(), b.getAlpha());
    };

    return [=] (juce::Colour c)
    {
        auto toInk = distance (c, ink);

        for (auto other : others)
            if (other != ink && distance (c, other) <= toInk)
                return false;

        return true;
    };
}

/** How many pixels are ink of the colour among the others (see inkOf). */
inline int inkCount (const juce::Image& image, juce::Colour ink, std::vector<juce::Colour> others)
{
    return countPixels (image, inkOf (ink, std::move (others)));
}

/** The smallest rectangle holding every pixel that matches; empty if none does. */
inline juce::Rectangle<int> boundsOf (const juce::Image& image, const std::function<bool (juce::Colour)>& predicate)
{
    juce::Rectangle<int> bounds;
    bool any = false;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            if (! predicate (image.getPixelAt (x, y)))
                continue;

            juce::Rectangle<int> pixel (x, y, 1, 1);
            bounds = any ? bounds.getUnion (pixel) : pixel;
            any = true;
        }
    }

    return bounds;
}

/** How well the matching pixels cover the icon filled into the area with its
    proportions kept and centred, as the looks fit icons: the pixels in both
    over the pixels in either (1 for a perfect match, near 0 for another shape). */
inline double overlapWithIcon (const juce::Image& image, const std::function<bool (juce::Colour)>& predicate,
                               const juce::Path& icon, juce::Rectangle<float> area)
{
    auto reference = paintImage (image.getWidth(), image.getHeight(), [&] (juce::Graphics& g)
    {
        g.setColour (juce::Colours::white);
        g.fillPath (icon, icon.getTransformToScaleToFit (area, true));
    });

    int both = 0, either = 0;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        for (int x = 0; x < image.getWidth(); ++x)
        {
            auto drawn = predicate (image.getPixelAt (x, y));
            auto expected = reference.getPixelAt (x, y).getAlpha() > 127;
            both += (drawn && expected) ? 1 : 0;
            either += (drawn || expected) ? 1 : 0;
        }
    }

    return either == 0 ? 0.0 : (double) both / (double) either;
}

//==============================================================================
// Tests on an X display.

/** Base of the tests that need an X display (real windows, menus and
    call-outs on the desktop). CTest runs them under Xvfb on their own, with
    OVKEVA_X_TESTS=1 (the Xvfb groups in tests/CMakeLists.txt, which the plain
    run leaves out: name a new suite "...OnDisplay" and add it to a group);
    anywhere else they skip. */
class DisplayTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (! runsOnDisplay())
            return;

        // JUCE installs its tolerant X error handlers only for an application
        // (a bare Xvfb answers some window properties with errors that Xlib
        // would otherwise treat as fatal). Open the display as one would.
        auto previous = juce::JUCEApplicationBase::createInstance;
        juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
        juce::Desktop::getInstance().getDisplays();
        juce::JUCEApplicationBase::createInstance = previous;
    }

    void SetUp() override
    {
        if (! runsOnDisplay())
            GTEST_SKIP() << "needs Xvfb: run by the gui.xvfb tests";
    }

    static bool runsOnDisplay()
    {
        return juce::SystemStats::getEnvironmentVariable ("OVKEVA_X_TESTS", {}) == "1"
            && juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isNotEmpty();
    }
};
} // namespace ovtest
