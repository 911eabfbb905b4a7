#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class OvkevaAudioProcessor;

/** What the editor's widgets need of the editor window, and nothing more.

    The plug-in's editor (OvkevaAudioProcessorEditor) implements this. A widget
    finds it by walking up its parent chain:

        if (auto* editor = OvKeva_EditorInterface::find (*this)) ...

    and uses it for three things:
      - the editor as a component: the parent of popup menus and call-out
        boxes, whose sizes are fractions of its width (the window width, so
        they follow the editor's zoom);
      - the processor: MIDI learn (startMidiLearn, midiUnLearn), the grid-mode
        controller table, and the snapshot and block copies;
      - checkAssignedCcNumbForParamId, which reads that table.

    A widget outside any editor finds nothing and does not open menus or
    call-outs. The editor also derives from juce::DragAndDropContainer: the
    widgets that start drags find the nearest container themselves.

    Message thread only.
*/
class OvKeva_EditorInterface
{
public:
    virtual ~OvKeva_EditorInterface() = default;

    /** The editor window itself. */
    virtual juce::Component& getEditorComponent() = 0;

    /** The processor this editor belongs to. */
    virtual OvkevaAudioProcessor& getKevaProcessor() = 0;

    /** The editor's overlay notice "Folder permission denied." */
    virtual void openPresetFolderPermDeniedWndw() = 0;

    /** An overlay notice over the editor (a click closes it). */
    virtual void openMessageWndw (const juce::String& title, const juce::String& message, float textScale) = 0;

    /** The editor's current width in window pixels. */
    int getEditorWidth() { return getEditorComponent().getWidth(); }

    /** Writes into result the lowest MIDI controller number (0..127, decimal)
        whose entry in the processor's grid-mode controller table is the
        parameter ID, or "--" when none is (always for an empty ID). */
    void checkAssignedCcNumbForParamId (juce::String paramId, juce::String& result);

    /** The nearest editor among the component's parents (the component
        itself excluded), or nullptr. */
    static OvKeva_EditorInterface* find (const juce::Component& component);
};
