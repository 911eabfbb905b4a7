/*
 * Assembles one chainer's editor: a viewport scrolling the chainer grid panel, and below it the
 * direction group, the speed and size knobs, the snapshot group and the "R" button. setTrkIndex
 * must come before setAttachment, because the parameter prefix "chner<n>" and the component ID
 * both come from chainerIndex. The size knob's value plus 2 is the chain's step count, and
 * stepSizeChanged passes it to the grid panel. snapShotChanged copies a snapshot's stored
 * direction, speed and size back into the controls. handleCommandMessage routes randomise,
 * initialise and reload requests to the grid or the parent panel.
 */
#include "gui/gridmode/OvKEVA_GridMode_ChainerUnit.h"

#include "gui/gridmode/OvKEVA_GridMode_ChainerPanel.h"
#include "gui/laf/OvCLAF_Style.h"

namespace
{
    const juce::StringArray speedTexts { "/4", "/2", "x1", "x2", "x4" };

    // Negative widths and heights become 0, so cramped layouts never produce negative sizes.
    juce::Rectangle<int> box (int x, int y, int w, int h)
    {
        return { x, y, juce::jmax (0, w), juce::jmax (0, h) };
    }
}

OvKEVA_GridMode_ChainerUnit::OvKEVA_GridMode_ChainerUnit()
{
    gridPanel = std::make_unique<OvKEVA_GridMode_ChainerGridPanel>();
    viewport.setViewedComponent (gridPanel.get(), false);
    viewport.setScrollBarsShown (false, true, false, true);

    addAndMakeVisible (viewport);
    addAndMakeVisible (dirButton);
    addAndMakeVisible (snapButton);

    // chainerIndex is still 0 here, so "R" starts out in palette entry 0's accent until
    // setTrkIndex recolours it.
    const auto accent = theme->trkColor[chainerIndex];
    addAndMakeVisible (rndRstButton);
    rndRstButton.setButtonText ("R");
    rndRstButton.setLookAndFeel (&rcButtonLook.get());
    rndRstButton.setTooltip ("Left click = Randomize the step values, Right click = initialize the step values");
    rndRstButton.getProperties().set (OvStyle::Keys::reducefactor, 0.12);
    OvRadioButtonGroupBase::setButtonColours (rndRstButton, accent, theme->trkBoxColor, accent, theme->trkBoxColor);

    setUpKnob (stepSizeKnob, "StepSize", "Sets the step size of the block chainer");
    setUpKnob (spdKnob, "Spd", "Sets the running speed of the block chainer");
    stepSizeKnob.onValueChange = [this] { stepSizeChanged(); };
}

OvKEVA_GridMode_ChainerUnit::~OvKEVA_GridMode_ChainerUnit()
{
    // The viewport lets go of the grid panel before the panel is destroyed. The attachments are
    // reset before the knobs drop their look-and-feel.
    viewport.setViewedComponent (nullptr, false);
    gridPanel.reset();
    stepSizeAttachment.reset();
    spdAttachment.reset();

    rndRstButton.setLookAndFeel (nullptr);
    spdKnob.setLookAndFeel (nullptr);
    stepSizeKnob.setLookAndFeel (nullptr);
}

void OvKEVA_GridMode_ChainerUnit::setUpKnob (FxKnob& knob, const juce::String& name, const juce::String& tooltip)
{
    addAndMakeVisible (knob);
    knob.setLookAndFeel (&knobLook.get());
    knob.setName (name);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    knob.setRotaryParameters (juce::MathConstants<float>::pi * 1.3f, juce::MathConstants<float>::pi * 2.7f, true);
    knob.setMouseCursor (juce::MouseCursor::UpDownLeftRightResizeCursor);
    colourKnob (knob, theme->trkBoxColor, juce::Colour (0xffc5c5c5), theme->buttonColor.brighter (0.25f));
    knob.setTooltip (tooltip);
}

void OvKEVA_GridMode_ChainerUnit::colourKnob (FxKnob& knob, juce::Colour background, juce::Colour text, juce::Colour outline)
{
    knob.setColour (juce::Slider::backgroundColourId, background);
    knob.setColour (juce::Slider::textBoxTextColourId, text);
    knob.setColour (juce::Slider::textBoxOutlineColourId, outline);
}

//==============================================================================
void OvKEVA_GridMode_ChainerUnit::setTrkIndex (int chainer)
{
    // Must precede setAttachment, which builds the parameter names from chainerIndex.
    chainerIndex = chainer;
    const auto accent = theme->getTrackColour (chainer);

    gridPanel->setChainerIndex (chainer);
    snapButton.setChainerIndex (chainer);
    dirButton.unitIndex = chainer;
    dirButton.setChainerColours (chainer);

    rndRstButton.setColour (juce::TextButton::buttonOnColourId, accent);
    rndRstButton.setColour (juce::TextButton::textColourOffId, accent);

    auto& scrollBar = viewport.getHorizontalScrollBar();
    scrollBar.setAutoHide (false);
    scrollBar.setColour (juce::ScrollBar::thumbColourId, accent.withAlpha (0.8f));
    scrollBar.setColour (juce::ScrollBar::backgroundColourId, accent.darker (4.0f));

    colourKnob (stepSizeKnob, theme->upperAreaColor, accent, accent.darker (1.5f));
    colourKnob (spdKnob, theme->upperAreaColor, accent, accent.darker (1.5f));
}

void OvKEVA_GridMode_ChainerUnit::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree)
{
    const auto prefix = "chner" + juce::String (chainerIndex + 1);
    setComponentID ("chainer" + juce::String (chainerIndex + 1));

    // The snapshot group is attached first so that its slider already holds the current snapshot
    // when the grid panel loads it; the value is clamped to the eight snapshots 0..7.
    snapButton.setAttachment (state, prefix + "_snap");
    gridPanel->setAttachment (state, mainTree, juce::jlimit (0, 7, (int) snapButton.paramSlider.getValue()));
    dirButton.setAttachment (state, prefix + "_dir");

    // The texts replace the parameters' own, so they follow the attachments.
    stepSizeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, prefix + "_size", stepSizeKnob);
    stepSizeKnob.paramID = prefix + "_size";
    // The parameter counts from 0, so value 14 reads "Size 16", matching the 16 steps
    // stepSizeChanged gives the grid.
    stepSizeKnob.textFromValueFunction = [] (double v) { return "Size " + juce::String ((int) v + 2); };
    stepSizeKnob.getProperties().set ("displow", 2.0);
    stepSizeKnob.getProperties().set ("disphigh", 128.0);

    spdAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, prefix + "_spd", spdKnob);
    spdKnob.paramID = prefix + "_spd";
    // Indexes "/4", "/2", "x1", "x2", "x4" by the parameter value 0..4.
    spdKnob.textFromValueFunction = [] (double v) { return "Spd " + speedTexts[(int) v]; };
    spdKnob.getProperties().set ("displow", 0.0);
    spdKnob.getProperties().set ("disphigh", 4.0);

    // A controller learned on "R" makes the processor randomise this chain.
    rndRstButton.paramID = prefix + "_rnd";

    // Applies the freshly attached size to the grid, since attaching fires no onValueChange here.
    stepSizeChanged();
}

void OvKEVA_GridMode_ChainerUnit::stepSizeChanged()
{
    // Guards calls that could arrive while no grid panel exists.
    if (gridPanel != nullptr)
        gridPanel->setStepCount ((int) stepSizeKnob.getValue() + 2);
}

void OvKEVA_GridMode_ChainerUnit::snapShotChanged (KevaGridModeChainerData& chainers)
{
    // Out-of-range indices leave the unit unchanged rather than read outside the chainer array.
    if (! juce::isPositiveAndBelow (chainerIndex, KevaGridModeChainerData::numChainers))
        return;

    const auto& chainer = chainers.chner[chainerIndex];
    // curSnap is clamped to 0..numSnapshots-1 before it selects a stored snapshot.
    const int snapshot = juce::jlimit (0, KevaGridModeChainerData::numSnapshots - 1, (int) chainer.curSnap);
    curSnapIndex = snapshot;
    gridPanel->snapShotChanged (snapshot);

    // What was stored with the snapshot goes back into the parameters.
    const auto& stored = chainer.snap[snapshot];
    // The direction is clamped to the six buttons 0..5.
    dirButton.reloadValue ((float) juce::jlimit (0, 5, (int) stored.dir));
    // sendNotificationSync pushes the values through the attachments to the parameters at once.
    // For the size knob it also runs stepSizeChanged through onValueChange, provided the value
    // actually changed.
    spdKnob.setValue (stored.spd, juce::sendNotificationSync);
    stepSizeKnob.setValue (stored.size, juce::sendNotificationSync);
}

void OvKEVA_GridMode_ChainerUnit::handleCommandMessage (int commandId)
{
    switch (commandId)
    {
        // Both commands pass their own id, 0 or 1, on to trigRndRst, which tells randomising from
        // initialising.
        case randomiseCommand:
        case initialiseCommand:
            gridPanel->getGrid().trigRndRst (commandId);
            break;

        case reloadCommand:
            // Reload goes through the parent chainer panel with this unit's index; without a
            // parent panel it does nothing.
            if (auto* panel = findParentComponentOfClass<OvKEVA_GridMode_ChainerPanel>())
                panel->snapShotChanged (chainerIndex);
            break;

        default:
            break;
    }
}

//==============================================================================
void OvKEVA_GridMode_ChainerUnit::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void OvKEVA_GridMode_ChainerUnit::resized()
{
    const int w = getWidth() - 2;
    const int h = getHeight() - 2;

    // The chain above, the control strip below.
    const int stripH = (int) (0.15f * (float) h);
    const int chainH = h - stripH;

    viewport.setBounds (box (1, 1, w, chainH));
    const int thickness = juce::jlimit (2, 10, (int) (0.04f * (float) chainH));
    viewport.setScrollBarThickness (thickness);
    gridPanel->setSize (juce::jmax (0, (int) (3.9f * (float) w)), juce::jmax (0, chainH - thickness - 1));

    // With the 30-high strip: gap 4, so the strip row starts at y 175 and is 26 high.
    const int gap = juce::jmin (stripH, juce::jmax (2, (int) (0.16f * (float) stripH)));
    const int ys = 1 + chainH + gap;
    const int hs = stripH - gap;

    // "R" is a square as tall as the row (26), at the right edge. r, the 373 px left of it, is
    // split: 145 to the direction group, 107 to the knobs (two of 52), and 121 to the snapshot
    // group.
    const int q = juce::jmin (hs, w);
    rndRstButton.setBounds (box (w - q + 3, ys + 2, q - 4, hs - 4));

    const int r = w - q - 1;
    const int d = (int) (0.39f * (float) r);
    dirButton.setBounds (box (2, ys + 1, d - 2, hs - 2));

    const int k = (int) (0.47f * (float) (r - d));
    const int k1 = (int) (0.49f * (float) k);
    spdKnob.setBounds (box (d + 2, ys + 2, k1 - 2, hs - 4));

    const int k2 = juce::jmin (k1, k - k1);
    stepSizeKnob.setBounds (box (d + k - k2 + 2, ys + 2, k2 - 2, hs - 4));

    const int r2 = r - d - k;
    snapButton.setBounds (box (d + k + 4, ys + 1, r2 - 4, hs - 2));
}
