// The LFO wave icons, the wave-shaped slider outlines, the easing table and the
// knob frame paths: pure geometry, checked point by point.

#include "gui/laf/KnobPathHelper.h"
#include "gui/laf/LfoWavePath.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Points = std::vector<juce::Point<float>>;

/** The sub-paths of a path made of straight lines, as lists of points; a curve,
    a closed sub-path or anything else fails the test. */
std::vector<Points> polylines (const juce::Path& p)
{
    // Each startNewSubPath opens a new point list, and each lineTo appends to the list opened
    // last, so the result holds one list per sub-path in the path's order.
    std::vector<Points> result;

    for (juce::Path::Iterator it (p); it.next();)
    {
        switch (it.elementType)
        {
            case juce::Path::Iterator::startNewSubPath:
                result.push_back ({ { it.x1, it.y1 } });
                break;
            case juce::Path::Iterator::lineTo:
                result.back().push_back ({ it.x1, it.y1 });
                break;
            // Any curve, close or unknown element adds a failure and returns no lists; the
            // caller's size check then stops that case, so a closed or curved shape cannot pass as
            // a polyline.
            case juce::Path::Iterator::quadraticTo:
            case juce::Path::Iterator::cubicTo:
            case juce::Path::Iterator::closePath:
            default:
                ADD_FAILURE() << "not an open polyline";
                return {};
        }
    }

    // For example, each knob frame path gives four lists of three points, one per corner bracket.
    return result;
}

void expectPoints (const Points& actual, const Points& expected, const std::string& what)
{
    // Sizes are asserted first so the loop below never indexes past the end of actual; the
    // assertion only returns from this helper, not from the calling test.
    ASSERT_EQ (actual.size(), expected.size()) << what;

    for (size_t i = 0; i < expected.size(); ++i)
    {
        // The tolerance of 1.0e-3 absorbs float rounding in values such as 33.3333 and the 4Steps
        // levels.
        EXPECT_NEAR (actual[i].x, expected[i].x, 1.0e-3f) << what << " point " << i;
        EXPECT_NEAR (actual[i].y, expected[i].y, 1.0e-3f) << what << " point " << i;
    }
}

/** The bounds of the curve itself (the path's own bounds include control points). */
juce::Rectangle<float> curveBounds (const juce::Path& p)
{
    // The starting corners are far outside any drawn shape, so the first flattened point sets both
    // lo and hi.
    auto lo = juce::Point<float> (1.0e9f, 1.0e9f), hi = -lo;

    // Flattening to within 0.01 turns curves into short lines whose ends lie on the curve itself,
    // so off-curve control points never widen the box; the default transform leaves coordinates as
    // drawn.
    for (juce::PathFlatteningIterator it (p, {}, 0.01f); it.next();)
    {
        // Both ends of every segment are taken, so the path's final point is included too.
        for (auto pt : { juce::Point<float> (it.x1, it.y1), juce::Point<float> (it.x2, it.y2) })
        {
            lo = { juce::jmin (lo.x, pt.x), juce::jmin (lo.y, pt.y) };
            hi = { juce::jmax (hi.x, pt.x), juce::jmax (hi.y, pt.y) };
        }
    }

    return juce::Rectangle<float>::leftTopRightBottom (lo.x, lo.y, hi.x, hi.y);
}

struct WavePaths : ::testing::Test
{
    // Every SharedResourcePointer of a type refers to the same LfoWavePath object while any of
    // them is alive.
    juce::SharedResourcePointer<LfoWavePath> waves;
};
} // namespace

//==============================================================================
TEST_F (WavePaths, StraightIconsInTheDesignBox)
{
    // The 4Steps levels divide the 73-unit rise from y = 93 to y = 20 into thirds: step = 20 +
    // 0.666666 × 73 ≈ 68.67 and step2 ≈ 44.33, so the steps climb upwards as y falls.
    const float step = 20.0f + 0.666666f * 73.0f, step2 = 20.0f + 0.333333f * 73.0f;

    struct Case { const char* name; juce::Path path; Points points; };

    const Case cases[] = {
        { "Tri", waves->getWavePath (1), { { 0, 93 }, { 50, 20 }, { 100, 93 } } },
        { "Up", waves->getWavePath (2), { { 0, 93 }, { 100, 20 } } },
        { "UpDownLin", waves->getWavePath (4), { { 0, 93 }, { 25, 37 }, { 75, 76 }, { 100, 20 } } },
        { "RectUp", waves->getWavePath (5), { { 10, 85 }, { 50, 85 }, { 50, 25 }, { 90, 25 } } },
        { "3Steps", waves->getWavePath (6), { { 0, 93 }, { 33.3333f, 93 }, { 33.3333f, 56.5f }, { 66.6666f, 56.5f },
                                              { 66.6666f, 20 }, { 100, 20 } } },
        { "4Steps", waves->getWavePath (7), { { 0, 93 }, { 25, 93 }, { 25, step }, { 50, step }, { 50, step2 },
                                              { 75, step2 }, { 75, 20 }, { 100, 20 } } },
        { "TriRev", waves->getSLfoWavePath (3), { { 0, 16.5f }, { 50, 89.5f }, { 100, 16.5f } } },
        { "Down", waves->getSLfoWavePath (5), { { 0, 20 }, { 100, 93 } } },
        { "DownUpLin", waves->getSLfoWavePath (9), { { 0, 20 }, { 25, 76 }, { 75, 37 }, { 100, 93 } } },
        { "RectDown", waves->getSLfoWavePath (11), { { 0, 20 }, { 50, 20 }, { 50, 93 }, { 100, 93 } } },
    };

    for (auto& c : cases)
    {
        auto lines = polylines (c.path);
        // Each icon has to be one open polyline with exactly these points, in this order.
        ASSERT_EQ (lines.size(), 1u) << c.name;
        expectPoints (lines[0], c.points, c.name);
    }
}

TEST_F (WavePaths, CurvedIconsAndTheBias)
{
    // Sin: a hump from (-11, 93) through the top at x = 50, in steps of 1.22.
    auto sin = polylines (waves->getWavePath (0));
    ASSERT_EQ (sin.size(), 1u);
    ASSERT_EQ (sin[0].size(), 101u);                    // start, the zero-length line, i = 1 to 99
    EXPECT_EQ (sin[0][0], juce::Point<float> (-11, 93));
    EXPECT_EQ (sin[0][1], juce::Point<float> (-11, 93));
    // Index 51 is i = 50, after the start point and the zero-length line: x = -11 + 1.22 × 50 =
    // 50, at the top of the hump.
    EXPECT_NEAR (sin[0][51].x, 50.0f, 1.0e-3f);
    EXPECT_NEAR (sin[0][51].y, 0.0f, 1.0e-3f);
    EXPECT_NEAR (sin[0].back().x, -11.0f + 1.22f * 99.0f, 1.0e-3f);
    // The S-LFO set takes the sine icon unchanged from the wave set.
    EXPECT_EQ (waves->getSLfoWavePath (0), waves->getWavePath (0));

    // SinRev: the trough, down to 93 at x = 50, ending at i = 100.
    auto sinRev = polylines (waves->getSLfoWavePath (1));
    ASSERT_EQ (sinRev.size(), 1u);
    EXPECT_EQ (sinRev[0][0], juce::Point<float> (-11, 0));
    EXPECT_NEAR (sinRev[0][50].y, 93.0f, 1.0e-3f);
    // The end lies at i = 100: -11 + 1.22 × 100 = 111.
    EXPECT_NEAR (sinRev[0].back().x, 111.0f, 1.0e-3f);

    // UpCurve1 rises from 93 to 20, half-way at x = 50; DownCurve1 mirrors it.
    for (int index : { 6, 7 })
    {
        auto curve = polylines (waves->getSLfoWavePath (index));
        ASSERT_EQ (curve.size(), 1u);
        ASSERT_EQ (curve[0].size(), 100u);
        // At the middle point the curves sit half-way between the two levels: (93 + 20) / 2 =
        // 56.5.
        EXPECT_NEAR (curve[0][50].y, 56.5f, 1.0e-3f) << index;
        EXPECT_NEAR (curve[0].front().y, index == 6 ? 93.0f : 20.0f, 1.0e-3f);
        EXPECT_NEAR (curve[0].back().y, index == 6 ? 20.0f : 93.0f, 0.01f);

        // Screen y grows downwards, so for the rising shape 6 no point may lie lower than the one
        // before it, and for the falling shape 7 no point may lie higher.
        for (size_t i = 1; i < curve[0].size(); ++i)
            EXPECT_TRUE (index == 6 ? curve[0][i].y <= curve[0][i - 1].y : curve[0][i].y >= curve[0][i - 1].y) << i;
    }

    // The S-LFO rising curve is the same path as wave icon 3.
    EXPECT_EQ (waves->getSLfoWavePath (6), waves->getWavePath (3));

    // The bias bar: a line of thickness 1 across the middle.
    EXPECT_EQ (waves->getSLfoWavePath (12).getBounds(), juce::Rectangle<float> (35.0f, 49.5f, 30.0f, 1.0f));
}

TEST_F (WavePaths, TheThirdSetIsTheSLfoSetWithoutTheBias)
{
    for (int i = 0; i < LfoWavePath::numThirdSetShapes; ++i)
        EXPECT_EQ (waves->getThirdSetPath (i), waves->getSLfoWavePath (i)) << i;

    // Index 12, the bias bar in the S-LFO set, gives an empty path in the third set.
    EXPECT_TRUE (waves->getThirdSetPath (12).isEmpty());
}

TEST_F (WavePaths, IndicesOutsideTheSetsGiveEmptyPaths)
{
    // The wave set starts at index 0, so -1 is outside it, and 8 and 100 lie past its last index,
    // which gives empty paths.
    for (int index : { -1, 8, 100 })
        EXPECT_TRUE (waves->getWavePath (index).isEmpty()) << index;

    for (int index : { -1, 13 })
    {
        EXPECT_TRUE (waves->getSLfoWavePath (index).isEmpty()) << index;
        EXPECT_TRUE (waves->getPathForWaveSlider (index, 0.5f, { 0, 0, 40, 20 }).isEmpty()) << index;
    }

    // Every index from 0 up to numWaveforms draws something.
    for (int index = 0; index < LfoWavePath::numWaveforms; ++index)
        EXPECT_FALSE (waves->getWavePath (index).isEmpty()) << index;
}

// The shapes that no set uses, and the line width that only the random shape writes.
TEST_F (WavePaths, UnusedShapesAndTheRandomLineWidth)
{
    juce::Path p;
    float lineWidth = 1.0f;

    LfoWavePath::drawDownCurve2Path (p, { 0, 0, 100, 100 }, lineWidth);
    EXPECT_NEAR (p.getBounds().getY(), 5.73f, 1.0e-4f);                                   // flipped: y becomes 108.73 - y
    EXPECT_NEAR (p.getBounds().getBottom(), 88.73f, 1.0e-4f);
    // The down curve leaves the line width passed in unchanged.
    EXPECT_EQ (lineWidth, 1.0f);

    LfoWavePath::drawExpLogPath (p, { 0, 0, 100, 100 }, lineWidth);
    // The path's own bounds would include control points, so the top of the peak is measured on
    // the flattened curve.
    EXPECT_NEAR (curveBounds (p).getY(), 0.0f, 1.0e-3f);                                  // the peak at x = 50

    struct Case { float height, width; };

    // The random shape writes a width that follows the area's height: 10 at a height of 100, 4 at
    // 40, and 1 at 5.
    for (auto c : { Case { 100.0f, 10.0f }, Case { 40.0f, 4.0f }, Case { 5.0f, 1.0f } })
    {
        LfoWavePath::drawRandomPath (p, { 0, 0, 100, c.height }, lineWidth);
        EXPECT_FLOAT_EQ (lineWidth, c.width) << c.height;
    }
}

//==============================================================================
TEST_F (WavePaths, SliderOutlinesFollowTheValue)
{
    const juce::Rectangle<float> area (0.0f, 0.0f, 40.0f, 20.0f);

    struct Case { int shape; float value; Points points; };

    // The value sets the level as a share of the 20-unit height, measured up from the bottom edge:
    // 0.75 gives y = 20 - 0.75 × 20 = 5 and the bias at 0.4 gives y = 12. Several outlines reach
    // one unit past each side, to x = -1 and x = 41.
    const Case cases[] = {
        { 4, 1.0f, { { 0, 20 }, { 41, 0 }, { 41, 20 } } },                         // up: full
        { 4, 0.0f, { { 0, 20 }, { 41, 20 }, { 41, 20 } } },                        // up: flat on the bottom
        { 2, 0.5f, { { 0, 20 }, { 20, 10 }, { 40, 20 } } },                        // triangle
        { 3, 0.25f, { { -1, 20 }, { -1, 15 }, { 20, 20 }, { 41, 15 }, { 41, 20 } } },
        { 5, 0.5f, { { -1, 20 }, { -1, 10 }, { 40, 20 } } },                       // down
        { 10, 0.75f, { { -1, 19 }, { 20, 19 }, { 20, 5 }, { 41, 5 }, { 41, 19 } } },
        { 11, 0.75f, { { -1, 19 }, { -1, 5 }, { 20, 5 }, { 20, 19 }, { 41, 19 } } },
        { 12, 0.4f, { { -1, 20 }, { -1, 12 }, { 41, 12 }, { 41, 20 } } },          // bias
    };

    for (auto& c : cases)
    {
        // Each slider outline has to be one open polyline with exactly the listed points.
        auto lines = polylines (waves->getPathForWaveSlider (c.shape, c.value, area));
        ASSERT_EQ (lines.size(), 1u) << c.shape;
        expectPoints (lines[0], c.points, "shape " + std::to_string (c.shape) + " at " + std::to_string (c.value));
    }
}

TEST_F (WavePaths, CurvedSliderOutlines)
{
    const juce::Rectangle<float> area (0.0f, 0.0f, 40.0f, 20.0f);

    // Sin at 0.5: the control point sits on the top edge, the curve's apex at half height.
    auto sin = waves->getPathForWaveSlider (0, 0.5f, area);
    // getBounds includes the control point, so the top is 0; a quadratic whose two ends sit on the
    // base at y = 20 reaches only half-way to its control point, (20 + 0) / 2 = 10.
    EXPECT_EQ (sin.getBounds().getY(), 0.0f);
    EXPECT_NEAR (curveBounds (sin).getY(), 10.0f, 0.05f);
    EXPECT_NEAR (curveBounds (sin).getBottom(), 20.0f, 0.05f);

    // The rising curves reach the level on the right and drop back to the base;
    // the up-down outlines (8, 9) round their corners, so their peak stays a little lower.
    auto peakTolerance = [] (int shape) { return shape >= 8 ? 1.0f : 0.05f; };

    for (int shape : { 6, 8 })
    {
        auto bounds = curveBounds (waves->getPathForWaveSlider (shape, 0.75f, area));
        EXPECT_NEAR (bounds.getY(), 5.0f, peakTolerance (shape)) << shape;
        // Rising outlines end on the right at x = 41 and come back down to the base at y = 20.
        EXPECT_NEAR (bounds.getRight(), 41.0f, 0.05f) << shape;
        EXPECT_NEAR (bounds.getBottom(), 20.0f, 0.05f) << shape;
    }

    // The falling ones mirror them to the left edge.
    for (int shape : { 7, 9 })
    {
        auto bounds = curveBounds (waves->getPathForWaveSlider (shape, 0.75f, area));
        EXPECT_NEAR (bounds.getY(), 5.0f, peakTolerance (shape)) << shape;
        // Falling outlines mirror this and start at the left edge, x = -1.
        EXPECT_NEAR (bounds.getX(), -1.0f, 0.05f) << shape;
    }
}

//==============================================================================
TEST (WaveEasing, CurveRisesSagsAndRisesAgain)
{
    struct Case { float x, y, tolerance; };

    // The cases pair around the middle, so y(x) + y(1 - x) = 1: 0.594 + 0.406 and 0.487 + 0.513
    // both make 1.
    const Case cases[] = {
        { 0.0f, 0.0f, 1.0e-6f }, { 0.5f, 0.5f, 1.0e-5f }, { 1.0f, 1.0f, 1.0e-5f },
        { 0.1f, 0.487f, 1.0e-3f }, { 0.25f, 0.594f, 1.0e-3f }, { 0.75f, 0.406f, 1.0e-3f }, { 0.9f, 0.513f, 1.0e-3f },
    };

    juce::SharedResourcePointer<LfoWavePath> waves;
    auto& table = waves->getEasingTable();

    for (auto c : cases)
    {
        EXPECT_NEAR (LfoWavePath::easing (c.x), c.y, c.tolerance) << c.x;
        // The table is checked with a looser tolerance, 2.0e-3, than the direct easing function.
        EXPECT_NEAR (table (c.x), c.y, 2.0e-3) << c.x;
    }
}

//==============================================================================
TEST (KnobFramePaths, FourOpenCornerBrackets)
{
    KnobPathHelper helper;

    struct Case { const char* name; juce::Path path; float h, v; };

    // h is the length of the horizontal arm of each bracket and v the length of the vertical arm,
    // both in a 100 by 100 box.
    const Case cases[] = {
        { "frame", helper.getFramePath(), 10.0f, 10.0f },
        { "modulation frame", helper.getModFramePath(), 20.0f, 20.0f },
        { "slider frame", helper.getSliderFramePath(), 15.000001f, 10.0f },
    };

    for (auto& c : cases)
    {
        auto brackets = polylines (c.path);
        ASSERT_EQ (brackets.size(), 4u) << c.name;
        // The brackets come top-left, bottom-left, top-right, then bottom-right; each runs from
        // the end of its vertical arm, through the corner, to the end of its horizontal arm.
        expectPoints (brackets[0], { { 0, c.v }, { 0, 0 }, { c.h, 0 } }, c.name);
        expectPoints (brackets[1], { { 0, 100 - c.v }, { 0, 100 }, { c.h, 100 } }, c.name);
        expectPoints (brackets[2], { { 100, c.v }, { 100, 0 }, { 100 - c.h, 0 } }, c.name);
        expectPoints (brackets[3], { { 100, 100 - c.v }, { 100, 100 }, { 100 - c.h, 100 } }, c.name);
    }
}
