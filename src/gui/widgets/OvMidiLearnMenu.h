#pragma once

#include "gui/OvKeva_EditorInterface.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The right-click MIDI-learn menu of the widgets that carry a host parameter
    ID: "Midi Learn" (1), "Midi UnLearn" (2), a separator, the disabled
    "Assigned CC: <n>" line (3) with the lowest assigned controller or "--",
    and for the randomise buttons a separator and "Initialize" (5).

    The menu is a child of the editor and sized from the editor's width, so it
    follows the zoom: minimum width 0.075 and item height 0.026 of the width.
    Message thread only.
*/
namespace OvMidiLearnMenu
{
    enum ItemIds
    {
        learnItemId = 1,
        unlearnItemId = 2,
        assignedItemId = 3,
        initialiseItemId = 5
    };

    juce::PopupMenu build (OvKeva_EditorInterface& editor, const juce::String& paramID, bool withInitialise);

    /** Minimum width and item height from the editor's width, the widget as
        target and the editor as parent. */
    juce::PopupMenu::Options options (juce::Component& widget, OvKeva_EditorInterface& editor);

    /** A choice of the menu: 1 starts MIDI learn for the parameter, 2 removes
        its assignment (both on the editor's processor); others do nothing. */
    void apply (OvKeva_EditorInterface& editor, const juce::String& paramID, int result);

    /** Shows the menu for the widget in its look, when an editor encloses it
        (returns false otherwise). The choice is applied while the editor
        exists; onOtherChoice gets any other result (0 for a dismissal) while
        the widget exists. */
    bool open (juce::Component& widget, juce::LookAndFeel& look, const juce::String& paramID,
               bool withInitialise = false, std::function<void (int)> onOtherChoice = {});

    /** As open, with a menu of the widget's own, built from the assigned
        controller's text ("--" when none); items 1 and 2 keep their meaning. */
    bool openCustom (juce::Component& widget, juce::LookAndFeel& look, const juce::String& paramID,
                     const std::function<juce::PopupMenu (const juce::String& assigned)>& makeMenu,
                     std::function<void (int)> onOtherChoice);
}
