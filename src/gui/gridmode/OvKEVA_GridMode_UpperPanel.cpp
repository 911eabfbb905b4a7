/*
 * Builds the upper area of the grid-mode page. It holds one step-slider panel per track, of which
 * only the focused track's shows, plus the chainer panel, a track selector and a bar with set-all
 * boxes, a random-range box and "R". Each step kind has its own set-all box, and only the box of
 * the page the sliders show is visible and enabled. setAttachment binds the children and loads the
 * boxes from the main tree before it installs their change callbacks, so loading never writes
 * back. Calls from the page are routed by track through panelOf, which ignores unknown tracks.
 */
#include "gui/gridmode/OvKEVA_GridMode_UpperPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_Hub.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/KevaGridModeData.h"
#include "model/OvModelValues.h"
#include "model/OvTreeValues.h"

#include <cmath>

namespace mv = ovkeva::modelvalue;
namespace tv = ovkeva::treevalue;

namespace
{
    // This is the page index of the roll kind, whose boxes count differently from the others.
    constexpr int rollPage = 5;

    // The value is floored toward minus infinity: 12.9 gives "12" and -0.5 gives "-1".
    juce::String wholeText (double v)        { return juce::String ((juce::int64) std::floor (v)); }

    // The step value of a page (velocity .. roll).
    tv::StepValue kindOfPage (int page)      { return OvStepKinds::at (page).value; }

    // This is the tree key under which a page's set-all value is stored.
    juce::Identifier setAllKey (int page)    { return tv::setAllKey (kindOfPage (page)); }

    // The range of the set-all box of a page: the range of the step value,
    // but for rolls the box counts 0 ("-") to 7 (a roll of 8).
    juce::Range<double> setAllRange (int page)
    {
        const auto range = tv::setAllRange (kindOfPage (page));
        // The tree's range is copied into doubles for the box.
        return { (double) range.min, (double) range.max };
    }
}

OvKEVA_GridMode_UpperPanel::OvKEVA_GridMode_UpperPanel (KevaGridModeData& grid, KevaGridModeChainerData& chainers)
    : chainerPanel (chainers),
      gridData (grid)
{
    setComponentID ("gridupper");

    for (int t = 0; t < numTracks; ++t)
    {
        auto& panel = stepSliderPanels[(size_t) t];
        addAndMakeVisible (panel);
        panel.trkIndex = t;

        for (int b = 0; b < OvKEVA_GridMode_Upper_StepSliderPanel::numUnits; ++b)
            panel.units[(size_t) b].setTrkBlkIndex (t, b);

        panel.stepParamButton.setTrackColours (t);
    }

    // Captions and buttons start in the focused track's colour, and showFocusedTrack recolours
    // them later.
    const auto accent = theme->trkColor[getFocusedTrack()];

    for (auto* caption : { &setAllLabel, &rndRangeLabel })
    {
        addAndMakeVisible (*caption);
        // One loop builds both captions and picks each caption's text by which label it is.
        caption->setText (caption == &setAllLabel ? "SetAll" : "Rnd Range", juce::sendNotification);
        caption->setLookAndFeel (&labelLook.get());
        caption->setJustificationType (juce::Justification::centred);
        caption->setColour (juce::Label::backgroundColourId, theme->upperAreaColor);
        caption->setColour (juce::Label::textColourId, accent.darker (0.2f));
        caption->getProperties().set (OvStyle::Keys::bgcolor, theme->upperAreaColor.toString());
        caption->getProperties().set (OvStyle::Keys::fontsize, 0.55);
        caption->getProperties().set (OvStyle::Keys::fontface, OvStyle::Faces::regular);
    }

    // "E" is built like "R" but never placed.
    for (juce::TextButton* button : { static_cast<juce::TextButton*> (&rndRstButton), &eraseButton })
    {
        const bool isDice = button == &rndRstButton;
        addAndMakeVisible (*button);
        button->setButtonText (isDice ? "R" : "E");
        button->setLookAndFeel (&rcButtonLook.get());
        button->setTooltip (isDice ? "Left click = Randomize the step values, Right click = initialize the step values"
                                   : "Initializes the step values");
        button->getProperties().set (OvStyle::Keys::reducefactor, 0.06);
        button->setColour (juce::TextButton::buttonOnColourId, accent);
        button->setColour (juce::TextButton::buttonColourId, theme->upperAreaColor);
        button->setColour (juce::TextButton::textColourOffId, accent.darker (0.2f));
        button->setColour (juce::TextButton::textColourOnId, theme->trkBoxColor);
    }

    for (int k = 0; k < numKinds; ++k)
    {
        auto& box = setAllBoxes[(size_t) k];
        setUpBox (box);
        // The box starts at 1 without notifying, and loadBoxes later sets the stored value.
        box.setValue (1.0, juce::dontSendNotification);
        box.setTooltip ("Sets all step values at once");
        box.setComponentID (setAllKey (k).toString());

        const auto range = setAllRange (k);
        box.setRange (range.getStart(), range.getEnd(), 0.0);
        // A double-click resets the box to its kind's own default value.
        box.setDoubleClickReturnValue (true, (double) OvStepKinds::kinds[k].doubleClickValue);
        // Each box captures its page, so its text follows that kind's rules.
        box.textFromValueFunction = [k] (double v) { return setAllText (k, v); };
    }

    setUpBox (rndRangeBox);
    rndRangeBox.textFromValueFunction = [] (double v) { return rangeText (v); };
    rndRangeBox.setTooltip ("Sets the randomize range");

    addAndMakeVisible (trkSelButton);
    addAndMakeVisible (chainerPanel);
}

OvKEVA_GridMode_UpperPanel::~OvKEVA_GridMode_UpperPanel()
{
    for (auto& box : setAllBoxes)
    {
        // The callbacks capture this, so they are dropped before the panel goes.
        box.onValueChange = nullptr;
        box.setLookAndFeel (nullptr);
    }

    rndRangeBox.onValueChange = nullptr;
    rndRangeBox.setLookAndFeel (nullptr);
    rndRstButton.setLookAndFeel (nullptr);
    eraseButton.setLookAndFeel (nullptr);
    setAllLabel.setLookAndFeel (nullptr);
    rndRangeLabel.setLookAndFeel (nullptr);
}

void OvKEVA_GridMode_UpperPanel::setUpBox (setallBox& box)
{
    makeValueBox (box, numbBoxLook.get(), 0.72, juce::MouseCursor::UpDownResizeCursor, theme->trkColor[getFocusedTrack()]);
    // The name and tooltip are cleared after makeValueBox, and callers set their own tooltip
    // afterwards.
    box.setName ({});
    box.setTooltip ({});
}

//==============================================================================
juce::String OvKEVA_GridMode_UpperPanel::setAllText (int page, double v)
{
    // The roll box shows "-" for 0 or less and otherwise one more than its value, so 1 shows "2"
    // and 7 shows "8".
    if (page == rollPage)
    {
        const auto count = mv::toInt ((float) v);
        return count <= 0 ? juce::String ("-") : juce::String (count + 1);
    }

    // The box shows the whole number its rows get (cut toward zero), so a
    // negative value between two numbers shows what it sets.
    const auto& kind = OvStepKinds::at (page);
    const auto rows = mv::toInt ((float) v);
    // Bipolar kinds put a plus on positive values: 3 shows "+3", 0 shows "0" and -2 shows "-2".
    return (kind.bipolar && rows > 0 ? "+" : "") + juce::String (rows);
}

juce::String OvKEVA_GridMode_UpperPanel::rangeText (double v)
{
    // A depth of 0.456 shows "45%".
    return wholeText (v * 100.0) + "%";
}

double OvKEVA_GridMode_UpperPanel::setAllValueForRows (int page) const
{
    // The page is clamped, so any argument reads some box.
    const int k = juce::jlimit (0, numKinds - 1, page);
    const int v = mv::toInt ((float) setAllBoxes[(size_t) k].getValue());

    // The roll box counts from "-" (no roll), so it shows and gives one more.
    if (k == rollPage)
        return v <= 0 ? 0.0 : (double) (v + 1);

    // Other kinds pass the box's whole number unchanged.
    return (double) v;
}

//==============================================================================
void OvKEVA_GridMode_UpperPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree tree)
{
    // mainTree is stored before anything below reads or writes it.
    mainTree = tree;
    trkSelButton.setAttachment (state, "trksel");

    for (int t = 0; t < numTracks; ++t)
        stepSliderPanels[(size_t) t].setAttachment (state, mainTree,
                                                    juce::jlimit (0, 7, (int) gridData.trk[t].curSnap.get()));

    chainerPanel.setAttachment (state, mainTree);

    // Values load without notification before any callback exists, so a load never writes back to
    // the tree.
    loadBoxes();

    for (int k = 0; k < numKinds; ++k)
        setAllBoxes[(size_t) k].onValueChange = [this, k] { setAllChanged (k); };

    rndRstButton.paramID = "stepsliderrnd";
    // The random depth is written straight to mainTree and is not passed to any slider here.
    rndRangeBox.onValueChange = [this] { tv::writeNumberIfChanged (mainTree, tv::randomDepthKey(), rndRangeBox.getValue()); };

    // This shows the box for the page the first track's panel is on.
    showSetAllBox (stepSliderPanels[0].getPage());
}

void OvKEVA_GridMode_UpperPanel::loadBoxes()
{
    for (int k = 0; k < numKinds; ++k)
        setAllBoxes[(size_t) k].setValue ((double) tv::setAllValue (mainTree, kindOfPage (k)), juce::dontSendNotification);

    rndRangeBox.setValue ((double) tv::randomDepth (mainTree), juce::dontSendNotification);
}

void OvKEVA_GridMode_UpperPanel::setAllChanged (int page)
{
    // The rows get the converted value (a roll adds one), while the tree stores the raw box value.
    const double v = setAllValueForRows (page);

    // Only the focused track's units take the value.
    for (auto& unit : stepSliderPanels[(size_t) getFocusedTrack()].units)
        unit.setAllVal (v, page);

    tv::writeNumberIfChanged (mainTree, setAllKey (page), setAllBoxes[(size_t) page].getValue());
}

void OvKEVA_GridMode_UpperPanel::handleCommandMessage (int command)
{
    // Only the randomise and initialise commands act, and each goes to every unit of the focused
    // track.
    if (command != randomiseCommand && command != initialiseCommand)
        return;

    for (auto& unit : stepSliderPanels[(size_t) getFocusedTrack()].units)
        unit.trigRndRst (command);
}

//==============================================================================
void OvKEVA_GridMode_UpperPanel::presetChanged()
{
    chainerPanel.presetChanged();
    // The boxes reload after the chainer panel, without notification.
    loadBoxes();
}

void OvKEVA_GridMode_UpperPanel::initAllTriggered()
{
    for (int t = 0; t < numTracks; ++t)
        trackSnapshotChanged (t, 0);

    chainerPanel.initAllTriggered();
    loadBoxes();
}

OvKEVA_GridMode_Upper_StepSliderPanel* OvKEVA_GridMode_UpperPanel::panelOf (int track)
{
    // This returns null for tracks outside 0..numTracks-1, and every caller checks for that.
    return juce::isPositiveAndBelow (track, numTracks) ? &stepSliderPanels[(size_t) track] : nullptr;
}

void OvKEVA_GridMode_UpperPanel::trkSelButtonClicked (int track)
{
    // This shows the box for the clicked track's slider page, with the track clamped.
    showSetAllBox (stepSliderPanels[(size_t) juce::jlimit (0, numTracks - 1, track)].getPage());
}

void OvKEVA_GridMode_UpperPanel::stepParamButtonIsChanged (int page)
{
    showSetAllBox (page);
}

void OvKEVA_GridMode_UpperPanel::showSetAllBox (int page)
{
    // An out-of-range page shows the nearest box. getShownSetAllBox later finds it by visibility
    // alone.
    const int shown = juce::jlimit (0, numKinds - 1, page);

    for (int k = 0; k < numKinds; ++k)
    {
        setAllBoxes[(size_t) k].setVisible (k == shown);
        setAllBoxes[(size_t) k].setEnabled (k == shown);
    }
}

int OvKEVA_GridMode_UpperPanel::getShownSetAllBox() const
{
    for (int k = 0; k < numKinds; ++k)
        if (setAllBoxes[(size_t) k].isVisible())
            return k;

    // The result is -1 when no box is visible.
    return -1;
}

void OvKEVA_GridMode_UpperPanel::showFocusedTrack (int track, int masterChainer)
{
    const int t = juce::jlimit (0, numTracks - 1, track);

    for (int j = 0; j < numTracks; ++j)
    {
        // Only the focused track's panel is shown and enabled, and all panels share one rectangle.
        stepSliderPanels[(size_t) j].setVisible (j == t);
        stepSliderPanels[(size_t) j].setEnabled (j == t);
    }

    const auto accent = theme->trkColor[t];

    for (auto* caption : { &setAllLabel, &rndRangeLabel })
        caption->setColour (juce::Label::textColourId, accent.darker (0.35f));

    for (auto& box : setAllBoxes)
        box.setColour (juce::Slider::textBoxTextColourId, accent);

    rndRangeBox.setColour (juce::Slider::textBoxTextColourId, accent);
    rndRstButton.setColour (juce::TextButton::textColourOffId, accent.darker (0.2f));
    eraseButton.setColour (juce::TextButton::textColourOffId, accent.darker (0.2f));

    trkSelButton.showTrack (t);
    // The chainer index is clamped to 0..7.
    chainerPanel.setFocusedTrkIndex (juce::jlimit (0, 7, masterChainer));
}

void OvKEVA_GridMode_UpperPanel::trackSnapshotChanged (int track, int snapshot)
{
    auto* panel = panelOf (track);

    if (panel == nullptr)
        return;

    const int s = juce::jlimit (0, 7, snapshot);

    for (auto& unit : panel->units)
    {
        // Each unit keeps the clamped snapshot index and also passes it to each of its rows.
        unit.snapIndex = s;

        for (auto& row : unit.stepSliders)
            row.snapShotChanged (s);
    }
}

void OvKEVA_GridMode_UpperPanel::stepSizeChanged (int track, int block, int size)
{
    auto* panel = panelOf (track);

    // Unknown tracks and blocks outside 0..numUnits-1 do nothing.
    if (panel == nullptr || ! juce::isPositiveAndBelow (block, OvKEVA_GridMode_Upper_StepSliderPanel::numUnits))
        return;

    auto& unit = panel->units[(size_t) block];

    for (auto& row : unit.stepSliders)
        row.setStepSize (size);

    for (auto& display : unit.valDisplays)
        display.setStepSize (size);
}

void OvKEVA_GridMode_UpperPanel::trkPageButtonClicked (int track, int page)
{
    if (auto* panel = panelOf (track))
        panel->trkPageButtonClicked (page);
}

void OvKEVA_GridMode_UpperPanel::UpperShiftArrowClicked (int track, int block, int action)
{
    if (auto* hub = OvKEVA_GridMode_Hub::find (*this))
        hub->UpperShiftArrowClicked (track, block, action);
}

void OvKEVA_GridMode_UpperPanel::gridShiftArrowClicked (int track, int block, int action)
{
    // Shifts from the grid strip move the matching unit's sliders on that track's panel.
    if (auto* panel = panelOf (track))
        panel->gridShiftArrowClicked (block, action);
}

void OvKEVA_GridMode_UpperPanel::chnerSnapshotChanged (int chainer)
{
    // The chainer is clamped to the chainer panel's unit count.
    chainerPanel.snapShotChanged (juce::jlimit (0, OvKEVA_GridMode_ChainerPanel::numUnits - 1, chainer));
}

//==============================================================================
void OvKEVA_GridMode_UpperPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void OvKEVA_GridMode_UpperPanel::resized()
{
    const auto nonNegative = [] (int v) { return juce::jmax (0, v); };
    const auto part = [] (int v, float f) { return (int) ((float) v * f); };

    const int w = getWidth() - 2;
    const int h = getHeight() - 2;
    // The chainer panel takes 31% at the right and the track bar 10.7% of the height: w = 1000
    // gives cw 310 and lw 690.
    const int cw = juce::jmin (w, part (w, 0.31f));
    const int th = juce::jmin (h, part (h, 0.107f));
    const int lw = w - cw;

    chainerPanel.setBounds (2 + lw + juce::jmin (2, cw), 2, nonNegative (cw - juce::jmin (2, cw) - 2), nonNegative (h - 2));

    const int sel = juce::jmin (lw, part (lw, 0.4f));
    const int tw = lw - sel;
    const int a = juce::jmin (tw, part (tw, 0.1f));
    // The track selector sits in the left 60% of lw, less a 10% indent: lw 690 gives sel 276, tw
    // 414 and a 41.
    trkSelButton.setBounds (2 + a, 2, nonNegative (tw - a - 2), nonNegative (th - 2));

    for (auto& panel : stepSliderPanels)
        panel.setBounds (2, 2 + th, nonNegative (lw - 2), nonNegative (h - th - 2));

    // After the selector, the bar holds margin b1, the set-all group g1, a gap of up to 2 and the
    // range group g2 (no wider than g1). For example, sel 276 gives b1 27, g1 107, g2 107 and 33
    // left over.
    const int xs = 1 + tw;
    const int b1 = juce::jmin (sel, part (sel, 0.1f));
    const int g1 = juce::jmin (sel - b1, part (sel - b1, 0.43f));
    int rest = sel - b1 - g1;
    const int gap = juce::jmin (2, rest);
    rest -= gap;
    const int g2 = juce::jmin (g1, rest);
    rest -= g2;

    const int x1 = xs + b1;
    // A caption takes 48% of its group, and the box takes what is left less two pixels and a
    // further 20%. For example, g1 107 gives cap 51 and box width 54 - 11 = 43.
    const int cap = juce::jmin (g1, part (g1, 0.48f));
    setAllLabel.setBounds (x1, 2, nonNegative (cap), nonNegative (th - 2));

    for (auto& box : setAllBoxes)
        box.setBounds (x1 + cap + 1, 3, nonNegative (nonNegative (g1 - cap - 2) - part (g1 - cap, 0.2f)), nonNegative (th - 4));

    const int x2 = x1 + g1 + gap;
    const int c2 = juce::jmin (cap, g2);
    rndRangeLabel.setBounds (x2, 2, nonNegative (c2), nonNegative (th - 2));
    rndRangeBox.setBounds (x2 + c2 + 1, 3, nonNegative (nonNegative (g2 - c2 - 2) - part (g2 - c2, 0.2f)), nonNegative (th - 4));

    // "R": a square at the right end of what remains, less a margin, inset.
    const int s1 = juce::jmin (rest, part (rest, 0.19f));
    // With rest 33, s1 is 6 and the side is at most 27 or th. m is 21% of th, taken off every
    // edge.
    const int side = juce::jmin (th, rest - s1);
    const int m = part (th, 0.21f);
    rndRstButton.setBounds (x2 + g2 + (rest - s1) - side + m, 1 + m, nonNegative (side - 2 * m), nonNegative (th - 2 * m));
}
