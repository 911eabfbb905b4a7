#include "plugin/PluginEditor.h"

#include "gui/windows/OvOverWritePresetWndw.h"
#include "plugin/PluginProcessor.h"

// The preset files: save, save as, load and drop. The archive format and the
// safe write live in OvPresetArchive; here are the choices, the questions
// and the bookkeeping in the settings.

namespace
{
    constexpr int saveAsChooserFlags = juce::FileBrowserComponent::saveMode
                                     | juce::FileBrowserComponent::canSelectFiles
                                     | juce::FileBrowserComponent::warnAboutOverwriting;

    constexpr float noticeTextScale = 0.21f;

    bool folderIsWritable (const juce::File& file)
    {
        return file.getParentDirectory().hasWriteAccess();
    }
}

void OvkevaAudioProcessorEditor::savePreset (int saveAs)
{
    const auto& current = kevaProcessor.currentPresetPath;

    if (saveAs != 0 || current.isEmpty() || ! juce::File::isAbsolutePath (current))
    {
        launchSaveAsChooser();
        return;
    }

    saveOverArchive (juce::File (current), false);
}

void OvkevaAudioProcessorEditor::saveOverArchive (const juce::File& archive, bool isNewFile)
{
    const auto target = ovkeva::preset::targetForArchive (archive);

    if (! folderIsWritable (target.archive))
    {
        openPresetFolderPermDeniedWndw();
        return;
    }

    writePreset (target, isNewFile);
}

juce::File OvkevaAudioProcessorEditor::getSaveAsStartFolder()
{
    kevaProcessor.createDefaultPresetFolderIfMissing();
    const auto presetFolderText = kevaProcessor.presetLocation.toString();

    for (const auto& text : { kevaProcessor.lastPresetFolder, presetFolderText })
        if (juce::File::isAbsolutePath (text) && juce::File (text).isDirectory())
            return juce::File (text);

    // JUCE's browser takes a start that is no folder for a file name.
    if (! juce::File::isAbsolutePath (presetFolderText))
        return juce::File::getSpecialLocation (juce::File::userHomeDirectory);

    auto folder = juce::File (presetFolderText);

    while (! folder.isDirectory() && folder != folder.getParentDirectory())
        folder = folder.getParentDirectory();

    return folder;
}

void OvkevaAudioProcessorEditor::launchSaveAsChooser()
{
    // A new chooser replaces (and closes) one still open.
    fileChooser.reset();

    juce::Component::SafePointer<OvkevaAudioProcessorEditor> editor (this);
    fileChooser = std::make_unique<OvPresetChooserWndw> ("Save preset as...", getSaveAsStartFolder(), saveAsChooserFlags,
                                                         *this, [editor] (const juce::File& chosen)
    {
        if (editor != nullptr)
            editor->saveAsChosen (chosen);
    });
}

void OvkevaAudioProcessorEditor::saveAsChosen (const juce::File& picked)
{
    // Dismissed: nothing is written and nothing is said.
    if (picked == juce::File())
        return;

    const juce::File legal (juce::File::createLegalPathName (picked.getFullPathName()));
    const auto target = ovkeva::preset::targetForPickedFile (legal);

    if (! folderIsWritable (target.archive))
    {
        openPresetFolderPermDeniedWndw();
        return;
    }

    // The question is about the archive that would be replaced, also when the
    // name was typed without ".zip".
    if (target.archive.existsAsFile())
    {
        askWhetherToOverwrite (target.archive);
        return;
    }

    writePreset (target, true);
}

void OvkevaAudioProcessorEditor::askWhetherToOverwrite (const juce::File& archive)
{
    pendingOverwritePath = archive.getFullPathName();

    const juce::Colour background { 0xff303030 }, text { 0xffdddddd };
    auto window = std::make_unique<OvOverWritePresetWndw2> (*this, archive.getFileName(),
                                                            OvOverWritePresetWndw::Colours { background, text, background,
                                                                                             text, text, background });
    const float width = (float) getWidth();
    window->setSize ((int) (0.25f * width), (int) (0.09f * width));

    // The menu bar reports its button in the main panel's logical layout.
    juce::Rectangle<int> saveAs;
    mainPanel.getMenuPanel().getSaveAsButtonPos (saveAs);
    OvOverWritePresetWndw::launchInCallOutBox (std::move (window), getLocalArea (&mainPanel, saveAs), *this,
                                               background, juce::Colour (0xffaaaaaa));
}

void OvkevaAudioProcessorEditor::calloutBoxButtonIsClicked (int id)
{
    if (id == OvOverWritePresetWndw::overwriteId)
    {
        if (pendingOverwritePath.isNotEmpty() && juce::File::isAbsolutePath (pendingOverwritePath))
            saveOverArchive (juce::File (pendingOverwritePath), true);
    }
    else if (id == OvOverWritePresetWndw::saveAsNewId)
    {
        launchSaveAsChooser();
    }
}

bool OvkevaAudioProcessorEditor::writePreset (const ovkeva::preset::SaveTarget& target, bool isNewFile)
{
    auto state = kevaProcessor.getXmlStateForSaveingPreset();
    state->setAttribute ("presetName", target.presetName);

    const auto result = ovkeva::preset::writeArchive (*state, target);

    // A failed write leaves the old file, the name and the paths as they were.
    if (result.failed())
    {
        openMessageWndw ("Preset not saved.", "The file could not be written: " + result.getErrorMessage() + ".",
                         noticeTextScale);
        return false;
    }

    kevaProcessor.presetName = target.presetName;

    if (isNewFile)
    {
        kevaProcessor.currentPresetPath = target.archive.getFullPathName();
        kevaProcessor.lastPresetFolder = target.archive.getParentDirectory().getFullPathName();
    }

    return true;
}

bool OvkevaAudioProcessorEditor::loadPresetWithFile (const juce::File& file)
{
    juce::String error;
    auto state = ovkeva::preset::readArchive (file, kevaProcessor.getStateTag(), error);

    // The current preset stays what it was, so a later save cannot write
    // over a file that is no preset.
    if (state == nullptr)
    {
        openMessageWndw ("Preset not loaded.", file.getFileName() + ": " + error + ".", noticeTextScale);
        return false;
    }

    // Renaming a preset file renames the preset.
    if (state->hasAttribute ("presetName"))
        state->setAttribute ("presetName", file.getFileNameWithoutExtension());

    kevaProcessor.loadStateFromXML (state.get(), true);
    kevaProcessor.currentPresetPath = file.getFullPathName();
    kevaProcessor.lastPresetFolder = file.getParentDirectory().getFullPathName();
    unloadedPresetPath = {};
    return true;
}

bool OvkevaAudioProcessorEditor::isInterestedInFileDrag (const juce::StringArray&)
{
    return true;
}

void OvkevaAudioProcessorEditor::filesDropped (const juce::StringArray& files, int, int)
{
    const auto path = files[0];

    if (! juce::File::isAbsolutePath (path))
        return;

    const juce::File file (path);

    if (file.getFileExtension() == ovkeva::preset::archiveExtension)
        loadPresetWithFile (file);
}
