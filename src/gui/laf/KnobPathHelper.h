#pragma once

#include <juce_graphics/juce_graphics.h>

/** Frame paths for knob faces in a 100 x 100 design box: four open corner
    brackets, one three-point sub-path per corner, scaled by the caller to the
    area it frames. */
class KnobPathHelper
{
public:
    KnobPathHelper();

    /** Brackets with arms of 10. */
    juce::Path getFramePath() const              { return framePath; }

    /** Brackets with arms of 20. */
    juce::Path getModFramePath() const           { return modFramePath; }

    /** Brackets with horizontal arms of 15 and vertical arms of 10. */
    juce::Path getSliderFramePath() const        { return sliderFramePath; }

private:
    juce::Path framePath, modFramePath, sliderFramePath;
    juce::Path markerPath;     // a downward triangle (0, 0), (120, 0), (60, 100)
    juce::Path emptyPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobPathHelper)
};
