// "Save as" on a real (Xvfb) display: at every size of the editor the
// chooser's name box and buttons are on screen, and a save through them
// writes the preset; a fresh home's first save lands in the default preset
// folder and its menu. CTest runs these under Xvfb (gui.xvfb.SaveAs);
// anywhere else they skip.

#include "support/ChooserOnDisplay.h"
#include "support/EditorRig.h"
#include "support/MenuText.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

// Xlib's macros clash with JUCE's names: after every JUCE header.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

using namespace ovtest;

namespace
{
// The X server's focus on the component's window, as a window manager gives
// it to the window a person works in.
void focusWindowOnScreen (juce::Component& inWindow)
{
    Display* display = XOpenDisplay (nullptr);

    if (display == nullptr || inWindow.getPeer() == nullptr)
        return;

    XSetInputFocus (display, (Window) (juce::pointer_sized_int) inWindow.getPeer()->getNativeHandle(), RevertToParent,
                    CurrentTime);
    XFlush (display);
    XCloseDisplay (display);
    runMessageLoop (100);
}

// A key pressed and let go on the X server's own keyboard: it reaches the
// window that has the X server's focus, as from a person's keyboard.
bool pressKeyOnScreen (KeySym key)
{
    Display* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return false;

    const auto code = XKeysymToKeycode (display, key);
    XTestFakeKeyEvent (display, code, True, CurrentTime);
    XFlush (display);
    runMessageLoop (40);
    XTestFakeKeyEvent (display, code, False, CurrentTime);
    XFlush (display);
    XCloseDisplay (display);
    runMessageLoop (60);
    return code != 0;
}

class SaveAsOnDisplay : public DisplayTest
{
protected:
    juce::TemporaryFile temp;
    juce::File folder;

    // The editor on the desktop, its preset folder new and empty.
    void showWithANewPresetFolder (EditorRig& rig)
    {
        folder = temp.getFile();
        ASSERT_TRUE (folder.createDirectory());
        rig.processor.presetLocation = folder.getFullPathName();
        showOnDesktop (rig.openEditor(), { 20, 20 });
    }

    // Clicks "Save as", types the name into the chooser's name box and
    // clicks the chooser's "Save", each where a person would see it.
    void saveThroughTheChooser (EditorRig& rig, const juce::String& name)
    {
        rig.menuBar().getButton (OvKEVA_MenuPanel::saveAsButton).triggerClick();
        auto* chooser = waitForChooser (rig.editor);
        ASSERT_NE (chooser, nullptr);
        EXPECT_EQ (chooser->getName(), "Save preset as...");

        const auto controls = controlsOf (*chooser);
        ASSERT_NE (controls.nameBox, nullptr);
        ASSERT_NE (controls.save, nullptr);
        ASSERT_NE (controls.cancel, nullptr);

        const std::pair<const char*, juce::Component*> shown[] = { { "name box", controls.nameBox },
                                                                   { "Save", controls.save },
                                                                   { "Cancel", controls.cancel } };
        for (const auto& [what, c] : shown)
            EXPECT_TRUE (isWhollyOnScreen (*c)) << what << " at " << c->getScreenBounds().toString();

        EXPECT_TRUE (controls.nameBox->isEmpty());
        // Typing goes to the name at once: the name box has the keys as soon
        // as the display has mapped the chooser's window.
        EXPECT_TRUE (waitFor ([&] { return controls.nameBox->hasKeyboardFocus (false); }));
        // A window manager focusing the window hands the keys to the window
        // itself; they go on to the name box.
        chooser->grabKeyboardFocus();
        EXPECT_TRUE (waitFor ([&] { return controls.nameBox->hasKeyboardFocus (false); }));
        ASSERT_TRUE (clickOnScreen (*controls.nameBox));
        controls.nameBox->insertTextAtCaret (name);
        runMessageLoop (20);
        ASSERT_TRUE (clickOnScreen (*controls.save));
        EXPECT_TRUE (waitFor ([&] { return findChooser (rig.editor) == nullptr; }));
    }
};
} // namespace

TEST_F (SaveAsOnDisplay, TheChooserIsOnScreenAndSavesAtEveryEditorSize)
{
    EditorRig rig;
    showWithANewPresetFolder (rig);

    struct Size { const char* what; int width, height; };
    const Size sizes[] = { { "50 %", 630, 246 }, { "70 %", 882, 344 }, { "100 %", 1260, 492 },
                           { "200 %", 2520, 984 }, { "the minimum", 504, 196 } };

    for (const auto& size : sizes)
    {
        SCOPED_TRACE (size.what);
        rig.editor->setSize (size.width, size.height);
        runMessageLoop (50);

        const auto name = "Size " + juce::String (size.width);
        saveThroughTheChooser (rig, name);

        const auto archive = folder.getChildFile (name + ".zip");
        EXPECT_TRUE (archive.existsAsFile());
        EXPECT_EQ (rig.processor.currentPresetPath, archive.getFullPathName());
        EXPECT_EQ (rig.processor.presetName.toString(), name);
    }

    // "Cancel" writes nothing.
    rig.menuBar().getButton (OvKEVA_MenuPanel::saveAsButton).triggerClick();
    auto* chooser = waitForChooser (rig.editor);
    ASSERT_NE (chooser, nullptr);
    ASSERT_TRUE (clickOnScreen (*controlsOf (*chooser).cancel));
    EXPECT_TRUE (waitFor ([&] { return findChooser (rig.editor) == nullptr; }));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 5);
}

TEST_F (SaveAsOnDisplay, AFreshHomesFirstSaveLandsInThePresetFolderAndItsMenu)
{
    const ScopedTestHome home;
    EditorRig rig;
    showOnDesktop (rig.openEditor(), { 20, 20 });

    const auto presetFolder = juce::File (home.path()).getChildFile (".config/Orvelin/OV-KEVA free");
    ASSERT_EQ (rig.processor.presetLocation.toString(), presetFolder.getFullPathName());

    // The chooser opens in the preset folder with an empty name box.
    rig.menuBar().getButton (OvKEVA_MenuPanel::saveAsButton).triggerClick();
    auto* chooser = waitForChooser (rig.editor);
    ASSERT_NE (chooser, nullptr);
    EXPECT_EQ (controlsOf (*chooser).browser->getRoot(), presetFolder);
    dismissChooser (*chooser, rig.editor);

    saveThroughTheChooser (rig, "First");
    EXPECT_TRUE (presetFolder.getChildFile ("First.zip").existsAsFile());
    EXPECT_EQ (menuText (rig.editor->getMyPresetPopupMenu (rig.processor.presetLocation.toString(),
                                                           rig.processor.currentPresetPath)),
               "First #1 ticked");
}

TEST_F (SaveAsOnDisplay, EscapeCancelsTheChooserWhereverItsKeysAre)
{
    EditorRig rig;
    showWithANewPresetFolder (rig);
    const auto nameBefore = rig.processor.presetName.toString();

    // In the name box, a name typed; and on the list of files.
    struct Case { const char* where; bool onFileList; };
    for (const auto& c : { Case { "name box", false }, Case { "file list", true } })
    {
        SCOPED_TRACE (c.where);
        rig.menuBar().getButton (OvKEVA_MenuPanel::saveAsButton).triggerClick();
        auto* chooser = waitForChooser (rig.editor);
        ASSERT_NE (chooser, nullptr);
        const auto controls = controlsOf (*chooser);
        ASSERT_NE (controls.nameBox, nullptr);
        ASSERT_TRUE (waitFor ([&] { return controls.nameBox->hasKeyboardFocus (false); }));
        controls.nameBox->insertTextAtCaret ("Escaped");

        // The window has the X server's focus (no focus change comes with
        // the key), and the keys are where the person put them.
        focusWindowOnScreen (*chooser);
        juce::Component* keys = controls.nameBox;

        if (c.onFileList)
            keys = findChildOfType<juce::ListBox> (*controls.browser);

        ASSERT_NE (keys, nullptr);
        keys->grabKeyboardFocus();
        ASSERT_TRUE (waitFor ([&] { return keys->hasKeyboardFocus (true); }));

        ASSERT_TRUE (pressKeyOnScreen (XK_Escape));
        EXPECT_TRUE (waitFor ([&] { return findChooser (rig.editor) == nullptr; }));

        // Nothing saved, nothing asked, the editor as before.
        EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories, "*"), 0);
        EXPECT_EQ (rig.editor->getMessageWindow(), nullptr);
        EXPECT_EQ (rig.processor.currentPresetPath, "");
        EXPECT_EQ (rig.processor.presetName.toString(), nameBefore);
    }

    // The chooser opens again and saves as before.
    saveThroughTheChooser (rig, "After");
    EXPECT_TRUE (folder.getChildFile ("After.zip").existsAsFile());
}
