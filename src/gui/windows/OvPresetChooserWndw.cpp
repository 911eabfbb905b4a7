#include "gui/windows/OvPresetChooserWndw.h"

OvPresetChooserWndw::OvPresetChooserWndw (const juce::String& title, const juce::File& startFolder, int browserFlags,
                                          juce::Component& editor, Callback callback)
    : browser (browserFlags, startFolder, &filter, nullptr),
      dialogBox (title, {}, browser, (browserFlags & juce::FileBrowserComponent::warnAboutOverwriting) != 0,
                 browser.findColour (juce::AlertWindow::backgroundColourId), nullptr),
      onChosen (std::move (callback))
{
    // A window of its own, so always on top of the host's window that holds
    // the editor; within the editor's screen whatever the editor's size.
    dialogBox.setAlwaysOnTop (true);
    dialogBox.centreAroundComponent (&editor, defaultWidth, defaultHeight);

    juce::WeakReference<OvPresetChooserWndw> self (this);
    dialogBox.enterModalState (true, juce::ModalCallbackFunction::create ([self] (int result)
    {
        if (self != nullptr)
            self->finished (result);
    }), false);

    // The name box takes the keys at once: a person opening "Save as" types
    // the preset's name next.
    for (auto* child : browser.getChildren())
        if (auto* box = dynamic_cast<juce::TextEditor*> (child); box != nullptr && box->isShowing())
            nameBox = box;

    if (nameBox != nullptr)
    {
        // The name box keeps Escape to itself; in a dialog it means Cancel.
        nameBox->onEscapeKey = [self]
        {
            if (self != nullptr)
                self->dialogBox.exitModalState (0);
        };

        juce::Desktop::getInstance().addFocusChangeListener (this);
        nameBox->grabKeyboardFocus();
        if (! nameBox->hasKeyboardFocus (false))
            startTimer (focusRetryMs);
    }
}

OvPresetChooserWndw::~OvPresetChooserWndw()
{
    stopTimer();
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    onChosen = nullptr;
    dialogBox.exitModalState (0);
    masterReference.clear();
}

void OvPresetChooserWndw::timerCallback()
{
    // Done once the name box has the keys, once the person has put them on
    // another of the chooser's controls, or after two seconds of asking. The
    // window itself taking the keys (as it does when the window manager
    // focuses it) is not a choice of the person's, so the name box asks again.
    const auto* focused = juce::Component::getCurrentlyFocusedComponent();
    const bool elsewhereInChooser = focused != nullptr && focused != &dialogBox && dialogBox.isParentOf (focused);

    if (nameBox == nullptr || ! nameBox->isShowing() || nameBox->hasKeyboardFocus (false) || elsewhereInChooser
        || ++focusTries > focusRetryLimit)
    {
        stopTimer();
        return;
    }

    nameBox->grabKeyboardFocus();
}

void OvPresetChooserWndw::globalFocusChanged (juce::Component* focused)
{
    if (focused == &dialogBox && nameBox != nullptr && nameBox->isShowing())
        nameBox->grabKeyboardFocus();
}

void OvPresetChooserWndw::finished (int modalResult)
{
    stopTimer();
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    // Once only; the callback may replace (and so delete) this chooser.
    auto callback = std::move (onChosen);
    onChosen = nullptr;
    const auto chosen = modalResult != 0 ? browser.getSelectedFile (0) : juce::File();
    dialogBox.setVisible (false);

    if (callback)
        callback (chosen);
}
