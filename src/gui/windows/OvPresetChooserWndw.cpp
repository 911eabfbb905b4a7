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
        if (auto* nameBox = dynamic_cast<juce::TextEditor*> (child); nameBox != nullptr && nameBox->isShowing())
            nameBox->grabKeyboardFocus();
}

OvPresetChooserWndw::~OvPresetChooserWndw()
{
    onChosen = nullptr;
    dialogBox.exitModalState (0);
    masterReference.clear();
}

void OvPresetChooserWndw::finished (int modalResult)
{
    // Once only; the callback may replace (and so delete) this chooser.
    auto callback = std::move (onChosen);
    onChosen = nullptr;
    const auto chosen = modalResult != 0 ? browser.getSelectedFile (0) : juce::File();
    dialogBox.setVisible (false);

    if (callback)
        callback (chosen);
}
