/*
 * Builds the LFO wave shapes as vector paths, both as fixed icons and as slider outlines that
 * depend on a value. The constructor first maps slider indices 0 to 12 to the slider-face
 * builders. It then calls createWaveformPath, which tabulates the easing curve and runs the static
 * draw functions into three path arrays in a 100 x 100 design box. The getters hand out copies of
 * those stored paths and turn an out-of-range index into an empty path. Slider outlines are not
 * stored: each call to getPathForWaveSlider looks up its builder and draws a fresh path.
 */
#include "gui/laf/LfoWavePath.h"

#include <cmath>

namespace
{
// The shapes are written in design-box units (0 to 100 on both axes). In a box
// of another size they scale with its width and height, measured from 0.
struct Scale
{
    // Both factors start at 1, so a default Scale returns points unchanged; openOutline relies on
    // this when slider faces pass area coordinates that are already absolute.
    float sx = 1.0f, sy = 1.0f;

    Scale() = default;
    // Only the size of the box counts, not its position. A 200 x 50 box gives sx 2 and sy 0.5, so
    // the design point (50, 93) lands at (100, 46.5) wherever the box sits.
    explicit Scale (juce::Rectangle<float> box) : sx (box.getWidth() / 100.0f), sy (box.getHeight() / 100.0f) {}

    juce::Point<float> operator() (float x, float y) const noexcept    { return { x * sx, y * sy }; }
};

constexpr float twoRootTwo = 2.828427f;
constexpr float pi = juce::MathConstants<float>::pi;

// The rising half of UpCurve1 and DownCurve1: 2 sqrt 2 t^2.5 for t up to 0.5.
float easeIn (float t) noexcept
{
    // At t = 0.5, 0.5^2.5 is about 0.17678, and 2.828427 times that is 0.5. The rising half
    // therefore meets its mirrored half at the midpoint (0.5, 0.5) without a jump.
    return twoRootTwo * std::pow (t, 2.5f);
}

// Starts a new sub-path at the first point and draws lines through the others.
void openOutline (juce::Path& p, std::initializer_list<juce::Point<float>> points, const Scale& s = Scale())
{
    // An empty list adds nothing to the path; only the first point starts a sub-path.
    bool first = true;

    for (auto pt : points)
    {
        if (first)
            p.startNewSubPath (s (pt.x, pt.y));
        else
            p.lineTo (s (pt.x, pt.y));

        first = false;
    }
}

// A wave shape made of straight lines, in design-box units.
void polyline (juce::Path& p, const Scale& s, std::initializer_list<juce::Point<float>> points)
{
    // polyline replaces whatever the path held, while openOutline used on its own only appends.
    p.clear();
    openOutline (p, points, s);
}
} // namespace

//==============================================================================
LfoWavePath::LfoWavePath()
{
    // The keys follow the order of the S-LFO set, but slots 6 and 7 use the C3 cubic faces. Any
    // index missing from the map gives an empty outline.
    sliderShapes = {
        { 0, &makeSinSlider },       { 1, &makeSinRevSlider },   { 2, &makeTriSlider },
        { 3, &makeTriRevSlider },    { 4, &makeUpSlider },       { 5, &makeDownSlider },
        { 6, &makeUpC3Slider },      { 7, &makeDownC3Slider },   { 8, &makeUpDownSlider },
        { 9, &makeDownUpSlider },    { 10, &makeRectUpSlider },  { 11, &makeRectDownSlider },
        { 12, &makeBiasSlider },
    };

    // All the icons are built here, once per instance, so the getters can return stored paths
    // without redrawing them.
    createWaveformPath();
}

void LfoWavePath::createWaveformPath()
{
    // The lambda converts between double and float around easing. The table samples the curve at
    // 100 points over 0 to 1.
    easingTable.initialise ([] (double x) { return (double) easing ((float) x); }, 0.0, 1.0, 100);

    using Shape = void (*) (juce::Path&, juce::Rectangle<float>, float&);

    // The position in this array is the icon index that getWavePath uses, so reordering it changes
    // which icon each index shows. Its size must equal numWaveforms.
    const Shape waveforms[numWaveforms] { &drawSinPath, &drawTriPath, &drawUpPath, &drawUpCurve1Path,
                                          &drawUpDownLin, &drawRectUpPath, &draw3StepsPath, &draw4StepsPath };

    // The same applies here: this order is the index order of getSLfoWavePath, and the third set
    // also reads it.
    const Shape sLfoShapes[numSLfoShapes] { &drawSinPath, &drawSinRevPath, &drawTriPath, &drawTriRevPath,
                                            &drawUpPath, &drawDownPath, &drawUpCurve1Path, &drawDownCurve1Path,
                                            &drawUpDownLin, &drawDownUpLin, &drawRectUpPath, &drawRectDownPath,
                                            &drawBiasPath };

    // Because the box is 100 x 100 at the origin, Scale gives factors of exactly 1 and the stored
    // icons keep the raw design coordinates.
    const juce::Rectangle<float> designBox (0.0f, 0.0f, 100.0f, 100.0f);
    // This is the shared out-parameter the draw signature needs. No function in these lists writes
    // to it.
    float lineWidth = 1.0f;

    for (int i = 0; i < numWaveforms; ++i)
        waveforms[i] (waveformSet[i], designBox, lineWidth);

    for (int i = 0; i < numSLfoShapes; ++i)
        sLfoShapes[i] (sLfoSet[i], designBox, lineWidth);

    // The third set reuses the first 12 builders, which is every S-LFO shape except Bias, the last
    // entry. Because 12 is less than 13, the loop stays inside sLfoShapes.
    for (int i = 0; i < numThirdSetShapes; ++i)
        sLfoShapes[i] (thirdSet[i], designBox, lineWidth);
}

juce::Path LfoWavePath::getWavePath (int index) const
{
    // isPositiveAndBelow rejects negative values and values at or above the count, so -1 or 8
    // gives an empty path. A valid index returns a copy, and the caller may transform that copy
    // freely.
    return juce::isPositiveAndBelow (index, numWaveforms) ? waveformSet[index] : juce::Path();
}

juce::Path LfoWavePath::getSLfoWavePath (int index) const
{
    return juce::isPositiveAndBelow (index, numSLfoShapes) ? sLfoSet[index] : juce::Path();
}

juce::Path LfoWavePath::getThirdSetPath (int index) const
{
    return juce::isPositiveAndBelow (index, numThirdSetShapes) ? thirdSet[index] : juce::Path();
}

juce::Path LfoWavePath::getPathForWaveSlider (int shapeIndex, float value, juce::Rectangle<float> area) const
{
    juce::Path p;
    // The builder is found by key, not by array position, so gaps between keys are allowed.
    auto it = sliderShapes.find (shapeIndex);

    // An unknown index leaves p empty. A builder only appends to p, and p starts empty here.
    if (it != sliderShapes.end())
        it->second (p, value, area);

    return p;
}

// X(t) and Y(t) are the expanded Bezier polynomials: 3(1-t)^2 t 0.1 + 3(1-t) t^2 0.9 + t^3 gives
// 0.3t + 2.1t^2 - 1.4t^3. dX is at least 0.3 on 0 to 1, so the Newton step never divides by zero.
float LfoWavePath::easing (float x) noexcept
{
    // Solve X(t) = x by Newton's method, then return Y(t).
    auto X  = [] (float t) { return 0.3f * t + 2.1f * t * t - 1.4f * t * t * t; };
    auto dX = [] (float t) { return 0.3f + 4.2f * t - 4.2f * t * t; };

    // Starting at t = x is exact at the middle: X(0.5) = 0.15 + 0.525 - 0.175 = 0.5, and Y(0.5) =
    // 2.25 - 2.625 + 0.875 = 0.5.
    float t = x;

    // There are always exactly five steps and no convergence test. jlimit keeps t inside 0 to 1,
    // so Y is only evaluated on the real curve.
    for (int i = 0; i < 5; ++i)
        t = juce::jlimit (0.0f, 1.0f, t - (X (t) - x) / dX (t));

    // Y(0) = 0 and Y(1) = 1, so the ends of the input range map to themselves.
    return 4.5f * t - 10.5f * t * t + 7.0f * t * t * t;
}

//==============================================================================
void LfoWavePath::drawSinPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    // The peak reaches y 0 and the ends sit at 93 % of the height. In a 100-unit box that is 93,
    // the same baseline the other icons use.
    const auto h = 0.93f * box.getHeight();
    // The curve is spread over the width plus 22 units, from -11 to about width + 11, so it runs
    // past both sides of the box. For a width of 100 the step is 1.22.
    const auto step = (box.getWidth() + 22.0f) / 100.0f;

    p.clear();
    p.startNewSubPath (-11.0f, h);
    p.lineTo (-11.0f, h);

    // The loop stops at i = 99, so the last point sits just above the baseline: sin(0.99 pi) is
    // about 0.031, which gives y about 0.97 h.
    for (int i = 1; i < 100; ++i)
        p.lineTo (-11.0f + step * (float) i, h * (1.0f - std::sin ((float) i * pi / 100.0f)));
}

void LfoWavePath::drawSinRevPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    // This is the same spacing as drawSinPath, but the curve hangs down from y 0 and its deepest
    // point, h, is at i = 50.
    const auto h = 0.93f * box.getHeight();
    const auto step = (box.getWidth() + 22.0f) / 100.0f;

    p.clear();
    p.startNewSubPath (-11.0f, 0.0f);

    // The loop includes i = 100, which ends back at y about 0 at x = width + 11.
    for (int i = 1; i <= 100; ++i)
        p.lineTo (-11.0f + step * (float) i, h * std::sin ((float) i * pi / 100.0f));
}

void LfoWavePath::drawTriPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    // Here y grows downward, so (50, 20) is the top of the peak and 93 is the baseline.
    polyline (p, Scale (box), { { 0, 93 }, { 50, 20 }, { 100, 93 } });
}

void LfoWavePath::drawTriRevPath (juce::Path& p, juce::Rectangle<float> box, float& lineWidth)
{
    drawTriPath (p, box, lineWidth);
    // verticalFlip(k) maps y to k - y. The triangle's bounds are 73 high (20 to 93), so k is
    // 109.5; the base moves to 16.5 and the tip to 89.5.
    p.applyTransform (juce::AffineTransform::verticalFlip (1.5f * p.getBounds().getHeight()));
}

void LfoWavePath::drawHypTriPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    p.startNewSubPath (s (0, 93));
    // The control points sit near the baseline, so each side bows inward and the peak at (50, 20)
    // becomes a sharp cusp.
    p.quadraticTo (s (45, 88), s (50, 20));
    p.quadraticTo (s (55, 88), s (100, 93));
}

void LfoWavePath::drawExpLogPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    p.startNewSubPath (s (0, 93));

    // The first half falls from 93 at j = 0 to 0 at j = 50, because (0.02 j)^2.8 reaches 1 there.
    for (int j = 0; j <= 50; ++j)
        p.lineTo (s ((float) j, 93.0f * (1.0f - std::pow (0.02f * (float) j, 2.8f))));

    // The second half mirrors the first with a square root. At j = 51, sqrt(0.98) gives y 0.93; at
    // j = 99, sqrt(0.02) gives about 79.8.
    for (int j = 51; j < 100; ++j)
        p.lineTo (s ((float) j, 93.0f * (1.0f - std::sqrt (2.0f - 0.02f * (float) j))));

    // j = 100 would make the square root 0, so this closing point sets the end exactly at the
    // baseline 93.
    p.lineTo (s (100, 93));
}

void LfoWavePath::drawUpPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    polyline (p, Scale (box), { { 0, 93 }, { 100, 20 } });
}

void LfoWavePath::drawUpCurve1Path (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    p.startNewSubPath (s (0, 93));

    for (int j = 1; j < 50; ++j)
        p.lineTo (s ((float) j, 93.0f - 73.0f * easeIn ((float) j / 100.0f)));

    // At j = 50 this gives 93 - 73 x (1 - 0.5) = 56.5, the same midpoint the rising half aims for.
    // The last point (j = 99) is about 20, and nothing is added at x 100.
    for (int j = 50; j < 100; ++j)
        p.lineTo (s ((float) j, 93.0f - 73.0f * (1.0f - easeIn (1.0f - (float) j / 100.0f))));
}

void LfoWavePath::drawUpCurve2Path (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    p.startNewSubPath (s (0, 93));
    // This is a single quadratic whose control point is high and to the left, so the climb is
    // steep at first and then flattens toward (100, 20).
    p.quadraticTo (s (40, 10), s (100, 20));
}

void LfoWavePath::drawDownPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    polyline (p, Scale (box), { { 0, 20 }, { 100, 93 } });
}

void LfoWavePath::drawDownCurve1Path (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    p.startNewSubPath (s (0, 20));

    for (int j = 1; j < 50; ++j)
        p.lineTo (s ((float) j, 20.0f + 73.0f * easeIn ((float) j / 100.0f)));

    for (int j = 50; j < 100; ++j)
        p.lineTo (s ((float) j, 93.0f - 73.0f * easeIn (1.0f - (float) j / 100.0f)));
}

void LfoWavePath::drawDownCurve2Path (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    p.startNewSubPath (s (0, 93));
    p.quadraticTo (s (60, 103), s (100, 20));
    // The flip line depends on the curve's own bounds, so the result moves if the box size changes
    // the bounds.
    p.applyTransform (juce::AffineTransform::verticalFlip (1.31f * p.getBounds().getHeight()));
}

void LfoWavePath::drawUpDownCurv (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    // Both ends lie 10 units outside the box, and the two quadratics meet at the centre (50, 50).
    p.startNewSubPath (s (-10, 100));
    p.quadraticTo (s (20, 10), s (50, 50));
    p.quadraticTo (s (80, 90), s (110, 0));
}

void LfoWavePath::drawUpDownLin (juce::Path& p, juce::Rectangle<float> box, float&)
{
    // The shape rises to 37, falls back to 76 at x 75, then rises to the top at 20.
    polyline (p, Scale (box), { { 0, 93 }, { 25, 37 }, { 75, 76 }, { 100, 20 } });
}

void LfoWavePath::drawDownUpLin (juce::Path& p, juce::Rectangle<float> box, float&)
{
    polyline (p, Scale (box), { { 0, 20 }, { 25, 76 }, { 75, 37 }, { 100, 93 } });
}

void LfoWavePath::drawRectUpPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    // Unlike the other shapes, this one is inset to x 10 to 90, with its levels at 85 and 25.
    polyline (p, Scale (box), { { 10, 85 }, { 50, 85 }, { 50, 25 }, { 90, 25 } });
}

void LfoWavePath::drawRectDownPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    polyline (p, Scale (box), { { 0, 20 }, { 50, 20 }, { 50, 93 }, { 100, 93 } });
}

void LfoWavePath::draw3StepsPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    // The three levels are 93, 56.5 and 20. Each step is 36.5, half of the 73-unit span.
    polyline (p, Scale (box), { { 0, 93 }, { 33.3333f, 93 }, { 33.3333f, 56.5f }, { 66.6666f, 56.5f },
                        { 66.6666f, 20 }, { 100, 20 } });
}

void LfoWavePath::draw4StepsPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    // This gives low about 68.67 and high about 44.33, so the four levels 93, 68.67, 44.33 and 20
    // are spaced evenly by 73 / 3.
    const auto low = 20.0f + 0.666666f * 73.0f, high = 20.0f + 0.333333f * 73.0f;
    polyline (p, Scale (box), { { 0, 93 }, { 25, 93 }, { 25, low }, { 50, low }, { 50, high }, { 75, high },
                        { 75, 20 }, { 100, 20 } });
}

void LfoWavePath::drawBiasPath (juce::Path& p, juce::Rectangle<float> box, float&)
{
    const Scale s (box);
    p.clear();
    // addLineSegment adds a closed strip 1 unit thick, not an open line. That thickness is not
    // scaled with the box.
    p.addLineSegment ({ s (35, 50), s (65, 50) }, 1.0f);
}

void LfoWavePath::drawRandomPath (juce::Path& p, juce::Rectangle<float> box, float& lineWidth)
{
    polyline (p, Scale (box), { { 0, 50 }, { 16.5f, 50 }, { 16.5f, 40 }, { 33, 40 }, { 33, 93 }, { 49.5f, 93 },
                        { 49.5f, 71 }, { 66, 71 }, { 66, 20 }, { 82.5f, 20 }, { 82.5f, 50 }, { 100, 50 } });
    // This is the only shape that writes lineWidth: a tenth of the box height, but never below 1.
    // A 100-unit box gives 10 and a 5-unit box gives 1.
    lineWidth = juce::jmax (0.1f * box.getHeight(), 1.0f);
}

//==============================================================================
// Slider faces. Some x values (0.35 w, 0.4 w, ...) are measured from 0, not from x.

void LfoWavePath::makeSinSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    p.startNewSubPath (x, base);
    // The apex of a quadratic lies halfway between the end y and the control y. With the area at y
    // 0, h 40 and v 0.5, the control is at 0, the base at 40 and the apex at 20, which is the
    // level.
    p.quadraticTo (x + 0.5f * w, (1.0f - 2.0f * v) * h, x + w, base);
}

void LfoWavePath::makeSinRevSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), level = (1.0f - v) * h;
    // The sides start 1 unit outside the area and drop to (1 + v) h.
    p.startNewSubPath (x - 1.0f, (1.0f + v) * h);
    p.lineTo (x - 1.0f, level);
    // The lowest point is the mean of the level and the control, ((1 - v) h + (1 + v) h) / 2 = h,
    // so the dip touches h for every value.
    p.quadraticTo (x + 0.5f * w, (1.0f + v) * h, x + w + 1.0f, level);
    p.lineTo (x + w + 1.0f, (1.0f + v) * h);
}

void LfoWavePath::makeTriSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    // The apex sits exactly at the level, for example 16 for v 0.6 and h 40.
    openOutline (p, { { x, base }, { x + 0.5f * w, (1.0f - v) * h }, { x + w, base } });
}

void LfoWavePath::makeTriRevSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), level = (1.0f - v) * h;
    // This is an inverted triangle: the centre touches h and both outer edges rise to the level, 1
    // unit beyond each side.
    openOutline (p, { { x - 1.0f, h }, { x - 1.0f, level }, { x + 0.5f * w, h }, { x + w + 1.0f, level },
                      { x + w + 1.0f, h } });
}

void LfoWavePath::makeUpSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    // The ramp climbs to the level 1 unit past the right edge and then drops straight back to the
    // base.
    openOutline (p, { { x, base }, { x + w + 1.0f, (1.0f - v) * h }, { x + w + 1.0f, base } });
}

void LfoWavePath::makeDownSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    // This mirrors makeUpSlider: it starts high 1 unit left of the area and slopes down to the
    // right corner.
    openOutline (p, { { x - 1.0f, base }, { x - 1.0f, (1.0f - v) * h }, { x + w, base } });
}

void LfoWavePath::makeUpC1Slider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    p.startNewSubPath (x, base);
    // With the control point on the base at 0.65 w, the curve stays flat for longer and then rises
    // sharply at the right.
    p.quadraticTo (x + 0.65f * w, base, x + w + 1.0f, (1.0f - v) * h);
    p.lineTo (x + w + 1.0f, base);
}

void LfoWavePath::makeUpC2Slider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom(), level = (1.0f - v) * h;
    p.startNewSubPath (x, base);
    // With the control point at the level, the curve rises quickly and levels off before the right
    // edge.
    p.quadraticTo (x + 0.5f * w, level, x + w + 1.0f, level);
    p.lineTo (x + w + 1.0f, base);
}

void LfoWavePath::makeUpC3Slider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom(), level = (1.0f - v) * h;
    p.startNewSubPath (x, base);
    // The cubic has one control point on the base and one at the level, giving an S-shaped ease.
    // Its control x values are not offset by x.
    p.cubicTo (0.6f * w, base, 0.4f * w, level, x + w + 1.0f, level);
    p.lineTo (x + w + 1.0f, base);
}

void LfoWavePath::makeDownC1Slider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    p.startNewSubPath (x + w, base);
    // This mirrors makeUpC1Slider: it starts at the right base and bends up toward the left edge.
    p.quadraticTo (x + 0.35f * w, base, x - 1.0f, (1.0f - v) * h);
    p.lineTo (x - 1.0f, base);
}

void LfoWavePath::makeDownC2Slider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom(), level = (1.0f - v) * h;
    p.startNewSubPath (x + w, base);
    p.quadraticTo (x + 0.5f * w, level, x - 1.0f, level);
    p.lineTo (x - 1.0f, base);
}

void LfoWavePath::makeDownC3Slider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom(), level = (1.0f - v) * h;
    p.startNewSubPath (x + w, base);
    // This mirrors makeUpC3Slider, with the control points swapped.
    p.cubicTo (0.4f * w, base, 0.6f * w, level, x - 1.0f, level);
    p.lineTo (x - 1.0f, base);
}

void LfoWavePath::makeUpDownSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    juce::Path outline;
    // The outline goes in a separate path so that only it gets rounded corners before being
    // appended. With v 1 and h 40, the y values are 14 at 0.35 w, 26 at 0.65 w and 0 at the right
    // edge.
    openOutline (outline, { { x, base }, { 0.35f * w, (1.0f - 0.65f * v) * h }, { 0.65f * w, (1.0f - 0.35f * v) * h },
                            { x + w + 1.0f, (1.0f - v) * h }, { x + w + 1.0f, base } });
    // Corners are rounded with a radius of 2 and the result is appended to p, which keeps anything
    // p already held.
    p.addPath (outline.createPathWithRoundedCorners (2.0f));
}

void LfoWavePath::makeDownUpSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom();
    juce::Path outline;
    // This is the mirror of makeUpDownSlider, drawn from right to left.
    openOutline (outline, { { x + w, base }, { 0.65f * w, (1.0f - 0.65f * v) * h }, { 0.35f * w, (1.0f - 0.35f * v) * h },
                            { x - 1.0f, (1.0f - v) * h }, { x - 1.0f, base } });
    p.addPath (outline.createPathWithRoundedCorners (2.0f));
}

void LfoWavePath::makeRectUpSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom(), level = (1.0f - v) * h;
    // The base runs at base - 1, so the bottom line sits 1 unit inside the area.
    openOutline (p, { { x - 1.0f, base - 1.0f }, { x + 0.5f * w, base - 1.0f }, { x + 0.5f * w, level },
                      { x + w + 1.0f, level }, { x + w + 1.0f, base - 1.0f } });
}

void LfoWavePath::makeRectDownSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom(), level = (1.0f - v) * h;
    openOutline (p, { { x - 1.0f, base - 1.0f }, { x - 1.0f, level }, { x + 0.5f * w, level },
                      { x + 0.5f * w, base - 1.0f }, { x + w + 1.0f, base - 1.0f } });
}

void LfoWavePath::makeBiasSlider (juce::Path& p, float v, juce::Rectangle<float> a)
{
    const auto x = a.getX(), w = a.getWidth(), h = a.getHeight(), base = a.getBottom(), level = (1.0f - v) * h;
    // This is a flat bar at the level across the full width, with verticals down to the base, 1
    // unit outside each side.
    openOutline (p, { { x - 1.0f, base }, { x - 1.0f, level }, { x + w + 1.0f, level }, { x + w + 1.0f, base } });
}
