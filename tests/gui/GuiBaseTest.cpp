// The palette and the GUI base: colours, note names, snapping, panel knobs.
#include "gui/OvGuiBase.h"

#include <gtest/gtest.h>

// Every palette entry is pinned by its ARGB word in index order, and the test then checks what the
// lookup does at and beyond both ends of that range and which named members alias which indices.
TEST (ColorTheme, TwentyFourColoursWithDerivedAccents)
{
    // The array is sized by numColours, and the out-of-range check with 24 below shows that the
    // last valid index is 23.
    const juce::uint32 expected[OvKeva_ColorTheme::numColours] = {
        0xff000000, 0xff3b3b3b, 0xff181818,
        0xff38c4c8, 0xffeb6292, 0xffec8845, 0xff37a34a, 0xffd9cf46, 0xfff39800, 0xffea5549, 0xffd460a1,
        0xff2e2e2e, 0xff121212,
        0xffd0d0d0, 0xffd0d0d0, 0xffd0d0d0, 0xffd0d0d0, 0xffd0d0d0,
        0x05d0d0d0, 0x05d0d0d0, 0x05d0d0d0, 0x05d0d0d0, 0x05d0d0d0,
        0xff000000
    };

    // The SharedResourcePointer attaches to the single shared palette, creating it if no other
    // holder exists yet.
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

    for (int i = 0; i < OvKeva_ColorTheme::numColours; ++i)
        EXPECT_EQ (theme->getColour (i).getARGB(), expected[i]) << "index " << i;

    // An index outside 0 to 23, whether -1 or 24, returns a default-constructed Colour instead of
    // failing.
    EXPECT_EQ (theme->getColour (-1), juce::Colour());
    EXPECT_EQ (theme->getColour (24), juce::Colour());

    // Named entries are the same colours as the indexed ones.
    EXPECT_EQ (theme->trkColor[4], theme->getColour (7));
    // Together with the line above, these checks show that trkColor[i] sits at index i + 3 and
    // that trkBoxColor, textColorFaint[4] and bgColor2 are indices 11, 22 and 23.
    EXPECT_EQ (theme->trkBoxColor, theme->getColour (11));
    EXPECT_EQ (theme->textColorFaint[4], theme->getColour (22));
    EXPECT_EQ (theme->bgColor2, theme->getColour (23));
    // getTrackColour clamps its argument to the track range: 9 gives the last entry, trkColor[7],
    // and -3 gives trkColor[0].
    EXPECT_EQ (theme->getTrackColour (9), theme->trkColor[7]);
    EXPECT_EQ (theme->getTrackColour (-3), theme->trkColor[0]);
}

TEST (ColorTheme, SharedByEveryPanelAndRebuiltWithTheSameValues)
{
    juce::Colour accent;

    {
        // Two panels that exist at the same time share one theme and one shared-strings object, as
        // their addresses prove.
        OvKeva_GuiBase a, b;
        EXPECT_EQ (&a.getTheme(), &b.getTheme());
        EXPECT_EQ (&a.getSharedStrings(), &b.getSharedStrings());
        accent = a.getTheme().trkColor[2];
    }

    // The last holder released it; a new panel builds a fresh palette.
    juce::SharedResourcePointer<OvKeva_ColorTheme> probe;
    // A count of 1 means probe is the only holder, so both panels released the palette when the
    // block closed.
    EXPECT_EQ (probe.getReferenceCount(), 1);

    OvKeva_GuiBase c;
    // The comparison is by value, because the palette the new panel gets is a rebuilt object.
    EXPECT_EQ (c.getTheme().trkColor[2], accent);
}

TEST (GuiBase, PitchNamesAndNoteClamp)
{
    const OvKeva_GuiBase base;

    // In the name table, -0.5 still gives "C" while -1, huge negatives and NaN give "--"; 11.9
    // gives "B", and 12 and above give "C".
    const std::pair<double, const char*> names[] = {
        { -0.5, "C" }, { -1.0, "--" }, { -1e300, "--" }, { std::nan (""), "--" },
        { 0.0, "C" }, { 1.0, "C#" }, { 11.9, "B" }, { 12.0, "C" }, { 40.0, "C" }, { 1e300, "C" }
    };

    for (auto [value, name] : names)
        EXPECT_EQ (base.getPitchDisp (value), name) << value;

    // getScaledPitch clamps its input to the MIDI note range 0 to 127.
    EXPECT_EQ (OvKeva_GuiBase::getScaledPitch (-5), 0);
    EXPECT_EQ (OvKeva_GuiBase::getScaledPitch (200), 127);
    EXPECT_EQ (OvKeva_GuiBase::getScaledPitch (64), 64);
}

TEST (GuiBase, CentreSnapSliderSnapsStrictlyInsideTheWindow)
{
    OvKeva_GuiBase::SnapSlider_Center slider;

    // Only 0.48 and 0.52 snap to 0.5 while 0.47 and 0.53 stay put, so the half-width of the snap
    // window lies between 0.02 and 0.03.
    for (auto [value, snapped] : { std::pair { 0.48, 0.5 }, { 0.52, 0.5 }, { 0.47, 0.47 }, { 0.53, 0.53 }, { 0.1, 0.1 } })
        EXPECT_DOUBLE_EQ (slider.snapValue (value, juce::Slider::absoluteDrag), snapped) << value;
}

TEST (GuiBase, PanelKnobAndVelocityDrag)
{
    struct Panel : OvKeva_GuiBase
    {
        // The override counts its calls so that the test can see setBaseColor trigger a recolour.
        void updateCompColor() override { ++recoloured; }
        int recoloured = 0;
    } panel;

    juce::LookAndFeel_V4 look;
    juce::Slider knob;
    panel.makePanelKnob (knob, look, "swingknob", "Swing");

    EXPECT_EQ (knob.getParentComponent(), &panel);
    EXPECT_TRUE (knob.isVisible());
    EXPECT_EQ (knob.getName(), "swingknob");
    EXPECT_EQ (knob.getTooltip(), "Swing");
    EXPECT_EQ (&knob.getLookAndFeel(), &look);
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::NoTextBox);
    // The arc runs from 1.2π to 2.8π, a 1.6π sweep whose gap is centred on π, the bottom of the
    // knob in JUCE's angles.
    EXPECT_FLOAT_EQ (knob.getRotaryParameters().startAngleRadians, juce::MathConstants<float>::pi * 1.2f);
    EXPECT_FLOAT_EQ (knob.getRotaryParameters().endAngleRadians, juce::MathConstants<float>::pi * 2.8f);
    EXPECT_TRUE (knob.getRotaryParameters().stopAtEnd);
    EXPECT_EQ (knob.getRange(), juce::Range<double> (0.0, 1.0));
    EXPECT_EQ (knob.getInterval(), 0.0);
    EXPECT_EQ (knob.findColour (juce::Slider::rotarySliderOutlineColourId), juce::Colours::black);
    EXPECT_EQ (knob.findColour (juce::Slider::textBoxTextColourId), juce::Colour (0xffafafaf));

    panel.setKnobVelocityMode (knob);
    EXPECT_FALSE (knob.getVelocityBasedMode());
    EXPECT_TRUE (knob.getVelocityModeIsSwappable());
    EXPECT_DOUBLE_EQ (knob.getVelocitySensitivity(), 1.0);
    EXPECT_EQ (knob.getVelocityThreshold(), 1);
    EXPECT_DOUBLE_EQ (knob.getVelocityOffset(), 0.033);

    // Applied to the same knob, the step-slider mode is checked only for its velocity offset,
    // which is 0.041 against the knob's 0.033.
    panel.setStepSliderVelocityMode (knob);
    EXPECT_DOUBLE_EQ (knob.getVelocityOffset(), 0.041);

    juce::Colour ignored (0xff123456);
    // Only the recolour hook is asserted, once; the colour passed in is never checked.
    panel.setBaseColor (ignored);
    EXPECT_EQ (panel.recoloured, 1);

    // Detaches the look-and-feel so that the slider holds no reference to look when the locals are
    // destroyed.
    knob.setLookAndFeel (nullptr);
}

TEST (GuiBase, OverwriteQuestionOutsideAnEditorShowsNothing)
{
    OvKeva_GuiBase panel;
    panel.setSize (100, 40);
    const int desktopComponents = juce::Desktop::getInstance().getNumComponents();

    // With no editor above the panel, the call adds no desktop window, no modal component and no
    // child.
    panel.openOverWritePresetWndw (panel);

    EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopComponents);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_EQ (panel.getNumChildComponents(), 0);
}
