/*
 * Base of the MIDI effect unit panels. Each panel has a left strip with power, minimise and menu
 * buttons and a caption turned on its side, a preset menu listing a folder stored on the
 * processor, XML preset files for saving and loading, and drag and drop by that strip between
 * panels. panelIndex chooses the folder: 0 and 1 share the scale folder and 2 uses the chord
 * folder. presetFiles is rebuilt on every listing, and the menu ids, the arrows and loading all
 * index it, starting at firstPresetId. Asynchronous menus and file choosers hold a SafePointer, so
 * they do nothing once the panel is gone.
 */
#include "gui/OvMidiFxPanelBase.h"

#include "gui/OvGuiSeams.h"
#include "gui/OvKeva_EditorInterface.h"
#include "plugin/PluginProcessor.h"

namespace
{
    // The fraction is truncated toward zero: part (0.13f, 200) is 26.
    int part (float f, int size) { return (int) (f * (float) size); }

    juce::Array<juce::File> sortedByPath (juce::Array<juce::File> files)
    {
        // Files are sorted with juce::File's ordering by full path, so menu order follows the
        // paths.
        files.sort();
        return files;
    }
}

OvMidiFxPanelBase::OvMidiFxPanelBase()
{
    addAndMakeVisible (captionLabel);
    captionLabel.setLookAndFeel (&lafCaption.get());
    captionLabel.setJustificationType (juce::Justification::centred);
    captionLabel.setInterceptsMouseClicks (false, false);

    addAndMakeVisible (powerButton);
    powerButton.setButtonText ("Power");
    powerButton.setLookAndFeel (&lafPower.get());
    powerButton.setClickingTogglesState (true);
    powerButton.setTooltip ("Toggles the fx unit on/off");
    // The click has already toggled the state, so the new on or off state is what gets passed on.
    powerButton.onClick = [this] { onoffButtonStateChange (powerButton.getToggleState()); };

    addAndMakeVisible (minimizeButton);
    minimizeButton.setLookAndFeel (&lafMinimize.get());
    minimizeButton.setTooltip ("Minimizes the unit panel");
    minimizeButton.setClickingTogglesState (true);
    minimizeButton.onClick = [this] { minimizedButtonClicked(); };

    addAndMakeVisible (menuButton);
    menuButton.setButtonText ("Menu");
    menuButton.setLookAndFeel (&lafMenu.get());
    menuButton.setTooltip ("Menu");
    menuButton.onClick = [this] { openMenu (&menuButton); };
}

OvMidiFxPanelBase::~OvMidiFxPanelBase()
{
    // The attachment refers to powerButton and is released before the buttons are destroyed; the
    // looks are then taken off before the shared look objects are released.
    fileChooser.reset();
    powerAttachment.reset();

    for (auto* c : std::initializer_list<juce::Component*> { &captionLabel, &powerButton, &minimizeButton, &menuButton })
        c->setLookAndFeel (nullptr);
}

std::unique_ptr<juce::XmlElement> OvMidiFxPanelBase::getXmlStateForSaveingPreset (const juce::String& name)
{
    // The base version returns an element that holds only the name; writePresetFile writes
    // whatever this returns.
    return std::make_unique<juce::XmlElement> (name);
}

void OvMidiFxPanelBase::setPowerButtonAttach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterID)
{
    // The old attachment is dropped before a new one attaches to the same button.
    powerAttachment.reset();
    powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, parameterID, powerButton);
    powerButton.paramID = parameterID;
}

//==============================================================================
void OvMidiFxPanelBase::prepareGlobalPart()
{
    const int w = getWidth();
    const int h = getHeight();

    globalPath.clear();
    mainPath.clear();

    const int top = part (0.023f, h);
    // The top margin is 2.3% of the height, and the gap between power and minimise is 3.5% of the
    // height but at least 2 px.
    const int gap = juce::jmax (2, part (0.035f, h));
    int stripWidth = w;

    if (! minimizeButton.getToggleState())
    {
        // The strip is 13% of the height wide, at most the whole width; h = 200 and w = 300 give
        // 26. The strip path rounds only its left corners and the main path only its right ones,
        // so together they form one rounded body.
        const int a = juce::jmin (part (0.13f, h), w);
        globalArea = { 0.0f, 0.0f, (float) a, (float) h };
        globalPath.addRoundedRectangle (0.0f, 0.0f, (float) a, (float) h, 4.0f, 4.0f, true, false, true, false);
        mainPath.addRoundedRectangle ((float) a, 0.0f, (float) (w - a), (float) h, 4.0f, 4.0f, false, true, false, true);
        mainArea = { a, 0, w - a, h };
        stripWidth = a;
    }
    else
    {
        // When minimised there is one body and no strip; stripWidth stays w, so the buttons are
        // sized from the whole width.
        mainPath.addRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, 4.0f);
    }

    // There is a 1 px inset once the strip is at least 10 px wide, and none below that; a = 26
    // gives m = 1 and square buttons of 24.
    const int m = (float) stripWidth * 0.1f >= 1.0f ? 1 : 0;
    const int s = juce::jmax (0, stripWidth - 2 * m);
    powerButton.setBounds (m, top, s, s);
    minimizeButton.setBounds (m, top + s + gap, s, s);
    // The menu button sits at the bottom, with the same margin as the top.
    menuButton.setBounds (m, h - top - s, s, s);

    captionLabel.setBounds (-part (0.49f, h), part (0.433f, h), juce::jmax (0, h), s);
    // The caption box is h wide and a button tall. Rotating it a quarter turn anticlockwise about
    // (0.075h, 0.5h) lays it along the strip.
    captionLabel.setTransform (juce::AffineTransform::rotation (-1.5707964f, (float) h * 0.075f, (float) h * 0.5f));
}

void OvMidiFxPanelBase::paintGlobalStuff (juce::Graphics& g)
{
    if (minimizeButton.getToggleState())
    {
        // This fills with whatever colour the caller has set, since no colour is chosen here.
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
        return;
    }

    // Both paths stay empty until prepareGlobalPart has run.
    if (! globalPath.isEmpty())
        g.fillPath (globalPath);

    if (! mainPath.isEmpty())
        g.fillPath (mainPath);
}

void OvMidiFxPanelBase::dDFocusPaint (juce::Graphics& g)
{
    if (! isDragOver)
        return;

    g.setColour (juce::Colour (0xffe4dd43).brighter (0.1f).withAlpha (0.9f));
    // The highlight is a line along the top edge, 3% of the height thick but at least 2 px.
    g.drawLine (0.0f, 0.0f, (float) getWidth(), 0.0f, juce::jmax (2.0f, (float) getHeight() * 0.03f));
}

//==============================================================================
bool OvMidiFxPanelBase::isMousePosForDragDrop (juce::Point<int> p) const
{
    const auto x = (float) p.x, y = (float) p.y;
    // The drag handle is the strip minus the menu button's height at its bottom; with a 200 px
    // strip and a 24 px button, only y below 176 starts a drag.
    const float handleHeight = juce::jmax (0.0f, globalArea.getHeight() - (float) menuButton.getHeight());

    return globalArea.getX() <= x && x < globalArea.getRight()
        && globalArea.getY() <= y && y < globalArea.getY() + handleHeight;
}

juce::String OvMidiFxPanelBase::ownDragDescription() const
{
    return dragDescriptions[panelIndex];
}

void OvMidiFxPanelBase::PanelDragAndDrop (const juce::MouseEvent& e)
{
    if (! isMousePosForDragDrop (e.getPosition()))
        return;

    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // A new drag is never started while another one is active.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    const int w = getWidth(), h = getHeight();
    // The drag image is the panel's snapshot at 80% of its size, at least 1 x 1, with its alpha
    // scaled to 0.68.
    auto image = createComponentSnapshot (getLocalBounds(), true, 1.0f)
                     .rescaled (juce::jmax (1, part (0.8f, w)), juce::jmax (1, part (0.8f, h)),
                                juce::Graphics::mediumResamplingQuality);
    image.multiplyAllAlphas (0.68f);

    // The image is drawn shifted left by 20% of the panel's width and up by half its height,
    // relative to the mouse.
    const juce::Point<int> offset (-part (0.2f, w), -part (0.5f, h));
    // Targets compare this description with dragDescriptions in isInterestedInDragSource.
    container->startDragging ("midifx" + juce::String (panelIndex), this, juce::ScaledImage (image), true, &offset);
    // The auto-repeat started here lasts until mouseUp sets it back to 0.
    beginDragAutoRepeat (2);
}

void OvMidiFxPanelBase::mouseDrag (const juce::MouseEvent& e)
{
    PanelDragAndDrop (e);
}

void OvMidiFxPanelBase::mouseUp (const juce::MouseEvent&)
{
    beginDragAutoRepeat (0);
}

bool OvMidiFxPanelBase::isInterestedInDragSource (const SourceDetails& details)
{
    const auto description = details.description.toString();
    // Any listed description is accepted except the panel's own, so a panel is never its own drop
    // target.
    return dragDescriptions.contains (description) && description != ownDragDescription();
}

void OvMidiFxPanelBase::itemDragEnter (const SourceDetails&)
{
    isDragOver = true;
    repaint();
}

void OvMidiFxPanelBase::itemDragExit (const SourceDetails&)
{
    isDragOver = false;
    repaint();
}

void OvMidiFxPanelBase::itemDropped (const SourceDetails&)
{
    // A drop only clears the highlight here.
    isDragOver = false;
    repaint();
}

//==============================================================================
juce::String OvMidiFxPanelBase::getSettingsPresetFolder() const
{
    auto* editor = OvKeva_EditorInterface::find (*this);

    if (editor == nullptr)
        return {};

    auto& processor = editor->getKevaProcessor();

    // Indices 0 and 1 share the scale folder and index 2 uses the chord folder; any other index
    // has no folder.
    if (panelIndex == 0 || panelIndex == 1)
        return processor.presetLocationScale;

    if (panelIndex == 2)
        return processor.presetLocationChord;

    return {};
}

void OvMidiFxPanelBase::storeSettingsFolder (const juce::String& path)
{
    auto* editor = OvKeva_EditorInterface::find (*this);

    if (editor == nullptr || path.isEmpty())
        return;

    auto& processor = editor->getKevaProcessor();

    if (panelIndex == 0 || panelIndex == 1)
        processor.presetLocationScale = path;
    else if (panelIndex == 2)
        processor.presetLocationChord = path;
    else
        return;

    // The settings file is saved only after one of the two folders has changed.
    processor.updateAndSaveSettingFile();
}

void OvMidiFxPanelBase::addFileItems (juce::PopupMenu& menu, juce::Array<juce::File> files)
{
    for (auto& file : sortedByPath (files))
    {
        const auto path = file.getFullPathName();
        // Ids continue across sub-menus: each id is firstPresetId plus the file's position in
        // presetFiles, which is what menuHandler and presetLoadHandler subtract. An item is ticked
        // when its path is the current preset.
        const int id = firstPresetId + presetFiles.size();
        presetFiles.add (path);
        menu.addItem (id, file.getFileNameWithoutExtension(), true, path == currentPresetPath);
    }
}

void OvMidiFxPanelBase::addFilesToMenu (juce::PopupMenu& menu, const juce::String& folder)
{
    // Cleared first, so an empty or missing folder leaves no stale paths behind.
    presetFiles.clear();
    const juce::File dir (folder);

    if (folder.isEmpty() || ! dir.isDirectory())
        return;

    const auto pattern = "*" + presetExtension;

    // Links are followed, but a link back to a folder already on the way is
    // not: a folder that contains a link to itself is listed once.
    const auto subFolders = dir.findChildFiles (juce::File::findDirectories | juce::File::ignoreHiddenFiles, true, "*",
                                                juce::File::FollowSymlinks::noCycles);

    for (auto& sub : sortedByPath (subFolders))
    {
        juce::PopupMenu subMenu;
        // The recursive search above returns nested folders too, and each becomes a top-level
        // sub-menu named by its last path part, holding only its own files.
        addFileItems (subMenu, sub.findChildFiles (juce::File::findFiles, false, pattern));
        menu.addSubMenu (sub.getFileName(), subMenu);
    }

    // Files directly in the folder come after all the sub-menus.
    addFileItems (menu, dir.findChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, false, pattern));
}

juce::PopupMenu OvMidiFxPanelBase::getMyMenu (bool saveEnabled, bool filesOnly, bool noFiles)
{
    juce::PopupMenu menu;
    juce::String folder;

    // Without an editor, the folder stays empty and presetFolder keeps its old value.
    if (OvKeva_EditorInterface::find (*this) != nullptr)
    {
        folder = getSettingsPresetFolder();
        presetFolder = folder;
    }

    // Asking for files only and for no files at once gives an empty menu; filesOnly returns just
    // after the listing.
    if (filesOnly && noFiles)
        return menu;

    if (! noFiles)
    {
        if (folder.isNotEmpty())
            addFilesToMenu (menu, folder);

        if (filesOnly)
            return menu;

        if (menu.getNumItems() > 0)
            menu.addSeparator();
    }

    menu.addItem (saveId, "Save", saveEnabled);
    menu.addItem (saveAsId, "Save as...", saveEnabled);
    menu.addSeparator();
    menu.addItem (initializeId, "Initialize");
    menu.addSeparator();
    menu.addItem (openFolderId, "Open Preset Folder");
    menu.addItem (setFolderId, "Set Preset Folder");
    return menu;
}

void OvMidiFxPanelBase::openMenu (juce::Button* button)
{
    auto* editor = OvKeva_EditorInterface::find (*this);

    if (editor == nullptr || button == nullptr)
        return;

    auto& editorComponent = editor->getEditorComponent();
    // Sizes follow the editor's width: 1000 px gives a minimum width of 50 and items 23 px high.
    const float width = (float) editorComponent.getWidth();

    if (editorComponent.getWidth() <= 0 || editorComponent.getHeight() <= 0)
        return;

    const auto options = juce::PopupMenu::Options()
                             .withMinimumWidth ((int) (0.05f * width))
                             .withStandardItemHeight ((int) (0.023f * width))
                             .withMaximumNumColumns (16)
                             .withTargetComponent (button)
                             .withParentComponent (&editorComponent);

    juce::Component::SafePointer<OvMidiFxPanelBase> safeThis (this);
    OvGuiSeams::showPopupMenu (getMyMenu (true, false, false), options, [safeThis] (int result)
    {
        if (safeThis != nullptr && result > 0)
            safeThis->menuHandler (result, safeThis.getComponent());
    });

    // The menu is shown asynchronously, so this runs at once, while the menu is still open.
    button->setState (juce::Button::buttonNormal);
}

void OvMidiFxPanelBase::menuHandler (int itemId, juce::Component*)
{
    switch (itemId)
    {
        case saveId:
            // Save asks before overwriting only when the current preset is among the files just
            // listed; otherwise it opens the "save as" chooser.
            if (presetFiles.contains (currentPresetPath))
                openOverWritePresetWndw (menuButton);
            else
                savePreset (saveAsId);
            return;

        case saveAsId:
            savePreset (saveAsId);
            return;

        case initializeId:
            initialize();
            return;

        case openFolderId:
        {
            const juce::File folder (presetFolder);

            if (presetFolder.isNotEmpty() && folder.isDirectory())
                desktopOpener.open (folder);

            return;
        }

        case setFolderId:
        {
            // This is a directory chooser; an empty result stores nothing.
            fileChooser = std::make_unique<juce::FileChooser> ("Select Preset Folder", juce::File(), "", true);
            juce::Component::SafePointer<OvMidiFxPanelBase> safeThis (this);
            fileChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                                      [safeThis] (const juce::FileChooser& chooser)
            {
                if (safeThis != nullptr && chooser.getResult() != juce::File())
                    safeThis->storeSettingsFolder (chooser.getResult().getFullPathName());
            });
            return;
        }

        default:
            // An id that does not fall inside the current presetFiles does nothing.
            if (itemId >= firstPresetId && itemId - firstPresetId < presetFiles.size())
                presetLoadHandler (itemId - firstPresetId);

            return;
    }
}

void OvMidiFxPanelBase::calloutBoxButtonIsClicked (int id)
{
    // Call-out id 0 means Save and id 1 means Save as; any other id is ignored.
    if (id == 0)
        savePreset (saveId);
    else if (id == 1)
        savePreset (saveAsId);
}

//==============================================================================
bool OvMidiFxPanelBase::writePresetFile (const juce::File& target)
{
    auto xml = getXmlStateForSaveingPreset (target.getFileNameWithoutExtension());

    // The preset is written beside the target first and moved over it only
    // when complete: a failed write leaves the old preset as it was.
    const juce::TemporaryFile temp (target);
    // Each step runs only if the one before it succeeded, so a missing XML or a failed write never
    // touches the target.
    const bool written = xml != nullptr
                      && xml->writeTo (temp.getFile())
                      && temp.overwriteTargetFileWithTemporary();

    if (! written)
        if (auto* editor = OvKeva_EditorInterface::find (*this))
            editor->openMessageWndw ("Preset not saved.", "Could not write " + target.getFileName() + ".", 1.0f);

    return written;
}

void OvMidiFxPanelBase::saveToFile (const juce::File& chosen)
{
    // The chosen path is first made legal for the file system.
    auto file = juce::File (juce::File::createLegalPathName (chosen.getFullPathName()));

    if (! file.getParentDirectory().hasWriteAccess())
    {
        if (auto* editor = OvKeva_EditorInterface::find (*this))
            editor->openPresetFolderPermDeniedWndw();

        return;
    }

    // The extension is compared without regard to case and is appended when different, so
    // "name.txt" becomes "name.txt" followed by the preset extension.
    if (! file.getFileExtension().equalsIgnoreCase (presetExtension))
        file = juce::File (file.getFullPathName() + presetExtension);

    writePresetFile (file);
}

void OvMidiFxPanelBase::savePreset (int mode)
{
    // With a current path, Save writes over it directly without a chooser; without one, Save
    // behaves like Save as.
    if (mode == saveId && currentPresetPath.isNotEmpty())
    {
        const juce::File file (juce::File::createLegalPathName (currentPresetPath));

        if (file.getParentDirectory().hasWriteAccess())
            writePresetFile (file);
        else if (auto* editor = OvKeva_EditorInterface::find (*this))
            editor->openPresetFolderPermDeniedWndw();

        return;
    }

    const juce::File folder (presetFolder);

    // Without an existing preset folder no chooser opens.
    if (presetFolder.isEmpty() || ! folder.isDirectory())
        return;

    fileChooser = std::make_unique<juce::FileChooser> ("save preset as...", folder, "*" + presetExtension, true);
    juce::Component::SafePointer<OvMidiFxPanelBase> safeThis (this);
    fileChooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [safeThis] (const juce::FileChooser& chooser)
    {
        if (safeThis != nullptr && chooser.getResult() != juce::File())
            safeThis->saveToFile (chooser.getResult());
    });
}

void OvMidiFxPanelBase::presetLoadHandler (int index)
{
    if (! juce::isPositiveAndBelow (index, presetFiles.size()))
        return;

    const juce::File file (presetFiles[index]);

    if (! file.existsAsFile())
        return;

    // The path becomes current before parsing, so a file that does not parse is still current
    // while the caption and the state stay unchanged.
    currentPresetPath = file.getFullPathName();

    if (auto xml = juce::parseXML (file))
    {
        captionLabel.setText (file.getFileNameWithoutExtension(), juce::sendNotification);
        updateFxStateFromVt (juce::ValueTree::fromXml (*xml));
    }
}

void OvMidiFxPanelBase::presetSelectArrow (bool forward, juce::String& currentName, juce::String& folder)
{
    // The caller's folder is overwritten with the folder from the settings.
    folder = getSettingsPresetFolder();

    if (folder.isNotEmpty())
    {
        presetFolder = folder;
        juce::PopupMenu listing;
        // The menu is built only to refresh presetFiles and is then thrown away; with no folder,
        // the last listing is used.
        addFilesToMenu (listing, presetFolder);
    }

    const int n = presetFiles.size();

    if (n == 0)
        return;

    int index = 0;

    if (currentName.isNotEmpty())
    {
        const int b = presetFiles.indexOf (currentName);

        // Stepping wraps: with n = 4, forward from 3 gives 0 and backward from 0 gives 3. A name
        // that is not listed leaves index 0, so the first preset loads in either direction.
        if (b >= 0)
            index = forward ? (b + 1 < n ? b + 1 : 0) : (b > 0 ? b - 1 : n - 1);
    }
    else
    {
        // No current preset: forward starts at the first, backward at the last.
        index = forward ? 0 : n - 1;
    }

    presetLoadHandler (index);
}

void OvMidiFxPanelBase::loadGlobalState (const juce::ValueTree& tree)
{
    // A missing property leaves its button as it is; the change is sent with notification, so the
    // button's listeners hear it.
    if (tree.hasProperty (powerStateKey))
        powerButton.setToggleState ((int) tree.getProperty (powerStateKey) != 0, juce::sendNotification);

    if (tree.hasProperty (minimizedStateKey))
        minimizeButton.setToggleState ((int) tree.getProperty (minimizedStateKey) != 0, juce::sendNotification);
}
