// The mode button looks, painted into images and probed: icon colour and fill
// per state, outlines of disabled icons, frames on hover, icons chosen by text
// or property, and the waveform button's stroke.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"
#include "resources/OvKeva_IconData.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
/** The highest alpha in the area: 255 where a shape is filled, less where only
    a thin outline or a faded colour reaches. */
int maxAlpha (const juce::Image& image, juce::Rectangle<int> area)
{
    int most = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            most = juce::jmax (most, (int) image.getPixelAt (x, y).getAlpha());

    return most;
}

/** On a transparent body every drawn pixel keeps the colour it was drawn in:
    true when all the clearly visible pixels have the colour's RGB. */
bool drawnOnlyIn (const juce::Image& image, juce::Colour colour)
{
    return countPixels (image, [colour] (juce::Colour p)
    {
        return p.getAlpha() > 60 && ! near (p.withAlpha ((juce::uint8) 255), colour.withAlpha ((juce::uint8) 255), 12);
    }) == 0;
}

/** A pixel drawn in the colour on a transparent body, at least half covered. */
std::function<bool (juce::Colour)> drawnIn (juce::Colour colour)
{
    return [colour] (juce::Colour p)
    {
        return p.getAlpha() > 127 && near (p.withAlpha ((juce::uint8) 255), colour.withAlpha ((juce::uint8) 255), 12);
    };
}

/** A button whose body and tint layer are transparent, so that only the icon,
    the text and the frames leave pixels. */
void clearBody (juce::TextButton& b)
{
    b.setColour (juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
}
} // namespace

//==============================================================================
// Track focus, edit mode, chord mode and sync: one icon in a state colour.
TEST (ModeIconButtonLooks, IconColourFillAndOutlinePerState)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_TrkFocusButton> focus;
    juce::SharedResourcePointer<OvCLAF_EditModeButton> edit;
    juce::SharedResourcePointer<OvCLAF_ChordModeButton> chord;
    juce::SharedResourcePointer<OvCLAF_SyncSvgButton> sync;

    struct Look { const char* name; juce::LookAndFeel& look; juce::Path icon; bool downIsActive, fadedWhenDisabled; };

    const Look looks[] = {
        { "focus", *focus, ovIconPath (svgEye), false, false },
        { "edit", *edit, ovIconPath (svgEditData), true, false },
        { "chord", *chord, ovIconPath (svgChordData), false, true },
        { "sync", *sync, ovIconPath (svgMetronome), false, true },
    };

    for (auto& l : looks)
    {
        SCOPED_TRACE (l.name);
        juce::TextButton b;
        styleButton (b, {}, 80, 80);
        clearBody (b);
        const auto iconArea = juce::Rectangle<float> (0, 0, 80, 80).reduced (0.03f * 80.0f);    // the default "reducefactor"

        // The icon in the text-on colour when active, else the text-off colour.
        for (auto& state : { idle, pressed, toggled })
        {
            if (state.toggled && juce::String (l.name) == "sync")
                continue;   // a toggled sync button is filled with the on colour: checked below

            const bool active = state.toggled || (state.down && l.downIsActive);
            auto image = paintIn (l.look, b, state);
            auto colour = active ? palette::textOn : palette::textOff;
            EXPECT_GT (overlapWithIcon (image, [colour] (juce::Colour p) { return near (p, colour, 3); }, l.icon, iconArea), 0.8)
                << state.name;
        }

        // Disabled: only the outline, thin and never fully opaque, in the state
        // colour (focus, edit) or the text-on colour at alpha 0.5 (chord, sync).
        for (auto& state : { disabled, toggledDisabled })
        {
            auto image = paintIn (l.look, b, state);
            const auto area = iconArea.toNearestInt().reduced (2);
            EXPECT_LT (maxAlpha (image, area), l.fadedWhenDisabled ? 128 : 240) << state.name;
            EXPECT_GT (countPixels (image, [] (juce::Colour p) { return p.getAlpha() > 20; }), 50) << state.name;
            EXPECT_TRUE (drawnOnlyIn (image.getClippedImage (area),
                                      l.fadedWhenDisabled || state.toggled ? palette::textOn : palette::textOff)) << state.name;
        }
    }
}

TEST (ModeIconButtonLooks, FramesAndFills)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_TrkFocusButton> focus;
    juce::SharedResourcePointer<OvCLAF_ChordModeButton> chord;
    juce::SharedResourcePointer<OvCLAF_SyncSvgButton> sync;
    juce::TextButton b;
    styleButton (b, {}, 40, 30);

    const auto leftEdge = [] (const juce::Image& image) { return image.getPixelAt (0, 15); };

    // Focus: a frame in the text-off colour at alpha 0.5 on hover of an enabled button only.
    EXPECT_TRUE (near (leftEdge (paintIn (*focus, b, idle)), palette::button));
    EXPECT_TRUE (near (leftEdge (paintIn (*focus, b, hovered)), palette::button.overlaidWith (palette::textOff.withAlpha (0.5f))));
    EXPECT_TRUE (near (leftEdge (paintIn (*focus, b, { "disabled, hover", false, false, true, false })), palette::button));

    // Chord: always framed, in the button colour, or the on colour at 0.5 when toggled.
    EXPECT_TRUE (near (leftEdge (paintIn (*chord, b, idle)), palette::button));
    EXPECT_TRUE (near (leftEdge (paintIn (*chord, b, toggled)), palette::button.overlaidWith (palette::on.withAlpha (0.5f))));
    EXPECT_TRUE (near (leftEdge (paintIn (*chord, b, hovered)), palette::button.overlaidWith (palette::textOff.withAlpha (0.5f))));

    // Sync: a toggled button is filled with the on colour; an idle one framed at 0.5 width.
    EXPECT_TRUE (near (paintIn (*sync, b, toggled).getPixelAt (2, 2), palette::on));
    EXPECT_FALSE (near (leftEdge (paintIn (*sync, b, idle)), palette::button, 3));
    EXPECT_TRUE (near (leftEdge (paintIn (*sync, b, { "toggled, hover", true, true, true, false })),
                       palette::on.overlaidWith (palette::on.withAlpha (0.9f))));
    EXPECT_TRUE (near (paintIn (*sync, b, toggledDisabled).getPixelAt (2, 2), palette::button));

    // The tint layer covers the body colour.
    b.getProperties().set ("bglayercolor", "ff00ff00");
    EXPECT_TRUE (near (paintIn (*focus, b, idle).getPixelAt (1, 1), juce::Colour (0xff00ff00)));
}

TEST (ModeIconButtonLooks, ReduceFactorInsetsTheIcon)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_EditModeButton> edit;
    juce::TextButton b;
    styleButton (b, {}, 100, 100);
    const auto ink = inkOf (palette::textOff, { palette::button });

    for (auto factor : { 0.03, 0.12, 0.3 })
    {
        b.getProperties().set ("reducefactor", factor);
        auto image = paintButton (*edit, b);
        auto area = juce::Rectangle<float> (0, 0, 100, 100).reduced ((float) factor * 100.0f);
        EXPECT_GT (overlapWithIcon (image, ink, ovIconPath (svgEditData), area), 0.8) << factor;
    }

    // Not a number: no inset at all.
    b.getProperties().set ("reducefactor", "wide");
    EXPECT_GT (overlapWithIcon (paintButton (*edit, b), ink, ovIconPath (svgEditData), { 0, 0, 100, 100 }), 0.8);
}

//==============================================================================
TEST (StepModeButtonLook, LetterAndFrameByState)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_StepModeButton> look;
    juce::TextButton b;
    styleButton (b, {}, 40, 40);
    clearBody (b);

    struct Case { State state; juce::Colour letter; int alpha; };

    for (auto c : { Case { idle, palette::textOff, 255 }, Case { pressed, palette::textOn, 255 },
                    Case { toggled, palette::textOn, 255 }, Case { disabled, palette::textOff, 77 } })
    {
        auto image = paintIn (*look, b, c.state);
        auto letter = image.getClippedImage ({ 8, 8, 24, 24 });
        EXPECT_NEAR (maxAlpha (image, { 8, 8, 24, 24 }), c.alpha, 2) << c.state.name;
        EXPECT_TRUE (drawnOnlyIn (letter, c.letter)) << c.state.name;
        EXPECT_GT (countPixels (letter, [] (juce::Colour p) { return p.getAlpha() > 60; }), 30) << c.state.name;

        // The frame at (1, 1), 0.5 wide (a quarter of the pixel), in the state colour at half its alpha.
        EXPECT_NEAR (image.getPixelAt (1, 20).getAlpha(), c.alpha / 2 / 4, 3) << c.state.name;
    }

    // On hover the frame is drawn again, wider and in the text-on colour.
    auto hover = paintIn (*look, b, hovered).getPixelAt (1, 20);
    EXPECT_GT (hover.getAlpha(), 120);
    EXPECT_GT (hover.getRed() - hover.getBlue(), 100);      // orange text-on, not the grey text-off
}

TEST (StepModeStepEditButtonLook, TitleIconAndCaptionRows)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_StepModeStepEditButton> look;
    juce::TextButton b;
    styleButton (b, "Edit", 100, 100);
    b.getProperties().set ("reducefactor", 0.0);
    b.getProperties().set ("outlinecolor", "ff00ff00");

    // Rows: title 30, caption 33, icon 37 high in between. On a black body the
    // grey title never reaches the caption's lighter grey, and the icon is green.
    b.setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    b.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff00ff00));
    auto image = paintButton (*look, b);

    auto count = [&] (juce::Colour ink, int top, int bottom)
    {
        return countPixels (image.getClippedImage ({ 0, top, 100, bottom - top }), [ink] (juce::Colour p) { return near (p, ink, 2); });
    };

    const auto title = juce::Colour (0xff808080), caption = juce::Colour (0xff999999);
    EXPECT_GT (count (title, 0, 30), 20);
    EXPECT_EQ (count (caption, 0, 67), 0);
    EXPECT_GT (count (caption, 67, 100), 20);

    // The icon is stretched over its whole rectangle, not kept in proportion.
    auto icon = boundsOf (image, [] (juce::Colour p) { return near (p, juce::Colour (0xff00ff00), 3); });
    EXPECT_NEAR (icon.getX(), 18, 2);
    EXPECT_NEAR (icon.getRight(), 82, 2);
    EXPECT_NEAR (icon.getY(), 30, 2);
    EXPECT_NEAR (icon.getBottom(), 67, 2);

    // The frame: faint at rest, full on hover, none when disabled.
    styleButton (b, "Edit", 100, 100);
    EXPECT_TRUE (near (paintButton (*look, b).getPixelAt (0, 50), palette::button.overlaidWith (juce::Colour (0xff00ff00).withAlpha (0.3f * 0.5f)), 6));
    EXPECT_TRUE (near (paintIn (*look, b, hovered).getPixelAt (0, 50), juce::Colour (0xff00ff00)));
    EXPECT_TRUE (near (paintIn (*look, b, disabled).getPixelAt (0, 50), palette::button));
}

//==============================================================================
TEST (SvgButtonLook, IconNamedByPropertyScaledAboutItsCentre)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_SvgButton> look;
    const auto area = juce::Rectangle<float> (0, 0, 60, 60).reduced (0.6f);

    struct Case { const char* name; State state; juce::Path icon; juce::Colour colour; };

    const Case cases[] = {
        { "power", idle, ovIconPath (onoffSvgData), palette::textOff },
        { "power", disabled, ovIconPath (onoffSvgData), palette::textOff },     // filled also when disabled
        { "menu", toggled, ovIconPath (menuSvgData), palette::textOn },
        { "minimize", idle, ovIconPath (panelHideSvgData), palette::textOff },
        { "minimize", toggled, ovIconPath (panelShowSvgData), palette::textOn },
    };

    for (auto& c : cases)
    {
        juce::TextButton b;
        styleButton (b, {}, 60, 60);
        b.getProperties().set ("svgname", c.name);
        auto image = paintIn (*look, b, c.state);
        EXPECT_GT (overlapWithIcon (image, inkOf (c.colour, { palette::button }), c.icon, area), 0.8) << c.name << " " << c.state.name;
    }

    // "scale" shrinks the icon about the centre of its area.
    juce::TextButton b;
    styleButton (b, {}, 60, 60);
    b.getProperties().set ("svgname", "menu");
    b.getProperties().set ("scale", 0.5);
    auto icon = ovIconPath (menuSvgData);
    auto fitted = icon.getBounds().transformedBy (icon.getTransformToScaleToFit (area, true));
    auto half = fitted.withSizeKeepingCentre (fitted.getWidth() * 0.5f, fitted.getHeight() * 0.5f);
    auto drawn = boundsOf (paintButton (*look, b), inkOf (palette::textOff, { palette::button }));
    EXPECT_NEAR (drawn.getCentreX(), half.getCentreX(), 1.5);
    EXPECT_NEAR (drawn.getWidth(), half.getWidth(), 2.0);

    // Any other name, or none: only the fill, and the frame on hover.
    for (const char* name : { "", "eye", "Power" })
    {
        juce::TextButton other;
        styleButton (other, {}, 30, 30);
        other.getProperties().set ("svgname", name);
        EXPECT_EQ (countPixels (paintButton (*look, other), [] (juce::Colour p) { return ! near (p, palette::button); }), 0) << name;

        auto hover = paintButton (*look, other, true);
        EXPECT_TRUE (near (hover.getPixelAt (0, 15), juce::Colour (0xffaaaaaa)));
        EXPECT_TRUE (near (hover.getPixelAt (15, 15), palette::button));
    }
}

TEST (EuclidTrkOrderButtonLook, EachHalfLightsForOneState)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_EuclidTrkOrderButton> look;
    juce::TextButton b;
    styleButton (b, {}, 82, 42);
    clearBody (b);

    const juce::Rectangle<int> left (1, 1, 40, 40), right (42, 1, 40, 40);

    auto idleImage = paintIn (*look, b, idle);
    EXPECT_TRUE (drawnOnlyIn (idleImage.getClippedImage (left), palette::textOn));
    EXPECT_TRUE (drawnOnlyIn (idleImage.getClippedImage (right), palette::textOff));

    auto toggledImage = paintIn (*look, b, toggled);
    EXPECT_TRUE (drawnOnlyIn (toggledImage.getClippedImage (left), palette::textOff));
    EXPECT_TRUE (drawnOnlyIn (toggledImage.getClippedImage (right), palette::textOn));
    EXPECT_GT (overlapWithIcon (toggledImage, drawnIn (palette::textOn),
                                ovIconPath (sort2SvgData), { 1.0f + 40.0f + 1.2f, 2.2f, 37.6f, 37.6f }), 0.8);

    // Disabled: both outlined, the left one at full opacity, the right one at 0.3.
    auto off = paintIn (*look, b, disabled);
    EXPECT_GT (maxAlpha (off, left), 120);
    EXPECT_LT (maxAlpha (off, left), 255);
    EXPECT_LE (maxAlpha (off, right), 77);
    EXPECT_GT (maxAlpha (off, right), 0);
}

//==============================================================================
TEST (LfoButtonLook, BodyAndContentByText)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_LfoButton> look;
    const auto content = juce::Rectangle<float> (0.0f, 12.0f, 100.0f, 36.0f);

    struct Case { const char* text; juce::Path icon; };

    const Case icons[] = {
        { "Sync", ovIconPath (svgMetronome) }, { "Phi", ovIconPath (svgPhi) },
        { "Exp", ovIconPath (svgExp) }, { "Sat", ovIconPath (svgSat) },
    };

    for (auto& c : icons)
    {
        juce::TextButton b;
        styleButton (b, c.text, 100, 60);
        EXPECT_GT (overlapWithIcon (paintIn (*look, b, idle), inkOf (palette::textOff, { palette::button }), c.icon, content), 0.8)
            << c.text;
        EXPECT_GT (overlapWithIcon (paintIn (*look, b, toggled), inkOf (palette::textOn, { palette::on }), c.icon, content), 0.8)
            << c.text;
    }

    // "SC" changes its icon with the toggle state, inside a further 6 % inset.
    juce::TextButton sc;
    styleButton (sc, "SC", 100, 60);
    const auto scArea = content.reduced (6.0f);
    EXPECT_GT (overlapWithIcon (paintIn (*look, sc, idle), inkOf (palette::textOff, { palette::button }), ovIconPath (svgSc), scArea), 0.8);
    EXPECT_GT (overlapWithIcon (paintIn (*look, sc, toggled), inkOf (palette::textOn, { palette::on }), ovIconPath (svgSc2), scArea), 0.8);

    // "Bi" shows "+/-"; a disabled button shows nothing on its body; other texts draw nothing.
    juce::TextButton bi;
    styleButton (bi, "Bi", 100, 60);
    EXPECT_GT (countPixels (paintIn (*look, bi, idle), inkOf (palette::textOff, { palette::button })), 40);
    EXPECT_EQ (countPixels (paintIn (*look, bi, disabled), inkOf (palette::textOff, { palette::button })), 0);
    bi.setButtonText ("Tri");
    EXPECT_EQ (countPixels (paintIn (*look, bi, idle), inkOf (palette::textOff, { palette::button })), 0);
}

TEST (LfoButtonLook, OutlineToggleFillAndHoverStroke)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_LfoButton> look;
    juce::TextButton b;
    styleButton (b, "Tri", 40, 30);
    b.getProperties().set ("outlinecolor", "ff00ff00");

    EXPECT_TRUE (near (paintIn (*look, b, idle).getPixelAt (1, 15), palette::button.overlaidWith (juce::Colour (0x8000ff00)), 6));
    EXPECT_TRUE (near (paintIn (*look, b, toggled).getPixelAt (20, 15), palette::on));
    EXPECT_TRUE (near (paintIn (*look, b, toggledDisabled).getPixelAt (20, 15), palette::on));

    // The hover stroke in the on colour, never for "----" or a disabled button.
    const auto hoverLine = [&] { return paintIn (*look, b, hovered).getPixelAt (1, 15); };
    EXPECT_TRUE (near (hoverLine(), palette::on, 3));
    b.setButtonText ("----");
    EXPECT_FALSE (near (hoverLine(), palette::on, 60));
    EXPECT_TRUE (near (paintIn (*look, b, hovered).getPixelAt (20, 15), palette::button));
}

//==============================================================================
TEST (WaveformButtonLook, WaveChosenByTextStrokedInTheStateColour)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_WaveformButton> look;
    juce::SharedResourcePointer<LfoWavePath> waves;

    EXPECT_EQ (look->getWaveformNames(), juce::StringArray ({ "Sin", "Tri", "Up", "UpCurve1", "UpDownLin", "RectUp",
                                                             "3Steps", "4Steps" }));

    auto paintText = [&] (const juce::String& text, const State& state = idle)
    {
        juce::TextButton b;
        styleButton (b, text, 100, 51);
        return paintIn (*look, b, state);
    };

    const auto content = juce::Rectangle<float> (0, 0, 100, 51).reduced (10.0f);
    const auto ink = inkOf (palette::textOff, { palette::button, palette::on });

    for (int i = 0; i < LfoWavePath::numWaveforms; ++i)
    {
        auto wave = waves->getWavePath (i);
        auto expected = boundsOf (paintImage (100, 51, [&] (juce::Graphics& g)
        {
            g.setColour (juce::Colours::white);
            g.strokePath (wave, juce::PathStrokeType (3.0f), wave.getTransformToScaleToFit (content, true));
        }), [] (juce::Colour p) { return p.getAlpha() > 127; });

        auto drawn = boundsOf (paintText (look->getWaveformNames()[i]), ink);
        EXPECT_LE (std::abs (drawn.getX() - expected.getX()) + std::abs (drawn.getRight() - expected.getRight())
                     + std::abs (drawn.getY() - expected.getY()) + std::abs (drawn.getBottom() - expected.getBottom()), 4)
            << look->getWaveformNames()[i];
    }

    // A text that is not a waveform name draws the first wave.
    EXPECT_TRUE (samePixels (paintText ("Noise"), paintText ("Sin")));
    EXPECT_FALSE (samePixels (paintText ("4Steps"), paintText ("Sin")));

    // Toggled: on-colour body, wave in the text-on colour. Disabled: no wave.
    EXPECT_GT (countPixels (paintText ("Tri", toggled), inkOf (palette::textOn, { palette::on })), 50);
    EXPECT_EQ (countPixels (paintText ("Tri", disabled), inkOf (palette::textOff, { palette::button, palette::on })), 0);
    EXPECT_TRUE (near (paintText ("Tri", toggledDisabled).getPixelAt (50, 3), palette::button));
}

TEST (WaveformButtonLook, StrokeWidthFollowsTheHeight)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_WaveformButton> look;

    // The thickness of the horizontal runs of "RectUp": the thinnest column the wave crosses.
    auto lineThickness = [&] (int height)
    {
        juce::TextButton b;
        styleButton (b, "RectUp", 4 * height, height);
        clearBody (b);
        auto image = paintButton (*look, b);
        int thinnest = image.getHeight();

        for (int x = 0; x < image.getWidth(); ++x)
        {
            int column = 0;

            for (int y = 0; y < image.getHeight(); ++y)
                column += image.getPixelAt (x, y).getAlpha() > 127 ? 1 : 0;

            if (column > 0)
                thinnest = juce::jmin (thinnest, column);
        }

        return thinnest;
    };

    // 0.06 x (H - 1): 6 at 101, and at least 1 for small buttons.
    EXPECT_NEAR (lineThickness (101), 6, 2);
    EXPECT_GT (lineThickness (201), lineThickness (101));

    // A button 1 pixel high: no body, the wave still drawn, nothing fails.
    juce::TextButton tiny;
    styleButton (tiny, "Sin", 40, 1);
    auto image = paintButton (*look, tiny);
    EXPECT_EQ (image.getHeight(), 1);
}

//==============================================================================
TEST (ReButtonLook, ArrowsOrTextOnARoundedBody)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_ReButton> look;
    const auto area = juce::Rectangle<float> (0, 0, 100, 50).reduced (15.0f);   // int (0.31 x 50)

    for (auto [text, icon] : { std::pair<const char*, juce::Path> { ">", ovIconPath (arrowRightSvgData) },
                               std::pair<const char*, juce::Path> { "<", ovIconPath (arrowLeftSvgData) } })
    {
        juce::TextButton b;
        styleButton (b, text, 100, 50);
        EXPECT_GT (overlapWithIcon (paintButton (*look, b), inkOf (palette::textOff, { palette::button, palette::on }), icon, area), 0.8)
            << text;

        // Arrows are drawn in every enablement state.
        b.setEnabled (false);
        EXPECT_GT (overlapWithIcon (paintButton (*look, b), inkOf (palette::textOff, { palette::button, palette::on }), icon, area), 0.8)
            << text;
    }

    // Any other text, the empty text included, goes through the text branch.
    juce::TextButton b;
    styleButton (b, "Go", 100, 50);
    auto text = boundsOf (paintButton (*look, b), inkOf (palette::textOff, { palette::button, palette::on }));
    EXPECT_NEAR (text.getCentreX(), 50, 3);
    EXPECT_LT (text.getHeight(), 32);

    b.getProperties().set ("fontsize", 0.3);
    EXPECT_LT (boundsOf (paintButton (*look, b), inkOf (palette::textOff, { palette::button, palette::on })).getHeight(),
               text.getHeight() * 0.7);

    b.setButtonText ({});
    EXPECT_EQ (countPixels (paintButton (*look, b), inkOf (palette::textOff, { palette::button, palette::on })), 0);

    // Body: filled with the on colour when toggled, a faint line otherwise, a darker line when disabled.
    b.setButtonText ("Go");
    EXPECT_TRUE (near (paintIn (*look, b, toggled).getPixelAt (5, 25), palette::on));
    EXPECT_TRUE (near (paintIn (*look, b, idle).getPixelAt (5, 25), palette::button));
    EXPECT_TRUE (near (paintIn (*look, b, idle).getPixelAt (0, 25), palette::button.overlaidWith (palette::on.withAlpha (0.2f)), 3));
    EXPECT_TRUE (near (paintIn (*look, b, disabled).getPixelAt (0, 25), palette::on.darker (0.7f), 3));

    // Hover: a second, wider line a little inside.
    EXPECT_TRUE (near (paintIn (*look, b, hovered).getPixelAt (4, 25), palette::on.brighter (0.1f), 40));
}
