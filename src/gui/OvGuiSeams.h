#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The few things the widgets ask of the windowing system and the host,
    gathered so that tests can stand in for them: whether the right mouse
    button is held right now, showing a popup menu, launching a call-out box,
    and which host runs the plug-in (note names follow its octave numbering).

    The widgets decide between their own handling and a right-click menu by the
    real-time mouse state, not by the event (under X that query asks the
    server, which a headless test does not have). Menus are shown through
    showPopupMenu so that a test can take the built menu, its options and its
    callback instead of a window. Call-out boxes are launched through
    launchCallOut: JUCE's own box dismisses itself within 200 ms whenever the
    process is not the active application (always so in a headless test), so
    tests put in a launcher whose boxes stay until dismissed.

    Message thread only.
*/
namespace OvGuiSeams
{
    using MenuCallback = std::function<void (int)>;
    using MenuPresenter = std::function<void (const juce::PopupMenu&, const juce::PopupMenu::Options&, MenuCallback)>;
    using CallOutLauncher = std::function<juce::CallOutBox& (std::unique_ptr<juce::Component>, juce::Rectangle<int>,
                                                             juce::Component*)>;

    /** True while the right mouse button is held (real-time modifier state). */
    bool isRightButtonDown();

    /** Shows the menu asynchronously; the callback gets the chosen item id,
        or 0 when the menu is dismissed. */
    void showPopupMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options, MenuCallback callback);

    /** Shows the content in a juce::CallOutBox pointing at the area (in the
        parent's coordinates, or the screen's without a parent), as
        juce::CallOutBox::launchAsynchronously does: the box owns the content
        and deletes both when it is dismissed. */
    juce::CallOutBox& launchCallOut (std::unique_ptr<juce::Component> content, juce::Rectangle<int> area,
                                     juce::Component* parent);

    /** The host the plug-in runs in, as JUCE detects it. */
    juce::PluginHostType::HostType getHostType();

    /** Test hooks: replace the real-time button query, the menu display, the
        call-out launch or the host detection. An empty function restores the
        real one. */
    void setRightButtonProbe (std::function<bool()> probe);
    void setMenuPresenter (MenuPresenter presenter);
    void setCallOutLauncher (CallOutLauncher launcher);
    void setHostTypeProbe (std::function<juce::PluginHostType::HostType()> probe);
}
