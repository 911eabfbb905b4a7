#include "gui/gridmode/OvKEVA_GridMode_MainPanel.h"

#include "model/KevaGlobalData.h"
#include "model/KevaGridModeChainerData.h"
#include "model/KevaGridModeData.h"

OvKEVA_GridMode_MainPanel::OvKEVA_GridMode_MainPanel (juce::AudioProcessorValueTreeState& parametersToUse,
                                                      juce::UndoManager& undoManagerToUse, juce::ValueTree mainTreeToUse,
                                                      KevaGlobalData& globalDataToUse, KevaGridModeData& gridDataToUse,
                                                      KevaGridModeChainerData& chainerDataToUse)
    : parameters (parametersToUse),
      undoManager (undoManagerToUse),
      mainTree (std::move (mainTreeToUse)),
      globalData (globalDataToUse),
      gridData (gridDataToUse),
      chainerData (chainerDataToUse)
{
    setComponentID ("gridmodemain");
    setOpaque (true);
}

OvKEVA_GridMode_MainPanel::~OvKEVA_GridMode_MainPanel() = default;

void OvKEVA_GridMode_MainPanel::paint (juce::Graphics& g)
{
    g.fillAll (theme->bgColor);
}

void OvKEVA_GridMode_MainPanel::resized()
{
}

void OvKEVA_GridMode_MainPanel::presetIsChanged()
{
    focusedTrack = -1;
}

void OvKEVA_GridMode_MainPanel::setGridTrkSelState (int track)
{
    shownTrack = track;
}

void OvKEVA_GridMode_MainPanel::initAllTriggered()
{
    trkSelButtonClicked (0);
}

void OvKEVA_GridMode_MainPanel::trkSelButtonClicked (int track)
{
    if (track == focusedTrack)
        return;

    focusedTrack = track;
    setGridTrkSelState (track);
}

void OvKEVA_GridMode_MainPanel::forceToLoadGridCurSnapState (int)
{
}

void OvKEVA_GridMode_MainPanel::forceToLoadChnerCurSnapState (int)
{
}

double OvKEVA_GridMode_MainPanel::getTrackSelectorValue() const
{
    if (auto* selector = parameters.getRawParameterValue ("trksel"))
        return (double) selector->load();

    return 0.0;
}
