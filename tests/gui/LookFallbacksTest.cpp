// Every button, label, combo-box, menu, slider and knob look, painted at degenerate sizes
// and with properties that are missing, not numbers, negative or far out of
// range: each falls back as the styling protocol says and never fails.

#include "support/GuiTestSupport.h"
#include "gui/laf/OvCLAF_Keva.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
template <typename Look>
juce::LookAndFeel& shared (std::vector<std::shared_ptr<void>>& holders)
{
    // The holder is stored in the vector so the returned reference stays valid until the test
    // ends.
    auto holder = std::make_shared<juce::SharedResourcePointer<Look>>();
    holders.push_back (holder);
    return holder->get();
}

// Each property a look may read, set to the same odd value.
void setAll (juce::Component& c, const juce::var& value)
{
    // Every key is set, including when the value is void, so each look meets the same odd value
    // wherever it reads.
    for (auto key : { "bgcolor", "bglayercolor", "outlinecolor", "svgoncolor", "fontsize", "fontface", "reducefactor",
                      "corner", "corner_l", "corner_r", "corner_t", "corner_b", "arrowsize", "arrowflag", "ssp",
                      "svgflag", "dispnote", "svgname", "scale", "unenableboxcolor", "fontsize2", "isactive", "pol",
                      "stepnumb", "barflag", "bipolar", "maxval", "dispbi", "outlinew", "centerFlag", "valDispFlag",
                      "textyfactor", "indicator", "polindex", "disptext", "Mod1", "Mod2", "polindex1", "polindex2",
                      "mod1trkcolor", "mod2trkcolor" })
        c.getProperties().set (key, value);
}

// Void, strings that are not numbers, an empty string, a negative value, both large extremes and
// zero.
const std::vector<juce::var> oddValues { juce::var(), "abc", "", -1, -1.0e6, 1.0e6, "0x", "nan", 0 };
// Empty, single-pixel and one-pixel-thick strips, plus a very wide strip three pixels high.
const std::vector<juce::Rectangle<int>> oddSizes { { 0, 0 }, { 1, 1 }, { 1, 40 }, { 40, 1 }, { 2, 2 }, { 600, 3 } };
} // namespace

TEST (LookFallbacks, ButtonsSurviveOddPropertiesAndSizes)
{
    ScopedBaseLook base;
    std::vector<std::shared_ptr<void>> holders;

    std::vector<juce::LookAndFeel*> looks {
        &shared<OvCLAF_DirButton> (holders), &shared<OvCLAF_PresetButton> (holders),
        &shared<OvCLAF_MidiLearnButton> (holders), &shared<OvCLAF_MuteButton> (holders),
        &shared<OvCLAF_MainModeButton> (holders), &shared<OvCLAF_FlatButton> (holders),
        &shared<OvCLAF_RcButton> (holders), &shared<OvCLAF_ArrowButton> (holders),
        &shared<OvCLAF_UpDownArrowButton> (holders), &shared<OvCLAF_StepCtrlButton> (holders),
        &shared<OvCLAF_StepSnapButton> (holders), &shared<OvCLAF_TrkSelButton> (holders),
        &shared<OvCLAF_UpperTrkSelButton> (holders), &shared<OvCLAF_BlkPageButton> (holders),
        &shared<OvCLAF_GridButton> (holders), &shared<OvCLAF_CloseButton> (holders),
        &shared<OvCLAF_PowerButton> (holders), &shared<OvCLAF_ScaleKeyButton> (holders),
        &shared<OvCLAF_WaveformButton> (holders), &shared<OvCLAF_TrkFocusButton> (holders),
        &shared<OvCLAF_EditModeButton> (holders), &shared<OvCLAF_ReButton> (holders),
        &shared<OvCLAF_LfoButton> (holders), &shared<OvCLAF_SyncSvgButton> (holders),
        &shared<OvCLAF_SvgButton> (holders), &shared<OvCLAF_StepModeStepEditButton> (holders),
        &shared<OvCLAF_EuclidTrkOrderButton> (holders), &shared<OvCLAF_ChordModeButton> (holders),
        &shared<OvCLAF_StepModeButton> (holders), &shared<OvCLAF_PitchRelativeButton> (holders),
        &shared<OvCLAF_PitchRelativeButton2> (holders), &shared<OvCLAF_ScaleModeButton> (holders),
        &shared<OvCLAF_StepModeOnOffButton> (holders), &shared<OvCLAF_SpdSyncButton> (holders),
        &shared<OvCLAF_FoldButton> (holders), &shared<OvCLAF_SlideButton> (holders),
        &shared<OvCLAF_RecButton> (holders), &shared<OvCLAF_MacroButton> (holders),
    };

    for (auto* look : looks)
    {
        for (auto& value : oddValues)
        {
            for (auto size : oddSizes)
            {
                // A fresh button for each combination, so no state carries over from one case to
                // the next.
                juce::TextButton b ("mute");
                // Styled at a size of at least 1 x 1, then given the real size, which may be 0
                // wide or high.
                styleButton (b, "R", juce::jmax (1, size.getWidth()), juce::jmax (1, size.getHeight()));
                b.setSize (size.getWidth(), size.getHeight());
                setAll (b, value);
                // Toggled on so that each look takes its "on" branch.
                b.setToggleState (true, juce::dontSendNotification);

                // An empty image cannot be painted into: draw into one pixel more.
                auto image = paintImage (size.getWidth() + 1, size.getHeight() + 1, [&] (juce::Graphics& g)
                {
                    // The look's methods are called directly, without installing it on the button.
                    look->drawButtonBackground (g, b, palette::on, true, true);
                    look->drawButtonText (g, b, true, true);
                });
                // Only completion and a valid image are asserted, not any pixels.
                EXPECT_TRUE (image.isValid());
            }
        }
    }
}

TEST (LookFallbacks, LabelsBoxesAndMenuRowsSurviveOddPropertiesAndSizes)
{
    ScopedBaseLook base;
    std::vector<std::shared_ptr<void>> holders;

    // The chord-note menu look is painted both as a label here and as a combo box below.
    std::vector<juce::LookAndFeel*> labels {
        &shared<OvCLAF_Label> (holders), &shared<OvCLAF_Label2> (holders), &shared<OvCLAF_Label3> (holders),
        &shared<OvCLAF_StepLedLabel> (holders), &shared<OvCLAF_GridVerLabel> (holders),
        &shared<OvCLAF_MenuLabel> (holders), &shared<OvCLAF_InfoSvgLabel> (holders),
        &shared<OvCLAF_TooltipLabel> (holders), &shared<OvCLAF_InstLabel> (holders),
        &shared<OvCLAF_SpdRngLabel> (holders), &shared<OvCLAF_EuclidModRangeLabel> (holders),
        &shared<OvCLAF_ChordNoteMenu> (holders),
    };

    std::vector<juce::LookAndFeel*> boxes {
        &shared<OvCLAF_FlatMenu> (holders), &shared<OvCLAF_CornerFlatMenu> (holders),
        &shared<OvCLAF_SeqStepMenu> (holders), &shared<OvCLAF_NoArrowMenu> (holders),
        &shared<OvCLAF_CustomScaleMenu> (holders), &shared<OvCLAF_ChordNoteMenu> (holders),
    };

    for (auto& value : oddValues)
    {
        for (auto size : oddSizes)
        {
            const auto w = size.getWidth(), h = size.getHeight();
            // Captures the size by value and paints the whole component into an image one pixel
            // larger each way.
            auto paint = [w, h] (juce::Component& c)
            {
                return paintImage (w + 1, h + 1, [&c] (juce::Graphics& g) { c.paintEntireComponent (g, true); });
            };

            for (auto* look : labels)
            {
                // The text is a number that overflows a double if parsed.
                juce::Label l ("roll", "1e400");
                l.setSize (w, h);
                setAll (l, value);
                l.setLookAndFeel (look);
                EXPECT_TRUE (paint (l).isValid());
                // The component is detached from its look before it is destroyed; the boxes and
                // sliders below do the same.
                l.setLookAndFeel (nullptr);
            }

            for (auto* look : boxes)
            {
                juce::ComboBox box;
                box.addItem ("C#m7", 1);
                box.setSelectedId (1, juce::dontSendNotification);
                setAll (box, value);
                box.setLookAndFeel (look);
                box.setSize (w, h);
                // A new component is already 0 x 0, so setSize (0, 0) would not lay it out. The
                // explicit call forces the layout at every size.
                box.resized();
                // The first child must not get a negative width, even at width 0 or 1.
                EXPECT_GE (box.getChildComponent (0)->getWidth(), 0);
                EXPECT_TRUE (paint (box).isValid());
                box.setLookAndFeel (nullptr);
            }

            // Fetched each pass, which adds one more holder to the vector.
            auto& menu = shared<OvCLAF_MidiLearnPopMenu> (holders);
            // Neither the image nor any pixel is checked here, only that both calls return.
            paintImage (w + 1, h + 1, [&] (juce::Graphics& g)
            {
                menu.drawPopupMenuBackground (g, w, h);

                // The same row is drawn both as a normal item and as a separator.
                for (bool separator : { false, true })
                    menu.drawPopupMenuItem (g, { 0, 0, w, h }, separator, true, true, true, true, "Midi Learn", "Ctrl+L",
                                            nullptr, nullptr);
            });
        }
    }
}

TEST (LookFallbacks, SlidersAndKnobsSurviveOddPropertiesSizesAndValues)
{
    ScopedBaseLook base;
    std::vector<std::shared_ptr<void>> holders;

    // Each look is paired with the slider style it is painted in.
    const std::vector<std::pair<juce::LookAndFeel*, juce::Slider::SliderStyle>> looks {
        { &shared<OvCLAF_MSlider> (holders), juce::Slider::LinearBarVertical },
        { &shared<OvCLAF_MSlider2> (holders), juce::Slider::LinearBarVertical },
        { &shared<OvCLAF_NumbBox> (holders), juce::Slider::RotaryHorizontalVerticalDrag },
        { &shared<OvCLAF_NumbBoxSliderNoLabel> (holders), juce::Slider::RotaryHorizontalVerticalDrag },
        { &shared<OvCLAF_FlatKnob> (holders), juce::Slider::RotaryHorizontalVerticalDrag },
        { &shared<OvCLAF_ModKnob> (holders), juce::Slider::RotaryHorizontalVerticalDrag },
        { &shared<OvCLAF_SeqCtrlKnob> (holders), juce::Slider::RotaryHorizontalVerticalDrag },
    };

    for (auto& [look, style] : looks)
    {
        for (auto& value : oddValues)
        {
            for (auto size : oddSizes)
            {
                juce::Slider s ("Reset");
                s.setSliderStyle (style);
                // With no text box, only the look's own drawing is exercised.
                s.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
                s.setLookAndFeel (look);
                // The wide range lets the values below reach both extremes.
                s.setRange (-1.0e6, 1.0e6);
                setAll (s, value);
                s.setSize (size.getWidth(), size.getHeight());

                // Both ends of the range, zero, and a value between.
                for (double v : { -1.0e6, 0.0, 0.5, 1.0e6 })
                {
                    s.setValue (v, juce::dontSendNotification);
                    EXPECT_TRUE (paintImage (size.getWidth() + 1, size.getHeight() + 1,
                                             [&s] (juce::Graphics& g) { s.paintEntireComponent (g, true); }).isValid());
                }

                s.setLookAndFeel (nullptr);
            }
        }
    }

    // The resize corner at the odd sizes.
    auto& corner = shared<OvCLAF_ResizeCorner> (holders);

    // The corner is painted at each odd size, including 0 x 0, and only completion is required.
    for (auto size : oddSizes)
        paintImage (size.getWidth() + 1, size.getHeight() + 1,
                    [&] (juce::Graphics& g) { corner.drawCornerResizer (g, size.getWidth(), size.getHeight(), true, true); });
}

// What a property that is absent or no number reads as: its default when
// absent, 0 when it is not a number.
TEST (LookFallbacks, NonNumericPropertiesReadAsZero)
{
    ScopedBaseLook base;
    juce::SharedResourcePointer<OvCLAF_DirButton> dir;
    juce::SharedResourcePointer<OvCLAF_StepSnapButton> snap;
    juce::SharedResourcePointer<OvCLAF_RcButton> rc;

    // "fontsize" that is no number: a font of no height, so no text, but the body.
    juce::TextButton b;
    styleButton (b, "Fwd", 60, 24);
    b.getProperties().set ("fontsize", "large");
    auto image = paintButton (*dir, b);
    // No pixel carries the text colour against either background, so no text was drawn.
    EXPECT_EQ (countPixels (image, inkOf (palette::textOff, { palette::button, palette::background })), 0);
    // The centre of the 60 x 24 button still shows the button body.
    EXPECT_TRUE (near (image.getPixelAt (30, 12), palette::button));

    // "ssp" that is no number shows "-", as 0 does.
    juce::TextButton s, zero;
    styleButton (s, {}, 30, 30);
    styleButton (zero, {}, 30, 30);
    s.getProperties().set ("ssp", "x");
    zero.getProperties().set ("ssp", 0);
    // Identical pixels show that a non-numeric "ssp" is read as 0.
    EXPECT_TRUE (samePixels (paintButton (*snap, s), paintButton (*snap, zero)));

    // "reducefactor" that is no number: no margin, as 0.
    juce::TextButton r, noMargin;
    styleButton (r, "R", 30, 30);
    styleButton (noMargin, "R", 30, 30);
    r.getProperties().set ("reducefactor", "wide");
    noMargin.getProperties().set ("reducefactor", 0);
    // The same rule for "reducefactor": "wide" paints exactly as 0.
    EXPECT_TRUE (samePixels (paintButton (*rc, r), paintButton (*rc, noMargin)));

    // A colour written with fewer than eight digits is invisible.
    b.getProperties().set ("bgcolor", "202020");
    // With "202020", six digits rather than eight, the corner pixel is left transparent.
    EXPECT_TRUE (isTransparent (paintButton (*dir, b).getPixelAt (0, 0)));
}
