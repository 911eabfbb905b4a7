#include "gui/gridmode/OvKEVA_GridMode_UpperPanel.h"

OvKEVA_GridMode_UpperPanel::OvKEVA_GridMode_UpperPanel (KevaGridModeData& grid, KevaGridModeChainerData& chainers)
    : gridData (grid), chainerData (chainers)
{
    setComponentID ("gridupper");
}

OvKEVA_GridMode_UpperPanel::~OvKEVA_GridMode_UpperPanel() = default;

void OvKEVA_GridMode_UpperPanel::setAttachment (juce::AudioProcessorValueTreeState& state, juce::ValueTree)
{
    parameters = &state;
}

void OvKEVA_GridMode_UpperPanel::presetChanged() {}
void OvKEVA_GridMode_UpperPanel::initAllTriggered() {}
void OvKEVA_GridMode_UpperPanel::trkSelButtonClicked (int) {}
void OvKEVA_GridMode_UpperPanel::showFocusedTrack (int, int) {}
void OvKEVA_GridMode_UpperPanel::trackSnapshotChanged (int, int) {}
void OvKEVA_GridMode_UpperPanel::stepSizeChanged (int, int, int) {}
void OvKEVA_GridMode_UpperPanel::trkPageButtonClicked (int, int) {}
void OvKEVA_GridMode_UpperPanel::gridShiftArrowClicked (int, int, int) {}
void OvKEVA_GridMode_UpperPanel::chnerSnapshotChanged (int) {}

double OvKEVA_GridMode_UpperPanel::getTrackSelectorValue() const
{
    if (parameters != nullptr)
        if (auto* selector = parameters->getRawParameterValue ("trksel"))
            return (double) selector->load();

    return 0.0;
}
