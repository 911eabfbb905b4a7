// The MIDI-effect panel base: its strip, panel drags, its own presets in a
// real folder (menu, arrows, loading, saving through a temporary file), the
// folder opened without a shell, and its overwrite call-out on the desktop.
#include "gui/OvMidiFxPanelBase.h"
#include "gui/windows/OvOverWritePresetWndw.h"
#include "support/FakeLauncher.h"
#include "support/MenuText.h"
#include "support/WidgetRig.h"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ovtest;

namespace
{
    // A derived panel as a MIDI effect would be: it records its hooks.
    struct TestFxPanel : public OvMidiFxPanelBase
    {
        TestFxPanel() { presetExtension = ".scale"; }

        void resized() override                      { prepareGlobalPart(); }
        void initialize() override                   { calls.add ("initialize"); }
        void minimizedButtonClicked() override       { calls.add ("minimized " + juce::String ((int) minimizeButton.getToggleState())); }
        void onoffButtonStateChange (bool on) override { calls.add ("power " + juce::String ((int) on)); }

        void itemDropped (const SourceDetails& details) override
        {
            calls.add ("dropped " + details.description.toString());
            OvMidiFxPanelBase::itemDropped (details);
        }

        void updateFxStateFromVt (const juce::ValueTree& tree) override
        {
            calls.add ("loaded " + tree.getType().toString() + " " + tree["v"].toString());
        }

        std::unique_ptr<juce::XmlElement> getXmlStateForSaveingPreset (const juce::String& name) override
        {
            if (failToSave)
                return nullptr;

            auto xml = std::make_unique<juce::XmlElement> ("SCALE");
            xml->setAttribute ("name", name);
            xml->setAttribute ("v", value);
            return xml;
        }

        juce::StringArray calls;
        bool failToSave = false;
        int value = 7;
    };

    void writePreset (const juce::File& file, int v)
    {
        file.getParentDirectory().createDirectory();
        file.replaceWithText ("<SCALE v=\"" + juce::String (v) + "\"/>");
    }

    struct MidiFxPanel : public ::testing::Test
    {
        MidiFxPanel()
        {
            folder.createDirectory();
            editor.processor.presetLocationScale = folder.getFullPathName();
            editor.place (panel, { 10, 10, 600, 300 });
        }

        juce::TemporaryFile temp;
        juce::File folder { temp.getFile() };
        FakeEditor editor;
        TestFxPanel panel;
        MenuCatcher menus;
    };
}

TEST_F (MidiFxPanel, StripButtonsAndDragHandle)
{
    // Height 300: strip 39 wide, buttons of 37 at x = 1; top 6, gap 10.
    EXPECT_EQ (panel.globalArea, juce::Rectangle<float> (0, 0, 39, 300));
    EXPECT_EQ (panel.mainArea, juce::Rectangle<int> (39, 0, 561, 300));
    EXPECT_EQ (panel.powerButton.getBounds(), juce::Rectangle<int> (1, 6, 37, 37));
    EXPECT_EQ (panel.minimizeButton.getBounds(), juce::Rectangle<int> (1, 53, 37, 37));
    EXPECT_EQ (panel.menuButton.getBounds(), juce::Rectangle<int> (1, 257, 37, 37));
    EXPECT_EQ (panel.captionLabel.getBounds(), juce::Rectangle<int> (-147, 129, 300, 37));
    EXPECT_FALSE (panel.captionLabel.getTransform().isIdentity());

    // The handle is the strip above the menu button's height.
    EXPECT_TRUE (panel.isMousePosForDragDrop ({ 20, 150 }));
    EXPECT_TRUE (panel.isMousePosForDragDrop ({ 0, 262 }));
    EXPECT_FALSE (panel.isMousePosForDragDrop ({ 20, 263 }));
    EXPECT_FALSE (panel.isMousePosForDragDrop ({ 39, 100 }));

    // A panel takes other slots' panels, not its own, nor strangers.
    panel.panelIndex = 3;
    const auto details = [] (const char* d) { return juce::DragAndDropTarget::SourceDetails (d, nullptr, {}); };
    EXPECT_TRUE (panel.isInterestedInDragSource (details ("midifx0")));
    EXPECT_TRUE (panel.isInterestedInDragSource (details ("midifx8")));
    EXPECT_FALSE (panel.isInterestedInDragSource (details ("midifx3")));
    EXPECT_FALSE (panel.isInterestedInDragSource (details ("midifx9")));
    EXPECT_FALSE (panel.isInterestedInDragSource (details ("snapshot")));
    panel.panelIndex = 12;
    EXPECT_TRUE (panel.isInterestedInDragSource (details ("midifx3")));

    panel.itemDragEnter (details ("midifx0"));
    EXPECT_TRUE (panel.isDragOver);
    panel.itemDropped (details ("midifx0"));
    EXPECT_FALSE (panel.isDragOver);

    // Minimised, the buttons are sized from the width and the whole panel is one shape.
    panel.minimizeButton.setToggleState (true, juce::dontSendNotification);
    panel.setSize (60, 300);
    EXPECT_EQ (panel.powerButton.getBounds(), juce::Rectangle<int> (1, 6, 58, 58));
    EXPECT_TRUE (panel.globalPath.isEmpty());
    EXPECT_EQ (panel.mainPath.getBounds(), juce::Rectangle<float> (0, 0, 60, 300));
}

TEST_F (MidiFxPanel, PresetMenuListsSubFoldersThenFiles)
{
    writePreset (folder.getChildFile ("b.scale"), 2);
    writePreset (folder.getChildFile ("a.scale"), 1);
    writePreset (folder.getChildFile (".hidden.scale"), 9);
    folder.getChildFile ("notes.txt").replaceWithText ("x");
    writePreset (folder.getChildFile ("Minor/m1.scale"), 3);
    writePreset (folder.getChildFile ("Minor/.h.scale"), 4);
    writePreset (folder.getChildFile ("Minor/Deep/d.scale"), 5);
    writePreset (folder.getChildFile (".secret/s.scale"), 6);
    panel.currentPresetPath = folder.getChildFile ("Minor/m1.scale").getFullPathName();

    panel.openMenu (&panel.menuButton);
    ASSERT_TRUE (menus.last.has_value());
    EXPECT_EQ (menuText (menus.last->menu),
               "Minor/\n"
               "  .h #1005\n"
               "  m1 #1006 ticked\n"
               "Deep/\n"
               "  d #1007\n"
               "a #1008\n"
               "b #1009\n"
               "---\n"
               "Save #1000\n"
               "Save as... #1001\n"
               "---\n"
               "Initialize #1004\n"
               "---\n"
               "Open Preset Folder #1002\n"
               "Set Preset Folder #1003");
    EXPECT_EQ (menus.last->options.getMinimumWidth(), 63);
    EXPECT_EQ (menus.last->options.getStandardItemHeight(), 28);
    EXPECT_EQ (menus.last->options.getMaximumNumColumns(), 16);
    EXPECT_EQ (menus.last->options.getTargetComponent(), &panel.menuButton);

    menus.choose (1009);
    EXPECT_EQ (panel.captionLabel.getText(), "b");
    EXPECT_EQ (panel.calls, juce::StringArray ("loaded SCALE 2"));
    EXPECT_EQ (panel.currentPresetPath, folder.getChildFile ("b.scale").getFullPathName());

    // The other flags: files only, no files, both.
    EXPECT_EQ (panel.getMyMenu (false, true, false).getNumItems(), 4);
    EXPECT_TRUE (menuText (panel.getMyMenu (false, false, true)).startsWith ("Save #1000 disabled"));
    EXPECT_EQ (panel.getMyMenu (true, true, true).getNumItems(), 0);

    // A link back up the tree does not make the listing run on.
    folder.getChildFile ("Minor/Deep/up").createSymbolicLink (folder, true);
    juce::PopupMenu listing;
    panel.addFilesToMenu (listing, folder.getFullPathName());
    EXPECT_LT (panel.presetFiles.size(), 20);

    // Outside an editor there is no folder and no menu.
    juce::Component loose;
    TestFxPanel alone;
    loose.addAndMakeVisible (alone);
    const int shown = menus.count;
    alone.openMenu (&alone.menuButton);
    EXPECT_EQ (menus.count, shown);
    EXPECT_TRUE (alone.getSettingsPresetFolder().isEmpty());
    alone.openOverWritePresetWndw (alone.menuButton);
    EXPECT_EQ (alone.getOverwriteCallOut(), nullptr);
}

TEST_F (MidiFxPanel, ArrowsStepThroughTheFolder)
{
    for (auto name : { "a", "b", "c" })
        writePreset (folder.getChildFile (juce::String (name) + ".scale"), (int) name[0]);

    juce::String current, listed;
    const auto loadedName = [this] { return juce::File (panel.currentPresetPath).getFileNameWithoutExtension(); };

    // No current preset: backward gives the last, forward the first.
    panel.presetSelectArrow (false, current, listed);
    EXPECT_EQ (listed, folder.getFullPathName());
    EXPECT_EQ (loadedName(), "c");
    current = {};
    panel.presetSelectArrow (true, current, listed);
    EXPECT_EQ (loadedName(), "a");

    // From a current preset, with wrap-around.
    current = folder.getChildFile ("a.scale").getFullPathName();
    panel.presetSelectArrow (false, current, listed);
    EXPECT_EQ (loadedName(), "c");
    current = folder.getChildFile ("c.scale").getFullPathName();
    panel.presetSelectArrow (true, current, listed);
    EXPECT_EQ (loadedName(), "a");
    current = folder.getChildFile ("gone.scale").getFullPathName();
    panel.presetSelectArrow (false, current, listed);
    EXPECT_EQ (loadedName(), "a");

    // One file: backward loads it.
    folder.getChildFile ("a.scale").deleteFile();
    folder.getChildFile ("b.scale").deleteFile();
    panel.currentPresetPath = {};
    current = {};
    panel.presetSelectArrow (false, current, listed);
    EXPECT_EQ (loadedName(), "c");

    // A file that is not XML only becomes the current path.
    panel.calls.clear();
    panel.captionLabel.setText ("c", juce::dontSendNotification);
    folder.getChildFile ("z.scale").replaceWithText ("not xml at all");
    current = folder.getChildFile ("c.scale").getFullPathName();
    panel.presetSelectArrow (true, current, listed);
    EXPECT_EQ (loadedName(), "z");
    EXPECT_EQ (panel.captionLabel.getText(), "c");
    EXPECT_TRUE (panel.calls.isEmpty());
}

TEST_F (MidiFxPanel, SavingReplacesThePresetOnlyWhenTheWriteSucceeds)
{
    const auto preset = folder.getChildFile ("Keep.scale");
    writePreset (preset, 1);
    panel.currentPresetPath = preset.getFullPathName();

    // "Overwrite" answered: the preset is written anew.
    panel.value = 42;
    panel.calloutBoxButtonIsClicked (0);
    auto xml = juce::parseXML (preset);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("name"), "Keep");
    EXPECT_EQ (xml->getIntAttribute ("v"), 42);

    // A write that fails keeps the old file and says so.
    panel.failToSave = true;
    panel.savePreset (OvMidiFxPanelBase::saveId);
    EXPECT_EQ (juce::parseXML (preset)->getIntAttribute ("v"), 42);
    EXPECT_EQ (editor.notices, juce::StringArray ("Preset not saved."));

    // A target that cannot be replaced (a folder in the file's place) stays.
    panel.failToSave = false;
    const auto blocked = folder.getChildFile ("Blocked.scale");
    blocked.getChildFile ("inside").create();
    panel.currentPresetPath = blocked.getFullPathName();
    panel.savePreset (OvMidiFxPanelBase::saveId);
    EXPECT_TRUE (blocked.isDirectory());
    EXPECT_EQ (editor.notices.size(), 2);
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*_temp*").size(), 0);

    // A chosen name gets the extension unless it has it, in any case.
    for (auto [chosen, written] : { std::pair { "Groove", "Groove.scale" }, { "Loud.SCALE", "Loud.SCALE" },
                                    { "Odd.txt", "Odd.txt.scale" } })
    {
        panel.saveToFile (folder.getChildFile (chosen));
        EXPECT_TRUE (folder.getChildFile (written).existsAsFile()) << written;
    }

    // A folder that may not be written to is reported (root may write anywhere).
    if (geteuid() != 0)
    {
        const auto readOnly = folder.getChildFile ("ro");
        readOnly.createDirectory();
        readOnly.setReadOnly (true);
        panel.saveToFile (readOnly.getChildFile ("x"));
        EXPECT_EQ (editor.notices[editor.notices.size() - 1], "Folder permission denied.");
        EXPECT_FALSE (readOnly.getChildFile ("x.scale").exists());
        readOnly.setReadOnly (false);
    }
}

TEST_F (MidiFxPanel, TheFolderOpensWithoutAShell)
{
    FakeLauncher launcher;
    const auto odd = folder.getChildFile ("$(touch pwned); echo x");
    odd.createDirectory();
    editor.processor.presetLocationScale = odd.getFullPathName();
    panel.getMyMenu (true, false, false);

    panel.menuHandler (OvMidiFxPanelBase::openFolderId, &panel);
    EXPECT_EQ (launcher.waitForArguments (1), juce::StringArray (odd.getFullPathName()));
    EXPECT_FALSE (juce::File::getCurrentWorkingDirectory().getChildFile ("pwned").exists());
    EXPECT_FALSE (odd.getChildFile ("pwned").exists());

    // Chord presets for the third slot; the others have no folder.
    editor.processor.presetLocationChord = "/chords";
    panel.panelIndex = 2;
    EXPECT_EQ (panel.getSettingsPresetFolder(), "/chords");
    panel.panelIndex = 5;
    EXPECT_TRUE (panel.getSettingsPresetFolder().isEmpty());
}

TEST_F (MidiFxPanel, PowerAndMinimisedStatesAndHooks)
{
    panel.setPowerButtonAttach (editor.processor.getParamState(), "trkonoff4");
    EXPECT_EQ (panel.powerButton.paramID, "trkonoff4");
    EXPECT_TRUE (panel.powerButton.getToggleState());
    EXPECT_EQ (panel.calls, juce::StringArray ("power 1"));     // the attachment clicks it on
    panel.calls.clear();

    juce::ValueTree state ("FX");
    state.setProperty ("fx_harm_onoff", 0, nullptr);
    state.setProperty ("minimized", "1", nullptr);
    panel.loadGlobalState (state);
    EXPECT_EQ (panel.calls, juce::StringArray ("power 0", "minimized 1"));
    EXPECT_EQ (plainValue (editor.processor, "trkonoff4"), 0.0f);

    panel.calls.clear();
    panel.loadGlobalState (juce::ValueTree ("FX"));
    EXPECT_TRUE (panel.calls.isEmpty());

    panel.menuHandler (OvMidiFxPanelBase::initializeId, &panel);
    EXPECT_EQ (panel.calls, juce::StringArray ("initialize"));

    OvMidiFxPanelBase plain;
    EXPECT_EQ (plain.getXmlStateForSaveingPreset ("Name")->getTagName(), "Name");
}

//==============================================================================
namespace
{
    struct MidiFxPanelOnDisplay : public DisplayTest
    {
        void SetUp() override
        {
            DisplayTest::SetUp();

            if (IsSkipped())
                return;

            folder.createDirectory();
            editor = std::make_unique<FakeEditor>();
            editor->processor.presetLocationScale = folder.getFullPathName();
            panel = std::make_unique<TestFxPanel>();
            editor->place (*panel, { 10, 10, 600, 300 });
            showOnDesktop (*editor);
        }

        void TearDown() override
        {
            panel.reset();
            editor.reset();
            runMessageLoop (20);
        }

        juce::TemporaryFile temp;
        juce::File folder { temp.getFile() };
        std::unique_ptr<FakeEditor> editor;
        std::unique_ptr<TestFxPanel> panel;
    };
}

TEST_F (MidiFxPanelOnDisplay, OverwriteQuestionAnswersAndNeverOutlivesThePanel)
{
    const auto preset = folder.getChildFile ("Keep.scale");
    writePreset (preset, 1);
    panel->getMyMenu (true, false, false);
    panel->currentPresetPath = preset.getFullPathName();

    panel->menuHandler (OvMidiFxPanelBase::saveId, panel.get());
    auto* box = panel->getOverwriteCallOut();
    ASSERT_NE (box, nullptr);
    EXPECT_TRUE (box->isOnDesktop());
    auto* question = findChild<OvOverWritePresetWndw> (*box);
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->getMessage(), "Overwrite existing file?");
    EXPECT_EQ (question->getWidth(), 239);
    EXPECT_EQ (question->getHeight(), 126);

    panel->value = 99;
    question->getOverwriteButton().triggerClick();
    runMessageLoop (30);
    EXPECT_EQ (juce::parseXML (preset)->getIntAttribute ("v"), 99);
    EXPECT_EQ (panel->getOverwriteCallOut(), nullptr);

    // The panel goes while the question is open: the question goes with it.
    panel->menuHandler (OvMidiFxPanelBase::saveId, panel.get());
    juce::Component::SafePointer<juce::CallOutBox> open (panel->getOverwriteCallOut());
    ASSERT_NE (open, nullptr);
    panel.reset();
    EXPECT_TRUE (open == nullptr || ! open->isVisible());
    runMessageLoop (50);
    EXPECT_EQ (open, nullptr);
}

TEST_F (MidiFxPanelOnDisplay, PanelsAreDraggedByTheFreePartOfTheirStrip)
{
    // Two small panels side by side in the window.
    TestFxPanel other;
    other.panelIndex = 1;
    editor->place (other, { 10, 320, 600, 150 });
    panel->setSize (600, 150);

    // From the caption on the strip (the caption lets clicks through).
    dragAndDropInWindows (*editor, *panel, *editor, other, 300, juce::Point<int> (9, 75));
    EXPECT_EQ (other.calls, juce::StringArray ("dropped midifx0"));
    EXPECT_FALSE (other.isDragOver);

    // From the main area, and from the menu button (a click on the button
    // instead): no panel drag.
    other.calls.clear();
    dragAndDropInWindows (*editor, *panel, *editor, other, 300, juce::Point<int> (300, 75));
    closeModalComponents();
    dragAndDropInWindows (*editor, panel->menuButton, *editor, other, 300);
    closeModalComponents();
    EXPECT_TRUE (other.calls.isEmpty());

    // Onto itself: a panel does not take its own drag.
    dragAndDropInWindows (*editor, *panel, *editor, *panel, 300, juce::Point<int> (9, 75));
    EXPECT_FALSE (panel->calls.contains ("dropped midifx0"));

    // The refused drag's image glides back to its source: let it finish.
    runMessageLoop (500);
}
