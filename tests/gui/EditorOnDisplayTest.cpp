// The editor on a real (Xvfb) display: real popup menus and call-outs, the
// tooltip bar under the real pointer, the clipboard and the folder chooser.
// CTest runs these under Xvfb (gui.xvfb.Editor, which sets OVKEVA_X_TESTS=1);
// anywhere else they skip.

#include "support/ChooserOnDisplay.h"
#include "support/EditorRig.h"
#include "gui/windows/OvOverWritePresetWndw.h"

#include <gtest/gtest.h>

using namespace ovtest;

namespace
{
class EditorOnDisplay : public DisplayTest
{
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();

        if (IsSkipped())
            return;

        showOnDesktop (rig.openEditor(), { 20, 20 });
    }

    static int modalCount()    { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); }

    juce::FileChooserDialogBox* waitForChooser()            { return ovtest::waitForChooser (rig.editor); }
    void dismissChooser (juce::FileChooserDialogBox& box)   { ovtest::dismissChooser (box, rig.editor); }

    EditorRig rig;
};
} // namespace

TEST_F (EditorOnDisplay, TheTooltipBarShowsTheTipOfTheControlUnderThePointer)
{
    auto& label = rig.mainPanel().getTooltipPanel().getTooltipLabel();
    ASSERT_TRUE (label.isPolling());

    // The pointer moves over a control as the window system reports it: a
    // mouse move handed to the editor's window (Xvfb moves its pointer, but
    // sends no motion events for that).
    auto moveTo = [this] (juce::Component& c, juce::Component* expectedUnderMouse = nullptr)
    {
        auto* peer = rig.editor->getPeer();
        const auto position = rig.editor->getLocalPoint (&c, c.getLocalBounds().getCentre()).toFloat();
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, {},
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
        auto* expected = expectedUnderMouse != nullptr ? expectedUnderMouse : &c;
        return waitFor ([expected] { return juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse() == expected; });
    };

    auto& save = rig.menuBar().getButton (OvKEVA_MenuPanel::saveButton);
    ASSERT_TRUE (moveTo (save));
    EXPECT_TRUE (waitFor ([&] { return label.getText() == "Overwrites the existing preset"; }, 1000));

    ASSERT_TRUE (moveTo (rig.mainPanel().getThruButton()));
    EXPECT_TRUE (waitFor ([&] { return label.getText() == "Midi thru"; }, 1000));

    // The version label has no tip (and lets the mouse through to the bar).
    ASSERT_TRUE (moveTo (rig.menuBar().getButton (OvKEVA_MenuPanel::versionLabel), &rig.menuBar()));
    EXPECT_TRUE (waitFor ([&] { return label.getText().isEmpty(); }, 1000));
}

TEST_F (EditorOnDisplay, MenusAndCallOutsOpenWhenTheEditorClosesDoNothingAfterwards)
{
    // The plug-in menu, shown for real.
    rig.menuBar().getButton (OvKEVA_MenuPanel::menuButton).triggerClick();
    ASSERT_TRUE (waitFor ([] { return modalCount() > 0; }));

    rig.closeEditor();
    EXPECT_TRUE (waitFor ([] { return modalCount() == 0; }));

    // The overwrite question of the next editor.
    rig.openEditor();
    rig.menuBar().getButton (OvKEVA_MenuPanel::saveButton).triggerClick();
    ASSERT_TRUE (waitFor ([] { return modalCount() > 0; }));

    juce::Component::SafePointer<OvOverWritePresetWndw> question;
    for (auto* child : rig.editor->getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            for (auto* content : box->getChildren())
                if (auto* q = dynamic_cast<OvOverWritePresetWndw*> (content))
                    question = q;

    ASSERT_NE (question, nullptr);
    rig.closeEditor();
    EXPECT_EQ (modalCount(), 0);

    // A click on it now (if it still exists) reaches nobody.
    if (question != nullptr)
        question->getOverwriteButton().triggerClick();

    runMessageLoop (100);
    EXPECT_EQ (modalCount(), 0);
    EXPECT_EQ (question, nullptr);
}

TEST_F (EditorOnDisplay, StateTextGoesToTheClipboardAndReadingItBackChangesNothing)
{
    auto& editor = *rig.editor;
    editor.menuItemSelected (OvMainMenuHandler::idCopyStateToClipboard);

    juce::String state;
    rig.processor.getStateAsText (state);
    const auto copied = juce::SystemClipboard::getTextFromClipboard();
    EXPECT_EQ (copied, state);
    ASSERT_NE (juce::parseXML (copied), nullptr);
    EXPECT_EQ (juce::parseXML (copied)->getTagName(), "OVKEVAFREE");

    juce::SystemClipboard::copyTextToClipboard ("<OVKEVAFREE presetName=\"Other\" swing=\"0.9\"/>");
    editor.menuItemSelected (OvMainMenuHandler::idReadStateFromClipboard);
    runMessageLoop (50);

    juce::String after;
    rig.processor.getStateAsText (after);
    EXPECT_EQ (after, state);
}

TEST_F (EditorOnDisplay, CancellingThePresetFolderChooserKeepsTheFolder)
{
    const auto folder = rig.processor.presetLocation.toString();
    ASSERT_TRUE (folder.isNotEmpty());

    rig.editor->menuItemSelected (OvMainMenuHandler::idSetPresetFolder);

    auto* dialog = waitForChooser();
    ASSERT_NE (dialog, nullptr);
    EXPECT_EQ (dialog->getName(), "Select Preset Folder of OV-KEVA free");
    dismissChooser (*dialog);

    EXPECT_EQ (rig.processor.presetLocation.toString(), folder);
}

TEST_F (EditorOnDisplay, TheNextSaveAsOpensInAChosenPresetFolder)
{
    juce::TemporaryFile oldTemp, newTemp;
    const auto oldFolder = oldTemp.getFile(), newFolder = newTemp.getFile();
    ASSERT_TRUE (oldFolder.createDirectory() && newFolder.createDirectory());
    rig.processor.presetLocation = oldFolder.getFullPathName();
    rig.editor->saveAsChosen (oldFolder.getChildFile ("Old"));

    // The new folder, chosen in the chooser with its own "Open".
    rig.editor->menuItemSelected (OvMainMenuHandler::idSetPresetFolder);
    auto* folderChooser = waitForChooser();
    ASSERT_NE (folderChooser, nullptr);
    const auto folderControls = controlsOf (*folderChooser);
    folderControls.browser->setRoot (newFolder);
    runMessageLoop (50);
    ASSERT_TRUE (clickOnScreen (*folderControls.save));
    ASSERT_TRUE (waitFor ([this] { return findChooser (rig.editor) == nullptr; }));
    EXPECT_EQ (rig.processor.presetLocation.toString(), newFolder.getFullPathName());

    // Save as opens there, not in the folder of the preset saved before, so
    // what it saves is listed in the preset menu.
    rig.menuBar().getButton (OvKEVA_MenuPanel::saveAsButton).triggerClick();
    auto* chooser = waitForChooser();
    ASSERT_NE (chooser, nullptr);
    EXPECT_EQ (controlsOf (*chooser).browser->getRoot().getFullPathName(), newFolder.getFullPathName());
    dismissChooser (*chooser);
}

TEST_F (EditorOnDisplay, SaveAsOpensTheChooserInThePresetFolder)
{
    juce::TemporaryFile temp;
    const auto folder = temp.getFile();
    folder.createDirectory();
    rig.processor.presetLocation = folder.getFullPathName();

    // "Save as": the chooser opens in the preset folder; dismissed, it writes nothing.
    rig.menuBar().getButton (OvKEVA_MenuPanel::saveAsButton).triggerClick();
    auto* chooser = waitForChooser();
    ASSERT_NE (chooser, nullptr);
    EXPECT_EQ (chooser->getName(), "Save preset as...");

    auto* browser = controlsOf (*chooser).browser;
    ASSERT_NE (browser, nullptr);
    EXPECT_EQ (browser->getRoot(), folder);
    EXPECT_TRUE (browser->isSaveMode());
    dismissChooser (*chooser);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
    EXPECT_EQ (rig.editor->getMessageWindow(), nullptr);

    // After "Initialize All" the menu bar's "Save", confirmed, asks for a file too.
    rig.editor->menuItemSelected (OvMainMenuHandler::idInitializeAll);
    rig.menuBar().getButton (OvKEVA_MenuPanel::saveButton).triggerClick();
    OvOverWritePresetWndw* question = nullptr;
    ASSERT_TRUE (waitFor ([&]
    {
        for (auto* child : rig.editor->getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
                for (auto* content : box->getChildren())
                    question = question != nullptr ? question : dynamic_cast<OvOverWritePresetWndw*> (content);

        return question != nullptr;
    }));
    question->getOverwriteButton().triggerClick();
    chooser = waitForChooser();
    ASSERT_NE (chooser, nullptr);
    dismissChooser (*chooser);

    // "Save as new" in the question about an existing archive asks again.
    rig.editor->saveAsChosen (folder.getChildFile ("Bass"));
    rig.editor->saveAsChosen (folder.getChildFile ("Bass"));
    rig.editor->calloutBoxButtonIsClicked (OvOverWritePresetWndw::saveAsNewId);
    chooser = waitForChooser();
    ASSERT_NE (chooser, nullptr);
    dismissChooser (*chooser);
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

