#pragma once

#include <juce_graphics/juce_graphics.h>

/** The shared embedded typefaces. Each face is created from the font data
    compiled into the module on its first request and then shared (and kept)
    until the process ends; creation is thread-safe. */

/** Exo 2 Regular. */
juce::Typeface::Ptr getRegFont();

/** Exo 2 Bold. */
juce::Typeface::Ptr getBoldFont();

/** The embedded face that a typeface name selects: "Thin", "Light",
    "Regular", "Medium", "SemiBold", "Bold", "Black", "Logo" or "Numb"
    (case-sensitive). Any other name gives Exo 2 Regular. */
juce::Typeface::Ptr getEmbeddedTypefaceForName (const juce::String& typefaceName);

/** Creates every embedded face now, if not done yet. The first face a
    process creates makes the framework scan the system's font folders once
    (tens of milliseconds, more on a desktop with many fonts); doing it ahead
    keeps that out of the first opening of an editor. Message thread only. */
void preloadEmbeddedTypefaces();
