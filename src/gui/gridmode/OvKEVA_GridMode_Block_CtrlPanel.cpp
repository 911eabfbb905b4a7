/*
 * Builds a block's control strip, laid left to right: the block number, a four-way direction
 * selector, a step-count knob, an "R" button and a pair of shift arrows. Clicks, and step-count
 * changes the user makes, focus the track through the grid-mode main panel, which also receives
 * each new step count. The shift arrows and the randomise and initialise commands go to the
 * enclosing block panel and its step grid. setTrackBlockIndex must come before setAttachment,
 * because the parameter ids are built from the indices it stores. snapShotChanged reloads the
 * direction and step count from the model.
 */
#include "gui/gridmode/OvKEVA_GridMode_Block_CtrlPanel.h"

#include <utility>

#include "gui/gridmode/OvKEVA_GridMode_BlockPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/KevaGridModeData.h"

namespace
{
    juce::String trackBlockId (const char* kind, int track, int block)
    {
        // Example: ("dir", 0, 2) gives "trk1_dir3"; tracks and blocks are counted from 1 in ids.
        return "trk" + juce::String (track + 1) + "_" + kind + juce::String (block + 1);
    }

    void focusTrack (const juce::Component& from, int track)
    {
        // When no main panel is found, the click focuses nothing.
        if (auto* hub = OvKEVA_GridMode_MainPanel::find (from))
            hub->trkSelButtonClicked (track);
    }

    // The same for a reload, which focuses nothing while the page awaits its
    // own focus.
    void focusTrackAfterReload (const juce::Component& from, int track)
    {
        if (auto* hub = OvKEVA_GridMode_MainPanel::find (from))
            if (! hub->isFocusPending())
                hub->trkSelButtonClicked (track);
    }
}

//==============================================================================
OvRadioGroupStyle DirButton::makeStyle()
{
    // makeStyle is static and runs while the group base is still being built, so it takes its own
    // handle to the theme.
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

    OvRadioGroupStyle s;
    s.tooltips = { "Forward direction", "Backward direction", "Random direction",
                   "Random direction without repeating same step" };
    s.fontSize = 0.9;
    s.background = theme->trkAreaColor;
    // These are track-0 colours; setTrackColours replaces them once the track is known.
    s.on = theme->trkColor[0].darker (0.3f);
    s.off = theme->trkBoxColor;
    s.textOff = theme->trkColor[0].darker (0.3f);
    s.textOn = juce::Colours::black;
    s.attachMax = 3;
    s.valueMax = 3;
    s.buttonsLearnParameter = true;
    return s;
}

DirButton::DirButton()
    : OvRadioButtonGroup ({ ">", "<", "?", "??" }, makeStyle())
{
    // Any click that lights a button (also the one already lit) focuses the
    // track; the selection is written once, by the group.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i].onClick = [this, i]
        {
            buttonClicked (&buttons[i]);

            // A click that comes during a reload defers to a focus the page is still waiting for.
            if (isReloading())
                focusTrackAfterReload (*this, unitIndex);
            else
                focusTrack (*this, unitIndex);
        };
}

void DirButton::setTrackColours (int track)
{
    const auto accent = theme->getTrackColour (track);

    for (auto& b : buttons)
        setButtonColours (b, accent.darker (0.1f), theme->trkBoxColor, accent.darker (0.3f), juce::Colours::black);
}

//==============================================================================
GridShiftArrow::GridShiftArrow()
{
    // Index 0 is the left arrow and index 1 the right, matching shiftArrowClicked, where 0 means
    // left.
    const char* const texts[] = { "<", ">" };

    for (int i = 0; i < 2; ++i)
    {
        auto& arrow = arrows[(size_t) i];
        addAndMakeVisible (arrow);
        arrow.setButtonText (texts[i]);
        arrow.setLookAndFeel (&look.get());
        arrow.setClickingTogglesState (true);

        auto& props = arrow.getProperties();
        props.set (OvStyle::Keys::fontsize, 0.78);
        props.set ("istextdisp", 1);
        props.set (OvStyle::Keys::bgcolor, theme->trkAreaColor.toString());

        arrow.setColour (juce::TextButton::buttonColourId, theme->trkBoxColor);
        arrow.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
        // Holding an arrow repeats its click after repeatDelayMs and then every repeatIntervalMs;
        // -1 keeps the rate steady instead of speeding up.
        arrow.setRepeatSpeed (repeatDelayMs, repeatIntervalMs, -1);

        arrow.onClick = [this, i]
        {
            // The track is focused before the rotation, then the step grid and the block's step
            // sliders are each shifted by the arrow's index.
            focusTrack (*this, trkIndex);

            if (auto* block = findParentComponentOfClass<OvKEVA_GridMode_BlockPanel>())
            {
                block->shiftArrowClicked (i);
                block->gridShiftArrowClicked (i);
            }
        };
    }

    // Track-0 colours until setTrackBlockIndex gives the real track.
    setTrackColours (0);
}

GridShiftArrow::~GridShiftArrow()
{
    for (auto& arrow : arrows)
        arrow.setLookAndFeel (nullptr);
}

void GridShiftArrow::setTrackColours (int track)
{
    const auto colour = theme->getTrackColour (track).darker (0.3f);

    for (auto& arrow : arrows)
    {
        arrow.setColour (juce::TextButton::buttonOnColourId, colour);
        arrow.setColour (juce::TextButton::textColourOffId, colour);
    }
}

void GridShiftArrow::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
}

void GridShiftArrow::resized()
{
    const int x = 0, y = 0;
    const int w = juce::jmax (getWidth() - 2, 0);
    const int h = juce::jmax (getHeight() - 2, 0);

    // Example: a width of 62 gives w = 60 and d = 30. The left arrow sits at x 2 and is 28 wide;
    // the right one sits at x 32 and is 28 wide. With an odd w the right half is the one rounded
    // down.
    const int d = juce::jmin ((int) ((float) w * 0.5f), w);
    arrows[0].setBounds (x + 2, y + 1, juce::jmax (d - 2, 0), h);

    const int d2 = juce::jmin (w - d, d);
    arrows[1].setBounds (x + 2 + w - d2, y + 1, juce::jmax (d2 - 2, 0), h);
}

//==============================================================================
OvKEVA_GridMode_Block_CtrlPanel::OvKEVA_GridMode_Block_CtrlPanel()
{
    addAndMakeVisible (blockLabel);
    // Shows "1" until setTrackBlockIndex gives the real block.
    blockLabel.setText ("1", juce::dontSendNotification);
    blockLabel.setLookAndFeel (&labelLook.get());
    blockLabel.setJustificationType (juce::Justification::centred);
    blockLabel.setColour (juce::Label::backgroundColourId, theme->trkBoxColor);
    blockLabel.setColour (juce::Label::textColourId, theme->trkColor[0].darker (0.15f));
    blockLabel.getProperties().set (OvStyle::Keys::bgcolor, theme->trkAreaColor.toString());
    blockLabel.getProperties().set (OvStyle::Keys::fontsize, 0.73);
    blockLabel.getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::regular);

    addAndMakeVisible (rndRstButton);
    rndRstButton.setButtonText ("R");
    rndRstButton.setLookAndFeel (&rcButtonLook.get());
    rndRstButton.setTooltip ("Left click = Randomize the step values, Right click = initialize the step values");
    rndRstButton.getProperties().set (OvStyle::Keys::reducefactor, 0.12);
    rndRstButton.setColour (juce::TextButton::buttonOnColourId, theme->trkColor[0]);
    rndRstButton.setColour (juce::TextButton::buttonColourId, theme->trkBoxColor);
    rndRstButton.setColour (juce::TextButton::textColourOffId, theme->trkColor[0].darker (0.15f));
    rndRstButton.setColour (juce::TextButton::textColourOnId, theme->trkBoxColor);
    // The click itself only focuses the track; randomising and initialising reach the grid through
    // handleCommandMessage.
    rndRstButton.onClick = [this] { forcusChangeNotify(); };

    addAndMakeVisible (clockSlider);
    clockSlider.setLookAndFeel (&sizeBoxLook.get());
    clockSlider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    clockSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The arc runs from 1.3π to 2.7π, clockwise from the top: a 252° sweep from lower left over
    // the top to lower right, with its gap at the bottom and the knob stopping at both ends.
    clockSlider.setRotaryParameters (juce::MathConstants<float>::pi * 1.3f, juce::MathConstants<float>::pi * 2.7f, true);
    clockSlider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    clockSlider.setColour (juce::Slider::backgroundColourId, theme->trkBoxColor);
    clockSlider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffc5c5c5));
    clockSlider.setColour (juce::Slider::textBoxOutlineColourId, theme->buttonColor.brighter (0.25f));
    // A step count changed by the user, or by a snapshot reload while a track
    // has the focus, focuses the track; one that only reaches the box from its
    // parameter (a host, or the attachment bringing the value late when the
    // editor opens) does not.
    clockSlider.onValueChange = [this]
    {
        // Every change, whatever its source, is passed on to the main panel; only focusing depends
        // on the source.
        stepSizeChanged();

        // std::exchange reads and clears the reload mark in one step, so a reload's mark applies
        // to this one value change only.
        const bool reloaded = std::exchange (reloadFocuses, false);

        if (clockSlider.isMouseOverOrDragging())
            forcusChangeNotify();
        else if (reloaded)
            focusTrackAfterReload (*this, trkIndex);
    };

    addAndMakeVisible (dirButton);
    addAndMakeVisible (shiftArrows);
}

OvKEVA_GridMode_Block_CtrlPanel::~OvKEVA_GridMode_Block_CtrlPanel()
{
    // The attachment is dropped first, while the slider it listens to still exists.
    sizeAttachment.reset();
    blockLabel.setLookAndFeel (nullptr);
    rndRstButton.setLookAndFeel (nullptr);
    clockSlider.setLookAndFeel (nullptr);
}

juce::String OvKEVA_GridMode_Block_CtrlPanel::sizeText (double value)
{
    // Example: slider value 3 shows "Size 4"; values 0..7 appear as sizes 1..8.
    return "Size " + juce::String ((int) value + 1);
}

void OvKEVA_GridMode_Block_CtrlPanel::setTrackBlockIndex (int track, int block)
{
    trkIndex = track;
    blkIndex = block;
    const auto accent = theme->getTrackColour (track);

    blockLabel.setText (juce::String (block + 1), juce::dontSendNotification);
    blockLabel.setColour (juce::Label::textColourId, accent);

    // unitIndex is the track the direction buttons focus when clicked.
    dirButton.unitIndex = track;
    dirButton.blkIndex = block;
    dirButton.setTrackColours (track);

    shiftArrows.trkIndex = track;
    shiftArrows.blkIndex = block;
    shiftArrows.setTrackColours (track);

    rndRstButton.setColour (juce::TextButton::textColourOffId, accent.darker (0.2f));

    blockLabel.trkIndex = track;
    blockLabel.blkIndex = block;

    clockSlider.setColour (juce::Slider::backgroundColourId, theme->trkBoxColor);
    clockSlider.setColour (juce::Slider::textBoxTextColourId, accent);
    clockSlider.setColour (juce::Slider::textBoxOutlineColourId, theme->buttonColor.brighter (0.25f));
}

void OvKEVA_GridMode_Block_CtrlPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree tree,
                                                     int snapshot)
{
    snapIndex = juce::jlimit (0, 7, snapshot);
    mainTree = tree;

    // The ids come from trkIndex and blkIndex, so this call binds whatever indices
    // setTrackBlockIndex last stored.
    dirButton.setAttachment (state, trackBlockId ("dir", trkIndex, blkIndex));

    juce::Component::SafePointer<OvKEVA_GridMode_Block_CtrlPanel> self (this);
    // The step count is announced once more after announceDelayMs, with no change of focus; the
    // SafePointer turns the call into nothing if the panel has been deleted by then.
    juce::Timer::callAfterDelay (announceDelayMs, [self]
    {
        if (self != nullptr)
            self->stepSizeChanged();
    });

    const auto sizeId = trackBlockId ("size", trkIndex, blkIndex);
    // The old attachment is released before the new one takes the slider, so two attachments never
    // drive it at once.
    sizeAttachment.reset();
    sizeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, sizeId, clockSlider);
    clockSlider.paramID = sizeId;

    // After the attachment, which brings the parameter's own text function.
    clockSlider.textFromValueFunction = [] (double value) { return sizeText (value); };

    // Example: track 0, block 1 gives "g_t1_b2_rnd".
    rndRstButton.paramID = "g_t" + juce::String (trkIndex + 1) + "_b" + juce::String (blkIndex + 1) + "_rnd";
}

void OvKEVA_GridMode_Block_CtrlPanel::snapShotChanged (KevaGridModeData& model, int snapshot)
{
    snapIndex = juce::jlimit (0, 7, snapshot);

    // The indices are clamped, so an index out of range reads the nearest track or block instead
    // of going past the arrays.
    const auto& track = model.trk[juce::jlimit (0, KevaGridModeData::numTracks - 1, trkIndex)];
    const auto& block = track.snap[snapIndex].blk[juce::jlimit (0, KevaGridModeData::numBlocks - 1, blkIndex)];

    // Codes from a loaded state are kept within the controls' ranges.
    const int dir = juce::jlimit (0, KevaGridModeData::maxDir, (int) block.dir);
    dirButton.reloadValue ((float) dir);

    const int size = juce::jlimit (0, KevaGridModeData::maxSize, (int) block.size);
    // The asynchronous setValue below reports a change only if the value differs, so the mark is
    // set only then. Example: knob at 3, reload to 5 marks it, and the later callback focuses the
    // track and clears the mark. A reload to 3 leaves the mark as it was, and one still awaiting
    // its callback stays set.
    reloadFocuses = reloadFocuses || size != (int) clockSlider.getValue();
    clockSlider.setValue ((double) size, juce::sendNotificationAsync);
}

void OvKEVA_GridMode_Block_CtrlPanel::stepSizeChanged()
{
    // Knob values 0..7 become step counts 1..8, clamped: value 7 gives 8.
    const int n = juce::jlimit (1, 8, (int) clockSlider.getValue() + 1);

    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
        hub->stepSizeChanged (trkIndex, blkIndex, n);
}

void OvKEVA_GridMode_Block_CtrlPanel::forcusChangeNotify()
{
    focusTrack (*this, trkIndex);
}

void OvKEVA_GridMode_Block_CtrlPanel::handleCommandMessage (int commandId)
{
    // Any other command id is ignored here.
    if (commandId != OvRndRstButton::randomiseCommand && commandId != OvRndRstButton::initialiseCommand)
        return;

    if (auto* block = findParentComponentOfClass<OvKEVA_GridMode_BlockPanel>())
        block->stepGrid.trigRndRst (commandId);
}

//==============================================================================
void OvKEVA_GridMode_Block_CtrlPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
}

void OvKEVA_GridMode_Block_CtrlPanel::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0);
    const int h = juce::jmax (getHeight() - 2, 0);
    int x = 1;
    const int y = 1;
    int r = w;

    // Each child takes its width from what is left, after a gap of its own.
    auto takeGap = [&r, &x] (int gap)
    {
        const int g = juce::jmin (gap, r);
        r -= g;
        x += g;
    };

    auto place = [&r, &x, y, h] (juce::Component& c, int width)
    {
        c.setBounds (x, y, width, h);
        x += width;
        r -= width;
    };

    // The label is about a tenth of the width but never wider than the strip's height.
    const int lw = juce::jmin ((int) ((float) w * 0.098f), w, h);
    place (blockLabel, lw);

    takeGap (1);
    dirButton.setVisible (true);
    place (dirButton, juce::jmin ((int) ((float) r * 0.45f), r));

    takeGap (1);
    place (clockSlider, juce::jmin ((int) ((float) r * 0.51f), r));

    takeGap (2);
    // "R" takes the label's width, or whatever room is left if that is less.
    place (rndRstButton, juce::jmin (lw, r));

    takeGap (1);
    // The arrows take whatever width is left after the other children.
    place (shiftArrows, r);
}
