#include "plugin/PluginEditor.h"

#include "plugin/PluginProcessor.h"

// The preset files: save, save as, load and drop.

void OvkevaAudioProcessorEditor::savePreset (int)
{
}

void OvkevaAudioProcessorEditor::calloutBoxButtonIsClicked (int)
{
}

void OvkevaAudioProcessorEditor::loadPresetWithFile (const juce::File&)
{
}

bool OvkevaAudioProcessorEditor::isInterestedInFileDrag (const juce::StringArray&)
{
    return true;
}

void OvkevaAudioProcessorEditor::filesDropped (const juce::StringArray&, int, int)
{
}
