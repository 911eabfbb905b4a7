/*
 * Builds a set of icon outlines as JUCE paths on a 100 by 100 canvas, which every shape assumes:
 * rotations turn about (50, 50) and mirrors flip across x = 50 or y = 50. Small helpers turn
 * lines, point lists, circles and rounded rectangles into fillable paths, and withHoles cuts holes
 * by winding each hole against its outer contour. Each shape function composes these helpers,
 * often reusing another shape through a mirror or rotation. buildIconShapes lists every icon with
 * its name and description, then passes each path through quantised, which rounds its coordinates
 * and sets non-zero winding so that the cut holes stay empty.
 */
#include "OvIconShapes.h"

#include <cmath>

namespace
{
using juce::Path;
using juce::Point;

// Kept as a float so that the angle maths for arcs and rotations never widens to double.
constexpr float pi = juce::MathConstants<float>::pi;

//==============================================================================
// Building blocks

Path stroked (const Path& source, float width,
              juce::PathStrokeType::JointStyle joint = juce::PathStrokeType::curved,
              juce::PathStrokeType::EndCapStyle cap = juce::PathStrokeType::rounded)
{
    // The stroke is turned into its own outline, so the result can be filled like any shape.
    // Curved joints and rounded caps are the defaults, so a line of width 9 from (20, 0) to (100,
    // 80) becomes a capsule reaching 4.5 units past each side and each end.
    Path out;
    juce::PathStrokeType (width, joint, cap).createStrokedPath (out, source);
    return out;
}

Path line (float x1, float y1, float x2, float y2, float width)
{
    Path p;
    p.startNewSubPath (x1, y1);
    p.lineTo (x2, y2);
    return stroked (p, width);
}

// The first point starts the subpath and every later one draws a straight edge to it. An empty
// list gives an empty path; closed adds the edge back to the first point.
Path pathThrough (std::initializer_list<Point<float>> points, bool closed)
{
    Path p;
    bool first = true;

    for (auto pt : points)
    {
        if (first)
            p.startNewSubPath (pt);
        else
            p.lineTo (pt);

        first = false;
    }

    if (closed)
        p.closeSubPath();

    return p;
}

// polyline strokes the point path into a band of the given width, while polygon keeps the bare
// outline, which fills its whole inside.
Path polyline (std::initializer_list<Point<float>> points, float width, bool closed = false)
{
    return stroked (pathThrough (points, closed), width);
}

Path polygon (std::initializer_list<Point<float>> points)
{
    return pathThrough (points, true);
}

Path circle (float cx, float cy, float r)
{
    // addEllipse takes a bounding box, so a circle of r = 8.5 at (29, 29) spans 20.5 to 37.5 on
    // both axes.
    Path p;
    p.addEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
    return p;
}

Path ring (float cx, float cy, float r, float width)
{
    // The stroke is centred on the circle, so radius 36 and width 5 give a band from 33.5 to 37.5
    // + 1 = 38.5.
    return stroked (circle (cx, cy, r), width);
}

Path roundRect (float x, float y, float w, float h, float corner)
{
    Path p;
    p.addRoundedRectangle (x, y, w, h, corner);
    return p;
}

// Signed area of a path's flattened outline: positive when it runs clockwise on
// screen (y pointing down).
float signedArea (const Path& p)
{
    // The shoelace sum over the flattened edges, with 0.1 as the flattening tolerance. For the
    // square (0,0), (10,0), (10,10), (0,10) the terms are 0, 100, 100 and 0, giving +100. That
    // order runs right and then down, which is clockwise on screen.
    float area = 0.0f;
    juce::PathFlatteningIterator it (p, {}, 0.1f);

    while (it.next())
        area += it.x1 * it.y2 - it.x2 * it.y1;

    return area * 0.5f;
}

// The same single closed contour, run the other way round.
Path reversedContour (const Path& p)
{
    // kind 1 is a line, 2 a quadratic and 3 a cubic. c1 and c2 are the control points, and end is
    // where the segment finishes.
    struct Segment { int kind; Point<float> c1, c2, end; };
    std::vector<Segment> segments;
    Point<float> start, current;

    Path::Iterator it (p);

    while (it.next())
    {
        using E = Path::Iterator::PathElementType;

        switch (it.elementType)
        {
            // Only the last start point is kept and closePath is skipped, so this needs a single
            // contour. Segments of further subpaths would be strung into the same reversed
            // outline.
            case E::startNewSubPath: start = current = { it.x1, it.y1 }; break;
            case E::lineTo:          segments.push_back ({ 1, {}, {}, { it.x1, it.y1 } }); break;
            case E::quadraticTo:     segments.push_back ({ 2, { it.x1, it.y1 }, {}, { it.x2, it.y2 } }); break;
            case E::cubicTo:         segments.push_back ({ 3, { it.x1, it.y1 }, { it.x2, it.y2 }, { it.x3, it.y3 } }); break;
            case E::closePath:       break;
            default:                 break;
        }
    }

    Path out;
    // A path with no segments, such as an empty one, comes back empty.
    if (segments.empty())
        return out;

    // The walk starts at the last end point and goes backwards. Each segment now ends where the
    // one before it ended, or at the contour's start for the first segment.
    out.startNewSubPath (segments.back().end);

    for (size_t i = segments.size(); i-- > 0;)
    {
        const auto& s = segments[i];
        auto to = i > 0 ? segments[i - 1].end : start;

        if (s.kind == 1)      out.lineTo (to);
        else if (s.kind == 2) out.quadraticTo (s.c1, to);
        else                  out.cubicTo (s.c2, s.c1, to);
    }

    // Closing draws the reverse of the original closing edge, from the start back to the last end
    // point.
    out.closeSubPath();
    return out;
}

Path oriented (const Path& contour, bool clockwise)
{
    // A contour already running the wanted way is returned unchanged. A zero area counts as
    // anticlockwise, so a degenerate contour asked to be clockwise gets reversed.
    return (signedArea (contour) > 0.0f) == clockwise ? contour : reversedContour (contour);
}

// A filled shape: the outer contour with the given holes cut out of it.
Path withHoles (const Path& outer, std::initializer_list<Path> holes)
{
    // The outer contour is made clockwise and each hole anticlockwise. Under non-zero winding a
    // point inside a hole counts +1 - 1 = 0 and stays unfilled, while the rest counts +1.
    Path p (oriented (outer, true));

    for (auto& h : holes)
        p.addPath (oriented (h, false));

    return p;
}

Path combine (std::initializer_list<Path> parts)
{
    // Parts are appended as separate subpaths, not merged, so how overlaps fill depends on the
    // winding rule applied later in quantised.
    Path p;
    for (auto& part : parts)
        p.addPath (part);
    return p;
}

Path transformed (Path p, const juce::AffineTransform& t)
{
    // The path is taken by value, so the caller's path is left as it was.
    p.applyTransform (t);
    return p;
}

Path rotatedAboutCentre (const Path& p, float angle)
{
    // With y pointing down, a positive angle turns clockwise on screen. A quarter turn takes
    // chevronUp's apex (50, 18) to (82, 50).
    return transformed (p, juce::AffineTransform::rotation (angle, 50.0f, 50.0f));
}

Path mirroredX (const Path& p)
{
    // Maps x to 100 - x, so triangleLeft's point at x = 14 lands at 86. The flip reverses every
    // contour, but outer contours and holes flip together, so the holes still cancel.
    return transformed (p, juce::AffineTransform::scale (-1.0f, 1.0f).translated (100.0f, 0.0f));
}

Path mirroredY (const Path& p)
{
    // Maps y to 100 - y, so chevronUp's apex at y = 18 moves to 82.
    return transformed (p, juce::AffineTransform::scale (1.0f, -1.0f).translated (0.0f, 100.0f));
}

template <typename Fn>
Path curve (Fn&& f, float x0, float x1, int steps, float width)
{
    Path p;
    for (int i = 0; i <= steps; ++i)
    {
        // f receives t from 0 to 1, not the x coordinate, and returns y. x runs linearly from x0
        // to x1 over steps + 1 samples.
        auto t = (float) i / (float) steps;
        Point<float> pt (x0 + (x1 - x0) * t, f (t));

        if (i == 0)
            p.startNewSubPath (pt);
        else
            p.lineTo (pt);
    }
    return stroked (p, width);
}

//==============================================================================
// The shapes

Path cornerGrip()
{
    // Three grip lines in the top-right corner; the base look turns the path a
    // quarter turn clockwise, which puts them into the bottom-right corner.
    return combine ({ line (20.0f, 0.0f, 100.0f, 80.0f, 9.0f),
                      line (50.0f, 0.0f, 100.0f, 50.0f, 9.0f),
                      line (80.0f, 0.0f, 100.0f, 20.0f, 9.0f) });
}

Path dice()
{
    const float r = 8.5f;
    // The five pips are holes, so the dice face shows them as background.
    return withHoles (roundRect (6.0f, 6.0f, 88.0f, 88.0f, 18.0f),
                      { circle (29.0f, 29.0f, r), circle (71.0f, 29.0f, r), circle (50.0f, 50.0f, r),
                        circle (29.0f, 71.0f, r), circle (71.0f, 71.0f, r) });
}

Path eraser()
{
    // A block eraser lying at an angle, its rubber end filled, on a ground line.
    auto body = roundRect (14.0f, 30.0f, 72.0f, 34.0f, 6.0f);
    // The body is only outlined while the rubber end is filled. Both take the same tilt so they
    // stay aligned, and the ground line is added untilted.
    auto outline = stroked (body, 7.0f);
    auto tip = roundRect (14.0f, 30.0f, 30.0f, 34.0f, 6.0f);
    auto tilt = juce::AffineTransform::rotation (-0.65f, 50.0f, 47.0f).translated (0.0f, -6.0f);

    return combine ({ transformed (outline, tilt), transformed (tip, tilt),
                      line (38.0f, 92.0f, 92.0f, 92.0f, 7.0f) });
}

Path triangleLeft()  { return polygon ({ { 80.0f, 8.0f }, { 80.0f, 92.0f }, { 14.0f, 50.0f } }); }
Path triangleRight() { return mirroredX (triangleLeft()); }

Path chevronUp()
{
    // A thick arrowhead: the outer apex is at (50, 18) and the inner notch at (50, 46), so the
    // band is 28 units deep along the centre line.
    return polygon ({ { 50.0f, 18.0f }, { 94.0f, 62.0f }, { 80.0f, 76.0f },
                      { 50.0f, 46.0f }, { 20.0f, 76.0f }, { 6.0f, 62.0f } });
}

Path chevronDown()  { return mirroredY (chevronUp()); }
Path chevronRight() { return rotatedAboutCentre (chevronUp(), 0.5f * pi); }
Path chevronLeft()  { return rotatedAboutCentre (chevronUp(), -0.5f * pi); }

Path mute()
{
    auto speaker = polygon ({ { 6.0f, 36.0f }, { 24.0f, 36.0f }, { 50.0f, 12.0f },
                              { 50.0f, 88.0f }, { 24.0f, 64.0f }, { 6.0f, 64.0f } });

    return combine ({ speaker, line (64.0f, 35.0f, 92.0f, 65.0f, 8.0f), line (92.0f, 35.0f, 64.0f, 65.0f, 8.0f) });
}

Path door()
{
    // An open door: the frame, the leaf swung towards the viewer with its knob,
    // and an arrow passing through.
    auto frame = polyline ({ { 14.0f, 94.0f }, { 14.0f, 6.0f }, { 66.0f, 6.0f }, { 66.0f, 94.0f } }, 7.0f);
    // The knob is a hole in the leaf, and the leaf's near edge runs down to y = 100 so that it
    // seems to stand in front of the frame.
    auto leaf = withHoles (polygon ({ { 14.0f, 6.0f }, { 44.0f, 16.0f }, { 44.0f, 100.0f }, { 14.0f, 94.0f } }),
                           { circle (36.0f, 56.0f, 4.0f) });
    auto arrow = combine ({ line (54.0f, 50.0f, 84.0f, 50.0f, 8.0f),
                            polygon ({ { 98.0f, 50.0f }, { 80.0f, 36.0f }, { 80.0f, 64.0f } }) });

    return combine ({ frame, leaf, arrow });
}

Path undo()
{
    Path arc;
    arc.startNewSubPath (30.0f, 32.0f);
    // A straight run to (60, 32), then a half circle of radius 25 about (60, 57). JUCE measures
    // arc angles clockwise from 12 o'clock, so 0 to pi runs from (60, 32) round the right side
    // (85, 57) to (60, 82).
    arc.lineTo (60.0f, 32.0f);
    arc.addCentredArc (60.0f, 57.0f, 25.0f, 25.0f, 0.0f, 0.0f, pi, false);
    // The arc is joined to the existing subpath rather than starting a new one, and the stroke
    // then returns left along y = 82. The filled triangle at (6, 32) is the head on the top run.
    arc.lineTo (26.0f, 82.0f);

    return combine ({ stroked (arc, 10.0f),
                      polygon ({ { 6.0f, 32.0f }, { 34.0f, 10.0f }, { 34.0f, 54.0f } }) });
}

Path redo() { return mirroredX (undo()); }

Path menu()
{
    return combine ({ roundRect (10.0f, 16.0f, 80.0f, 13.0f, 6.5f),
                      roundRect (10.0f, 43.5f, 80.0f, 13.0f, 6.5f),
                      roundRect (10.0f, 71.0f, 80.0f, 13.0f, 6.5f) });
}

Path arrowLeft()
{
    return combine ({ line (90.0f, 50.0f, 16.0f, 50.0f, 10.0f),
                      polyline ({ { 44.0f, 20.0f }, { 14.0f, 50.0f }, { 44.0f, 80.0f } }, 10.0f) });
}

Path arrowRight() { return mirroredX (arrowLeft()); }

Path power()
{
    Path arc;
    // Running clockwise from 0.23 pi to 1.77 pi leaves a gap of 0.46 pi, about 83 degrees, centred
    // on 12 o'clock, where the vertical bar sits.
    arc.addCentredArc (50.0f, 54.0f, 36.0f, 36.0f, 0.0f, 0.23f * pi, 1.77f * pi, true);
    return combine ({ stroked (arc, 10.0f), line (50.0f, 8.0f, 50.0f, 48.0f, 10.0f) });
}

Path pencil()
{
    // Drawn pointing left, then turned so that the point is at the bottom left.
    auto tip = polygon ({ { 6.0f, 50.0f }, { 26.0f, 40.0f }, { 26.0f, 60.0f } });
    auto body = polygon ({ { 30.0f, 40.0f }, { 80.0f, 40.0f }, { 80.0f, 60.0f }, { 30.0f, 60.0f } });
    auto cap = roundRect (84.0f, 40.0f, 12.0f, 20.0f, 4.0f);
    // A turn of -pi/4 is 45 degrees anticlockwise on screen, moving the tip from (6, 50) to about
    // (18.9, 81.1).
    return rotatedAboutCentre (combine ({ tip, body, cap }), -0.25f * pi);
}

Path info()
{
    // The dot and the bar are both holes, so the letter reads in the background colour.
    return withHoles (circle (50.0f, 50.0f, 46.0f),
                      { circle (50.0f, 27.0f, 7.5f), roundRect (43.0f, 40.0f, 14.0f, 38.0f, 3.0f) });
}

Path gridMode()
{
    // A 4 x 4 step grid with a few steps switched on.
    static const bool on[4][4] = { { true, false, true, false },
                                   { false, true, false, true },
                                   { true, true, false, false },
                                   { false, false, true, true } };
    Path p;
    // start = 50 - (4 x 20 + 3 x 6) / 2 = 1, so the grid spans x and y from 1 to 99.
    const float cell = 20.0f, gap = 6.0f, start = 50.0f - (4.0f * cell + 3.0f * gap) * 0.5f;

    for (int row = 0; row < 4; ++row)
    {
        for (int col = 0; col < 4; ++col)
        {
            auto x = start + (float) col * (cell + gap);
            auto y = start + (float) row * (cell + gap);

            if (on[row][col])
                p.addPath (roundRect (x, y, cell, cell, 3.5f));
            else
                p.addPath (stroked (roundRect (x + 2.0f, y + 2.0f, cell - 4.0f, cell - 4.0f, 2.0f), 4.0f));
        }
    }

    return p;
}

Path euclidMode()
{
    // Eight positions on a circle, three of them as onsets (3 in 8).
    Path p (ring (50.0f, 50.0f, 36.0f, 5.0f));

    for (int i = 0; i < 8; ++i)
    {
        // The angle is measured clockwise from 12 o'clock, so x uses sin and y subtracts cos. i =
        // 0 sits at (50, 14), and onsets 0, 3 and 6 fall at 0, 135 and 270 degrees.
        auto angle = 2.0f * pi * (float) i / 8.0f;
        auto x = 50.0f + 36.0f * std::sin (angle);
        auto y = 50.0f - 36.0f * std::cos (angle);
        bool onset = (i == 0 || i == 3 || i == 6);
        p.addPath (circle (x, y, onset ? 11.0f : 5.5f));
    }

    return p;
}

Path cross()
{
    return combine ({ line (14.0f, 14.0f, 86.0f, 86.0f, 14.0f), line (86.0f, 14.0f, 14.0f, 86.0f, 14.0f) });
}

Path sort()
{
    return combine ({ roundRect (6.0f, 14.0f, 54.0f, 12.0f, 5.0f),
                      roundRect (6.0f, 44.0f, 40.0f, 12.0f, 5.0f),
                      roundRect (6.0f, 74.0f, 26.0f, 12.0f, 5.0f),
                      line (80.0f, 10.0f, 80.0f, 74.0f, 9.0f),
                      polygon ({ { 64.0f, 70.0f }, { 96.0f, 70.0f }, { 80.0f, 94.0f } }) });
}

Path keyboard()
{
    // Four white keys with the two black keys between the first three.
    auto frame = stroked (roundRect (6.0f, 10.0f, 88.0f, 80.0f, 6.0f), 6.0f);
    return combine ({ frame,
                      roundRect (22.0f, 10.0f, 13.0f, 48.0f, 2.0f),
                      roundRect (44.0f, 10.0f, 13.0f, 48.0f, 2.0f),
                      line (28.5f, 58.0f, 28.5f, 88.0f, 4.0f),
                      line (50.5f, 58.0f, 50.5f, 88.0f, 4.0f),
                      line (72.0f, 12.0f, 72.0f, 88.0f, 4.0f) });
}

Path barsRising()
{
    return combine ({ roundRect (8.0f, 66.0f, 16.0f, 26.0f, 3.0f),
                      roundRect (30.0f, 48.0f, 16.0f, 44.0f, 3.0f),
                      roundRect (52.0f, 30.0f, 16.0f, 62.0f, 3.0f),
                      roundRect (74.0f, 8.0f, 16.0f, 84.0f, 3.0f) });
}

Path stepEdit()
{
    // Step bars of different heights on a base line, one of them picked out
    // by an outline.
    return combine ({ roundRect (8.0f, 40.0f, 16.0f, 44.0f, 3.0f),
                      roundRect (30.0f, 22.0f, 16.0f, 62.0f, 3.0f),
                      stroked (roundRect (54.0f, 52.0f, 12.0f, 30.0f, 2.0f), 4.0f),
                      roundRect (74.0f, 8.0f, 16.0f, 76.0f, 3.0f),
                      line (6.0f, 93.0f, 94.0f, 93.0f, 6.0f) });
}

Path editMode()
{
    // Scaling by 0.8 about (50, 40) shrinks the pencil toward a point above the ground line at y =
    // 92.
    auto small = transformed (pencil(), juce::AffineTransform::scale (0.8f, 0.8f, 50.0f, 40.0f));
    return combine ({ small, line (8.0f, 92.0f, 92.0f, 92.0f, 7.0f) });
}

Path chord()
{
    // Three note heads stacked in thirds on one stem.
    Path p (line (56.0f, 84.0f, 56.0f, 4.0f, 6.0f));

    for (auto y : { 84.0f, 60.0f, 36.0f })
    {
        Path head;
        // The ellipse is built around the origin, so the rotation tilts each head about its own
        // centre before the translation moves it to (44, y).
        head.addEllipse (-13.0f, -8.5f, 26.0f, 17.0f);
        head.applyTransform (juce::AffineTransform::rotation (-0.35f).translated (44.0f, y));
        p.addPath (head);
    }

    return p;
}

Path rangeArrow()
{
    return combine ({ line (24.0f, 50.0f, 76.0f, 50.0f, 9.0f),
                      polygon ({ { 4.0f, 50.0f }, { 30.0f, 28.0f }, { 30.0f, 72.0f } }),
                      polygon ({ { 96.0f, 50.0f }, { 70.0f, 28.0f }, { 70.0f, 72.0f } }) });
}

Path panelShow()
{
    return combine ({ stroked (roundRect (8.0f, 8.0f, 84.0f, 84.0f, 10.0f), 7.0f),
                      polygon ({ { 28.0f, 40.0f }, { 72.0f, 40.0f }, { 50.0f, 66.0f } }) });
}

Path panelHide()
{
    return combine ({ stroked (roundRect (8.0f, 8.0f, 84.0f, 84.0f, 10.0f), 7.0f),
                      polygon ({ { 28.0f, 60.0f }, { 72.0f, 60.0f }, { 50.0f, 34.0f } }) });
}

Path eye()
{
    Path lid;
    lid.startNewSubPath (2.0f, 50.0f);
    // The two quadratics bulge to y = 26 and y = 74, since a quadratic's midpoint is (p0 + 2c +
    // p2) / 4 = (50 + 4 + 50) / 4 = 26.
    lid.quadraticTo (50.0f, 2.0f, 98.0f, 50.0f);
    lid.quadraticTo (50.0f, 98.0f, 2.0f, 50.0f);
    lid.closeSubPath();

    Path p (withHoles (lid, { circle (50.0f, 50.0f, 20.0f) }));
    // Inside the iris hole the winding is 0, and this clockwise disc brings it back to +1, so the
    // pupil fills.
    p.addPath (oriented (circle (50.0f, 50.0f, 11.0f), true));
    return p;
}

Path metronome()
{
    // Passing closed = true also strokes the edge back to (34, 8), so the trapezoid's outline is
    // complete.
    auto body = polyline ({ { 34.0f, 8.0f }, { 66.0f, 8.0f }, { 86.0f, 92.0f }, { 14.0f, 92.0f } }, 7.0f, true);
    return combine ({ body,
                      line (14.0f, 74.0f, 86.0f, 74.0f, 6.0f),
                      line (50.0f, 74.0f, 82.0f, 20.0f, 7.0f),
                      roundRect (62.0f, 38.0f, 14.0f, 10.0f, 2.0f) });
}

Path phi()
{
    Path oval;
    oval.addEllipse (18.0f, 28.0f, 64.0f, 44.0f);
    return combine ({ stroked (oval, 8.0f), line (50.0f, 6.0f, 50.0f, 94.0f, 8.0f) });
}

Path expCurve()
{
    // y = 90 - 80 (e^(kt) - 1) / (e^k - 1) runs from 90 at t = 0 to 10 at t = 1. At t = 0.5 it is
    // 90 - 80 x 3.953 / 23.53, about 76.6, so the curve stays low and then climbs steeply.
    const float k = 3.2f, norm = std::exp (k) - 1.0f;
    return curve ([&] (float t) { return 90.0f - 80.0f * (std::exp (k * t) - 1.0f) / norm; },
                  8.0f, 92.0f, 48, 9.0f);
}

Path saturation()
{
    const float drive = 3.0f, norm = std::tanh (drive);
    // Dividing by tanh(3) scales the peaks to exactly ±38 about y = 50, so the wave spans 12 to
    // 88. A drive of 3 flattens its tops over the one full period.
    return curve ([&] (float t) { return 50.0f - 38.0f * std::tanh (drive * std::sin (2.0f * pi * t)) / norm; },
                  6.0f, 94.0f, 96, 8.0f);
}

// Side-chain ducking: the level drops at each trigger and recovers.
float duck (float phase)
{
    // Normalised to run from 0 at phase 0 to 1 at phase 1; at 0.5 it gives 0.7135 / 0.9179, about
    // 0.78, so most of the recovery comes early.
    return (1.0f - std::exp (-2.5f * phase)) / (1.0f - std::exp (-2.5f));
}

Path sideChain()
{
    // Two pumps: the level falls at each trigger and swells back up.
    Path p;
    // A flat lead-in at y = 28 before the first trigger.
    p.startNewSubPath (4.0f, 28.0f);
    p.lineTo (12.0f, 28.0f);

    for (auto start : { 12.0f, 54.0f })
    {
        // Each pump drops straight to y = 74 and then recovers over 42 units to 74 - 46 = 28. The
        // second pump starts at x = 54, where the first ends, so the line finishes at x = 96.
        p.lineTo (start, 74.0f);

        for (int i = 1; i <= 40; ++i)
        {
            auto t = (float) i / 40.0f;
            p.lineTo (start + 42.0f * t, 74.0f - 46.0f * duck (t));
        }
    }

    return stroked (p, 8.0f);
}

Path sideChain2()
{
    // The envelope rises from y = 88 to 28 across x = 24 to 94. The vertical line with its
    // arrowhead at the left stands for the trigger.
    auto envelope = curve ([] (float t) { return 88.0f - 60.0f * duck (t); }, 24.0f, 94.0f, 60, 8.0f);
    return combine ({ envelope, line (8.0f, 12.0f, 8.0f, 88.0f, 8.0f),
                      polygon ({ { 8.0f, 4.0f }, { 0.0f, 18.0f }, { 16.0f, 18.0f } }) });
}

Path target()
{
    return combine ({ ring (50.0f, 50.0f, 42.0f, 8.0f), ring (50.0f, 50.0f, 24.0f, 8.0f),
                      circle (50.0f, 50.0f, 8.0f) });
}

// Coordinates kept to hundredths, so that the generated data does not depend
// on the last bits of the maths library.
Path quantised (const Path& source)
{
    // Rounds to hundredths, so 12.3456 becomes 12.35.
    auto q = [] (float v) { return std::round (v * 100.0f) / 100.0f; };
    Path out;
    Path::Iterator it (source);

    while (it.next())
    {
        using E = Path::Iterator::PathElementType;

        switch (it.elementType)
        {
            case E::startNewSubPath: out.startNewSubPath (q (it.x1), q (it.y1)); break;
            case E::lineTo:          out.lineTo (q (it.x1), q (it.y1)); break;
            case E::quadraticTo:     out.quadraticTo (q (it.x1), q (it.y1), q (it.x2), q (it.y2)); break;
            case E::cubicTo:         out.cubicTo (q (it.x1), q (it.y1), q (it.x2), q (it.y2), q (it.x3), q (it.y3)); break;
            case E::closePath:       out.closeSubPath(); break;
            default:                 break;
        }
    }

    // Non-zero winding is what empties the holes that withHoles and eye wind against their outer
    // contours.
    out.setUsingNonZeroWinding (true);
    return out;
}
} // namespace

std::vector<OvIconShape> buildIconShapes()
{
    // Each entry holds a name, a description and the shape. Shapes used twice, such as chevronUp
    // and eraser, are built again for each entry.
    std::vector<OvIconShape> icons {
        { "cornerSvgData",     "resize-corner grip", cornerGrip() },
        { "diceSvgData",       "dice: randomise", dice() },
        { "eraserSvgData",     "eraser: clear", eraser() },
        { "lArrowSvgData",     "left triangle: block shift", triangleLeft() },
        { "rArrowSvgData",     "right triangle: block shift", triangleRight() },
        { "upSvgData2",        "up arrowhead: note shift", chevronUp() },
        { "downSvgData2",      "down arrowhead: note shift", chevronDown() },
        { "rightSvgData",      "right arrowhead: step tools", chevronRight() },
        { "leftSvgData",       "left arrowhead: step tools", chevronLeft() },
        { "upSvgData",         "up arrowhead: step tools", chevronUp() },
        { "downSvgData",       "down arrowhead: step tools", chevronDown() },
        { "muteSvgData",       "speaker with a cross: global mute", mute() },
        { "doorSvgData",       "open door: MIDI thru", door() },
        { "undoSvgData",       "undo", undo() },
        { "redoSvgData",       "redo", redo() },
        { "menuSvgData",       "menu", menu() },
        { "arrowLeftSvgData",  "left arrow: previous", arrowLeft() },
        { "arrowRightSvgData", "right arrow: next", arrowRight() },
        { "onoffSvgData",      "power", power() },
        { "editSvgData",       "pencil: edit", pencil() },
        { "infoSvgData",       "information", info() },
        { "svgGridModeData",   "step grid: grid mode", gridMode() },
        { "svgEuclidModeData", "onsets on a circle: Euclid mode", euclidMode() },
        { "svgCloseData",      "cross: close", cross() },
        { "svgSortData",       "sort", sort() },
        { "svgEraserData",     "eraser", eraser() },
        { "svgKeyData",        "keyboard: key", keyboard() },
        { "sort1SvgData",      "rising bars: track order", barsRising() },
        { "sort2SvgData",      "falling bars: track order", mirroredX (barsRising()) },
        { "svgStepEditData",   "step bars: step-edit mode", stepEdit() },
        { "svgEditData",       "pencil on a line: edit mode", editMode() },
        { "svgChordData",      "stacked notes: chord mode", chord() },
        { "svgArrowData",      "double arrow: range", rangeArrow() },
        { "panelShowSvgData",  "panel with a down triangle: show", panelShow() },
        { "panelHideSvgData",  "panel with an up triangle: hide", panelHide() },
        { "svgEye",            "eye: track focus", eye() },
        { "svgMetronome",      "metronome: tempo sync", metronome() },
        { "svgPhi",            "phi: phase", phi() },
        { "svgExp",            "exponential curve", expCurve() },
        { "svgSat",            "saturated wave", saturation() },
        { "svgSc",             "ducking envelope: side chain", sideChain() },
        { "svgSc2",            "trigger and ducking: side chain", sideChain2() },
        { "svgTarget",         "target", target() },
    };

    // Every path is quantised in place, so all entries come back with hundredth coordinates and
    // non-zero winding.
    for (auto& icon : icons)
        icon.path = quantised (icon.path);

    return icons;
}
