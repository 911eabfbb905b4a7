// The preset listing of the menu handler: what the preset menu shows for a
// folder tree, which file an id stands for, and where the arrows step.

#include "gui/OvMainMenuHandler.h"
#include "support/AgedFolders.h"
#include "support/MenuText.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
class PresetMenu : public ::testing::Test
{
protected:
    juce::TemporaryFile tempFolder;
    juce::File root;
    OvMainMenuHandler handler;

    void SetUp() override
    {
        root = tempFolder.getFile();
        ASSERT_TRUE (root.createDirectory());
    }

    juce::File touch (const juce::String& relativePath)
    {
        auto f = root.getChildFile (relativePath);
        f.getParentDirectory().createDirectory();
        f.replaceWithText ("x");
        return f;
    }

    juce::String path (const juce::String& relativePath) const { return root.getChildFile (relativePath).getFullPathName(); }

    void ageFolders() const    { ovtest::ageFolderTree (root.getFullPathName().toStdString()); }

    juce::String menuFor (const juce::String& current = {})
    {
        return ovtest::menuText (handler.getMyPresetPopupMenu (root.getFullPathName(), current));
    }
};
} // namespace

TEST_F (PresetMenu, SubFoldersFirstThenPresetsSortedCaseSensitivelyWithOneBasedIds)
{
    touch ("b.zip");
    touch ("a.zip");
    touch ("B.zip");
    touch ("Bass/x.zip");
    touch ("Bass/Deep/y.zip");
    touch ("Arp/z.zip");
    // Hidden entries and other extensions never appear.
    touch (".hidden.zip");
    touch (".HiddenFolder/h.zip");
    touch ("notes.txt");
    touch ("upper.ZIP");
    touch ("c.zip.bak");

    EXPECT_EQ (menuFor (path ("a.zip")),
               "Arp/\n"
               "  z #1\n"
               "Bass/\n"
               "  Deep/\n"
               "    y #2\n"
               "  x #3\n"
               "B #4\n"
               "a #5 ticked\n"
               "b #6");

    const juce::StringArray expected { path ("Arp/z.zip"), path ("Bass/Deep/y.zip"), path ("Bass/x.zip"),
                                       path ("B.zip"), path ("a.zip"), path ("b.zip") };
    EXPECT_EQ (handler.getPresetPathList(), expected);
}

TEST_F (PresetMenu, OnlyTheFirstMatchingPresetIsTickedAndAnUnlistedCurrentTicksNothing)
{
    touch ("a.zip");
    touch ("b.zip");

    EXPECT_EQ (menuFor (path ("b.zip")), "a #1\nb #2 ticked");
    EXPECT_EQ (menuFor (path ("gone.zip")), "a #1\nb #2");
    EXPECT_EQ (menuFor(), "a #1\nb #2");
}

TEST_F (PresetMenu, EmptyMissingOrRelativeFoldersGiveAnEmptyMenu)
{
    root.getChildFile ("Empty").createDirectory();
    EXPECT_EQ (menuFor(), "Empty/");

    for (const auto& folder : { root.getChildFile ("missing").getFullPathName(), juce::String(), juce::String ("relative/folder") })
    {
        EXPECT_EQ (handler.getMyPresetPopupMenu (folder, {}).getNumItems(), 0) << folder;
        EXPECT_TRUE (handler.getPresetPathList().isEmpty());
    }
}

TEST_F (PresetMenu, LinksAreFollowedButAFolderReachedAgainIsWalkedOnce)
{
    touch ("a.zip");
    touch ("Sub/s.zip");
    touch ("Other/o.zip");
    // A link back to the preset folder, a link to itself, and a link to a sibling.
    ASSERT_EQ (::symlink (root.getFullPathName().toRawUTF8(), path ("Sub/up").toRawUTF8()), 0);
    ASSERT_EQ (::symlink (path ("Sub").toRawUTF8(), path ("Sub/self").toRawUTF8()), 0);
    ASSERT_EQ (::symlink (path ("Other").toRawUTF8(), path ("Linked").toRawUTF8()), 0);

    // "Linked" comes first in order and is the one walked; "Other", the same
    // folder, is then left out. The links back up are never followed.
    EXPECT_EQ (menuFor(),
               "Linked/\n"
               "  o #1\n"
               "Sub/\n"
               "  s #2\n"
               "a #3");
}

TEST_F (PresetMenu, EveryPresetIsListedWhateverTheSizeOfASubFolder)
{
    // More presets in one sub-folder than a listing used to hold (1000): the
    // user's own presets after it are listed, and the arrows reach them.
    for (int i = 0; i < 1200; ++i)
        touch ("Library/p" + juce::String (i).paddedLeft ('0', 5) + ".zip");

    touch ("mine.zip");

    juce::StringArray lines;
    lines.addLines (menuFor());
    EXPECT_EQ (handler.getPresetPathList().size(), 1201);
    EXPECT_EQ (lines[0], "Library/");
    EXPECT_EQ (lines[1200], "  p01199 #1200");
    EXPECT_EQ (lines[lines.size() - 1], "mine #1201");

    const auto folder = root.getFullPathName();
    EXPECT_EQ (handler.presetSelectArrow (true, path ("Library/p01199.zip"), folder), 1201);
    EXPECT_EQ (handler.presetSelectArrow (false, {}, folder), 1201);

    juce::String current;
    EXPECT_EQ (handler.getFileForLoadingPreset (1201, current, folder), root.getChildFile ("mine.zip"));

    // The safety limits lie beyond real libraries.
    EXPECT_GE (OvPresetListing::defaultMaxFiles, 100000);
    EXPECT_GE (OvPresetListing::defaultMaxFolders, 20000);
}

TEST_F (PresetMenu, AListingCutAtALimitSaysWhatWasLeftOut)
{
    touch ("a.zip");
    touch ("b.zip");
    touch ("c.zip");
    touch ("Sub/s.zip");
    touch ("Sub2/t.zip");

    struct Case { int files, folders; const char* menu; };
    const Case cases[] = {
        { 3, 100, "Sub/\n  s #1\nSub2/\n  t #2\na #3\n---\n"
                  "Not listed: \"b.zip\" and everything after it (more than 3 presets) #-1 disabled" },
        { 100, 2, "Sub/\n  s #1\n---\n"
                  "Not listed: \"Sub2\" and everything after it (more than 2 folders) #-1 disabled" },
        { 100, 100, "Sub/\n  s #1\nSub2/\n  t #2\na #3\nb #4\nc #5" },
    };

    for (const auto& c : cases)
    {
        handler.getPresetListing().setLimits (c.files, c.folders);
        EXPECT_EQ (menuFor(), c.menu) << c.files << " files, " << c.folders << " folders";
    }
}

TEST_F (PresetMenu, NamesThatAreNotUtf8AreShownWithTheReason)
{
    touch ("a.zip");
    touch ("z.zip");
    touch (juce::CharPointer_UTF8 ("caf\xc3\xa9.zip"));

    // Latin-1 names, as an older system or an archive tool leaves them.
    const auto raw = root.getFullPathName().toStdString();
    for (const auto* name : { "/caf\xe9.zip", "/caf\xe9.txt" })
        ASSERT_TRUE (std::ofstream (raw + name).good());
    ASSERT_EQ (::mkdir ((raw + "/B\xe4sse").c_str(), 0755), 0);
    ASSERT_TRUE (std::ofstream (raw + "/B\xe4sse/x.zip").good());

    // Sorted by their bytes: the UTF-8 name before the Latin-1 one.
    EXPECT_EQ (menuFor(), juce::String (juce::CharPointer_UTF8 (
                              "B\xc3\xa4sse (cannot be listed: the folder's name is not UTF-8) #-1 disabled\n"
                              "a #1\n"
                              "caf\xc3\xa9 #2\n"
                              "caf\xc3\xa9 (cannot be loaded: the file's name is not UTF-8) #-1 disabled\n"
                              "z #3")));
    const juce::StringArray loadable { path ("a.zip"), path (juce::CharPointer_UTF8 ("caf\xc3\xa9.zip")), path ("z.zip") };
    EXPECT_EQ (handler.getPresetPathList(), loadable);
}

TEST_F (PresetMenu, TheListingIsReusedUntilAFolderInItChanges)
{
    auto& listing = handler.getPresetListing();
    const auto folder = root.getFullPathName();

    // Folders changed a moment ago may change again within the same time
    // stamp: they are walked at every listing.
    touch ("a.zip");
    touch ("Sub/s.zip");
    EXPECT_TRUE (listing.update (folder));
    EXPECT_TRUE (listing.update (folder));

    // Folders last changed an hour ago: the listing is kept ...
    ageFolders();
    EXPECT_TRUE (listing.update (folder));
    EXPECT_FALSE (listing.update (folder));
    EXPECT_FALSE (listing.update (folder + "/"));

    // ... until any of them changes.
    struct Change { const char* what; std::function<void()> make; const char* menu; };
    const Change changes[] = {
        { "a preset added", [&] { touch ("b.zip"); }, "Sub/\n  s #1\na #2\nb #3" },
        { "a preset added in a sub-folder", [&] { touch ("Sub/t.zip"); }, "Sub/\n  s #1\n  t #2\na #3\nb #4" },
        { "a preset deleted", [&] { root.getChildFile ("a.zip").deleteFile(); }, "Sub/\n  s #1\n  t #2\nb #3" },
        { "a sub-folder renamed", [&] { root.getChildFile ("Sub").moveFileTo (root.getChildFile ("Tub")); },
          "Tub/\n  s #1\n  t #2\nb #3" },
        { "a folder made deeper down", [&] { touch ("Tub/Deep/d.zip"); }, "Tub/\n  Deep/\n    d #1\n  s #2\n  t #3\nb #4" },
    };

    for (const auto& c : changes)
    {
        ageFolders();
        listing.update (folder);
        ASSERT_FALSE (listing.update (folder)) << c.what;
        c.make();
        EXPECT_EQ (menuFor(), c.menu) << c.what;
    }

    // Another folder is another listing.
    touch ("Tub/Deep/e.zip");
    EXPECT_EQ (ovtest::menuText (handler.getMyPresetPopupMenu (path ("Tub/Deep"), {})), "d #1\ne #2");
}

TEST_F (PresetMenu, AnIdStandsForTheFileOfTheLastListing)
{
    touch ("a.zip");
    touch ("b.zip");
    const auto folder = root.getFullPathName();

    // Nothing listed yet: the folder is listed first.
    juce::String current;
    EXPECT_EQ (handler.getFileForLoadingPreset (2, current, folder), root.getChildFile ("b.zip"));
    EXPECT_EQ (current, path ("b.zip"));

    // The last id loads the last file; ids outside the list load nothing and
    // leave the current path alone.
    handler.getMyPresetPopupMenu (folder, {});
    for (int id : { 0, -1, 3 })
    {
        juce::String unchanged ("keep");
        EXPECT_EQ (handler.getFileForLoadingPreset (id, unchanged, folder), juce::File()) << id;
        EXPECT_EQ (unchanged, "keep");
    }

    // A file deleted since the listing gives nothing.
    root.getChildFile ("a.zip").deleteFile();
    juce::String unchanged ("keep");
    EXPECT_EQ (handler.getFileForLoadingPreset (1, unchanged, folder), juce::File());
    EXPECT_EQ (unchanged, "keep");
}

TEST_F (PresetMenu, ArrowsWrapAndStartFromTheEndsWithoutACurrentPreset)
{
    const auto folder = root.getFullPathName();

    // An empty folder: nothing to step to.
    EXPECT_EQ (handler.presetSelectArrow (true, {}, folder), 0);
    EXPECT_EQ (handler.presetSelectArrow (false, path ("x.zip"), folder), 0);

    touch ("a.zip");
    // One preset: both arrows reach it.
    EXPECT_EQ (handler.presetSelectArrow (true, {}, folder), 1);
    EXPECT_EQ (handler.presetSelectArrow (false, {}, folder), 1);

    touch ("b.zip");
    touch ("c.zip");

    struct Case { bool forward; juce::String current; int expected; };
    const Case cases[] = {
        { true,  {},             1 },   // no current preset: the first ...
        { false, {},             3 },   // ... or the last
        { true,  path ("a.zip"), 2 },
        { true,  path ("c.zip"), 1 },   // wraps forward
        { false, path ("c.zip"), 2 },
        { false, path ("a.zip"), 3 },   // wraps backward
        { true,  path ("gone.zip"), 1 },
        { false, path ("gone.zip"), 3 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (handler.presetSelectArrow (c.forward, c.current, folder), c.expected)
            << (c.forward ? "forward from " : "backward from ") << c.current;
}

TEST_F (PresetMenu, EntriesThatCannotLoadSayWhyAndTheArrowsPassThem)
{
    // Presets a and d; between them a link to a preset on a drive that is not
    // mounted (b), a folder named like a preset (c.zip) and a pipe (e.zip,
    // which a reader would wait on for ever).
    juce::TemporaryFile drive;
    touch ("a.zip");
    touch ("d.zip");
    ASSERT_EQ (::symlink (drive.getFile().getChildFile ("b.zip").getFullPathName().toRawUTF8(), path ("b.zip").toRawUTF8()), 0);
    ASSERT_TRUE (root.getChildFile ("c.zip").createDirectory());
    ASSERT_EQ (::mkfifo (path ("e.zip").toRawUTF8(), 0644), 0);

    EXPECT_EQ (menuFor (path ("a.zip")),
               "c.zip/\n"
               "a #1 ticked\n"
               "b (cannot be loaded: the file it links to is missing) #-1 disabled\n"
               "d #2\n"
               "e (cannot be loaded: it is not a file) #-1 disabled");

    const auto folder = root.getFullPathName();
    EXPECT_EQ (handler.presetSelectArrow (true, path ("a.zip"), folder), 2);
    EXPECT_EQ (handler.presetSelectArrow (false, path ("d.zip"), folder), 1);
    EXPECT_EQ (handler.presetSelectArrow (true, path ("d.zip"), folder), 1);

    // The drive mounted: b is a preset, although its folder has not changed.
    ageFolders();
    auto& listing = handler.getPresetListing();
    EXPECT_TRUE (listing.update (folder));
    EXPECT_FALSE (listing.update (folder));

    ASSERT_TRUE (drive.getFile().createDirectory());
    drive.getFile().getChildFile ("b.zip").replaceWithText ("x");
    EXPECT_EQ (handler.presetSelectArrow (true, path ("a.zip"), folder), 2);
    EXPECT_EQ (handler.getPresetPathList()[1], path ("b.zip"));

    // ... and unmounted again.
    EXPECT_FALSE (listing.update (folder));
    drive.getFile().deleteRecursively();
    EXPECT_EQ (handler.presetSelectArrow (true, path ("a.zip"), folder), 2);
    EXPECT_EQ (handler.getPresetPathList()[1], path ("d.zip"));
}

TEST_F (PresetMenu, FoldersAThousandDeepAreListedAndALinkBackUpIsNotFollowed)
{
    // Folders are known by device and inode: the guard against link loops
    // costs the same at any depth.
    juce::String relative;

    for (int i = 0; i < 1000; ++i)
        relative += "d/";

    touch (relative + "deep.zip");
    ASSERT_EQ (::symlink (root.getFullPathName().toRawUTF8(), path (relative + "up").toRawUTF8()), 0);
    touch ("top.zip");

    const auto start = juce::Time::getMillisecondCounterHiRes();
    const auto menu = handler.getMyPresetPopupMenu (root.getFullPathName(), {});
    const auto elapsed = juce::Time::getMillisecondCounterHiRes() - start;

    const juce::StringArray expected { path (relative + "deep.zip"), path ("top.zip") };
    EXPECT_EQ (handler.getPresetPathList(), expected);
    EXPECT_EQ (handler.getPresetListing().getLeftOutNote(), "");

    // The menu goes down the thousand sub-menus to the preset, with nothing
    // beside it: the link back up is left out.
    const auto* level = &menu;

    for (int i = 0; i < 1000; ++i)
    {
        juce::PopupMenu::MenuItemIterator it (*level);
        ASSERT_TRUE (it.next()) << i;
        ASSERT_NE (it.getItem().subMenu, nullptr) << i;
        EXPECT_EQ (it.getItem().text, "d");
        level = it.getItem().subMenu.get();
    }

    EXPECT_EQ (ovtest::menuText (*level), "deep #1");

    // Some ten seconds when each folder's real path was resolved through all
    // of its parents; tens of milliseconds now.
    EXPECT_LT (elapsed, 2000.0);
}
