// The plug-in menu: its items and ids, how it is shown, and what the editor
// does for every menu id.

#include "support/EditorRig.h"
#include "support/FakeLauncher.h"
#include "support/MenuText.h"

#include <gtest/gtest.h>

using namespace ovtest;


TEST (PluginMenu, ItemsAndIds)
{
    juce::String resize;

    // One line per resize step: 50 % to 200 % in steps of ten gives 16 items, each with id
    // 100000019 plus its step number; for example, 100 % is step 5 and has id 100000024.
    for (int percent = 50; percent <= 200; percent += 10)
        resize << "\n  " << percent << "% #" << (100000019 + (percent - 50) / 10);

    // The expected text shows the menu flattened: ids after "#", separators as "---", and submenu
    // items indented under the submenu's title.
    EXPECT_EQ (menuText (OvMainMenuHandler().getMyPluginPopupMenu()),
               "Initialize All Param Values #100000003\n"
               "---\n"
               "Set Preset Folder Location #100000006\n"
               "Open Preset Folder #100000007\n"
               "---\n"
               "Resize/" + resize + "\n"
               "---\n"
               "Reset Window Size #100000014\n"
               "---\n"
               "Visit Orvelin #100000008\n"
               "Go to Manual Page #100000009\n"
               "Bug Report #100000010\n"
               "---\n"
               "About #100000013");
}

TEST (PluginMenu, ShownUnderTheMenuButtonInsideTheEditor)
{
    EditorRig rig;
    // Records each menu the editor shows, together with its options, and lets the test pick the
    // result.
    MenuCatcher menus;
    auto& editor = rig.openEditor();
    // At 2520 by 984 the menu's minimum width is (int) 579.6 = 579 and its item height is (int)
    // 59.04 = 59.
    editor.setSize (2520, 984);
    auto& menuButton = rig.menuBar().getButton (OvKEVA_MenuPanel::menuButton);

    menuButton.triggerClick();
    // Lets the handling of the click run before the menu count is read.
    runMessageLoop (10);
    ASSERT_EQ (menus.count, 1);

    const auto& options = menus.last->options;
    EXPECT_EQ (options.getTargetComponent(), &menuButton);
    EXPECT_EQ (options.getParentComponent(), &editor);
    EXPECT_EQ (options.getMinimumWidth(), (int) (0.23f * 2520.0f));
    EXPECT_EQ (options.getStandardItemHeight(), (int) (0.06f * 984.0f));
    EXPECT_EQ (options.getMaximumNumColumns(), 16);
    EXPECT_EQ (menuText (menus.last->menu), menuText (editor.getMyPluginPopupMenu()));
    // The button does not stay pressed once its menu has been shown.
    EXPECT_EQ (menuButton.getState(), juce::Button::buttonNormal);

    // Dismissing it performs nothing; a choice reaches the editor.
    menus.choose (0);
    EXPECT_EQ (editor.getWidth(), 2520);
    EXPECT_EQ (editor.getMessageWindow(), nullptr);

    menuButton.triggerClick();
    runMessageLoop (10);
    // Five past idZoomFirst; the width becomes 1260, half of 2520, which is also the width the
    // editor has right after opening in EveryOtherMenuIdHasItsEffect.
    menus.choose (OvMainMenuHandler::idZoomFirst + 5);
    EXPECT_EQ (editor.getWidth(), 1260);
}

TEST (PluginMenu, InitializeAllResetsEverythingInOrderThenTheGridPanels)
{
    EditorRig rig;
    auto& p = rig.processor;
    auto& editor = rig.openEditor();
    auto& page = rig.mainPanel().getGridModePanel();

    const int swing = p.getProfile().getParamIndexFromString ("swing");
    auto node = p.getMainTree().getChildWithName ("tk1te").getChildWithName ("sp1te");
    // Swing, a grid-node property, every preset-info field, the name and the path all get
    // non-default values, so each reset below can be observed.
    p.setValueToValueTree (swing, 0.7f);
    node.setProperty ("tk1_bk1_oo1", 1, nullptr);
    for (auto* property : { "preset_name", "preset_author", "preset_cate", "preset_rating", "preset_folder" })
        p.getPresetInfo().setProperty (property, 3, nullptr);
    p.presetName = "Lead";
    p.currentPresetPath = "/presets/Lead.zip";
    // Delivers pending notices, including the asynchronous one for presetName = "Lead", before the
    // recorder starts listening, so no stale name event is recorded.
    runMessageLoop (400);
    // Focuses track index 2, so that the later return to index 0 can be seen.
    page.trkSelButtonClicked (2);

    // The steps, in order: the parameters, the preset information, the name.
    struct Recorder : public juce::AudioProcessorValueTreeState::Listener, public juce::ValueTree::Listener,
                      public juce::Value::Listener
    {
        // Only swing is listened to; it stands for the parameter reset as a whole.
        void parameterChanged (const juce::String& id, float) override               { if (id == "swing") events.add ("parameters"); }
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override { events.add (property.toString()); }
        // juce::Value listeners are called asynchronously, so this event arrives only once the
        // message loop runs.
        void valueChanged (juce::Value& v) override                                  { events.add ("name " + v.toString()); }
        juce::StringArray events;
    } recorder;

    p.getParamState().addParameterListener ("swing", &recorder);
    p.getPresetInfo().addListener (&recorder);
    juce::Value name;
    name.referTo (p.presetName);
    name.addListener (&recorder);

    // Called directly: this is the same handler a menu result reaches.
    editor.menuItemSelected (OvMainMenuHandler::idInitializeAll);

    // Synchronously the parameter comes first, then the five preset-info properties in this order;
    // the name event has not arrived yet.
    EXPECT_EQ (recorder.events.joinIntoString (" "),
               "parameters preset_name preset_author preset_cate preset_rating preset_folder");
    float value = -1.0f;
    p.getValueFromValueTree (value, swing);
    EXPECT_EQ (value, p.getProfile().getDefVal (swing));
    EXPECT_EQ ((int) node["tk1_bk1_oo1"], 0);
    EXPECT_EQ (p.getPresetInfo()["preset_author"].toString(), "");
    EXPECT_EQ ((int) p.getPresetInfo()["preset_cate"], 100000);
    EXPECT_EQ ((int) p.getPresetInfo()["preset_rating"], 400003);
    // presetName already reads "init*" although its listener has not been told of the change yet.
    EXPECT_EQ (p.presetName.toString(), "init*");
    EXPECT_EQ (p.currentPresetPath, "");

    // 50 ms later the grid panels re-initialise and track 1 is focused.
    EXPECT_TRUE (editor.isWindowTimerRunning (OvkevaAudioProcessorEditor::initAllTimerId));
    EXPECT_EQ (page.getFocusedTrack(), 2);
    // waitFor pumps messages until focus is back on index 0; the short loop after it lets the name
    // event through.
    ASSERT_TRUE (waitFor ([&] { return page.getFocusedTrack() == 0; }));
    runMessageLoop (10);
    EXPECT_EQ (recorder.events.joinIntoString (" "),
               "parameters preset_name preset_author preset_cate preset_rating preset_folder name init*");

    // Removed here because the recorder is a local declared after the rig and is destroyed before
    // the processor.
    p.getParamState().removeParameterListener ("swing", &recorder);
    p.getPresetInfo().removeListener (&recorder);
}

TEST (PluginMenu, OpenPresetFolderHandsThePathToTheLauncherAsOneArgument)
{
    FakeLauncher launcher;
    EditorRig rig;
    auto& editor = rig.openEditor();

    // A folder name that a shell would run as two commands; if the path reaches the launcher as a
    // single argument, neither x nor y is ever created.
    const auto hostile = launcher.folder.getChildFile ("$(touch x); touch y");
    ASSERT_TRUE (hostile.createDirectory());
    rig.processor.presetLocation = hostile.getFullPathName();

    editor.menuItemSelected (OvMainMenuHandler::idOpenPresetFolder);
    // The launcher receives the full path as exactly one argument.
    EXPECT_EQ (launcher.waitForArguments (1), juce::StringArray { hostile.getFullPathName() });
    EXPECT_FALSE (launcher.folder.getChildFile ("x").exists());
    EXPECT_FALSE (launcher.folder.getChildFile ("y").exists());
    EXPECT_EQ (editor.getMessageWindow(), nullptr);

    // A deleted (or never set) folder shows the overlay and launches nothing.
    for (const auto& missing : { launcher.folder.getChildFile ("gone").getFullPathName(), juce::String() })
    {
        // A folder that no longer exists and an empty location both show the not-found overlay
        // instead of launching anything.
        rig.processor.presetLocation = missing;
        editor.menuItemSelected (OvMainMenuHandler::idOpenPresetFolder);
        ASSERT_NE (editor.getMessageWindow(), nullptr);
        EXPECT_EQ (editor.getMessageWindow()->getTitle(), "Preset folder not found");
        editor.closeMessageWndw();
    }

    // The pause gives any launch that the missing-folder cases might have started time to be
    // recorded before the launcher's arguments are read again.
    juce::Thread::sleep (50);
    EXPECT_EQ (launcher.waitForArguments (1).size(), 1);
}

TEST (PluginMenu, WithoutTheLauncherTheFolderAndTheLinksSaySoAndWhereTheyAre)
{
    FakeLauncher launcher;
    // A program name that cannot be started, so every launch fails and the editor has to report
    // it.
    OvDesktopOpener::setLauncherProgram ("ovkeva-no-such-launcher");
    EditorRig rig;
    auto& editor = rig.openEditor();
    rig.processor.presetLocation = launcher.folder.getFullPathName();
    // All link ids resolve to this one file, so one path serves all three link messages.
    const auto readme = OvMainMenuHandler::getLinkTarget (OvMainMenuHandler::Link::homePage).getFullPathName();

    // The expected overlay for each id: its message names the program that failed and the folder
    // or page it would have opened.
    struct Case { int id; const char* title; juce::String message; };
    const Case cases[] = {
        { OvMainMenuHandler::idOpenPresetFolder, "Preset folder not opened.",
          "ovkeva-no-such-launcher could not be started. The folder: " + launcher.folder.getFullPathName() },
        { OvMainMenuHandler::idVisitHomePage, "Page not opened.", "ovkeva-no-such-launcher could not be started. The page: " + readme },
        { OvMainMenuHandler::idManualPage, "Page not opened.", "ovkeva-no-such-launcher could not be started. The page: " + readme },
        { OvMainMenuHandler::idBugReport, "Page not opened.", "ovkeva-no-such-launcher could not be started. The page: " + readme },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        editor.menuItemSelected (c.id);
        ASSERT_NE (editor.getMessageWindow(), nullptr);
        EXPECT_EQ (editor.getMessageWindow()->getTitle(), c.title);
        EXPECT_EQ (editor.getMessageWindow()->getMessage(), c.message);
        editor.closeMessageWndw();
    }
}

TEST (PluginMenu, TheLinksOpenThisProjectsPagesWithTheLauncher)
{
    FakeLauncher launcher;
    EditorRig rig;
    auto& editor = rig.openEditor();

    // The three link ids are chosen in turn, so the launcher should be called three times.
    for (int id : { OvMainMenuHandler::idVisitHomePage, OvMainMenuHandler::idManualPage, OvMainMenuHandler::idBugReport })
        editor.menuItemSelected (id);

    const auto readme = OvMainMenuHandler::getLinkTarget (OvMainMenuHandler::Link::homePage);
    // The link target is a README.md inside a Resources folder.
    EXPECT_EQ (readme.getFileName(), "README.md");
    EXPECT_EQ (readme.getParentDirectory().getFileName(), "Resources");
    const auto path = readme.getFullPathName();
    // Each of the three calls passed the same single path.
    EXPECT_EQ (launcher.waitForArguments (3), juce::StringArray (path, path, path));
}

TEST (PluginMenu, EveryOtherMenuIdHasItsEffect)
{
    EditorRig rig;
    auto& p = rig.processor;
    auto& editor = rig.openEditor();
    rig.waitUntilResizable();

    // The corner-resize switch (no menu offers it) toggles the setting and the corner.
    ASSERT_TRUE (p.rightCornerResize);
    // The switch is stored in the settings file too, where resize_rightcorner reads "0" after it
    // is turned off.
    editor.menuItemSelected (OvMainMenuHandler::idToggleResizeCorner);
    EXPECT_FALSE (p.rightCornerResize);
    EXPECT_FALSE (editor.isResizable());
    EXPECT_EQ (juce::PropertiesFile (PluginSettingState::getSettingFileOptions()).getValue ("resize_rightcorner"), "0");
    editor.menuItemSelected (OvMainMenuHandler::idToggleResizeCorner);
    EXPECT_TRUE (p.rightCornerResize);
    EXPECT_TRUE (editor.isResizable());

    // Ids that do nothing: 100000017 and negative ids.
    const auto stateBefore = [&p] { juce::String s; p.getStateAsText (s); return s; }();
    // -100000003 is the negated Initialize All id, which shows that a negative id is not read by
    // its absolute value.
    for (int id : { (int) OvMainMenuHandler::idNoAction, -1, -100000003 })
    {
        editor.menuItemSelected (id);
        // None of these ids may start the preset-changed timer, which a preset id would start.
        EXPECT_FALSE (editor.isWindowTimerRunning (OvkevaAudioProcessorEditor::presetChangedTimerId)) << id;
    }

    juce::String stateAfter;
    p.getStateAsText (stateAfter);
    EXPECT_EQ (stateAfter, stateBefore);
    EXPECT_EQ (editor.getMessageWindow(), nullptr);
    // Still the width the editor opened at, so no zoom was taken.
    EXPECT_EQ (editor.getWidth(), 1260);

    // Any other id is a preset id: it loads nothing here, but the grid panels
    // still refresh 60 ms later, which rebuilds the focus from "trksel" (here
    // set apart from the focused track, as a host may set it).
    auto& page = rig.mainPanel().getGridModePanel();
    runMessageLoop (300);   // what the ids above started has settled
    page.trkSelButtonClicked (1);
    // The host sets trksel to 2 while the panel shows track 1, so the refresh after a preset id
    // can be seen moving the focus.
    setFromHost (p, "trksel", 2.0f);
    runMessageLoop (20);
    ASSERT_EQ (page.getFocusedTrack(), 1);
    // 3 matches no menu constant, so it is taken as a preset id; here it loads nothing but still
    // starts the refresh timer.
    editor.menuItemSelected (3);
    EXPECT_TRUE (editor.isWindowTimerRunning (OvkevaAudioProcessorEditor::presetChangedTimerId));
    // Allows up to five seconds for the timer's refresh to rebuild the focus from trksel.
    ASSERT_TRUE (waitFor ([&] { return page.getFocusedTrack() == 2; }, 5000));
}

TEST (PresetMenuInTheEditor, ListsThePresetFolderUnderThePresetButton)
{
    EditorRig rig;
    MenuCatcher menus;
    auto& editor = rig.openEditor();
    auto& presetButton = rig.menuBar().getButton (OvKEVA_MenuPanel::presetButton);

    // The temporary file's path is used as a folder; creating the children below also creates the
    // directories.
    juce::TemporaryFile temp;
    const auto folder = temp.getFile();
    folder.getChildFile ("Sub/x.zip").create();
    folder.getChildFile ("a.zip").create();
    rig.processor.presetLocation = folder.getFullPathName();
    // The current preset is a.zip, which the listing marks as ticked.
    rig.processor.currentPresetPath = folder.getChildFile ("a.zip").getFullPathName();

    presetButton.triggerClick();
    runMessageLoop (10);
    ASSERT_EQ (menus.count, 1);
    // Ids run through the listing in the order shown: x inside Sub is 1 and a is 2.
    EXPECT_EQ (menuText (menus.last->menu), "Sub/\n  x #1\na #2 ticked");
    EXPECT_EQ (menus.last->options.getTargetComponent(), &presetButton);
    EXPECT_EQ (menus.last->options.getParentComponent(), &editor);
    EXPECT_EQ (menus.last->options.getMinimumWidth(), 252);
    EXPECT_EQ (menus.last->options.getStandardItemHeight(), 29);
    EXPECT_EQ (menus.last->options.getMaximumNumColumns(), 8);
    EXPECT_EQ (presetButton.getState(), juce::Button::buttonNormal);
    // Dismissed, so that no preset loads.
    menus.choose (0);

    // No preset folder: no menu.
    rig.processor.presetLocation = juce::String();
    presetButton.triggerClick();
    runMessageLoop (10);
    EXPECT_EQ (menus.count, 1);
    // Removed with its contents here; the TemporaryFile's own delete removes only a file or an
    // empty folder.
    folder.deleteRecursively();
}

TEST (PresetMenuInTheEditor, ArrowsOverAnEmptyFolderDoNothing)
{
    EditorRig rig;
    auto& editor = rig.openEditor();
    juce::TemporaryFile temp;
    // An empty preset folder leaves the arrows nothing to step through.
    temp.getFile().createDirectory();
    rig.processor.presetLocation = temp.getFile().getFullPathName();

    for (auto index : { OvKEVA_MenuPanel::previousButton, OvKEVA_MenuPanel::nextButton })
    {
        rig.menuBar().getButton (index).triggerClick();
        runMessageLoop (10);
        // Neither arrow starts the preset-changed timer or sets a path.
        EXPECT_FALSE (editor.isWindowTimerRunning (OvkevaAudioProcessorEditor::presetChangedTimerId));
        EXPECT_EQ (rig.processor.currentPresetPath, "");
    }
}
