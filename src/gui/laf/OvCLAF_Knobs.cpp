// Rotary knobs in the flat style: the flat knob with an optional centre mode,
// the modulation-amount knob and the sequencer-control knob.

#include "gui/laf/KnobPathHelper.h"
#include "gui/laf/OvCLAF_Draw.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "gui/laf/OvCLAF_Style.h"
#include "resources/OvKeva_IconData.h"

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

// The six slider colours each knob draws with, looked up once per paint.
struct KnobColours
{
    juce::Colour background, thumb, track, outline, text, textBoxBackground;
};

KnobColours knobColours (const juce::Slider& s)
{
    return { s.findColour (juce::Slider::backgroundColourId), s.findColour (juce::Slider::thumbColourId),
             s.findColour (juce::Slider::trackColourId), s.findColour (juce::Slider::rotarySliderOutlineColourId),
             s.findColour (juce::Slider::textBoxTextColourId), s.findColour (juce::Slider::textBoxBackgroundColourId) };
}

/** Enabled, and not named "----" (the name of an unassigned knob). */
bool isActive (const juce::Slider& s)
{
    // Callers draw an inactive knob's texts as "----" and skip its value arc.
    return s.isEnabled() && s.getName() != "----";
}

bool isHovered (const juce::Slider& s)
{
    // Hover counts while the mouse is over or dragging the knob, and never for a disabled one.
    return s.isEnabled() && s.isMouseOverOrDragging();
}

/** The background colour, then the "bglayercolor" tint. */
void fillLayers (juce::Graphics& g, const juce::Slider& s, juce::Colour background)
{
    g.fillAll (background);
    g.fillAll (OvStyle::getColour (s, OvStyle::Keys::bglayercolor, OvDraw::transparentGrey));
}

/** Adds an arc about the centre (angles in radians, 0 at twelve o'clock, clockwise). */
void addArc (juce::Path& p, juce::Point<float> centre, float radius, float from, float to)
{
    // The final true starts a new sub-path, so two calls into one path give two separate arcs, as
    // the centre-mode track needs.
    p.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from, to, true);
}

/** The arc stroked into an outline, ready to be filled. */
juce::Path strokedArc (juce::Point<float> centre, float radius, float from, float to, const juce::PathStrokeType& stroke)
{
    juce::Path arc, outline;
    addArc (arc, centre, radius, from, to);
    stroke.createStrokedPath (outline, arc);
    return outline;
}

/** A rectangle turned by the angle about the origin, then moved to the centre. */
juce::Path pointer (juce::Rectangle<float> r, float cornerSize, float angle, juce::Point<float> centre)
{
    juce::Path p;
    p.addRoundedRectangle (r, cornerSize);
    // The rectangle is given in coordinates around the origin, so the rotation turns it about that
    // point before the translation moves it to the knob centre.
    p.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
    return p;
}
} // namespace

//==============================================================================
void OvCLAF_FlatKnob::drawRotarySlider (juce::Graphics& g, int, int, int width, int, float p,
                                        float a0, float a1, juce::Slider& s)
{
    // knobPaths is a member kept between paints, and the binding needs it to have exactly five
    // elements. Clearing every path first keeps shapes from the previous paint from adding up.
    auto& [track, valueArc, body, needle, marker] = knobPaths;
    for (auto& path : knobPaths)
        path.clear();

    const auto c = knobColours (s);
    const bool active = isActive (s), hover = isHovered (s);
    // Each flag is on only when its property is exactly 1.
    const bool centreMode = OvStyle::getInt (s, OvStyle::Keys::centerFlag, 0) == 1;
    const bool showValue = OvStyle::getInt (s, OvStyle::Keys::valDispFlag, 0) == 1;
    const auto textY = (float) OvStyle::getNumber (s, OvStyle::Keys::textyfactor, 1.0);

    const auto L = s.getLocalBounds();
    const auto side = juce::jmin (L.getWidth(), L.getHeight());
    // knobBand is the top of the caption area: the smaller of side times "textyfactor" and 98% of
    // the height. For a 50 x 70 knob with factor 1.0, side and knobBand are 50 and captionHeight
    // is 68 - 50 = 18.
    const auto knobBand = juce::jmin ((int) ((float) side * textY), (int) ((float) L.getHeight() * 0.98f));
    // Clamped at 0, so a factor that pushes the knob past 98% of the height leaves no caption.
    auto captionHeight = juce::jmax ((int) ((float) L.getHeight() * 0.98f) - (int) ((float) side * textY), 0);

    // The knob circle sits two pixels in from the top left of the side x side square. Side 50
    // gives d 46, radius 23 and a centre at (25, 25) from the bounds origin.
    const auto d = (float) juce::jmax (side - 4, 0), r = d / 2.0f;
    const juce::Point<float> centre ((float) L.getX() + 2.0f + r, (float) L.getY() + 2.0f + r);
    const auto arcRadius = 0.9f * r;
    // The stroke width follows the width argument, not the square side.
    const juce::PathStrokeType stroke ((float) width * 0.108f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    const auto valueAngle = a0 + p * (a1 - a0);

    fillLayers (g, s, c.background);

    // The track, with a gap at twelve o'clock in centre mode.
    juce::Path trackArc;

    if (centreMode)
    {
        if (active)
        {
            // The marker uses fractions of the whole bounds, not of the knob square. It points
            // down to 5% of the height above the track's gap.
            marker.addTriangle (0.43f * (float) L.getWidth(), 0.01f * (float) L.getHeight(),
                                0.57f * (float) L.getWidth(), 0.01f * (float) L.getHeight(),
                                centre.x, 0.05f * (float) L.getHeight());
            // The marker is full colour only when p is exactly 0.5; any other value darkens it.
            g.setColour (p == 0.5f ? c.track : c.track.darker (0.6f));
            g.fillPath (marker);
        }

        // Angles are in units of pi, with twelve o'clock at 2 pi. The full track runs from 1.3 pi
        // to 2.7 pi, 0.7 pi each side of the top, and centre mode cuts out 0.08 pi on each side of
        // it.
        addArc (trackArc, centre, arcRadius, 1.3f * pi, 1.92f * pi);
        addArc (trackArc, centre, arcRadius, 2.08f * pi, 2.7f * pi);
    }
    else
    {
        addArc (trackArc, centre, arcRadius, 1.3f * pi, 2.7f * pi);
    }

    stroke.createStrokedPath (track, trackArc);
    // The whole track is drawn faint at 20% alpha; the value arc drawn later over it is full
    // colour.
    g.setColour (c.track.withAlpha (0.2f));
    g.fillPath (track);

    // The body: an ellipse a little inside the track.
    const auto trackBounds = track.getBounds();
    // k shrinks the body by twice 21% of the width, at least 1 pixel per side. For a 50-pixel-wide
    // knob that is 10 per side, so k = -20.
    const auto k = -2.0f * (float) juce::jmax ((int) ((float) L.getWidth() * 0.21f), 1);
    // The body's size comes from the stroked track's bounds, clamped at 0 so a tiny knob gives an
    // empty ellipse.
    const auto ew = juce::jmax (trackBounds.getWidth() + k, 0.0f), eh = juce::jmax (trackBounds.getHeight() + k, 0.0f);
    const juce::Rectangle<float> ellipse (centre.x - ew / 2.0f, centre.y - ew / 2.0f, ew, eh);
    const auto pw = 0.24f * r;
    // The needle is 0.24 r wide, running from 0.33 r above the centre to 0.32 r below it, with
    // 4-pixel corners, turned to the value angle.
    needle = pointer ({ -pw / 2.0f, -0.33f * r, pw, 0.65f * r }, 4.0f, valueAngle, centre);

    body.addEllipse (ellipse);

    // Hovering an active knob fills the body in the track colour and cuts the needle out in the
    // background colour. Otherwise both are one-pixel outlines at 15% alpha.
    if (hover && active)
    {
        g.setColour (c.track.withAlpha (0.7f));
        g.fillPath (body);
        g.setColour (c.background);
        g.fillPath (needle);
    }
    else
    {
        g.setColour (c.track.withAlpha (0.15f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
        g.strokePath (needle, juce::PathStrokeType (1.0f));
    }

    if (active)
    {
        // In centre mode the arc starts at the edge of the gap and only once the value leaves it.
        const auto gap = 0.08f * pi;
        // e is the value's angle from the middle of the a0..a1 range: with a range of 1.4 pi and p
        // = 0.75, e = 0.35 pi. Centre-mode arcs use e directly as an angle from twelve o'clock.
        const auto e = (p - 0.5f) * (a1 - a0);
        juce::Path arc;

        // Outside centre mode the arc runs from the start angle to the value. In centre mode, a
        // value whose angle stays within the gap draws no arc: the path stays empty and the fill
        // below is skipped.
        if (! centreMode)
            addArc (arc, centre, arcRadius, a0, valueAngle);
        else if (p < 0.5f && e < -gap)
            addArc (arc, centre, arcRadius, -gap, e);
        else if (p > 0.5f && e > gap)
            addArc (arc, centre, arcRadius, gap, e);

        if (! arc.isEmpty())
        {
            stroke.createStrokedPath (valueArc, arc);
            g.setColour (c.track);
            g.fillPath (valueArc);
        }
    }

    // The value read-out takes the lower part of the caption area, and the name is then drawn in
    // what is left above it.
    if (showValue)
    {
        // This is half the caption height, rounded down: an 18-pixel caption gives a 9-pixel value
        // line and leaves 9 pixels for the name.
        const auto valueHeight = juce::jmin ((int) ((float) captionHeight * 0.5f), captionHeight);
        g.setColour (c.text.withAlpha (0.7f));
        g.setFont (OvDraw::pointFont (OvStyle::Faces::medium,
                                      (float) OvStyle::getNumber (s, OvStyle::Keys::fontsize2, 0.58) * (float) valueHeight));
        OvDraw::drawFittedLine (g, active ? s.getTextFromValue (s.getValue()) : "----",
                                { L.getX(), knobBand + captionHeight - valueHeight, side, valueHeight },
                                juce::Justification::centred, 0.3f);
        captionHeight -= valueHeight;
    }

    g.setColour (c.text);
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium,
                                  (float) OvStyle::getNumber (s, OvStyle::Keys::fontsize, 0.58) * (float) captionHeight));
    // The caption box is 'side' wide from the left edge, not the full width of the bounds.
    OvDraw::drawFittedLine (g, active ? s.getName() : "----", { L.getX(), knobBand, side, captionHeight },
                            juce::Justification::centred, 0.5f);

    // Hovering hides the signs.
    if (centreMode && active && ! hover)
    {
        // "-" and "+" on either side below the knob.
        const auto c0 = juce::jmax (d - 2.0f * (float) (int) (2.0f * r * 0.09f), 0.0f);
        const auto m1 = (int) c0 + (int) (0.1f * c0), n1 = (int) (0.85f * c0);
        const auto signHeight = juce::jmax (m1 - n1, 0);
        const juce::Rectangle<int> row (L.getX(), juce::jmin (m1, n1), L.getWidth(), signHeight);

        g.setColour (c.text);
        g.setFont (OvDraw::pointFont (OvStyle::Faces::semiBold, (float) signHeight * 1.1f));
        OvDraw::drawFittedLine (g, "-", row, juce::Justification::centredLeft, 0.5f);
        OvDraw::drawFittedLine (g, "+", row, juce::Justification::centredRight, 0.5f);
    }
}

//==============================================================================
void OvCLAF_ModKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float p,
                                       float a0, float a1, juce::Slider& s)
{
    const auto c = knobColours (s);
    const bool enabled = s.isEnabled();
    const auto L = s.getLocalBounds().toFloat();

    // A square in the middle of the longer side.
    auto square = L;

    // A wide slider uses a height-sized square centred horizontally, and a tall one a width-sized
    // square centred vertically. A square slider keeps its bounds.
    if (width > height)
        square = { L.getX() + 0.5f * L.getWidth() - 0.5f * L.getHeight(), L.getY(), L.getHeight(), L.getHeight() };
    else if (width < height)
        square = { L.getX(), L.getY() + 0.5f * L.getHeight() - 0.5f * L.getWidth(), L.getWidth(), L.getWidth() };

    // The margin is 2% of the square, at least one pixel.
    const auto m = juce::jmax (0.02f * square.getHeight(), 1.0f);
    const auto disc = square.reduced (m);
    // The centre comes from the x, y, width and height arguments, while the disc comes from the
    // local bounds.
    const juce::Point<float> centre ((float) x + 0.5f * (float) width, (float) y + 0.5f * (float) height);
    const auto R = juce::jmin (0.49f * square.getWidth(), 0.49f * square.getHeight());

    fillLayers (g, s, c.background);

    // With "indicator" above 0, the knob is drawn only as a lamp: a black disc with the lightened
    // text colour filled one pixel inside it.
    if (OvStyle::getInt (s, OvStyle::Keys::indicator, 0) > 0)
    {
        // An indicator lamp.
        g.fillAll (c.background);
        g.setColour (juce::Colours::black);
        g.fillEllipse (disc);
        g.setColour (c.text.brighter (0.3f).withAlpha (0.8f));
        g.fillEllipse (disc.reduced (1.0f));
        return;
    }

    // The sector is drawn only while enabled and while "disptext" reads as an integer above 0.
    // Otherwise drawing falls through to the target icon.
    if (OvStyle::getInt (s, OvStyle::Keys::disptext, "0") > 0 && enabled)
    {
        // The depth as a ring sector from twelve o'clock, with the caption in the middle.
        g.setColour (c.textBoxBackground);
        g.fillEllipse (disc);

        const auto rr = 0.77f * R;
        const juce::Rectangle<float> sectorArea (centre.x - rr, centre.y - rr, 2.0f * rr, 2.0f * rr);
        // Pie angles are radians clockwise from twelve o'clock. With a1 - a0 of 2 pi and p = 0.75,
        // e = 0.5 pi, giving a ring from 0.1 to 0.5 pi toward three o'clock; the inner proportion
        // 0.75 makes it a ring.
        const auto e = (a1 - a0) * (p - 0.5f);
        juce::Path sector;

        // With "polindex" set, the sector is symmetric about twelve o'clock, reaching 0.8 e each
        // way. A negative value mirrors it about the horizontal line through the centre, so it
        // hangs toward six o'clock.
        if (OvStyle::getInt (s, OvStyle::Keys::polindex, 0) != 0)
        {
            sector.addPieSegment (sectorArea, -0.8f * e, 0.8f * e, 0.75f);

            if (s.getValue() < 0.0)
                sector.applyTransform (juce::AffineTransform::verticalFlip (2.0f * centre.y));
        }
        else if (p < 0.5f)
        {
            // Starting 0.1 radians from twelve o'clock leaves a small gap at the top. p of exactly
            // 0.5 adds no segment.
            sector.addPieSegment (sectorArea, -0.1f, e, 0.75f);
        }
        else if (p > 0.5f)
        {
            sector.addPieSegment (sectorArea, 0.1f, e, 0.75f);
        }

        sector.closeSubPath();
        g.setColour (c.track.brighter (0.05f).withAlpha (0.9f).brighter (0.3f));
        g.fillPath (sector);

        // t is a quarter of the width, and the caption box is inset by t on all four sides: on a
        // 40 x 40 knob it is the central 20 x 20.
        const auto t = (int) (0.25f * L.getWidth());
        const auto Li = s.getLocalBounds();
        const juce::Rectangle<int> captionArea (Li.getX() + t, Li.getY() + t, juce::jmax (Li.getWidth() - 2 * t, 0),
                                                juce::jmax (Li.getHeight() - 2 * t, 0));
        g.setColour (c.text);
        g.setFont (OvDraw::pointFont (OvStyle::Faces::numb, 0.99f * (float) captionArea.getHeight()));
        OvDraw::drawFittedLine (g, OvStyle::getText (s, OvStyle::Keys::disptext, "-"), captionArea,
                                juce::Justification::centred, 0.3f);
        return;
    }

    // With no lamp and no sector, the knob shows the target icon in the outline colour, at 35%
    // alpha when disabled.
    g.setColour (c.outline.withAlpha (enabled ? 1.0f : 0.35f));
    OvDraw::fillIcon (g, ovIconPath (svgTarget), disc.reduced (1.0f));
}

//==============================================================================
OvCLAF_SeqCtrlKnob::OvCLAF_SeqCtrlKnob()
{
    // Track ends are in units of pi: 1.2 pi to 2.8 pi, 0.8 pi on each side of twelve o'clock.
    arcStart = 1.2;
    arcEnd = 2.8;

    // A 128-point lookup of x squared over 0 to 1.
    squareTable.initialise ([] (double x) { return x * x; }, 0.0, 1.0, 128);

    // A small downward triangle marks the centre of a bipolar knob.
    markerPath.addTriangle (0.0f, 0.0f, 120.0f, 0.0f, 60.0f, 100.0f);

    // Four corner brackets in a 100 x 100 box, shown while the knob is hovered.
    framePath = KnobPathHelper().getFramePath();
}

void OvCLAF_SeqCtrlKnob::drawRotarySlider (juce::Graphics& g, int, int, int width, int, float p,
                                           float a0, float a1, juce::Slider& s)
{
    const auto c = knobColours (s);
    const bool active = isActive (s);
    const bool bipolar = OvStyle::getInt (s, OvStyle::Keys::bipolar, 0) > 0;
    const auto L = s.getLocalBounds();
    const auto Lx = (float) L.getX(), Ly = (float) L.getY(), Lw = (float) L.getWidth(), Lh = (float) L.getHeight();

    // The knob above a caption band.
    const auto captionHeight = juce::jmin ((int) (0.15f * Lh), L.getHeight());
    // U is the height above a caption band of 15% of the height. A 60 x 80 knob gives a caption of
    // 12, U 68, m 60, d 56, r 28, kx 2 and ky 6 from the origin, so the centre is at (30, 34).
    const auto U = Lh - (float) captionHeight;
    const auto m = juce::jmin (U, Lw);
    const auto d = juce::jmax (m - 4.0f, 0.0f), r = d / 2.0f;
    const auto kx = 0.5f * Lw - 0.5f * m + Lx + 2.0f, ky = 0.5f * U - 0.5f * m + Ly + 2.0f;
    const juce::Point<float> centre (kx + r, ky + r);
    const auto trackStart = (float) arcStart * pi, trackEnd = (float) arcEnd * pi;
    const auto valueAngle = a0 + p * (a1 - a0);

    fillLayers (g, s, c.background);

    g.setColour (c.outline.withAlpha (active ? 1.0f : 0.7f));
    // The track is a one-pixel line on the full radius, at 70% alpha when inactive.
    g.fillPath (strokedArc (centre, r, trackStart, trackEnd, juce::PathStrokeType (1.0f)));

    if (bipolar)
    {
        g.setColour (c.text.withAlpha (0.8f));
        // The marker is scaled into a strip d wide and 9% of d high, at y 0 of the component
        // rather than at the knob's top.
        OvDraw::fillIcon (g, markerPath, { kx, 0.0f, d, 0.09f * d });
    }

    if (active)
    {
        // Up to two modulation arcs from the value, kept on the track.
        const juce::PathStrokeType modStroke (juce::jmax ((float) width * 0.043f, 1.0f));
        // Clamping to the track keeps each modulation arc within the track's ends, however large
        // the amount.
        auto onTrack = [&] (float angle) { return juce::jlimit (trackStart, trackEnd, angle); };
        const juce::Identifier amounts[] { OvStyle::Keys::Mod1, OvStyle::Keys::Mod2 };

        for (int n = 1; n <= 2; ++n)
        {
            const auto amount = (float) OvStyle::getNumber (s, amounts[n - 1], 0);

            // An amount of exactly zero draws nothing for that slot.
            if (amount == 0.0f)
                continue;

            const auto colour = OvStyle::getColour (s, OvStyle::Keys::modTrackColour (n), "0xff202020");
            // Mod 1 sits at 0.9 r and mod 2 inside it at 0.76 r, so their arcs never overlap.
            const auto radius = (n == 1 ? 0.9f : 0.76f) * r;

            // With polIndex 1, the arc spreads both ways from the value by amount times 0.8 pi:
            // the backward part darker, the forward part brighter. Otherwise a single arc runs
            // amount times 1.6 pi forward. For example, 0.5 gives 0.8 pi, clipped at the track
            // end.
            if (OvStyle::getInt (s, OvStyle::Keys::polIndex (n), 0) == 1)
            {
                const auto o = amount * 0.8f * pi;
                g.setColour (colour.darker (0.8f));
                g.fillPath (strokedArc (centre, radius, valueAngle, onTrack (valueAngle - o), modStroke));
                g.setColour (colour.brighter (0.1f));
                g.fillPath (strokedArc (centre, radius, valueAngle, onTrack (valueAngle + o), modStroke));
            }
            else
            {
                g.setColour (colour);
                g.fillPath (strokedArc (centre, radius, valueAngle, onTrack (valueAngle + amount * 1.6f * pi), modStroke));
            }
        }

        g.setColour (c.text.brighter (0.3f).withAlpha (1.0f));
        g.setFont (OvDraw::pointFont (OvStyle::Faces::medium, (float) OvStyle::getNumber (s, OvStyle::Keys::fontsize, 0.3) * d));
        // The value text sits in a box d high and 58% of d wide, starting 21% of d in from the
        // knob's left.
        OvDraw::drawFittedLine (g, s.getTextFromValue (s.getValue()),
                                juce::Rectangle<float> (kx + 0.21f * d, ky, juce::jmax (0.58f * d, 0.0f), d).toNearestInt(),
                                juce::Justification::centred, 0.3f);

        // A knob named "Reset" gets no needle.
        if (s.getName() != "Reset")
        {
            const auto needle = pointer ({ -0.09f * r, -0.9f * r, 0.18f * r, 0.37f * r }, 2.0f, valueAngle, centre);
            g.setColour (c.thumb);
            g.fillPath (needle);
            g.setColour (juce::Colour (0xff2d2d1f));
            g.strokePath (needle, juce::PathStrokeType (1.0f));
        }

        if (isHovered (s))
        {
            const juce::Rectangle<float> frameArea (Lx + 1.0f, Ly + 1.0f, juce::jmax (Lw - 2.0f, 0.0f), juce::jmax (U - 2.0f, 0.0f));
            auto frame = framePath;

            if (! frameArea.isEmpty())
            {
                // The bracket path is stretched without keeping its proportions to the knob area,
                // one pixel inside the bounds and above the caption band.
                frame.applyTransform (frame.getTransformToScaleToFit (frameArea, false));
                g.setColour (c.text.withAlpha (0.6f));
                g.strokePath (frame, juce::PathStrokeType (1.1f));
            }
        }
    }

    // The name below the knob.
    const auto bottom = L.getBottom() - 2;
    // The name row ends two pixels above the bottom and starts 1.9 caption heights above the
    // bottom. With caption 12 and bottom 80, it runs from 58 to 78 and is drawn from 59,
    // overlapping the knob area.
    const auto top = juce::jmin (L.getBottom() - captionHeight - (int) (0.9f * (float) captionHeight), bottom);
    const auto nameHeight = bottom - top;
    g.setColour (c.text.withAlpha (active ? 1.0f : 0.31f));
    g.setFont (OvDraw::pointFont (OvStyle::Faces::medium,
                                  (float) OvStyle::getNumber (s, OvStyle::Keys::fontsize2, 1.1) * (float) nameHeight));
    OvDraw::drawFittedLine (g, s.getName(), { L.getX(), top + 1, L.getWidth(), nameHeight }, juce::Justification::centred, 0.5f);

    if (bipolar)
    {
        // The signs' row sits at 73% of U, 17% of U high, inset 5% of the width on each side. With
        // U 68 that is y 49 and 11 pixels high.
        const auto signHeight = juce::jmax ((int) (0.17f * U), 0);
        const auto q = (int) (0.05f * Lw);
        const juce::Rectangle<int> row (L.getX() + q, (int) (0.73f * U), juce::jmax (L.getWidth() - 2 * q, 0), signHeight);

        g.setColour (c.text.withAlpha (0.8f));
        g.setFont (OvDraw::pointFont (OvStyle::Faces::bold, (float) signHeight * 1.2f));
        OvDraw::drawFittedLine (g, "-", row, juce::Justification::topLeft, 0.5f);
        OvDraw::drawFittedLine (g, "+", row, juce::Justification::topRight, 0.5f);
    }
}
