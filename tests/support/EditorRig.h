#pragma once

// The real editor on a real processor, as a host opens it, for headless GUI
// tests: the settings file starts empty, the editor is a plain component (not
// on the desktop), and the popup menus it shows are caught.

#include "plugin/PluginEditor.h"
#include "plugin/PluginProcessor.h"
#include "support/ProcessorRig.h"
#include "support/WidgetRig.h"

#include <memory>

namespace ovtest
{
    /** Removes the per-user settings file, so that a processor built after it
        starts from the defaults. */
    struct FreshSettings
    {
        FreshSettings()    { PluginSettingState::getSettingFileOptions().getDefaultFile().deleteFile(); }
    };

    /** Moves the parent's own child of that component ID out of the way (it
        gets another ID), so that a stand-in added under the ID receives what
        is routed to it by ID. */
    inline void shadowChildWithId (juce::Component& parent, const juce::String& id)
    {
        if (auto* own = parent.findChildWithID (id))
            own->setComponentID (id + " (shadowed)");
    }

    class EditorRig
    {
    public:
        EditorRig() = default;
        ~EditorRig()    { closeEditor(); }

        OvkevaAudioProcessorEditor& openEditor()
        {
            closeEditor();
            editor = dynamic_cast<OvkevaAudioProcessorEditor*> (processor.createEditorIfNeeded());
            return *editor;
        }

        void closeEditor()
        {
            delete processor.getActiveEditor();
            editor = nullptr;
        }

        OvKEVA_MainPanel& mainPanel()     { return editor->getMainPanel(); }
        OvKEVA_MenuPanel& menuBar()       { return editor->getMainPanel().getMenuPanel(); }

        /** Runs the message loop until the editor has made itself resizable. */
        void waitUntilResizable()
        {
            waitFor ([this] { return ! editor->isWindowTimerRunning (OvkevaAudioProcessorEditor::resizableTimerId); });
        }

        FreshSettings freshSettings;
        OvkevaAudioProcessor processor;
        OvkevaAudioProcessorEditor* editor = nullptr;
    };
}
