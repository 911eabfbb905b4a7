#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The editor's icons, drawn as filled vector shapes. Each shape is designed in a
// 100 x 100 box (x right, y down); the looks scale it to whatever area they draw
// in, so only the proportions matter. Holes are cut by winding the inner contour
// against the outer one, as the icons are filled with the non-zero rule.
struct OvIconShape
{
    const char* name;
    const char* role;
    juce::Path path;
};

// All icons, in the order of the generated data.
std::vector<OvIconShape> buildIconShapes();
