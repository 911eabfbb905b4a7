#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** The save-as file chooser: JUCE's own file browser in a window of its own on
    the desktop, not inside the editor, whose small sizes would cut off its
    name box and its buttons. It opens centred on the editor, 600 x 500 or as
    much of that as the editor's screen holds, always on top, modal.

    The answer goes to the callback once: the file chosen with "Save", or an
    empty File when the chooser is cancelled ("Cancel" or Escape) or closed.
    Deleting the chooser closes its window and reports nothing. Message
    thread only. */
class OvPresetChooserWndw : private juce::Timer,
                            private juce::FocusChangeListener
{
public:
    using Callback = std::function<void (const juce::File&)>;

    static constexpr int defaultWidth = 600;
    static constexpr int defaultHeight = 500;

    /** Opens the chooser in the start folder with JUCE's file browser flags. */
    OvPresetChooserWndw (const juce::String& title, const juce::File& startFolder, int browserFlags,
                         juce::Component& editor, Callback onChosen);
    ~OvPresetChooserWndw() override;

    juce::FileChooserDialogBox& getDialogBox() noexcept     { return dialogBox; }
    juce::FileBrowserComponent& getBrowser() noexcept       { return browser; }

private:
    void finished (int modalResult);
    void timerCallback() override;
    void globalFocusChanged (juce::Component* focused) override;

    // The window system maps a new window a moment after it is shown and only
    // then lets it take the keys, so the name box asks again until it has them;
    // and when the window is given the keys (the window manager focusing it),
    // they go on to the name box.
    static constexpr int focusRetryMs = 20;
    static constexpr int focusRetryLimit = 100;

    juce::WildcardFileFilter filter { "*", {}, {} };
    juce::FileBrowserComponent browser;
    juce::FileChooserDialogBox dialogBox;
    Callback onChosen;
    juce::Component::SafePointer<juce::TextEditor> nameBox;
    int focusTries = 0;

    JUCE_DECLARE_WEAK_REFERENCEABLE (OvPresetChooserWndw)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OvPresetChooserWndw)
};
