#pragma once

// The real editor on a real processor, as a host opens it, for headless GUI
// tests: the settings file starts empty, the editor is a plain component (not
// on the desktop), and the popup menus it shows are caught.

#include "plugin/PluginEditor.h"
#include "plugin/PluginProcessor.h"
#include "support/ProcessorRig.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

#include <functional>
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

    // Every slider of the editor holds a finite value in its range, and no
    // label shows what a value that is not a number makes of its text.
    inline void expectEditorShowsNumbers (juce::Component& editor)
    {
        std::function<void (juce::Component&)> check = [&] (juce::Component& c)
        {
            if (auto* slider = dynamic_cast<juce::Slider*> (&c))
            {
                const auto v = slider->getValue();
                EXPECT_TRUE (std::isfinite (v) && v >= slider->getMinimum() && v <= slider->getMaximum())
                    << c.getName() << " holds " << v;
            }

            // Editable labels (a track's name) show what was typed.
            if (auto* label = dynamic_cast<juce::Label*> (&c); label != nullptr && ! label->isEditable())
                for (auto word : juce::StringArray::fromTokens (label->getText(), " %", {}))
                {
                    word = word.trimCharactersAtStart ("+-");
                    EXPECT_FALSE (word.equalsIgnoreCase ("nan") || word.equalsIgnoreCase ("inf")
                                  || word.contains ("9223372036854775808")) << label->getText();
                }

            for (auto* child : c.getChildren())
                check (*child);
        };

        check (editor);
    }

    // The processor's editor, opened under a watchdog.
    inline std::unique_ptr<juce::AudioProcessorEditor> openEditorGuarded (juce::AudioProcessor& p, const juce::String& what)
    {
        const Watchdog watchdog (what);
        return std::unique_ptr<juce::AudioProcessorEditor> (p.createEditorIfNeeded());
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
