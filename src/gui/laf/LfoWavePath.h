#pragma once

#include <juce_dsp/juce_dsp.h>
#include <juce_graphics/juce_graphics.h>

#include <map>

/** The LFO wave shapes as vector icons, and wave-shaped outlines for slider faces.

    The icons are built once, in a 100 x 100 design box (x right, y down); a look
    scales a copy to the area it draws in. Three sets: the waveform set (8 shapes,
    drawn by the waveform-button look), the S-LFO set (13 shapes) and a third set
    (the S-LFO shapes without the bias bar).

    Hold it through juce::SharedResourcePointer<LfoWavePath>: the first holder
    builds the paths, the last one to go frees them. Message thread only.
*/
class LfoWavePath
{
public:
    LfoWavePath();

    static constexpr int numWaveforms = 8;
    static constexpr int numSLfoShapes = 13;
    static constexpr int numThirdSetShapes = 12;

    /** Waveform icon 0 to 7: Sin, Tri, Up, UpCurve1, UpDownLin, RectUp, 3Steps, 4Steps.
        Any other index gives an empty path. */
    juce::Path getWavePath (int index) const;

    /** S-LFO icon 0 to 12: Sin, SinRev, Tri, TriRev, Up, Down, UpCurve1, DownCurve1,
        UpDownLin, DownUpLin, RectUp, RectDown, Bias. Any other index gives an empty path. */
    juce::Path getSLfoWavePath (int index) const;

    /** Icon 0 to 11 of the third set. Any other index gives an empty path. */
    juce::Path getThirdSetPath (int index) const;

    /** An open wave-shaped outline for a slider face: the shape (0 to 12, in the
        order of the S-LFO set) raised to the value (0 to 1) inside the area.
        An index without a shape gives an empty path. */
    juce::Path getPathForWaveSlider (int shapeIndex, float value, juce::Rectangle<float> area) const;

    /** The easing curve: a cubic Bezier through (0, 0) and (1, 1) with control
        points (0.1, 1.5) and (0.9, -0.5), solved for y at x. */
    static float easing (float x) noexcept;

    /** The easing curve tabulated over 0 to 1 (100 points). */
    const juce::dsp::LookupTableTransform<double>& getEasingTable() const noexcept    { return easingTable; }

    //==============================================================================
    /** The wave shapes. Each clears the path and draws one shape into the box; in
        the design box (0, 0, 100, 100) the coordinates are the ones the icons use,
        in another box they scale with its width and height. The line width is
        written only by drawRandomPath. */
    static void drawSinPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawSinRevPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawTriPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawTriRevPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawHypTriPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawExpLogPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawUpPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawUpCurve1Path (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawUpCurve2Path (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawDownPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawDownCurve1Path (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawDownCurve2Path (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawUpDownCurv (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawUpDownLin (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawDownUpLin (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawRectUpPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawRectDownPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void draw3StepsPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void draw4StepsPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawBiasPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);
    static void drawRandomPath (juce::Path&, juce::Rectangle<float> box, float& lineWidth);

    /** The slider faces: each appends an open outline for the value (0 to 1) in
        the area (x, y, w, h). The level is (1 - value) x h, the base y + h. */
    static void makeSinSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeSinRevSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeTriSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeTriRevSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeUpSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeDownSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeUpC1Slider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeUpC2Slider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeUpC3Slider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeDownC1Slider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeDownC2Slider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeDownC3Slider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeUpDownSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeDownUpSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeRectUpSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeRectDownSlider (juce::Path&, float value, juce::Rectangle<float> area);
    static void makeBiasSlider (juce::Path&, float value, juce::Rectangle<float> area);

private:
    using SliderShape = void (*) (juce::Path&, float, juce::Rectangle<float>);

    void createWaveformPath();

    juce::Path waveformSet[numWaveforms];
    juce::Path sLfoSet[numSLfoShapes];
    juce::Path thirdSet[numThirdSetShapes];
    juce::dsp::LookupTableTransform<double> easingTable;
    std::map<int, SliderShape> sliderShapes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWavePath)
};
