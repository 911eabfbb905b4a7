/*
 * Hosts the main panel, laid out at a fixed logical size and scaled by a transform to the window's
 * width, and sets the shared look, the resize limits and the fixed aspect. Menu choices (zoom,
 * save, preset loading, desktop links, clipboard, resize corner) go to the processor. One-shot
 * timers defer work: making the editor resizable after construction, writing the scale once
 * resizing stops, passing batched commands to the panel, and refreshing it after a preset load or
 * a full initialisation. A single overlay message window covers the whole editor while it is open.
 */
#include "plugin/PluginEditor.h"

#include "plugin/PluginProcessor.h"

namespace
{
    // Delays in milliseconds for the one-shot timers below; the text scales go to the message
    // window for notices and for the About text.
    constexpr int initAllDelayMs = 50;
    constexpr int presetChangedDelayMs = 60;
    constexpr int resizableDelayMs = 10;
    constexpr int pendingCommandsDelayMs = 30;
    constexpr float noticeTextScale = 0.21f;
    constexpr float aboutTextScale = 0.15f;

    const juce::Colour overlayFrameColour { 0xff505050 };
    const juce::Colour overlayTextColour { 0xffdddddd };

}

OvkevaAudioProcessorEditor::OvkevaAudioProcessorEditor (OvkevaAudioProcessor& p, juce::ValueTree mainTree,
                                                        juce::ValueTree scaleTree, KevaGlobalData& globalData,
                                                        KevaGridModeData& gridData, KevaGridModeChainerData& chainerData,
                                                        KevaEuclidModeData& euclidData, LfoData& lfoData,
                                                        ScaleData& scaleData, MidiRecData& midiRecData,
                                                        juce::Value&, juce::Value&, juce::ValueTree)
    : juce::AudioProcessorEditor (p),
      kevaProcessor (p),
      mainPanel (p.getParamState(), p.getUndoManager(), std::move (mainTree), std::move (scaleTree),
                 p.getKeymapTree(), globalData, gridData, chainerData, euclidData, lfoData, scaleData,
                 midiRecData, p.getPresetName())
{
    // The shared look draws everything the panels' own looks do not, and its
    // typefaces are the editor's fonts.
    auto& look = baseLook.get();
    // Process-wide, so these popup-menu colours hold for every component without a look of its
    // own.
    juce::LookAndFeel::setDefaultLookAndFeel (&look);
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff2a3b44));
    look.setColour (juce::PopupMenu::textColourId, juce::Colour (0xffcccccc));
    look.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xff202020));
    look.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xffb0c4cf));

    addAndMakeVisible (mainPanel);

    // A fresh install has no preset folder yet: the menu, the arrows, "Open
    // Preset Folder" and the first save need the default one.
    kevaProcessor.createDefaultPresetFolderIfMissing();

    // E.g. a stored scale of 1.5 opens at 1.5 times the logical size, truncated to whole pixels.
    const auto size = sizeForScale (openingScale (kevaProcessor.scaleFactor));
    setSize (size.x, size.y);

    // The resize rules, which depend on the host type, are applied 10 ms after construction rather
    // than here.
    startTimer (resizableTimerId, resizableDelayMs);
}

OvkevaAudioProcessorEditor::~OvkevaAudioProcessorEditor()
{
    stopTimer (initAllTimerId);
    stopTimer (initTreeTimerId);

    // With the corner in use and the editor not folded, the window's final width sets the saved
    // scale: twice the logical width stores 2.0.
    if (! folded && kevaProcessor.rightCornerResize)
    {
        const int w = getWidth();
        kevaProcessor.setLastWidthHeight ({ w, getHeight() });
        // jmax keeps a zero width from storing a zero scale.
        kevaProcessor.setScaleFactor ((float) juce::jmax (w, 1) / (float) logicalWidth);
        kevaProcessor.updateAndSaveSettingFile();
    }
    else if (isTimerRunning (scaleSaveTimerId))
    {
        // The last resize's scale, not yet written.
        kevaProcessor.updateAndSaveSettingFile();
    }

    // Before the file chooser and overlay go, so that no modal child is left open while they are
    // destroyed.
    dismissOpenMenusAndCallOuts();
    fileChooser.reset();
    messageWindow.reset();
}

void OvkevaAudioProcessorEditor::dismissOpenMenusAndCallOuts()
{
    // Menus and call-out boxes inside the editor are modal children: left
    // open, they would outlast the editor and block every other editor of the
    // process until clicked. Their callbacks report nothing once the editor is
    // gone (see OvMainMenuHandler and OvOverWritePresetWndw).
    for (auto* child : getChildren())
        if (child->isCurrentlyModal (false))
            child->exitModalState (0);
}

// The NaN test comes first because jlimit passes NaN through unchanged, its comparisons all being
// false.
float OvkevaAudioProcessorEditor::openingScale (float storedScale) noexcept
{
    // The settings keep the scale in range; whatever reaches here opens a
    // window of a size the editor can have.
    return std::isnan (storedScale) ? 1.0f : juce::jlimit (minScale, maxScale, storedScale);
}

juce::Point<int> OvkevaAudioProcessorEditor::sizeForScale (float scale) noexcept
{
    // Truncates toward zero: a logical width of 1000 at scale 0.3333 gives 333 pixels.
    return { (int) ((float) logicalWidth * scale), (int) ((float) logicalHeight * scale) };
}

void OvkevaAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void OvkevaAudioProcessorEditor::resized()
{
    const int w = getWidth();

    // A zero width would give scale 0.
    if (w <= 0)
        return;

    // Only the width decides the scale; the fixed aspect keeps the height in step. Widths under 50
    // count as 50.
    const float scale = (float) juce::jmax (w, 50) / (float) logicalWidth;

    // Each step of a resize changes the scale; the file is written once,
    // when the steps stop.
    if (scale != kevaProcessor.scaleFactor)
    {
        kevaProcessor.setScaleFactor (scale, false);
        scaleSave.restart();
    }

    // The panel always keeps its logical size; only the transform changes, so its own layout never
    // sees the window's pixels.
    mainPanel.setBounds (0, 0, logicalWidth, logicalHeight);
    mainPanel.setTransform (juce::AffineTransform::scale (scale));

    // An overlay covers the window, whatever its size.
    if (messageWindow != nullptr)
        messageWindow->setBounds (getLocalBounds());
}

//==============================================================================
void OvkevaAudioProcessorEditor::handleCommandMessage (int commandId)
{
    switch (commandId)
    {
        case OvkevaAudioProcessor::cmdSelectTrack:
            mainPanel.setGridTrkSelState (kevaProcessor.getSelectedTrack());
            break;

        case OvkevaAudioProcessor::cmdPresetChanged:
            mainPanel.presetIsChanged();
            break;

        default:
            // Several commands within 30 ms all reach the main panel, once each.
            pendingCommands.addIfNotAlreadyThere (commandId);
            startTimer (pendingCommandsTimerId, pendingCommandsDelayMs);
            break;
    }
}

void OvkevaAudioProcessorEditor::timerCallback (int timerId)
{
    // Each timer fires once. Stopping it first lets a callback restart its own timer without
    // having that undone afterwards.
    stopTimer (timerId);

    switch (timerId)
    {
        case initAllTimerId:
            mainPanel.initAllTriggered();
            break;

        case initTreeTimerId:
            kevaProcessor.initializeTreeState();
            break;

        case resizerPlacementTimerId:
            // A folded editor leaves the corner where it is.
            if (! folded)
                resizeCornerResizer();
            break;

        case presetChangedTimerId:
            mainPanel.presetIsChanged();
            break;

        case resizableTimerId:
            makeResizable (hostMayResize (juce::PluginHostType().type));
            break;

        case scaleSaveTimerId:
            // Written only when scaleSave reports the pause after the last resize step as over.
            if (scaleSave.isDue())
                kevaProcessor.updateAndSaveSettingFile();

            break;

        case pendingCommandsTimerId:
        {
            // Commands arriving during the posts below start a new batch; clearQuick gives the
            // moved-from array a known empty state.
            const auto commands = std::move (pendingCommands);
            pendingCommands.clearQuick();

            for (const int command : commands)
                mainPanel.postCommandMessage (command);

            break;
        }

        default:
            break;
    }
}

bool OvkevaAudioProcessorEditor::hostMayResize (juce::PluginHostType::HostType hostType) noexcept
{
    // Only FruityLoops is kept from resizing the window.
    return hostType != juce::PluginHostType::FruityLoops;
}

void OvkevaAudioProcessorEditor::makeResizable (bool allowHostToResize)
{
    applySizeRules (allowHostToResize, true, aspectRatio);
}

void OvkevaAudioProcessorEditor::updateResizeCorner (bool on)
{
    // Turning the corner off also takes host resizing away. The aspect comes from the logical
    // size, with the height floored at 100 against division by zero.
    applySizeRules (on, on, (float) logicalWidth / (float) juce::jmax (logicalHeight, 100));
}

void OvkevaAudioProcessorEditor::applySizeRules (bool allowHostToResize, bool useCorner, float aspect)
{
    // The window may range from minScale to maxScale times the logical size.
    const auto smallest = sizeForScale (minScale);
    const auto largest = sizeForScale (maxScale);
    setResizeLimits (smallest.x, smallest.y, largest.x, largest.y);

    // Locks the height to the width so that any size chosen matches the panel's scaled shape.
    if (auto* sizeRules = getConstrainer())
        sizeRules->setFixedAspectRatio (aspect);

    // Last: JUCE's setResizeLimits lets the host resize whenever the limits
    // leave room, which FruityLoops must not.
    setResizable (allowHostToResize, useCorner);
}

void OvkevaAudioProcessorEditor::setFoldState (bool shouldBeFolded)
{
    folded = shouldBeFolded;
    resized();
}

void OvkevaAudioProcessorEditor::resizeCornerResizer()
{
    if (resizableCorner == nullptr)
        return;

    // 2.4% of the height with a floor of 4 pixels: a 500-pixel-high window gets a 12-pixel square
    // in its bottom-right corner.
    const int size = juce::jmax (4, (int) (0.024f * (float) getHeight()));
    resizableCorner->setBounds (getWidth() - size, getHeight() - size, size, size);
}

void OvkevaAudioProcessorEditor::resetWindowSize()
{
    // resized() then sets the scale back to 1.0.
    setSize (logicalWidth, logicalHeight);
}

void OvkevaAudioProcessorEditor::presetIsChanged()
{
    mainPanel.presetIsChanged();
}

bool OvkevaAudioProcessorEditor::getModSrcPolarity (int index) const
{
    return kevaProcessor.getModSrcPolarity (index);
}

//==============================================================================
void OvkevaAudioProcessorEditor::openMessageWndw (const juce::String& title, const juce::String& message, float textScale)
{
    // Only one overlay at a time: a new message replaces the old one.
    closeMessageWndw();

    const juce::Colour black { 0xff000000 };
    messageWindow = std::make_unique<OvMessageWindow> (title, message, textScale, overlayFrameColour,
                                                       overlayTextColour, black, black, black, black);
    messageWindow->toFront (false);
    addAndMakeVisible (*messageWindow);
    messageWindow->setBounds (getLocalBounds());
}

// When the opener fails the notice reads, e.g., "xdg-open could not be started. The folder: "
// followed by the full path.
void OvkevaAudioProcessorEditor::openOnDesktop (const juce::File& target, const juce::String& title,
                                                const juce::String& whatItIs)
{
    // A desktop without its launcher (xdg-open) would open nothing, unseen:
    // say so, and where the file or folder is.
    if (! desktopOpener.open (target))
        openMessageWndw (title, OvDesktopOpener::getLauncherProgram().fromLastOccurrenceOf ("/", false, false)
                                    + " could not be started. " + whatItIs + target.getFullPathName(),
                         noticeTextScale);
}

void OvkevaAudioProcessorEditor::openPresetFolderPermDeniedWndw()
{
    openMessageWndw ("Folder permission denied.", "Please check the folder permissions.", noticeTextScale);
}

void OvkevaAudioProcessorEditor::OpenPresetFolderNotFoundWndw()
{
    openMessageWndw ("Preset folder not found", {}, noticeTextScale);
}

void OvkevaAudioProcessorEditor::openAboutWndw()
{
    openMessageWndw (getAboutText(), {}, aboutTextScale);
}

void OvkevaAudioProcessorEditor::closeMessageWndw()
{
    if (messageWindow == nullptr)
        return;

    // Detached before it is destroyed, so that the editor holds no child pointer to a deleted
    // component.
    removeChildComponent (messageWindow.get());
    messageWindow->setVisible (false);
    messageWindow->setEnabled (false);
    messageWindow->toBack();
    messageWindow.reset();
}

//==============================================================================
void OvkevaAudioProcessorEditor::openPluginMenu (juce::Button* button)
{
    // The button is set back to normal once the menu call returns, so that it does not stay drawn
    // as pressed.
    openMyPluginMenu (getLocalBounds(), button, this);

    if (button != nullptr)
        button->setState (juce::Button::buttonNormal);
}

void OvkevaAudioProcessorEditor::openPresetMenu (juce::Button* button)
{
    const auto folder = kevaProcessor.presetLocation.toString();

    // Without a preset folder no menu opens, but the focus, button and repaint steps still run.
    if (folder.isNotEmpty())
        openMyPresetMenu (getLocalBounds(), button, folder, kevaProcessor.currentPresetPath, this);

    unfocusAllComponents();

    if (button != nullptr)
        button->setState (juce::Button::buttonNormal);

    repaint();
}

void OvkevaAudioProcessorEditor::presetArrow (int direction)
{
    // Past a preset that did not load, so that the ones after it can be reached.
    const auto& current = kevaProcessor.currentPresetPath;
    // Only while the current preset has not changed since the failed load; after any other load
    // the arrows step from the current one again.
    const bool fromUnloaded = unloadedPresetPath.isNotEmpty() && currentWhenUnloaded == current;
    const int id = presetSelectArrow (direction != 0, fromUnloaded ? unloadedPresetPath : current,
                                      kevaProcessor.presetLocation.toString());

    // Ids are 1-based places in the preset list; anything outside it, such as zero, loads nothing.
    if (id > 0 && id <= getPresetPathList().size())
        menuItemSelected (id);
}

void OvkevaAudioProcessorEditor::loadMyPreset (int id)
{
    // The current preset changes only when the file has loaded. One that
    // does not load, or is gone since it was listed (deleted, or a link to a
    // drive no longer there), says why, and the arrows go on from it.
    juce::String path;
    const auto file = getFileForLoadingPreset (id, path, kevaProcessor.presetLocation.toString());
    const auto& listed = getPresetPathList();

    if (id < 1 || id > listed.size())
        return;

    // A File() result falls back to the listed path for that 1-based id.
    const auto chosen = file != juce::File() ? file : juce::File (listed[id - 1]);

    // On failure the failed path and the preset current at that moment are remembered for
    // presetArrow.
    if (! loadPresetWithFile (chosen))
    {
        unloadedPresetPath = chosen.getFullPathName();
        currentWhenUnloaded = kevaProcessor.currentPresetPath;
    }
}

void OvkevaAudioProcessorEditor::triggerUndoRedo (int which)
{
    // 1 redoes; any other value undoes.
    if (which == 1)
        kevaProcessor.redo();
    else
        kevaProcessor.undo();
}

//==============================================================================
void OvkevaAudioProcessorEditor::menuItemSelected (int id)
{
    // Zoom ids take precedence over the switch below.
    if (id >= idZoomFirst && id <= idZoomLast)
    {
        const float scale = zoomForMenuId (id);
        const auto size = sizeForScale (scale);
        // setSize already stores a scale through resized(), taken from the truncated width; the
        // line after replaces it with the menu's exact scale.
        setSize (size.x, size.y);
        kevaProcessor.setScaleFactor (scale);
        return;
    }

    switch (id)
    {
        case idSave:            savePreset (0); break;
        case idSaveAs:          savePreset (1); break;
        case idInitializeAll:   initializeEverything(); break;
        case idSetPresetFolder: kevaProcessor.selectPresetFolderLocation(); break;

        case idOpenPresetFolder:
        {
            const auto folderText = kevaProcessor.presetLocation.toString();

            if (juce::File::isAbsolutePath (folderText) && juce::File (folderText).isDirectory())
                openOnDesktop (juce::File (folderText), "Preset folder not opened.", "The folder: ");
            else
                OpenPresetFolderNotFoundWndw();

            break;
        }

        case idVisitHomePage:   openOnDesktop (getLinkTarget (Link::homePage), "Page not opened.", "The page: "); break;
        case idManualPage:      openOnDesktop (getLinkTarget (Link::manual), "Page not opened.", "The page: "); break;
        case idBugReport:       openOnDesktop (getLinkTarget (Link::bugReport), "Page not opened.", "The page: "); break;
        case idAbout:           openAboutWndw(); break;
        case idResetWindowSize: setSize (logicalWidth, logicalHeight); break;

        case idCopyStateToClipboard:
        {
            juce::String state;
            kevaProcessor.getStateAsText (state);
            juce::SystemClipboard::copyTextToClipboard (state);
            break;
        }

        case idReadStateFromClipboard:
            // Read and parsed; nothing is done with it.
            juce::parseXML (juce::SystemClipboard::getTextFromClipboard());
            break;

        case idNoAction:
            break;

        case idToggleResizeCorner:
            // Flips the stored setting, applies the matching size rules, then lays out the editor
            // again.
            kevaProcessor.setRightCornerResizeState (! kevaProcessor.rightCornerResize);
            updateResizeCorner (kevaProcessor.rightCornerResize);
            resized();
            break;

        default:
            // Any other non-negative id is treated as a preset id; negative ids do nothing. The
            // panel hears of the change 60 ms later.
            if (id >= 0)
            {
                loadMyPreset (id);
                startTimer (presetChangedTimerId, presetChangedDelayMs);
            }

            break;
    }
}

void OvkevaAudioProcessorEditor::initializeEverything()
{
    kevaProcessor.initializeAllParamValues();

    auto& info = kevaProcessor.getPresetInfo();
    // Clears the preset's metadata together with the parameter values.
    info.setProperty ("preset_name", juce::String(), nullptr);
    info.setProperty ("preset_author", juce::String(), nullptr);
    info.setProperty ("preset_cate", 100000, nullptr);
    info.setProperty ("preset_rating", 400003, nullptr);
    info.setProperty ("preset_folder", juce::String(), nullptr);

    kevaProcessor.presetName = "init*";

    // The next save asks for a file.
    kevaProcessor.currentPresetPath = {};
    // The panel refreshes itself 50 ms later, through initAllTriggered.
    startTimer (initAllTimerId, initAllDelayMs);
}
