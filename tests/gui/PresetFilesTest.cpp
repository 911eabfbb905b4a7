// Preset files through the real editor: the names save as gives, what is
// written (and never written), the overwrite question, loading and dropping,
// and what a broken or hostile archive does (nothing, with a notice).

#include "support/EditorRig.h"
#include "support/FakeLauncher.h"
#include "support/MenuText.h"
#include "support/PresetArchives.h"
#include "support/TestHome.h"
#include "support/StateChecks.h"
#include "support/BusyPattern.h"
#include "support/ScriptedPlayHead.h"

#include "gui/windows/OvOverWritePresetWndw.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace ovtest;

namespace
{
// Reads the whole file; for a path that cannot be read the block comes back empty, so the
// comparisons still run.
juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return block;
}

// Each test starts with a fresh, empty folder as the preset location and an open editor.
class PresetFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary file's path becomes the folder, which is created here.
        folder = temp.getFile();
        ASSERT_TRUE (folder.createDirectory());
        rig.processor.presetLocation = folder.getFullPathName();
        // Opened after the location is set, so the editor starts out with this folder.
        rig.openEditor();
    }

    OvkevaAudioProcessorEditor& editor()    { return *rig.editor; }
    OvkevaAudioProcessor& processor()       { return rig.processor; }
    juce::File file (const juce::String& relative) const { return folder.getChildFile (relative); }

    // Everything in the folder, hidden files included, as sorted relative paths.
    juce::StringArray folderContents() const
    {
        // Collects every file and folder below the preset folder, recursively, as paths relative
        // to it.
        juce::StringArray names;

        for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*"))
            names.add (f.getRelativePathFrom (folder));

        // A case-sensitive sort puts upper-case names before lower-case ones, so "Pad.ZIP.zip"
        // comes before "a.zip.d".
        names.sort (false);
        return names;
    }

    juce::String overlayTitle()
    {
        // Empty when no message window is open, so tests can compare it with "".
        return editor().getMessageWindow() != nullptr ? editor().getMessageWindow()->getTitle() : juce::String();
    }

    OvOverWritePresetWndw2* openQuestion()
    {
        // The overwrite question is the content of a CallOutBox on the editor; this returns the
        // first one found, or nullptr once it has closed.
        for (auto* child : editor().getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
                for (auto* content : box->getChildren())
                    if (auto* q = dynamic_cast<OvOverWritePresetWndw2*> (content))
                        return q;

        return nullptr;
    }

    // Skips the chooser and hands the editor's handler a path inside the folder.
    void saveAs (const juce::String& relative)    { editor().saveAsChosen (file (relative)); }

    // A preset "<name>.zip" in the folder, told apart by its swing.
    void writePresetWithSwing (const juce::String& name, float swing)
    {
        // A separate processor provides the state; only swing differs, so swing alone tells which
        // preset loaded. The entry is always named x.ovkeva, whatever the archive is called.
        OvkevaAudioProcessor source;
        setPlainValue (source, "swing", swing);
        writeBlock (file (name + ".zip"), makeArchive ({ entry ("x.ovkeva", stateText (source)) }));
    }

    // rig is declared first, so it is destroyed after temp and folder.
    EditorRig rig;
    juce::TemporaryFile temp;
    juce::File folder;
};
} // namespace

TEST_F (PresetFiles, SaveAsNamesTheArchiveItsEntryAndThePreset)
{
    struct Case { const char* typed; const char* archive; const char* entry; const char* name; };
    // Each case maps the typed name to the archive written, its single entry and the preset name.
    const Case cases[] = {
        { "Bass",           "Bass.zip",           "Bass.ovkeva",           "Bass" },
        { "Keys.zip",       "Keys.zip",           "Keys.ovkeva",           "Keys" },
        { "Pad.ZIP",        "Pad.ZIP.zip",        "Pad.ZIP.ovkeva",        "Pad.ZIP" },
        { "My.zip.set.zip", "My.zip.set.zip",     "My.zip.set.ovkeva",     "My.zip.set" },   // only the final ".zip" goes
        { "a.zip.d/Lead",   "a.zip.d/Lead.zip",   "Lead.ovkeva",           "Lead" },         // folder names stay
        { "Arp.ovkeva",     "Arp.zip",            "Arp.ovkeva",            "Arp" },
        { "Bad:Name?",      "BadName.zip",        "BadName.ovkeva",        "BadName" },      // made a legal path
    };

    // The subfolder for the "a.zip.d" case must exist, since a save into a missing folder fails.
    file ("a.zip.d").createDirectory();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        saveAs (c.typed);

        const auto archive = file (c.archive);
        ASSERT_TRUE (archive.existsAsFile());
        const auto entries = archiveEntries (archive);
        ASSERT_EQ (entries.size(), 1);
        // Each entry comes back as "name: content", and the content must begin as XML.
        EXPECT_TRUE (entries[0].startsWith (juce::String (c.entry) + ": <?xml"));
        EXPECT_EQ (processor().presetName.toString(), c.name);
        EXPECT_EQ (processor().currentPresetPath, archive.getFullPathName());
        // lastPresetFolder follows the archive's own folder, which is a.zip.d for that case.
        EXPECT_EQ (processor().lastPresetFolder, archive.getParentDirectory().getFullPathName());

        // The text after the first ": " is the saved state.
        auto xml = juce::parseXML (entries[0].fromFirstOccurrenceOf (": ", false, false));
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getTagName(), "OVKEVAFREE");
        EXPECT_EQ (xml->getStringAttribute ("presetName"), c.name);
    }

    // Nothing else was written: no loose entry files, no temporary files.
    EXPECT_EQ (folderContents().joinIntoString (" "),
               "Arp.zip BadName.zip Bass.zip Keys.zip My.zip.set.zip Pad.ZIP.zip a.zip.d a.zip.d/Lead.zip");
    EXPECT_EQ (editor().getMessageWindow(), nullptr);
}

TEST_F (PresetFiles, AUsersFileNamedLikeTheEntryIsLeftAlone)
{
    // A user's file with the name the entry will get must survive the save untouched.
    file ("Bass.ovkeva").replaceWithText ("mine");
    saveAs ("Bass");
    EXPECT_EQ (file ("Bass.ovkeva").loadFileAsString(), "mine");
    EXPECT_TRUE (file ("Bass.zip").existsAsFile());
}

TEST_F (PresetFiles, AnExistingArchiveIsOverwrittenOnlyAfterAsking)
{
    saveAs ("Bass");
    // The bytes of the first save, kept to show that the question changes nothing until it is
    // answered.
    const auto old = bytesOf (file ("Bass.zip"));
    setPlainValue (processor(), "swing", 0.25f);
    // A changed value adds "*" to the name; waiting for it makes sure the change has been taken in
    // before the next save.
    ASSERT_TRUE (waitFor ([this] { return processor().presetName.toString() == "Bass*"; }));
    // Name and path point to another preset, to show that the question changes neither of them.
    processor().presetName = "Other";
    processor().currentPresetPath = file ("Other.zip").getFullPathName();

    // Typed without ".zip": the archive exists, so the question comes first.
    saveAs ("Bass");
    auto* question = openQuestion();
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->getMessage(), "\"Bass.zip\" already exists.");
    // Layout: 315 by 113 with two 110 wide buttons at x 31 and 174, which leaves 31 on each side
    // (174 + 110 = 284 and 315 − 284 = 31); the text area is 16 in from each side, so 315 − 32 =
    // 283 wide.
    EXPECT_EQ (question->getWidth(), 315);
    EXPECT_EQ (question->getHeight(), 113);
    EXPECT_EQ (question->getTextArea(), juce::Rectangle<int> (16, 23, 283, 17));
    EXPECT_EQ (question->getSaveAsNewButton().getBounds(), juce::Rectangle<int> (31, 62, 110, 32));
    EXPECT_EQ (question->getOverwriteButton().getBounds(), juce::Rectangle<int> (174, 62, 110, 32));
    EXPECT_EQ (bytesOf (file ("Bass.zip")), old);
    EXPECT_EQ (processor().currentPresetPath, file ("Other.zip").getFullPathName());

    // Any answer but the two buttons does nothing.
    editor().calloutBoxButtonIsClicked (2);
    EXPECT_EQ (bytesOf (file ("Bass.zip")), old);

    question->getOverwriteButton().triggerClick();
    // Overwrite closes the call-out, and waitFor pumps messages until it is gone.
    ASSERT_TRUE (waitFor ([this] { return openQuestion() == nullptr; }));
    EXPECT_NE (bytesOf (file ("Bass.zip")), old);
    EXPECT_EQ (processor().currentPresetPath, file ("Bass.zip").getFullPathName());
    EXPECT_EQ (processor().presetName.toString(), "Bass");
    // The rewritten archive holds the swing value set after the first save.
    EXPECT_TRUE (juce::parseXML (archiveEntries (file ("Bass.zip"))[0].fromFirstOccurrenceOf (": ", false, false))
                     ->getStringAttribute ("swing").startsWith ("0.25"));
}

TEST_F (PresetFiles, APickedFileThatIsNoArchiveIsNeverReplaced)
{
    file ("notes.txt").replaceWithText ("my notes");

    // ".zip" is appended, so notes.txt.zip is written and no question is asked.
    saveAs ("notes.txt");
    EXPECT_EQ (openQuestion(), nullptr);
    EXPECT_TRUE (file ("notes.txt.zip").existsAsFile());
    EXPECT_EQ (file ("notes.txt").loadFileAsString(), "my notes");

    // Picked again: the question is about the archive, and so is "Overwrite".
    saveAs ("notes.txt");
    auto* question = openQuestion();
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->fileName, "notes.txt.zip");
    question->getOverwriteButton().triggerClick();
    runMessageLoop (20);
    // Overwrite replaces the archive and never the text file it was named after.
    EXPECT_EQ (file ("notes.txt").loadFileAsString(), "my notes");
    EXPECT_EQ (processor().currentPresetPath, file ("notes.txt.zip").getFullPathName());
}

TEST_F (PresetFiles, APlainSaveRewritesTheLoadedPresetInPlace)
{
    saveAs ("Drums");
    // The path is cleared so that the load below is what sets it again.
    processor().currentPresetPath = {};
    editor().loadPresetWithFile (file ("Drums.zip"));
    EXPECT_EQ (processor().currentPresetPath, file ("Drums.zip").getFullPathName());

    setPlainValue (processor(), "swing", -0.5f);
    // idSave writes to currentPresetPath without any chooser.
    editor().menuItemSelected (OvMainMenuHandler::idSave);

    EXPECT_EQ (processor().currentPresetPath, file ("Drums.zip").getFullPathName());
    EXPECT_EQ (processor().presetName.toString(), "Drums");
    // Only Drums.zip remains, because the save wrote in place and left no other file.
    EXPECT_EQ (folderContents(), juce::StringArray ("Drums.zip"));

    OvkevaAudioProcessor other;
    juce::String error;
    // Read back from the archive, the swing attribute holds the new value.
    auto xml = ovkeva::preset::readArchive (file ("Drums.zip"), "OVKEVAFREE", error);
    ASSERT_NE (xml, nullptr) << error;
    EXPECT_EQ (xml->getDoubleAttribute ("swing"), -0.5);
}

TEST_F (PresetFiles, AFailedWriteKeepsTheOldFileTheNameAndThePath)
{
    saveAs ("Kept");
    const auto old = bytesOf (file ("Kept.zip"));
    // Swing is changed, so any write that did happen would show up in the bytes.
    setPlainValue (processor(), "swing", 0.75f);

    auto expectNothingChanged = [&] (const char* what)
    {
        SCOPED_TRACE (what);
        EXPECT_EQ (bytesOf (file ("Kept.zip")), old);
        EXPECT_EQ (processor().presetName.toString(), "Kept");
        EXPECT_EQ (processor().currentPresetPath, file ("Kept.zip").getFullPathName());
        EXPECT_EQ (folderContents(), juce::StringArray ({ "Dir.zip", "Kept.zip" }));
    };

    // A folder in the way of the archive.
    file ("Dir.zip").createDirectory();
    // Save As to a path already taken by a folder.
    saveAs ("Dir.zip");
    EXPECT_EQ (overlayTitle(), "Preset not saved.");
    expectNothingChanged ("a folder named like the archive");
    editor().closeMessageWndw();

    // A folder that does not exist (deleted since the preset was loaded).
    processor().currentPresetPath = file ("Gone/Song.zip").getFullPathName();
    editor().menuItemSelected (OvMainMenuHandler::idSave);
    EXPECT_EQ (overlayTitle(), "Preset not saved.");
    EXPECT_EQ (processor().currentPresetPath, file ("Gone/Song.zip").getFullPathName());
    processor().currentPresetPath = file ("Kept.zip").getFullPathName();
    expectNothingChanged ("a missing folder");
    editor().closeMessageWndw();

    // A folder without write access (root may write anywhere: not checkable then).
    if (::geteuid() != 0)
    {
        // Write access is restored before the checks, so the folder can still be changed and
        // removed afterwards.
        folder.setReadOnly (true, false);
        editor().menuItemSelected (OvMainMenuHandler::idSave);
        EXPECT_EQ (overlayTitle(), "Folder permission denied.");
        EXPECT_EQ (editor().getMessageWindow()->getMessage(), "Please check the folder permissions.");
        folder.setReadOnly (false, false);
        expectNothingChanged ("a read-only folder");
    }
}

TEST_F (PresetFiles, LoadingTakesTheStateAndTheArchivesName)
{
    OvkevaAudioProcessor source;
    setPlainValue (source, "swing", 0.5f);
    source.presetName = "Written as";
    // The entry is named whatever.ovkeva and the state says "Written as", yet the loaded name must
    // come from the archive's file name, Lead.
    writeBlock (file ("Lead.zip"), makeArchive ({ entry ("whatever.ovkeva", stateText (source)) }));

    editor().loadPresetWithFile (file ("Lead.zip"));
    EXPECT_EQ (editor().getMessageWindow(), nullptr);
    EXPECT_EQ (processor().presetName.toString(), "Lead");
    EXPECT_EQ (plainValue (processor(), "swing"), 0.5f);
    EXPECT_EQ (processor().currentPresetPath, file ("Lead.zip").getFullPathName());
    // lastPresetFolder becomes the folder the archive was loaded from.
    EXPECT_EQ (processor().lastPresetFolder, folder.getFullPathName());

    // The grid panels hear of it through the processor's commands.
    auto& page = rig.mainPanel().getGridModePanel();
    // Focus is moved to index 2, and the commands from the load move it away again; the panel then
    // reports -1.
    page.trkSelButtonClicked (2);
    ASSERT_TRUE (waitFor ([&] { return page.getFocusedTrack() == -1; }));
}

TEST_F (PresetFiles, ArchivesWrittenByOtherToolsLoad)
{
    // Archives made by another tool, kept with the test sources.
    const juce::File data (OVKEVA_TEST_SOURCE_DIR "/data/presets");

    // Python's zipfile, stored and deflated (the second with a second entry
    // and an entry that is not named after the preset).
    for (const auto* name : { "Stored.zip", "Deflated.zip" })
    {
        SCOPED_TRACE (name);
        editor().loadPresetWithFile (data.getChildFile (name));
        EXPECT_EQ (editor().getMessageWindow(), nullptr);
        // The name comes from the archive file: "Stored" or "Deflated".
        EXPECT_EQ (processor().presetName.toString(), juce::File (name).getFileNameWithoutExtension());
        EXPECT_EQ (plainValue (processor(), "swing"), 0.5f);
        EXPECT_EQ (plainValue (processor(), "trk1_note"), 60.0f);
        EXPECT_EQ ((int) gridNode (processor(), 1, 1)["tk1_bk1_oo3"], 1);
        expectModelIndicesInRange (processor());
        // Reset between the two loads, so the second archive's values cannot be left over from the
        // first.
        editor().menuItemSelected (OvMainMenuHandler::idInitializeAll);
    }
}

TEST_F (PresetFiles, ArchivesWrittenHereAreReadableByAnotherUnzipper)
{
    const juce::File unzip ("/usr/bin/unzip");

    // Skipped where no unzip program is installed.
    if (! unzip.existsAsFile())
        GTEST_SKIP() << "Debian's unzip is not installed";

    saveAs ("Checked");
    juce::ChildProcess check;
    // "unzip -t" checks the archive without extracting it; exit code 0 and its summary line mean
    // the check passed.
    ASSERT_TRUE (check.start (juce::StringArray { unzip.getFullPathName(), "-t", file ("Checked.zip").getFullPathName() }));
    const auto output = check.readAllProcessOutput();
    EXPECT_EQ (check.getExitCode(), 0u) << output;
    EXPECT_TRUE (output.contains ("testing: Checked.ovkeva")) << output;
    EXPECT_TRUE (output.contains ("No errors detected")) << output;
}

TEST_F (PresetFiles, BrokenAndHostileArchivesChangeNothing)
{
    saveAs ("Good");
    const auto good = bytesOf (file ("Good.zip"));
    setPlainValue (processor(), "swing", 0.3f);
    const auto before = stateText (processor());
    const auto current = processor().currentPresetPath;

    // 64 MiB of zeros whose stated size is patched down to 100, so the header and the data
    // disagree.
    juce::MemoryBlock lyingSize = makeZerosArchive ("Big.ovkeva", 64 * 1024 * 1024);
    patchStatedSize (lyingSize, 100);

    struct Case { const char* what; juce::MemoryBlock data; };
    const Case cases[] = {
        { "not a ZIP", juce::MemoryBlock ("just some text", 14) },
        { "empty file", {} },
        { "truncated", juce::MemoryBlock (good.getData(), good.getSize() / 2) },
        { "no entries", makeArchive ({}) },
        { "only a folder", makeArchive ({ entry ("Bass/", {}) }) },
        { "first entry not XML", makeArchive ({ entry ("Song.ovkeva", "no xml here") }) },
        { "another root tag", makeArchive ({ entry ("Song.ovkeva", "<OTHERPLUGIN swing=\"0.9\"/>") }) },
        { "an XML bomb", makeArchive ({ entry ("Song.ovkeva", xmlBomb()) }) },
        { "several hundred megabytes", makeZerosArchive ("Huge.ovkeva", 300 * 1024 * 1024) },
        { "a stated size that lies", lyingSize },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto hostile = file ("Hostile.zip");
        // Every case is written to the same file, so the last case's bytes are what remain after
        // the loop.
        ASSERT_TRUE (writeBlock (hostile, c.data));

        editor().loadPresetWithFile (hostile);
        EXPECT_EQ (overlayTitle(), "Preset not loaded.");
        // The state text and the path are unchanged; each case shows the not-loaded overlay,
        // closed before the next case.
        EXPECT_EQ (stateText (processor()), before);
        EXPECT_EQ (processor().currentPresetPath, current);
        editor().closeMessageWndw();
    }

    // A later save still goes to the preset that was loaded.
    editor().menuItemSelected (OvMainMenuHandler::idSave);
    // The save went to Good.zip, not to the broken file that was tried last.
    EXPECT_EQ (processor().currentPresetPath, current);
    // Hostile.zip still holds the last case's bytes, untouched by the save.
    EXPECT_EQ (bytesOf (file ("Hostile.zip")), lyingSize);
}

TEST_F (PresetFiles, AnEntryNamedWithAFolderPathLoadsAndNothingIsExtracted)
{
    OvkevaAudioProcessor source;
    setPlainValue (source, "swing", 0.5f);
    // A state with swing at 0.5; the cases below put it under differently shaped entry paths.
    const auto text = stateText (source);

    // A zipped folder starts with the folder's own entry, which holds nothing.
    struct Case { const char* what; std::vector<ArchiveEntry> entries; };
    const Case cases[] = {
        { "Bass/Bass.ovkeva", { entry ("Bass/Bass.ovkeva", text) } },
        { "presets\\Bass.ovkeva", { entry ("presets\\Bass.ovkeva", text) } },
        { "../../x.ovkeva", { entry ("../../x.ovkeva", text) } },
        { "/tmp/y.ovkeva", { entry ("/tmp/y.ovkeva", text) } },
        { "a zipped folder", { entry ("Bass/", {}), entry ("Bass/Bass.ovkeva", text), entry ("Bass/notes.txt", "x") } },
        { "zipped folders", { entry ("My/", {}), entry ("My\\Bass\\", {}), entry ("My/Bass/Bass.ovkeva", text) } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Reset first, so a swing of 0.5 can only come from this load.
        editor().menuItemSelected (OvMainMenuHandler::idInitializeAll);
        ASSERT_TRUE (writeBlock (file ("Bass.zip"), makeArchive (c.entries)));

        editor().loadPresetWithFile (file ("Bass.zip"));
        EXPECT_EQ (editor().getMessageWindow(), nullptr);
        EXPECT_EQ (plainValue (processor(), "swing"), 0.5f);
        EXPECT_EQ (processor().currentPresetPath, file ("Bass.zip").getFullPathName());

        // Read, never extracted.
        EXPECT_EQ (folderContents(), juce::StringArray ("Bass.zip"));
        // The "../../x.ovkeva" entry would land two levels above the folder if it were ever
        // extracted.
        EXPECT_FALSE (folder.getParentDirectory().getParentDirectory().getChildFile ("x.ovkeva").exists());
        EXPECT_FALSE (juce::File ("/tmp/y.ovkeva").exists());
    }
}

TEST_F (PresetFiles, TheOverwriteQuestionOfSaveAsIsDrawnInItsTextColour)
{
    saveAs ("Bass");
    // Saving the same name a second time opens the overwrite question.
    saveAs ("Bass");
    auto* question = openQuestion();
    ASSERT_NE (question, nullptr);

    // The brightest ink of the file name is the text colour itself; the menu
    // bar's question alone draws its text darkened.
    auto brightestInk = [] (OvOverWritePresetWndw& window)
    {
        // Only the text area is scanned, so the buttons and the frame do not count.
        const auto image = paintComponent (window).getClippedImage (window.getTextArea());
        // A default juce::Colour has brightness 0, so any brighter pixel replaces it.
        juce::Colour brightest;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getBrightness() > brightest.getBrightness())
                    brightest = image.getPixelAt (x, y);

        // Alpha is forced to opaque, so the result can be compared with the opaque text colour.
        return brightest.withAlpha ((juce::uint8) 255);
    };

    EXPECT_EQ (question->getMessageColour(), juce::Colour (0xffdddddd));
    EXPECT_TRUE (near (brightestInk (*question), juce::Colour (0xffdddddd))) << brightestInk (*question).toString();

    // A question built on the menu bar with the same colours, so it can be compared with the Save
    // As one.
    OvOverWritePresetWndw barQuestion (rig.menuBar(), "Overwrite existing file?", question->getColours());
    // Sized by hand, since no call-out sizes it here.
    barQuestion.setSize (239, 107);
    EXPECT_EQ (barQuestion.getMessageColour(), juce::Colour (0xffdddddd).darker (0.35f));
    EXPECT_TRUE (near (brightestInk (barQuestion), juce::Colour (0xffdddddd).darker (0.35f)));
}

TEST_F (PresetFiles, SaveAsStartsInAFolderThatExists)
{
    const auto presetFolder = folder.getFullPathName();
    file ("Songs").createDirectory();

    // Each case sets the last preset folder and the preset location, and gives the folder the
    // dialog should start in.
    struct Case { const char* what; juce::String last, presets; juce::File expected; };
    const Case cases[] = {
        { "the last preset's folder", file ("Songs").getFullPathName(), presetFolder, file ("Songs") },
        { "that folder deleted: the preset folder", file ("Gone").getFullPathName(), presetFolder, folder },
        { "nothing saved yet", {}, presetFolder, folder },
        // A missing folder of the user's is not made; its name is no file name.
        { "both missing: the nearest folder above", file ("Gone").getFullPathName(),
          file ("Lost/Deeper").getFullPathName(), folder },
    };

    for (const auto& c : cases)
    {
        processor().lastPresetFolder = c.last;
        processor().presetLocation = c.presets;
        EXPECT_EQ (editor().getSaveAsStartFolder(), c.expected) << c.what;
    }

    // The nearest existing folder was used, and nothing was created on the way to it.
    EXPECT_FALSE (file ("Lost").exists());
}

TEST (PresetFilesInAFreshHome, TheDefaultFolderIsMadeAndTheFirstSaveIsListedInIt)
{
    // A temporary home folder, so that the default preset location starts out fresh.
    const ScopedTestHome home;
    EditorRig rig;
    const auto defaultFolder = juce::File (home.path()).getChildFile (".config/Orvelin/OV-KEVA free");
    ASSERT_EQ (rig.processor.presetLocation.toString(), defaultFolder.getFullPathName());
    // The processor alone sets the location but does not create the folder.
    EXPECT_FALSE (defaultFolder.exists());

    // The editor needs it: the folder is there once the editor opens.
    auto& editor = rig.openEditor();
    EXPECT_TRUE (defaultFolder.isDirectory());
    EXPECT_EQ (editor.getSaveAsStartFolder(), defaultFolder);

    FakeLauncher launcher;
    editor.menuItemSelected (OvMainMenuHandler::idOpenPresetFolder);
    EXPECT_EQ (editor.getMessageWindow(), nullptr);
    // The default folder goes to the launcher as its one argument.
    EXPECT_EQ (launcher.waitForArguments (1), juce::StringArray { defaultFolder.getFullPathName() });

    // The first save lands in it and shows in the preset menu.
    editor.saveAsChosen (editor.getSaveAsStartFolder().getChildFile ("First"));
    EXPECT_TRUE (defaultFolder.getChildFile ("First.zip").existsAsFile());
    // The saved preset is the only entry in the listing: id 1, ticked as current.
    EXPECT_EQ (menuText (editor.getMyPresetPopupMenu (rig.processor.presetLocation.toString(),
                                                      rig.processor.currentPresetPath)),
               "First #1 ticked");
}

TEST_F (PresetFiles, AStateWithEveryValueOutOfRangeLoadsClamped)
{
    auto state = juce::parseXML (stateText (processor()));
    ASSERT_NE (state, nullptr);

    // Every top-level attribute except presetName is set to 1e9.
    for (int i = 0; i < state->getNumAttributes(); ++i)
        if (state->getAttributeName (i) != "presetName")
            state->setAttribute (state->getAttributeName (i), 1.0e9);

    // For each child node, the loops walk down through first children and across each level's
    // siblings, setting even-indexed attributes to -77777 and odd ones to 99999.
    for (auto* node : state->getChildIterator())
        for (auto* inner = node; inner != nullptr; inner = inner->getFirstChildElement())
            for (auto* sibling = inner; sibling != nullptr; sibling = sibling->getNextElement())
                for (int i = 0; i < sibling->getNumAttributes(); ++i)
                    sibling->setAttribute (sibling->getAttributeName (i), i % 2 == 0 ? -77777 : 99999);

    writeBlock (file ("Wild.zip"), makeArchive ({ entry ("Wild.ovkeva", state->toString()) }));
    editor().loadPresetWithFile (file ("Wild.zip"));
    // After the load, every model index must lie in range.
    expectModelIndicesInRange (processor());
}

TEST_F (PresetFiles, DroppingLoadsOnlyTheFirstFileAndOnlyAZip)
{
    OvkevaAudioProcessor source;
    setPlainValue (source, "swing", -0.25f);
    const auto text = stateText (source);
    writeBlock (file ("Lead.zip"), makeArchive ({ entry ("Lead.ovkeva", text) }));
    writeBlock (file ("Upper.ZIP"), makeArchive ({ entry ("Upper.ovkeva", text) }));
    writeBlock (file ("Second.zip"), makeArchive ({ entry ("Second.ovkeva", text) }));

    // Any file draws interest; what gets loaded is decided only on drop.
    EXPECT_TRUE (editor().isInterestedInFileDrag ({ "anything.wav" }));

    // An upper-case ".ZIP", a relative path and an empty list each load nothing, so the path and
    // swing stay at their defaults.
    editor().filesDropped ({ file ("Upper.ZIP").getFullPathName() }, 10, 10);
    editor().filesDropped ({ "relative/Lead.zip" }, 10, 10);
    editor().filesDropped ({}, 10, 10);
    EXPECT_EQ (processor().currentPresetPath, "");
    EXPECT_EQ (plainValue (processor(), "swing"), 0.0f);

    // Of the two files dropped, only the first loads.
    editor().filesDropped ({ file ("Lead.zip").getFullPathName(), file ("Second.zip").getFullPathName() }, 10, 10);
    EXPECT_EQ (processor().currentPresetPath, file ("Lead.zip").getFullPathName());
    EXPECT_EQ (processor().presetName.toString(), "Lead");
    EXPECT_EQ (plainValue (processor(), "swing"), -0.25f);
}

TEST_F (PresetFiles, PresetIdsAndArrowsLoadFromTheListing)
{
    writePresetWithSwing ("a", 0.1f);
    writePresetWithSwing ("b", 0.2f);
    writePresetWithSwing ("c", 0.3f);

    // The last id of the listing loads the last file, and the grid panels refresh 60 ms later.
    editor().getMyPresetPopupMenu (folder.getFullPathName(), {});
    // The popup's listing numbers a, b and c as 1 to 3, so id 3 loads c and starts the refresh
    // timer.
    editor().menuItemSelected (3);
    EXPECT_EQ (processor().presetName.toString(), "c");
    EXPECT_TRUE (editor().isWindowTimerRunning (OvkevaAudioProcessorEditor::presetChangedTimerId));

    struct Step { OvKEVA_MenuPanel::ButtonIndex arrow; const char* name; float swing; };
    // From c, next wraps round to a and then goes to b; previous goes back to a and wraps from a
    // to c.
    const Step steps[] = { { OvKEVA_MenuPanel::nextButton, "a", 0.1f }, { OvKEVA_MenuPanel::nextButton, "b", 0.2f },
                           { OvKEVA_MenuPanel::previousButton, "a", 0.1f }, { OvKEVA_MenuPanel::previousButton, "c", 0.3f } };

    for (const auto& s : steps)
    {
        rig.menuBar().getButton (s.arrow).triggerClick();
        runMessageLoop (10);
        EXPECT_EQ (processor().presetName.toString(), s.name);
        EXPECT_NEAR (plainValue (processor(), "swing"), s.swing, 1.0e-5f);
    }

    // A deleted file loads nothing.
    file ("a.zip").deleteFile();
    // Id 1 is still a in the listing, but the file is gone, so c stays loaded.
    editor().menuItemSelected (1);
    EXPECT_EQ (processor().presetName.toString(), "c");
}

TEST_F (PresetFiles, TheArrowsGoOnPastAPresetThatDoesNotLoad)
{
    writePresetWithSwing ("a", 0.1f);
    writePresetWithSwing ("c", 0.3f);
    writePresetWithSwing ("d", 0.4f);

    // b.zip holds an entry that is not XML, so it cannot load.
    writeBlock (file ("b.zip"), makeArchive ({ entry ("x.ovkeva", "no xml here") }));
    editor().loadPresetWithFile (file ("a.zip"));

    // Each step that meets b says so and keeps a current; the next one goes
    // on from b, in either direction.
    struct Step { OvKEVA_MenuPanel::ButtonIndex arrow; const char* notice; const char* name; float swing; };
    // From a, next meets b and keeps a; next again goes on from b to c; previous meets b and keeps
    // c; previous from b reaches a; previous from a wraps round to d.
    const Step steps[] = { { OvKEVA_MenuPanel::nextButton, "Preset not loaded.", "a", 0.1f },
                           { OvKEVA_MenuPanel::nextButton, "", "c", 0.3f },
                           { OvKEVA_MenuPanel::previousButton, "Preset not loaded.", "c", 0.3f },
                           { OvKEVA_MenuPanel::previousButton, "", "a", 0.1f },
                           { OvKEVA_MenuPanel::previousButton, "", "d", 0.4f } };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (juce::String (s.name) + " " + s.notice);
        rig.menuBar().getButton (s.arrow).triggerClick();
        runMessageLoop (10);
        EXPECT_EQ (overlayTitle(), s.notice);
        EXPECT_EQ (processor().presetName.toString(), s.name);
        EXPECT_EQ (processor().currentPresetPath, file (juce::String (s.name) + ".zip").getFullPathName());
        EXPECT_NEAR (plainValue (processor(), "swing"), s.swing, 1.0e-5f);
        // Closed after each step, so the next overlay title reads only that step's notice.
        editor().closeMessageWndw();
    }

    // Chosen in the menu, b is where the arrows go on from too; a save in
    // between still writes the preset loaded last, never b.
    editor().getMyPresetPopupMenu (folder.getFullPathName(), {});
    // Id 2 is b in the listing a, b, c, d.
    editor().menuItemSelected (2);
    EXPECT_EQ (overlayTitle(), "Preset not loaded.");
    const auto broken = bytesOf (file ("b.zip"));
    // The save writes the preset that loaded last, so b.zip's bytes stay as they were.
    editor().menuItemSelected (OvMainMenuHandler::idSave);
    EXPECT_EQ (bytesOf (file ("b.zip")), broken);
    rig.menuBar().getButton (OvKEVA_MenuPanel::nextButton).triggerClick();
    runMessageLoop (10);
    EXPECT_EQ (processor().presetName.toString(), "c");
}

TEST_F (PresetFiles, TheArrowsReachThePresetsPastEntriesThatCannotLoad)
{
    // Presets a and d; between them a link to a preset on a drive that is not
    // mounted and a folder named like a preset.
    writePresetWithSwing ("a", 0.1f);
    writePresetWithSwing ("d", 0.4f);

    juce::TemporaryFile drive;
    // b.zip links to a file inside a folder that does not exist, and c.zip is a directory.
    ASSERT_EQ (::symlink (drive.getFile().getChildFile ("b.zip").getFullPathName().toRawUTF8(),
                          file ("b.zip").getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (file ("c.zip").createDirectory());
    editor().loadPresetWithFile (file ("a.zip"));

    struct Step { OvKEVA_MenuPanel::ButtonIndex arrow; const char* name; float swing; };
    // Neither b nor c stops the arrows or shows a notice: from a, next reaches d and then wraps to
    // a, and previous does the same in reverse.
    const Step steps[] = { { OvKEVA_MenuPanel::nextButton, "d", 0.4f }, { OvKEVA_MenuPanel::nextButton, "a", 0.1f },
                           { OvKEVA_MenuPanel::previousButton, "d", 0.4f }, { OvKEVA_MenuPanel::previousButton, "a", 0.1f } };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.name);
        rig.menuBar().getButton (s.arrow).triggerClick();
        runMessageLoop (10);
        EXPECT_EQ (overlayTitle(), "");
        EXPECT_EQ (processor().currentPresetPath, file (juce::String (s.name) + ".zip").getFullPathName());
        EXPECT_NEAR (plainValue (processor(), "swing"), s.swing, 1.0e-5f);
    }

    // A preset gone since the menu listed it (deleted, or its link's drive
    // taken away) says why when chosen, and the arrows go on from it.
    editor().getMyPresetPopupMenu (folder.getFullPathName(), {});
    // d is moved away after the listing is made; id 2 is d here, as the next arrow from it
    // wrapping to a shows.
    ASSERT_TRUE (file ("d.zip").moveFileTo (file ("d.moved")));
    editor().menuItemSelected (2);
    EXPECT_EQ (overlayTitle(), "Preset not loaded.");
    EXPECT_EQ (processor().currentPresetPath, file ("a.zip").getFullPathName());
    editor().closeMessageWndw();
    // d is back before the arrow; next from d wraps to a, which is already loaded, so there is no
    // notice and a stays current.
    ASSERT_TRUE (file ("d.moved").moveFileTo (file ("d.zip")));
    rig.menuBar().getButton (OvKEVA_MenuPanel::nextButton).triggerClick();
    runMessageLoop (10);
    EXPECT_EQ (processor().currentPresetPath, file ("a.zip").getFullPathName());
    EXPECT_EQ (overlayTitle(), "");
}

TEST_F (PresetFiles, APipeNamedLikeAPresetIsRefusedAtOnce)
{
    // Opening a pipe waits for a writer: the editor would hang for good.
    ASSERT_EQ (::mkfifo (file ("pipe.zip").getFullPathName().toRawUTF8(), 0644), 0);
    const auto before = stateText (processor());

    // The pipe is dropped onto the editor and must be refused without being opened.
    editor().filesDropped ({ file ("pipe.zip").getFullPathName() }, 10, 10);
    EXPECT_EQ (overlayTitle(), "Preset not loaded.");
    EXPECT_EQ (processor().currentPresetPath, "");
    EXPECT_EQ (stateText (processor()), before);
}

namespace
{
// Plays the processor for a few bars at 120 bpm and writes down every note
// event at its absolute sample.
juce::StringArray play (OvkevaAudioProcessor& p)
{
    constexpr double rate = 48000.0;
    // 480-sample blocks at 48 kHz: 400 blocks make 192000 samples, or four seconds.
    constexpr int block = 480;
    ovkeva::test::ScriptedPlayHead head;
    p.setPlayHead (&head);
    p.prepareToPlay (rate, block);

    juce::StringArray events;
    juce::AudioBuffer<float> audio (2, block);

    for (int b = 0; b < 400; ++b)
    {
        // Song position in beats at 120 bpm is seconds × 2, so block 100 starts at 1 s, which is
        // beat 2.
        head.play ((double) b * block / rate * 2.0, 120.0);
        juce::MidiBuffer midi;
        audio.clear();
        p.processBlock (audio, midi);

        // Only note-on and note-off messages are kept, each tagged with its absolute sample, so
        // two runs can be compared line by line.
        for (const auto m : midi)
            if (m.getMessage().isNoteOnOrOff())
                events.add (juce::String (b * block + m.samplePosition) + ": " + m.getMessage().getDescription());
    }

    // Detached before the local play head goes out of scope.
    p.setPlayHead (nullptr);
    return events;
}
}

TEST_F (PresetFiles, APresetGivesAFreshInstanceTheSameStateAndTheSameNotes)
{
    // Steps, chains and settings changed from their defaults.
    auto state = juce::parseXML (stateText (processor()));
    // The busy pattern plus a channel, a note and a chain size, all moved away from their
    // defaults.
    ovkeva::test::busy::applyBusyPattern (*state, false, false);
    state->setAttribute ("trk2_ch", 5);
    state->setAttribute ("trk3_note", 52);
    state->setAttribute ("chner1_size", 5);
    processor().setStateFromText (state->toString());
    // Lets the asynchronous work that follows the state change finish before saving.
    runMessageLoop (200);

    saveAs ("Song");
    ASSERT_TRUE (file ("Song.zip").existsAsFile());

    // A second rig, with a new processor, loads the archive.
    EditorRig fresh;
    fresh.openEditor().loadPresetWithFile (file ("Song.zip"));
    EXPECT_EQ (fresh.processor.presetName.toString(), "Song");
    EXPECT_EQ (stateText (fresh.processor), stateText (processor()));

    const auto original = play (processor());
    const auto loaded = play (fresh.processor);
    // More than 200 events, so the equal lists compare a real pattern and not two empty ones.
    EXPECT_GT (original.size(), 200);
    EXPECT_EQ (loaded, original);
}

TEST_F (PresetFiles, TheMenuBarsOverwriteAnswerSavesOverTheCurrentPreset)
{
    saveAs ("Current");
    const auto old = bytesOf (file ("Current.zip"));
    setPlainValue (processor(), "swing", -0.75f);

    // The menu bar's overwrite answer saves to the current preset path without a chooser.
    rig.menuBar().calloutBoxButtonIsClicked (OvOverWritePresetWndw::overwriteId);
    EXPECT_NE (bytesOf (file ("Current.zip")), old);
    // Still only Current.zip, so no second file was written.
    EXPECT_EQ (folderContents(), juce::StringArray ("Current.zip"));
    EXPECT_EQ (processor().currentPresetPath, file ("Current.zip").getFullPathName());
}
