#include "gui/widgets/ModKnob.h"

void ModKnob::setCurve (const std::function<double (double)>& f, double minInput, double maxInput, size_t numPoints)
{
    curve.initialise (f, minInput, maxInput, numPoints);
    hasCurve = true;
}

double ModKnob::snapValue (double v, DragMode)
{
    // Without a curve the table is empty: reading it would run off its end.
    if (! hasCurve)
        return v;

    if (v > 0.0)
        return curve.processSample (v);

    if (v < 0.0)
        return -curve.processSample (-v);

    return 0.0;
}

SyncSpdPopupSlider::SyncSpdPopupSlider()
{
    setInterceptsMouseClicks (false, false);
}

CustomViewPort::CustomViewPort (int n)
    : juce::Viewport (juce::String()), number (n)
{
}
