#pragma once

#include <juce_graphics/juce_graphics.h>

/** Paints the gallery of the base look: its typeface table, every embedded
    font file, every icon at a large and a small size, and the framework
    surfaces the base look draws. Needs a running message manager and, for the
    alert window, an X display. */
juce::Image renderLookGallery();
