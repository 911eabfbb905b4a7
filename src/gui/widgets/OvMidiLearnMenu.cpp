/*
 * Builds, sizes and runs the MIDI-learn popup for a widget that carries a parameter ID. open wraps
 * openCustom with the standard menu. openCustom asks the editor for the assigned controller's
 * text, builds the menu and shows it asynchronously through OvGuiSeams. On completion it sends
 * items 1 and 2 to apply on the processor and any other result to the caller's callback. build
 * returns the same standard menu without showing it.
 */
#include "gui/widgets/OvMidiLearnMenu.h"

#include "gui/OvGuiSeams.h"
#include "model/OvMidiLearnHandler.h"
#include "plugin/PluginProcessor.h"

namespace
{
    juce::PopupMenu learnMenu (const juce::String& assigned, bool withInitialise)
    {
        auto menu = OvMidiLearnHandler::makeMidiLearnMenu (assigned);

        if (withInitialise)
        {
            menu.addSeparator();
            menu.addItem (OvMidiLearnMenu::initialiseItemId, "Initialize", true);
        }

        return menu;
    }
}

juce::PopupMenu OvMidiLearnMenu::build (OvKeva_EditorInterface& editor, const juce::String& paramID, bool withInitialise)
{
    // "--" is the text passed on whenever checkAssignedCcNumbForParamId leaves it unchanged.
    juce::String assigned ("--");
    editor.checkAssignedCcNumbForParamId (paramID, assigned);
    return learnMenu (assigned, withInitialise);
}

juce::PopupMenu::Options OvMidiLearnMenu::options (juce::Component& widget, OvKeva_EditorInterface& editor)
{
    const auto width = (float) editor.getEditorWidth();

    // With an editor width of 1000 the menu is at least 75 wide with items 26 high. Unlike the
    // combo box, no floor is applied to these values.
    return juce::PopupMenu::Options()
        .withMinimumWidth ((int) (0.075f * width))
        .withStandardItemHeight ((int) (0.026f * width))
        .withTargetComponent (&widget)
        .withParentComponent (&editor.getEditorComponent());
}

void OvMidiLearnMenu::apply (OvKeva_EditorInterface& editor, const juce::String& paramID, int result)
{
    // Any other result is ignored here, including 0 for a dismissal and 5 for Initialize.
    if (result == learnItemId)
        editor.getKevaProcessor().startMidiLearn (paramID);
    else if (result == unlearnItemId)
        editor.getKevaProcessor().midiUnLearn (paramID);
}

bool OvMidiLearnMenu::open (juce::Component& widget, juce::LookAndFeel& look, const juce::String& paramID,
                            bool withInitialise, std::function<void (int)> onOtherChoice)
{
    return openCustom (widget, look, paramID,
                       [withInitialise] (const juce::String& assigned) { return learnMenu (assigned, withInitialise); },
                       std::move (onOtherChoice));
}

bool OvMidiLearnMenu::openCustom (juce::Component& widget, juce::LookAndFeel& look, const juce::String& paramID,
                                  const std::function<juce::PopupMenu (const juce::String&)>& makeMenu,
                                  std::function<void (int)> onOtherChoice)
{
    auto* editor = OvKeva_EditorInterface::find (widget);

    if (editor == nullptr)
        return false;

    juce::String assigned ("--");
    editor->checkAssignedCcNumbForParamId (paramID, assigned);

    auto menu = makeMenu (assigned);
    menu.setLookAndFeel (&look);

    // Safe pointers let the asynchronous callback detect that the editor or the widget was deleted
    // while the menu was open.
    juce::Component::SafePointer<juce::Component> editorComponent (&editor->getEditorComponent());
    juce::Component::SafePointer<juce::Component> widgetComponent (&widget);

    OvGuiSeams::showPopupMenu (menu, options (widget, *editor),
        [editorComponent, widgetComponent, paramID, onOther = std::move (onOtherChoice)] (int result)
        {
            // Learn and unlearn need only the editor, so they run even if the widget is gone. The
            // dynamic_cast turns the editor component back into its interface, and yields null
            // once it is deleted.
            if (result == learnItemId || result == unlearnItemId)
            {
                if (auto* e = dynamic_cast<OvKeva_EditorInterface*> (editorComponent.getComponent()))
                    apply (*e, paramID, result);
            }
            else if (onOther != nullptr && widgetComponent != nullptr)
            {
                // The widget check means onOther never runs after the widget has been deleted.
                onOther (result);
            }
        });

    return true;
}
