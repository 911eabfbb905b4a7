/*
 * Finds the editor above a widget and reads the processor's grid-mode controller table for one
 * parameter ID.
 */
#include "gui/OvKeva_EditorInterface.h"

#include "plugin/PluginProcessor.h"

void OvKeva_EditorInterface::checkAssignedCcNumbForParamId (juce::String paramId, juce::String& result)
{
    // Unassigned entries are empty: an empty ID is assigned nowhere.
    const int controller = paramId.isEmpty() ? -1 : getKevaProcessor().midiMapGrid.indexOf (paramId);
    // indexOf returns the first match, so the lowest controller number is reported; a match at 7
    // gives "7".
    result = controller >= 0 ? juce::String (controller) : juce::String ("--");
}

OvKeva_EditorInterface* OvKeva_EditorInterface::find (const juce::Component& component)
{
    return component.findParentComponentOfClass<OvKeva_EditorInterface>();
}
