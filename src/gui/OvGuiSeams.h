#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The few things the widgets ask of the windowing system and the host,
    gathered so that tests can stand in for them: whether the right mouse
    button is held right now, showing a popup menu, and which host runs the
    plug-in (note names follow its octave numbering).

    The widgets decide between their own handling and a right-click menu by the
    real-time mouse state, not by the event (under X that query asks the
    server, which a headless test does not have). Menus are shown through
    showPopupMenu so that a test can take the built menu, its options and its
    callback instead of a window.

    Message thread only.
*/
namespace OvGuiSeams
{
    using MenuCallback = std::function<void (int)>;
    using MenuPresenter = std::function<void (const juce::PopupMenu&, const juce::PopupMenu::Options&, MenuCallback)>;

    /** True while the right mouse button is held (real-time modifier state). */
    bool isRightButtonDown();

    /** Shows the menu asynchronously; the callback gets the chosen item id,
        or 0 when the menu is dismissed. */
    void showPopupMenu (juce::PopupMenu menu, const juce::PopupMenu::Options& options, MenuCallback callback);

    /** The host the plug-in runs in, as JUCE detects it. */
    juce::PluginHostType::HostType getHostType();

    /** Test hooks: replace the real-time button query, the menu display or
        the host detection. An empty function restores the real one. */
    void setRightButtonProbe (std::function<bool()> probe);
    void setMenuPresenter (MenuPresenter presenter);
    void setHostTypeProbe (std::function<juce::PluginHostType::HostType()> probe);
}
