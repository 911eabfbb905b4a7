/*
 * Lays out and wires one track's control strip, left to right: the randomise/reset button, the
 * master-chainer selector, the snapshot panel and the track settings. setTrackIndex colours the
 * strip and hands the track index to its children, and setAttachment binds them to parameters
 * named with the 1-based track number. A snapshot reload writes the current snapshot's master
 * chainer into the selector, and the randomise and initialise commands of the button fan out to
 * every block of the enclosing track panel.
 */
#include "gui/gridmode/OvKEVA_GridMode_TrackCtrlPanel.h"

#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"
#include "gui/gridmode/OvKEVA_GridMode_TrackPanel.h"
#include "gui/laf/OvCLAF_Style.h"
#include "model/KevaGridModeData.h"

//==============================================================================
OvRadioGroupStyle ChannerSrcButton::makeStyle()
{
    juce::SharedResourcePointer<OvKeva_ColorTheme> theme;

    OvRadioGroupStyle s;
    s.tooltips = { "Selects the master chainer for this track" };
    s.fontSize = 0.78;
    s.background = theme->trkAreaColor;
    s.off = theme->trkBoxColor;
    s.textOff = juce::Colour (0xff656565);
    s.textOn = juce::Colours::black;
    // The style allows values up to 7 for the parameter while only the first three cells carry a
    // label and take clicks.
    s.attachMax = 7;
    s.valueMax = 2;
    s.buttonsLearnParameter = true;
    return s;
}

ChannerSrcButton::ChannerSrcButton()
    : OvRadioButtonGroup ({ "1", "2", "3", "", "", "", "", "" }, makeStyle())
{
    for (int i = 0; i < (int) buttons.size(); ++i)
    {
        auto& b = buttons[(size_t) i];
        // Each cell lights in the colour of the track with its own index, darkened by 0.3.
        setButtonColours (b, theme->getTrackColour (i).darker (0.3f), style.off, style.textOff, style.textOn);

        // The blank cells are there to be seen, not used.
        if (i >= 3)
            b.setInterceptsMouseClicks (false, false);

        // Eight cells in a 4 by 2 grid: the top row joins downward, the bottom row upward, and
        // each cell joins its row neighbours.
        const int column = i % 4;
        int edges = i < 4 ? juce::Button::ConnectedOnBottom : juce::Button::ConnectedOnTop;

        if (column < 3)  edges |= juce::Button::ConnectedOnRight;
        if (column > 0)  edges |= juce::Button::ConnectedOnLeft;

        b.setConnectedEdges (edges);
    }
}

void ChannerSrcButton::selectionClicked (int)
{
    if (auto* hub = OvKEVA_GridMode_MainPanel::find (*this))
        if (! (isReloading() && hub->isFocusPending()))
            hub->trkSelButtonClicked2 (unitIndex);
}

void ChannerSrcButton::resized()
{
    const int w = getWidth() - 2;
    const int h = getHeight() - 2;
    // Cells are a quarter of the inner width and half its height, centred horizontally. Example:
    // width 104 gives w = 102, cell 25 and x0 = 2.
    const int cell = juce::jmax (0, (int) ((float) w * 0.25f));
    const int row = juce::jmax (0, (int) ((float) h * 0.5f));
    const int x0 = 1 + (int) ((float) (w - 4 * cell) * 0.5f);

    for (int i = 0; i < getNumButtons(); ++i)
        getButton (i).setBounds (x0 + (i % 4) * cell, 1 + (i / 4) * row, cell, row);
}

//==============================================================================
OvKEVA_GridMode_TrackCtrlPanel::OvKEVA_GridMode_TrackCtrlPanel()
{
    addAndMakeVisible (chainerSrcButton);
    addAndMakeVisible (snapshotPanel);
    addAndMakeVisible (trkSettingPanel);

    addAndMakeVisible (rndRstButton);
    rndRstButton.setButtonText ("R");
    // The look and feel is set here and cleared in the destructor, so the button holds no pointer
    // to it once the panel goes.
    rndRstButton.setLookAndFeel (&rcButtonLook.get());
    rndRstButton.setTooltip ("Left click: Randomize the step values, Right click: initialize the step values");
    rndRstButton.getProperties().set (OvStyle::Keys::reducefactor, 0.06);
    // Colours of track 1 until setTrackIndex replaces the on and text-off colours with the real
    // track's accent.
    rndRstButton.setColour (juce::TextButton::buttonOnColourId, theme->trkColor[0]);
    rndRstButton.setColour (juce::TextButton::buttonColourId, theme->trkBoxColor);
    rndRstButton.setColour (juce::TextButton::textColourOffId, theme->trkColor[0]);
    rndRstButton.setColour (juce::TextButton::textColourOnId, theme->trkBoxColor);
}

OvKEVA_GridMode_TrackCtrlPanel::~OvKEVA_GridMode_TrackCtrlPanel()
{
    rndRstButton.setLookAndFeel (nullptr);
}

void OvKEVA_GridMode_TrackCtrlPanel::setTrackIndex (int track)
{
    trkIndex = track;
    snapshotPanel.setTrackIndex (track);
    trkSettingPanel.setTrackIndex (track);

    const auto accent = theme->getTrackColour (track);
    rndRstButton.setColour (juce::TextButton::buttonOnColourId, accent);
    rndRstButton.setColour (juce::TextButton::textColourOffId, accent.darker (0.2f));

    // The selector's unitIndex is the track it asks the page to focus on a click.
    chainerSrcButton.unitIndex = track;
}

void OvKEVA_GridMode_TrackCtrlPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                                                    int track)
{
    // Parameter IDs use the 1-based number: track 0 binds "trk1_masterchainer", "trk1_snap" and
    // "grid_rnd1".
    const auto n = juce::String (track + 1);

    trkSettingPanel.setAttachment (state, mainTree);
    chainerSrcButton.setAttachment (state, "trk" + n + "_masterchainer");
    snapshotPanel.setAttachment (state, "trk" + n + "_snap");
    rndRstButton.paramID = "grid_rnd" + n;
}

void OvKEVA_GridMode_TrackCtrlPanel::presetChanged()
{
    trkSettingPanel.presetChanged();
}

void OvKEVA_GridMode_TrackCtrlPanel::snapShotChanged (KevaGridModeData& model)
{
    const auto& track = model.trk[juce::jlimit (0, KevaGridModeData::numTracks - 1, trkIndex)];
    // Both the track index and its current snapshot are clamped before indexing, so a stray value
    // reads an edge entry instead of leaving the arrays.
    const int s = juce::jlimit (0, KevaGridModeData::maxIndex, (int) track.curSnap);
    // reloadValue moves the selector to the snapshot's stored master chainer.
    chainerSrcButton.reloadValue ((float) track.snap[s].masterChainer);
}

void OvKEVA_GridMode_TrackCtrlPanel::handleCommandMessage (int commandId)
{
    // Any command other than randomise or initialise is ignored.
    if (commandId != OvRndRstButton::randomiseCommand && commandId != OvRndRstButton::initialiseCommand)
        return;

    // The command id goes unchanged to the step grid of every block of the enclosing track panel;
    // outside a track panel nothing happens.
    if (auto* track = findParentComponentOfClass<OvKEVA_GridMode_TrackPanel>())
        for (auto& block : track->gridSection.blockPanels)
            block.stepGrid.trigRndRst (commandId);
}

//==============================================================================
void OvKEVA_GridMode_TrackCtrlPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->trkAreaColor);
}

void OvKEVA_GridMode_TrackCtrlPanel::resized()
{
    auto area = getLocalBounds().reduced (1);

    auto strip = [&area] (float share)
    {
        // Each strip is a share of the width still left, not of the full width. Example: width 502
        // gives 31, 88 and 178 px strips and 200 px for the settings, with 1 px gaps.
        return area.removeFromLeft ((int) ((float) area.getWidth() * share));
    };

    rndRstButton.setBounds (strip (0.062f).reduced (1));
    area.removeFromLeft (1);
    chainerSrcButton.setBounds (strip (0.19f).reduced (1));
    area.removeFromLeft (1);
    snapshotPanel.setBounds (strip (0.47f).reduced (1));
    area.removeFromLeft (1);
    trkSettingPanel.setBounds (area);
}
