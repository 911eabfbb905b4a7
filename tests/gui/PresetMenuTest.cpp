// The preset listing of the menu handler: what the preset menu shows for a
// folder tree, which file an id stands for, and where the arrows step.

#include "gui/OvMainMenuHandler.h"
#include "support/MenuText.h"

#include <gtest/gtest.h>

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

TEST_F (PresetMenu, ALargeFolderIsCutAtTheListLimit)
{
    for (int i = 0; i < OvMainMenuHandler::maxPresetFiles + 50; ++i)
        touch ("p" + juce::String (i).paddedLeft ('0', 5) + ".zip");

    touch ("Sub/s.zip");

    juce::StringArray lines;
    lines.addLines (menuFor());
    EXPECT_EQ (handler.getPresetPathList().size(), OvMainMenuHandler::maxPresetFiles);
    EXPECT_EQ (lines[0], "Sub/");
    EXPECT_EQ (lines[lines.size() - 1], "p00998 #1000");

    // Ids beyond the list are no preset.
    juce::String current;
    EXPECT_EQ (handler.getFileForLoadingPreset (OvMainMenuHandler::maxPresetFiles + 1, current, root.getFullPathName()),
               juce::File());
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
