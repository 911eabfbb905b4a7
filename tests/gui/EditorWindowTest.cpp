// The editor window on a real processor: its size and scale rules, the
// processor's commands, the overlays, the menu bar's undo and redo and the
// preset name it shows.

#include "support/EditorRig.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
juce::String storedSetting (const juce::String& key)
{
    juce::PropertiesFile settings (PluginSettingState::getSettingFileOptions());
    return settings.getValue (key);
}

// Stands in for a track section or chainer unit of the grid-mode page: a
// child with the component ID the main panel looks for, recording commands.
struct CommandRecorder : public juce::Component
{
    explicit CommandRecorder (const juce::String& id)    { setComponentID (id); }
    void handleCommandMessage (int command) override    { commands.push_back (command); }
    std::vector<int> commands;
};

// The page's command receivers for tracks and chainers 1..3, placed as the
// grid-mode panels will place them.
struct PageReceivers
{
    explicit PageReceivers (OvKEVA_GridMode_MainPanel& page)
    {
        for (auto id : { "gridupper", "gridtrk1", "gridtrk2", "gridtrk3" })
            shadowChildWithId (page, id);

        page.addChildComponent (upper);
        upper.addChildComponent (chainerMain);

        for (int n = 1; n <= 3; ++n)
        {
            auto* track = tracks.add (new CommandRecorder ("gridtrk" + juce::String (n)));
            page.addChildComponent (track);
            track->addChildComponent (sections.add (new CommandRecorder ("gridsec" + juce::String (n))));
            chainerMain.addChildComponent (chainers.add (new CommandRecorder ("chainer" + juce::String (n))));
            upper.addChildComponent (stepUnits.add (new CommandRecorder ("gridssunit" + juce::String (n))));
        }
    }

    // What each receiver got, as "gridsec1:2000 chainer2:2000 ...".
    juce::String received() const
    {
        juce::StringArray out;

        for (auto* list : { &sections, &chainers, &stepUnits })
            for (auto* r : *list)
                for (int c : r->commands)
                    out.add (r->getComponentID() + ":" + juce::String (c));

        return out.joinIntoString (" ");
    }

    CommandRecorder upper { "gridupper" }, chainerMain { "chainermain" };
    juce::OwnedArray<CommandRecorder> tracks, sections, chainers, stepUnits;
};
} // namespace

TEST (EditorWindow, TheProcessorMakesThisEditor)
{
    EditorRig rig;
    std::unique_ptr<juce::AudioProcessorEditor> editor (rig.processor.createEditor());
    EXPECT_NE (dynamic_cast<OvkevaAudioProcessorEditor*> (editor.get()), nullptr);
    EXPECT_NE (dynamic_cast<OvKeva_EditorInterface*> (editor.get()), nullptr);
}

TEST (EditorWindow, OpensAtTheStoredScaleDrawingOneLogicalLayout)
{
    struct Case { float stored; int width, height; };
    const Case cases[] = { { 0.3f, 504, 196 }, { 0.4f, 504, 196 }, { 1.0f, 1260, 492 }, { 1.5f, 1890, 738 }, { 8.0f, 10080, 3936 } };

    for (const auto& c : cases)
    {
        EditorRig rig;
        rig.processor.scaleFactor = c.stored;
        auto& editor = rig.openEditor();

        EXPECT_EQ (editor.getWidth(), c.width) << c.stored;
        EXPECT_EQ (editor.getHeight(), c.height) << c.stored;

        // The main panel keeps its logical size; one transform draws it at the window's.
        const float scale = (float) c.width / 1260.0f;
        EXPECT_EQ (rig.mainPanel().getBounds(), juce::Rectangle<int> (0, 0, 1260, 492));
        EXPECT_EQ (rig.mainPanel().getTransform(), juce::AffineTransform::scale (scale));
        EXPECT_FLOAT_EQ (rig.processor.scaleFactor, scale);

        const auto menuBar = editor.getLocalArea (&rig.mainPanel(), rig.menuBar().getBounds().toFloat());
        EXPECT_NEAR (menuBar.getX(), 138.0f * scale, 0.01f) << c.stored;
        EXPECT_NEAR (menuBar.getWidth(), 761.0f * scale, 0.01f) << c.stored;
    }
}

TEST (EditorWindow, ResizingStoresTheScaleOfTheWidth)
{
    EditorRig rig;
    auto& editor = rig.openEditor();

    editor.setSize (630, 246);
    EXPECT_FLOAT_EQ (rig.processor.scaleFactor, 0.5f);
    EXPECT_EQ (rig.mainPanel().getTransform(), juce::AffineTransform::scale (0.5f));
    ASSERT_TRUE (waitFor ([] { return storedSetting ("window_scalefactor").getFloatValue() == 0.5f; }));

    // Widths below 50 count as 50; a zero width changes nothing.
    editor.setSize (20, 8);
    EXPECT_FLOAT_EQ (rig.processor.scaleFactor, 50.0f / 1260.0f);
    editor.setSize (0, 0);
    EXPECT_FLOAT_EQ (rig.processor.scaleFactor, 50.0f / 1260.0f);
}

TEST (EditorWindow, AResizeDragWritesTheSettingsFileOnceWhenItEnds)
{
    EditorRig rig;
    auto& editor = rig.openEditor();
    const auto settingsFile = rig.processor.getSettingFileLocation();
    ASSERT_TRUE (waitFor ([&] { return ! editor.isWindowTimerRunning (OvkevaAudioProcessorEditor::scaleSaveTimerId); }));
    const auto before = settingsFile.loadFileAsString();

    // A drag: forty steps, 10 ms apart; the file stays as it was meanwhile.
    for (int step = 1; step <= 40; ++step)
    {
        editor.setSize (1260 + 10 * step, 492 + 4 * step);
        runMessageLoop (10);
        ASSERT_EQ (settingsFile.loadFileAsString(), before) << "written at step " << step;
    }

    // Once it has ended the last scale is written, once.
    ASSERT_TRUE (waitFor ([] { return std::abs (storedSetting ("window_scalefactor").getFloatValue() - 1660.0f / 1260.0f) < 1.0e-6f; }));
    const auto written = settingsFile.getLastModificationTime();
    runMessageLoop (OvkevaAudioProcessorEditor::scaleSaveDelayMs + 200);
    EXPECT_EQ (settingsFile.getLastModificationTime(), written);

    // A resize still pending when the editor closes is written at the close,
    // also with the corner-resize option off.
    rig.processor.setRightCornerResizeState (false);
    editor.setSize (630, 246);
    rig.closeEditor();
    EXPECT_EQ (storedSetting ("window_scalefactor").getFloatValue(), 0.5f);
}

TEST (EditorWindow, BecomesResizableWithinLimitsAtTheFixedAspect)
{
    EditorRig rig;
    auto& editor = rig.openEditor();

    auto hasCorner = [&editor]
    {
        for (auto* child : editor.getChildren())
            if (dynamic_cast<juce::ResizableCornerComponent*> (child) != nullptr && child->isVisible())
                return true;

        return false;
    };

    EXPECT_FALSE (hasCorner());
    rig.waitUntilResizable();
    EXPECT_TRUE (editor.isResizable());     // by the host
    EXPECT_TRUE (hasCorner());
    ASSERT_NE (editor.getConstrainer(), nullptr);

    const auto& rules = *editor.getConstrainer();
    EXPECT_EQ (rules.getMinimumWidth(), 504);
    EXPECT_EQ (rules.getMinimumHeight(), 196);
    EXPECT_EQ (rules.getMaximumWidth(), 10080);
    EXPECT_EQ (rules.getMaximumHeight(), 3936);
    EXPECT_NEAR (rules.getFixedAspectRatio(), 2.5609756, 1.0e-6);

    // FruityLoops may not resize it, but the corner still does.
    EXPECT_FALSE (OvkevaAudioProcessorEditor::hostMayResize (juce::PluginHostType::FruityLoops));

    for (auto host : { juce::PluginHostType::Ardour, juce::PluginHostType::BitwigStudio, juce::PluginHostType::UnknownHost })
        EXPECT_TRUE (OvkevaAudioProcessorEditor::hostMayResize (host));

    editor.makeResizable (false);
    EXPECT_FALSE (editor.isResizable());
    EXPECT_TRUE (hasCorner());
    EXPECT_EQ (editor.getConstrainer()->getMaximumWidth(), 10080);

    // A size the corner asks for keeps the aspect and the limits.
    juce::Rectangle<int> wanted (0, 0, 3000, 200);
    editor.getConstrainer()->checkBounds (wanted, editor.getBounds(), {}, false, false, true, true);
    EXPECT_NEAR ((double) wanted.getWidth() / wanted.getHeight(), 2.5609756, 0.02);
    EXPECT_GE (wanted.getWidth(), 504);
}

TEST (EditorWindow, ZoomItemsAndResetSetTheWindowSize)
{
    EditorRig rig;
    auto& editor = rig.openEditor();
    rig.waitUntilResizable();

    struct Case { int percent; int width, height; };
    const Case cases[] = { { 50, 630, 246 }, { 100, 1260, 492 }, { 120, 1512, 590 }, { 170, 2142, 836 }, { 200, 2520, 984 } };

    for (const auto& c : cases)
    {
        editor.menuItemSelected (OvMainMenuHandler::idZoomFirst + (c.percent - 50) / 10);
        EXPECT_EQ (editor.getWidth(), c.width) << c.percent;
        EXPECT_EQ (editor.getHeight(), c.height) << c.percent;
        EXPECT_NEAR (rig.processor.scaleFactor, c.percent / 100.0f, 1.0e-6f) << c.percent;
    }

    editor.menuItemSelected (OvMainMenuHandler::idResetWindowSize);
    EXPECT_EQ (editor.getBounds(), juce::Rectangle<int> (0, 0, 1260, 492));
    EXPECT_FLOAT_EQ (rig.processor.scaleFactor, 1.0f);
}

TEST (EditorWindow, TheSizeIsSavedWhenTheEditorClosesUnlessCornerResizeIsOff)
{
    {
        EditorRig rig;
        rig.openEditor().setSize (1512, 590);
        rig.closeEditor();

        EXPECT_EQ (storedSetting ("window_width"), "1512");
        EXPECT_EQ (storedSetting ("window_height"), "590");
        EXPECT_EQ (storedSetting ("window_scalefactor").getFloatValue(), 1.2f);

        // The next editor of the next instance opens at that size.
        OvkevaAudioProcessor next;
        std::unique_ptr<juce::AudioProcessorEditor> editor (next.createEditor());
        EXPECT_EQ (editor->getWidth(), 1512);
    }

    EditorRig rig;
    rig.processor.setRightCornerResizeState (false);
    rig.openEditor().setSize (630, 246);
    ASSERT_TRUE (waitFor ([] { return storedSetting ("window_scalefactor").getFloatValue() == 0.5f; }));
    const auto before = rig.processor.getSettingFileLocation().loadFileAsString();
    rig.closeEditor();

    EXPECT_EQ (rig.processor.getSettingFileLocation().loadFileAsString(), before);
    EXPECT_EQ (rig.processor.lastWidthHeight, (juce::Point<int> { 1140, 650 }));
    EXPECT_FLOAT_EQ (rig.processor.scaleFactor, 0.5f);
}

TEST (EditorWindow, CommandsReachTheMainPanelAndThePanelsByComponentId)
{
    EditorRig rig;
    auto& editor = rig.openEditor();
    auto& page = rig.mainPanel().getGridModePanel();
    PageReceivers receivers (page);

    // A state load posts 1000, which shows the processor's selected track,
    // and 6000: the preset changed, every shown track section and chainer unit reloads.
    const auto reloaded = "gridsec1:2000 gridsec2:2000 gridsec3:2000 chainer1:2000 chainer2:2000 chainer3:2000";
    page.trkSelButtonClicked (1);
    rig.processor.setStateFromText ("<OVKEVAFREE trksel=\"2\"/>");
    ASSERT_TRUE (waitFor ([&] { return receivers.received().isNotEmpty(); }));
    runMessageLoop (20);
    EXPECT_EQ (page.getShownTrack(), 2);
    EXPECT_EQ (receivers.received(), reloaded);

    // The preset change dropped the focus; the page builds it again from the
    // loaded selector.
    EXPECT_TRUE (waitFor ([&] { return page.getFocusedTrack() == 2; }));

    auto clear = [&receivers]
    {
        for (auto* list : { &receivers.sections, &receivers.chainers, &receivers.stepUnits })
            for (auto* r : *list)
                r->commands.clear();
    };

    // Both act at once, without waiting for a timer.
    clear();
    editor.handleCommandMessage (OvkevaAudioProcessor::cmdSelectTrack);
    editor.handleCommandMessage (OvkevaAudioProcessor::cmdPresetChanged);
    EXPECT_FALSE (editor.isWindowTimerRunning (OvkevaAudioProcessorEditor::pendingCommandsTimerId));
    runMessageLoop (5);
    EXPECT_EQ (receivers.received(), reloaded);
    clear();

    // Other commands wait 30 ms; all that arrive meanwhile get through, once each.
    editor.handleCommandMessage (8);
    editor.handleCommandMessage (16);
    editor.handleCommandMessage (8);
    editor.handleCommandMessage (24);
    EXPECT_EQ (editor.getPendingCommands(), juce::Array<int> ({ 8, 16, 24 }));
    runMessageLoop (5);
    EXPECT_EQ (receivers.received(), "");

    ASSERT_TRUE (waitFor ([&] { return receivers.received().isNotEmpty(); }));
    runMessageLoop (20);
    // 24 goes to the step-value editor of the track the selector ("trksel") shows.
    EXPECT_EQ (receivers.received(), "gridsec1:2000 chainer1:2000 gridssunit3:0");
    EXPECT_TRUE (editor.getPendingCommands().isEmpty());
}

TEST (EditorWindow, OneOverlayAtATimeCoveringTheWindowAndClosedByAPress)
{
    EditorRig rig;
    auto& editor = rig.openEditor();

    auto overlays = [&editor]
    {
        int n = 0;
        for (auto* child : editor.getChildren())
            n += dynamic_cast<OvMessageWindow*> (child) != nullptr ? 1 : 0;
        return n;
    };

    editor.openPresetFolderPermDeniedWndw();
    auto* first = editor.getMessageWindow();
    ASSERT_NE (first, nullptr);
    EXPECT_EQ (first->getTitle(), "Folder permission denied.");
    EXPECT_EQ (first->getMessage(), "Please check the folder permissions.");
    EXPECT_EQ (first->getBounds(), editor.getLocalBounds());
    EXPECT_EQ (first->getFrameBounds(), juce::Rectangle<int> (172, 172, 916, 148));
    EXPECT_EQ (editor.getChildren().getLast(), first);

    // A second one replaces the first.
    juce::Component::SafePointer<juce::Component> firstAlive (first);
    editor.openPresetFolderPermDeniedWndw();
    EXPECT_EQ (firstAlive, nullptr);
    EXPECT_EQ (overlays(), 1);

    // It follows the window's size; a press anywhere on it, outside the frame too, closes it.
    editor.setSize (630, 246);
    EXPECT_EQ (editor.getMessageWindow()->getBounds(), juce::Rectangle<int> (0, 0, 630, 246));

    auto& overlay = *editor.getMessageWindow();
    overlay.mouseDown (mouseEvent (overlay, { 2.0f, 2.0f }, leftButton));
    EXPECT_EQ (editor.getMessageWindow(), nullptr);
    EXPECT_EQ (overlays(), 0);

    editor.OpenPresetFolderNotFoundWndw();
    EXPECT_EQ (editor.getMessageWindow()->getTitle(), "Preset folder not found");
    EXPECT_EQ (editor.getMessageWindow()->getMessage(), "");

    editor.menuItemSelected (OvMainMenuHandler::idAbout);
    EXPECT_EQ (overlays(), 1);
    EXPECT_EQ (editor.getMessageWindow()->getTitle(), OvMainMenuHandler::getAboutText());
    EXPECT_FLOAT_EQ (editor.getMessageWindow()->getTextScale(), 0.15f);

    // Closing the editor with an overlay open takes it along.
    juce::Component::SafePointer<juce::Component> about (editor.getMessageWindow());
    rig.closeEditor();
    EXPECT_EQ (about, nullptr);
}

TEST (EditorWindow, TheMenuBarShowsTheVersionAndFollowsThePresetName)
{
    EditorRig rig;
    rig.openEditor();
    auto& preset = rig.menuBar().getButton (OvKEVA_MenuPanel::presetButton);

    EXPECT_EQ (rig.menuBar().getButton (OvKEVA_MenuPanel::versionLabel).getButtonText(), "ver 1.2.1");
    EXPECT_EQ (preset.getButtonText(), "Preset");

    rig.processor.presetName = "X";
    ASSERT_TRUE (waitFor ([&] { return preset.getButtonText() == "X"; }));

    // An edit marks the name, 300 ms later.
    rig.processor.setValueToValueTree (rig.processor.getProfile().getParamIndexFromString ("swing"), 0.5f);
    ASSERT_TRUE (waitFor ([&] { return preset.getButtonText() == "X*"; }));

    rig.editor->menuItemSelected (OvMainMenuHandler::idInitializeAll);
    ASSERT_TRUE (waitFor ([&] { return preset.getButtonText() == "init*"; }));
    runMessageLoop (400);
    EXPECT_EQ (preset.getButtonText(), "init*");
}

TEST (EditorWindow, UndoAndRedoAreWiredButTakeNoRoom)
{
    EditorRig rig;
    rig.openEditor();
    auto& undo = rig.menuBar().getUndoButton();
    auto& redo = rig.menuBar().getRedoButton();
    EXPECT_TRUE (undo.getBounds().isEmpty());
    EXPECT_TRUE (redo.getBounds().isEmpty());
    EXPECT_TRUE (rig.menuBar().getBrowserButton().getBounds().isEmpty());

    auto node = rig.processor.getMainTree().getChildWithName ("tk1te").getChildWithName ("sp1te");
    const juce::Identifier step ("tk1_bk1_oo1");
    ASSERT_TRUE (node.isValid());
    rig.processor.setNewTransaction();
    node.setProperty (step, 1, &rig.processor.getUndoManager());
    rig.processor.setNewTransaction();

    undo.triggerClick();
    runMessageLoop (10);
    EXPECT_EQ ((int) node[step], 0);

    redo.triggerClick();
    runMessageLoop (10);
    EXPECT_EQ ((int) node[step], 1);

    // Nothing left to redo: nothing happens.
    rig.editor->triggerUndoRedo (1);
    EXPECT_EQ ((int) node[step], 1);
}
