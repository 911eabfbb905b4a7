/*
 * Builds and drives the step editor of one block. It holds six Mslider rows as the pages of a tab
 * component with no tab bar, six number displays whose labels share value objects with the rows'
 * bars, and two selectors. setTrkBlkIndex must come before setAttachment, because the parameter
 * name is built from trkIndex. Typed values and reloads use snapIndex, which only the owner
 * changes. A left or right shift rotates all six rows and is reported up through the track's panel
 * to the upper panel; increment, decrement, randomise and reset act only on one row.
 */
#include "gui/gridmode/OvKEVA_GridMode_Upper_StepSliderUnit.h"

#include "gui/gridmode/OvKEVA_GridMode_UpperPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_Upper_StepSliderPanel.h"
#include "model/OvKeva_TreeKeys.h"

#include <cmath>

namespace tk = ovkeva::treekeys;

OvKEVA_GridMode_Upper_StepSliderUnit::OvKEVA_GridMode_Upper_StepSliderUnit()
{
    addAndMakeVisible (paramTabs);
    paramTabs.setOutline (0);
    paramTabs.setTabBarDepth (0);

    for (int k = 0; k < numKinds; ++k)
    {
        const auto& kind = OvStepKinds::kinds[k];
        // Bipolar kinds get polarity 1; the double-click value also comes from the kind table.
        stepSliders[(size_t) k].setPolarity (kind.bipolar ? 1 : 0, kind.doubleClickValue);
        // Tab k holds row k, so a tab index is also a kind index. false keeps the tab component
        // from deleting rows it does not own.
        paramTabs.addTab ("ParamPage", theme->upperAreaColor, &stepSliders[(size_t) k], false);
    }

    for (auto& display : valDisplays)
        addAndMakeVisible (display);

    // Each number shows its step bar's value; a number written into a label
    // moves the bar.
    for (int k = 0; k < numKinds; ++k)
        for (int j = 0; j < Mslider::numSteps; ++j)
            valDisplays[(size_t) k].getLabel (j).getTextValue().referTo (stepSliders[(size_t) k].getStepSlider (j).getValueObject());

    // The display looks its kind up by this name to get the title and the value range.
    for (int k = 0; k < numKinds; ++k)
        valDisplays[(size_t) k].setParamName (OvStepKinds::kinds[k].displayName);

    addAndMakeVisible (stepCtrlButton);
    addAndMakeVisible (stepParamButton);
}

OvKEVA_GridMode_Upper_StepSliderUnit::~OvKEVA_GridMode_Upper_StepSliderUnit()
{
    // The rows belong to this unit, not to the tab component.
    paramTabs.clearTabs();
}

//==============================================================================
void OvKEVA_GridMode_Upper_StepSliderUnit::setTrkBlkIndex (int track, int block)
{
    trkIndex = track;
    blkIndex = block;

    // Every bar of every row gets colours from this one accent, so calling again with another
    // track recolours the whole unit.
    const auto accent = theme->getTrackColour (track);

    for (auto& row : stepSliders)
    {
        // The rows keep copies of track and block; changing the unit's fields directly would leave
        // the rows behind.
        row.trkIndex = track;
        row.blkIndex = block;
        row.accentColor = accent;

        for (int j = 0; j < Mslider::numSteps; ++j)
        {
            auto& bar = row.getStepSlider (j);
            bar.setColour (juce::Slider::backgroundColourId, accent.withAlpha (0.08f));
            bar.setColour (juce::Slider::rotarySliderOutlineColourId, accent.withAlpha (0.08f));
            bar.setColour (juce::Slider::trackColourId, accent.withAlpha (0.29f));
            bar.setColour (juce::Slider::thumbColourId, accent.brighter (0.5f));
            bar.setColour (juce::Slider::textBoxTextColourId, accent.withAlpha (0.9f));
        }
    }

    stepCtrlButton.setTrackColours (track);
    stepParamButton.setTrackColours (track);
}

void OvKEVA_GridMode_Upper_StepSliderUnit::setAttachment (juce::AudioProcessorValueTreeState& state,
                                                          juce::ValueTree tree, int snapshot)
{
    for (int k = 0; k < numKinds; ++k)
    {
        const auto& kind = OvStepKinds::kinds[k];
        // Each row is bound by its kind's code, with the fallback of the kind's value range for
        // steps the tree does not yet hold.
        stepSliders[(size_t) k].setAttachment (state, tree, kind.code, snapshot, OvStepKinds::valueRange (kind).fallback);
    }

    // trkIndex 1 binds "trk2_stepparam", the same parameter the track panel's selector uses.
    stepParamButton.setAttachment (state, "trk" + juce::String (trkIndex + 1) + "_stepparam");
    // Kept for setStepValueFromLabel, which writes into this tree.
    mainTree = tree;
}

//==============================================================================
void OvKEVA_GridMode_Upper_StepSliderUnit::setStepValueFromLabel (float value, juce::String kindCode, int step)
{
    // Node names are one-based: trkIndex 0 and snapIndex 2 look up track node 1, then snapshot
    // node 3.
    auto node = mainTree.getChildWithName (tk::gridTrackNode (trkIndex + 1))
                        .getChildWithName (tk::snapshotNode (snapIndex + 1));

    // Before attachment, or when either child is missing, the node is invalid and nothing is
    // written. A step outside 0..7 is dropped.
    if (! node.isValid() || ! juce::isPositiveAndBelow (step, Mslider::numSteps))
        return;

    // Track, block and step are passed one-based, so blkIndex 2 and step 4 give stepKey(t, 3,
    // code, 5). The null undo manager keeps typed values out of undo.
    node.setProperty (tk::stepKey (trkIndex + 1, blkIndex + 1, kindCode.toRawUTF8(), step + 1), (double) value, nullptr);
}

void OvKEVA_GridMode_Upper_StepSliderUnit::setAllVal (double value, int kind)
{
    // A kind outside the range is clamped, so 7 edits row 5.
    stepSliders[(size_t) juce::jlimit (0, numKinds - 1, kind)].setAllVal (value);
}

void OvKEVA_GridMode_Upper_StepSliderUnit::trigRndRst (int mode)
{
    // The page comes from the shown tab, which the selector keeps in step with the parameter.
    const int page = juce::jlimit (0, numKinds - 1, getShownPage());
    double range = 1.0, resetValue = 0.0;

    // Without an upper panel the defaults stay: a range of 1, which the power leaves at full
    // depth, and a reset value of 0.
    if (auto* upper = findParentComponentOfClass<OvKEVA_GridMode_UpperPanel>())
    {
        range = upper->getRandomRange();
        resetValue = upper->setAllValueForRows (page);
    }

    // Example: a range of 0.5 becomes 0.5 to the power 1.2, which is about 0.435.
    stepSliders[(size_t) page].trigRndRst (mode, std::pow (range, (double) 1.2f), resetValue);
}

void OvKEVA_GridMode_Upper_StepSliderUnit::UpperShiftArrowClicked (int action)
{
    // Increment and decrement change only the row of the page the selector shows.
    if (action == StepCtrlButton::increment || action == StepCtrlButton::decrement)
    {
        stepSliders[(size_t) selectedStepPage (stepParamButton)].shiftArrowClicked (action);
        return;
    }

    // Every other code is applied to all six rows, so each step's six values move together.
    for (auto& row : stepSliders)
        row.shiftArrowClicked (action);

    // A shift moves the block's on/off cells in the track row the same way.
    if (action < StepCtrlButton::increment)
        if (auto* panel = findParentComponentOfClass<OvKEVA_GridMode_Upper_StepSliderPanel>())
            panel->UpperShiftArrowClicked (blkIndex, action);
}

void OvKEVA_GridMode_Upper_StepSliderUnit::gridShiftArrowClicked (int action)
{
    // Nothing is sent upward here: this shift came from the track row, which has already moved its
    // cells.
    for (auto& row : stepSliders)
        row.shiftArrowClicked (action);
}

void OvKEVA_GridMode_Upper_StepSliderUnit::handleCommandMessage (int command)
{
    // Both reloads read snapIndex, so the owner must set it before posting. Command 0 reloads only
    // the row of the page the selector shows.
    if (command == reloadShownRowCommand)
    {
        stepSliders[(size_t) selectedStepPage (stepParamButton)].snapShotChanged (snapIndex);
    }
    else if (command == reloadAllRowsCommand)
    {
        for (auto& row : stepSliders)
            row.snapShotChanged (snapIndex);
    }
}

//==============================================================================
void OvKEVA_GridMode_Upper_StepSliderUnit::paint (juce::Graphics& g)
{
    g.fillAll (theme->upperAreaColor);
}

void OvKEVA_GridMode_Upper_StepSliderUnit::resized()
{
    // Example at 202 by 202: h 200, top 102, b 15, and tabH 85. The selector goes at y 89 with
    // height 13 and the tabs at y 2 with height 83. rest is 98, gap 1, rowH 13, and the first
    // number row starts at y 107.
    const auto nonNegative = [] (int v) { return juce::jmax (0, v); };

    const int x1 = 1, y1 = 1;
    const int w = nonNegative (getWidth() - 2);
    const int h = nonNegative (getHeight() - 2);

    const int top = juce::jmin (h, (int) ((float) h * 0.51f));
    const int b = juce::jmin (top, (int) ((float) top * 0.15f));
    // Leaves a gap of up to two pixels between the bars and the selector; when top - b is smaller,
    // the gap shrinks to fit.
    const int tabH = (top - b) - juce::jmin (2, top - b);

    // Rebuilt on every layout. Rectangle 0 is the bar area and 1 is the first number row, which
    // the track panel reads to place its selector.
    areaList.clear();

    stepParamButton.setBounds (x1 + 1, y1 + top - b + 1, nonNegative (w - 2), nonNegative (b - 2));

    paramTabs.setTabBarDepth (0);
    paramTabs.setBounds (x1 + 1, y1 + 1, nonNegative (w - 2), nonNegative (tabH - 2));
    areaList.addWithoutMerging ({ x1, y1, w, tabH });

    const int rest = h - top;
    const int gap = juce::jmin (rest, juce::jmax (1, (int) ((float) rest * 0.01f)));
    const int rowH = nonNegative ((int) ((float) (rest - gap) * 0.14f));
    // The seven rows (six number rows and the tool row) are centred vertically in what is left
    // below the gap.
    int y = y1 + top + gap + (int) ((float) (rest - gap - 7 * rowH) * 0.5f);

    for (auto& display : valDisplays)
    {
        display.setBounds (x1, y, w, rowH);
        areaList.addWithoutMerging ({ x1, y, w, rowH });
        y += rowH;
    }

    // The seventh rectangle marks the tool row, which starts where the number rows end.
    areaList.addWithoutMerging ({ x1, y, w, rowH });

    // From two pixels below the top of the seventh row to one pixel above
    // the unit's bottom edge.
    const int bottom = getHeight() - 1;
    const int toolY = juce::jmin (y, bottom);
    // With the example above, toolY is 185, bottom 201 and inset 2, so the tool bar is at y 187
    // with height 14.
    const int inset = juce::jmin (2, bottom - toolY);
    stepCtrlButton.setBounds (x1, toolY + inset, w, nonNegative ((bottom - toolY) - inset));
}
