#pragma once

#include <juce_dsp/juce_dsp.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** A slider whose values are bent by a response curve, mirrored about 0:
    a value v > 0 snaps to f(v), v < 0 to -f(-v), and 0 stays 0, whatever the
    drag. f is a tabulated curve clamped to its input range, set by
    setCurve; until then values pass unchanged. */
class ModKnob : public juce::Slider
{
public:
    ModKnob() = default;

    /** Tabulates f over minInput..maxInput with numPoints points. */
    void setCurve (const std::function<double (double)>& f, double minInput, double maxInput, size_t numPoints);

    double snapValue (double attemptedValue, DragMode) override;

private:
    juce::dsp::LookupTableTransform<double> curve;
    bool hasCurve = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModKnob)
};

/** A slider that lets every mouse click through to what lies beneath it. */
class SyncSpdPopupSlider : public juce::Slider
{
public:
    SyncSpdPopupSlider();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SyncSpdPopupSlider)
};

/** A viewport that carries a number chosen by its owner (and a 64-bit value
    that starts at 0). */
class CustomViewPort : public juce::Viewport
{
public:
    explicit CustomViewPort (int number);

    int getNumber() const noexcept           { return number; }
    juce::int64 getValue64() const noexcept  { return value64; }

private:
    int number;
    juce::int64 value64 = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CustomViewPort)
};
