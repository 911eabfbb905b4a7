/*
 * Builds the bracket frames and the marker triangle once, in a 100 x 100 design box. Two frames
 * come from OvCLAF_Base::drawForcusLinePath with ratios 0.1 and 0.2.
 */
#include "gui/laf/KnobPathHelper.h"
#include "gui/laf/OvCLAF_Base.h"

KnobPathHelper::KnobPathHelper()
{
    const juce::Rectangle<float> designBox (0.0f, 0.0f, 100.0f, 100.0f);

    OvCLAF_Base::drawForcusLinePath (framePath, designBox, 0.1f);
    OvCLAF_Base::drawForcusLinePath (modFramePath, designBox, 0.2f);

    // Wider than tall: the horizontal arms are longer.
    const float h = 15.000001f, v = 10.0f;
    auto bracket = [this] (juce::Point<float> a, juce::Point<float> corner, juce::Point<float> b)
    {
        sliderFramePath.startNewSubPath (a);
        sliderFramePath.lineTo (corner);
        sliderFramePath.lineTo (b);
    };

    // Each call adds one corner as a separate sub-path: a vertical arm of v, then the corner, then
    // a horizontal arm of h.
    bracket ({ 0, v }, { 0, 0 }, { h, 0 });
    bracket ({ 0, 100 - v }, { 0, 100 }, { h, 100 });
    bracket ({ 100, v }, { 100, 0 }, { 100 - h, 0 });
    bracket ({ 100, 100 - v }, { 100, 100 }, { 100 - h, 100 });

    markerPath.addTriangle (0.0f, 0.0f, 120.0f, 0.0f, 60.0f, 100.0f);
}
